// A chapter jump of the player's engine until the chapter's first frame is on screen, against
// bare libmpv's exact seek to the same frame of the same file in the same run. The time is the
// engine's; "bare_ms" is libmpv's and "ratio" the engine's time over libmpv's. Needs an X server
// and makes its own media with ffmpeg:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/bench_chapter_jump
#include <QFile>

#include "bench/BenchSupport.h"
#include "platform/media/MediaControl.h"
#include "platform/media/MediaVideoWidget.h"
#include "player/engine/MoviePlayback.h"
#include "player/engine/PlayerModes.h"
#include "tests/engine/EngineRig.h"

using namespace lumora;
using namespace lumora::bench;

namespace {

QString gMediaDir;

// Chapters of the 250-frame fixture, across key frames; jumps go forwards and backwards.
constexpr int kChapterStarts[] = {0, 37, 90, 163, 201, 248};
constexpr int kJumps[] = {3, 5, 1, 4, 2, 6, 3, 1, 5};

QString WriteDescription() {
    const QString path = gMediaDir + QStringLiteral("/CHAPTERS.LUM");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    QByteArray text =
        "[Lumora Ini File]\r\n[MAIN]\r\nTitle=Bench\r\nID=Bench\r\n[MOVIE]\r\n"
        "AVIName=video25.avi\r\n[CHAPTERS]\r\n";
    for (size_t i = 0; i < std::size(kChapterStarts); ++i)
        text += QByteArray::number(static_cast<int>(i + 1)) + '=' +
                QByteArray::number(kChapterStarts[i]) + " Chapter\r\n";
    file.write(text);
    return path;
}

void BM_ChapterJumpUntilShown(benchmark::State& state) {
    auto rig = std::make_unique<test::EngineRig>();
    rig->settings->FileMode = 1;
    rig->settings->MovieSource = 2;
    rig->settings->MoviePath = WriteDescription();
    rig->engine.Modes().PlayOrResume();
    MediaControl& video = rig->movie.MPlayer();
    video.Pause();
    MediaVideoWidget* shown = video.VideoWidget();
    BareMpv bare;
    showVideo(&bare);
    bare.open(gMediaDir + QStringLiteral("/video25.avi"));
    const int rounds = static_cast<int>(std::size(kJumps));
    compare(
        state,
        [&](int round) {
            // The jump goes from the chapter before the one wanted, as the Next command does.
            const int chapter = kJumps[round % rounds];
            rig->session.CurrentItem = chapter - 1;
            rig->engine.Movie().NextChapterOrFile();
            waitUntilShown(shown, kChapterStarts[chapter - 1]);
        },
        [&](int round) {
            const int frame = kChapterStarts[kJumps[round % rounds] - 1];
            bare.seekToFrame(frame);
            waitUntilShown(&bare, frame);
        });
}
BENCHMARK(BM_ChapterJumpUntilShown)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunMediaBenchmarks(argc, argv, gMediaDir); }
