// How well a secondary language stays in step with the picture: a 70-second movie with its
// language as a separate sound file plays for a minute after one synchronised start, and the
// sound's distance from the picture is printed every 5 seconds (median of the readings in that
// window), with the drift from the first window to the last; then after three jumps.
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/bench_audio_sync [SECONDS]
#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

#include "player/engine/PlayerModes.h"
#include "player/engine/Transport.h"
#include "tests/engine/AudioSyncProbe.h"
#include "tests/engine/EngineRig.h"

using namespace lumora;
using namespace lumora::test;

namespace {

bool Make(const QStringList& arguments) {
    return QProcess::execute("ffmpeg",
                             QStringList{"-nostdin", "-loglevel", "error", "-y"} + arguments) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(10, atoi(argv[1])) : 60;
    QTemporaryDir dir;
    const QString video = dir.filePath("MOVIE.AVI");
    const QString audio = dir.filePath("LANG.MP3");
    const QString length = QString::number(seconds + 10);
    if (!Make({"-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=" + length, "-f",
               "lavfi", "-i", "sine=frequency=220:duration=" + length, "-c:v", "mpeg4", "-c:a",
               "libmp3lame", video}) ||
        !Make({"-f", "lavfi", "-i", "sine=frequency=440:duration=" + length, "-c:a", "libmp3lame",
               audio})) {
        std::fprintf(stderr, "bench_audio_sync: ffmpeg could not make the movie\n");
        return 1;
    }
    QFile description(dir.filePath("LUMO.INI"));
    if (!description.open(QIODevice::WriteOnly)) return 1;
    description.write(
        "[Lumora Ini File]\r\n[MAIN]\r\nTitle=Sync\r\nID=Sync\r\n[MOVIE]\r\n"
        "AVIName=MOVIE.AVI\r\n[LANGUAGES]\r\nPrimary=ENG English\r\n"
        "1=GER German\r\nFile=LANG.MP3\r\n");
    description.close();

    EngineRig rig;
    rig.settings->FileMode = 1;
    rig.settings->MovieSource = 2;
    rig.settings->MoviePath = description.fileName();
    rig.settings->BeginSecLang = true;
    rig.engine.Modes().PlayOrResume();
    if (rig.movie.APlayer().FileName().isEmpty()) {
        std::fprintf(stderr, "bench_audio_sync: the language did not load\n");
        return 1;
    }
    std::printf("window   median offset (audio - video), ms   readings\n");
    double first = 0, last = 0;
    for (int window = 0; window < seconds / 5; ++window) {
        const auto offsets = AudioOffsets(rig.movie.MPlayer(), rig.movie.APlayer(), 5000);
        const double median = Median(offsets) * 1000;
        if (window == 0) first = median;
        last = median;
        std::printf("%3d-%3d s   %8.1f   %zu\n", window * 5, window * 5 + 5, median,
                    offsets.size());
        std::fflush(stdout);
    }
    std::printf("drift over %d s: %.1f ms\n", seconds, last - first);
    // Starts after a pause alone (-1) and after jumps: paused, moved, continued.
    Transport& shuttle = rig.engine.Shuttle();
    for (const int frame : {-1, 250, 200, 125}) {
        shuttle.SetPlayMode(kModePause);
        if (frame >= 0) rig.movie.MPlayer().SetCurrentPosition(frame);
        shuttle.SetPlayMode(kModePause);
        const double median =
            Median(AudioOffsets(rig.movie.MPlayer(), rig.movie.APlayer(), 3000)) * 1000;
        std::printf("continued at frame %4d: %.1f ms\n", frame, median);
    }
    return 0;
}
