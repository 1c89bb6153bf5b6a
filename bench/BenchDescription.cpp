// Loading a description of the largest size the model holds (500 pages of 50 selections, 200
// chapters, 100 specials, 10 languages, 10 subtitle files of 9999 cues), against a plain INI
// parse of the same bytes.
//
//   bench_description [BENCHMARK OPTIONS]   the benchmarks
//   bench_description --write FOLDER        writes that disc (LUMO.INI and SUBS/) into FOLDER,
//                                           for the whole-process comparison of
//                                           bench/compare-mpv.sh
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <memory>

#include "player/disc/DiscReader.h"

namespace {

class Silent : public lumora::MessageSink {
  public:
    void ShowMessagePopup(const QString&, bool) override {}
};

// Aborts on a failed open or a short write, so no benchmark ever runs on a partly written disc.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) std::abort();
}

// The whole disc in folder dir; returns the description's path.
QString MakeLargestDisc(const QDir& dir) {
    QByteArray ini = "[Lumora Ini File]\r\n[MAIN]\r\nTitle=Largest\r\nID=LARGEST\r\n";
    ini += "[MOVIE]\r\nDirectory=.\r\nAVIName=cd1.avi\r\nCD1Frames=200000\r\n";
    ini += "[CHAPTERS]\r\n";
    // Chapter i starts at frame i * 900, so chapter 200 starts at 180000, inside the 200000 frames
    // given for CD1.
    for (int i = 1; i <= 200; ++i)
        ini += QByteArray::number(i) + "=" + QByteArray::number(i * 900) + " Chapter " +
               QByteArray::number(i) + "\r\n";
    ini += "[LANGUAGES]\r\nDirectory=AUDIO\r\nPrimary=ENG English\r\n";
    for (int i = 1; i <= 10; ++i)
        ini += QByteArray::number(i) + "=L" + QByteArray::number(i) +
               " Language\r\nFile=l1.mp3 l2.mp3 l3.mp3\r\n";
    ini += "[SUBTITLES]\r\nDirectory=SUBS\r\nFormat=0\r\n";
    QByteArray cues;
    // Cue c runs from frame c * 20 to c * 20 + 15; cue 9999, for example, spans 199980 to 199995.
    // That leaves 5 frames between cues.
    for (int c = 1; c <= 9999; ++c)
        cues += "{" + QByteArray::number(c * 20) + "}{" + QByteArray::number(c * 20 + 15) +
                "}Line " + QByteArray::number(c) + "|second line\r\n";
    dir.mkpath("SUBS");
    // All ten subtitle files get the same cue bytes, about 10 x 9999 cues on disk.
    for (int i = 1; i <= 10; ++i) {
        ini += QByteArray::number(i) + "=S" + QByteArray::number(i) + " Subtitle\r\nFile=s" +
               QByteArray::number(i) + ".sub\r\n";
        WriteFile(dir.filePath("SUBS/s" + QString::number(i) + ".sub"), cues);
    }
    ini += "[SPECIALS]\r\nCD=1\r\n";
    for (int i = 1; i <= 100; ++i)
        ini += QByteArray::number(i) + "=sp" + QByteArray::number(i) + ".avi Special\r\n";
    ini += "[MENU]\r\nDirectory=MENU\r\nAVIName=menu.avi\r\nSize=640,480\r\nStartPage=1\r\n";
    // 500 pages of 50 selections make 25000 selection sections, each indented under its page.
    for (int p = 1; p <= 500; ++p) {
        ini += "[PAGE=" + QByteArray::number(p) +
               "]\r\n    BackgroundMode=1\r\n    VideoRange=0-100\r\n    JumpAtEnd=+1\r\n    "
               "SelectionAvailable=1\r\n";
        for (int s = 1; s <= 50; ++s)
            ini += "    [SELECTION=" + QByteArray::number(s) +
                   "]\r\n        Area=10,10-50,50\r\n        Action=1#4\r\n        Parameter=2#12 "
                   "Hello\r\n";
    }
    const QString path = dir.filePath("LUMO.INI");
    WriteFile(path, ini);
    return path;
}

// The member order matters: dir is built before path's initializer runs, so the temporary folder
// exists when MakeLargestDisc writes into it. The folder goes away with the object.
struct LargestDisc {
    QTemporaryDir dir;
    QString path = MakeLargestDisc(QDir(dir.path()));
};

// The function-local static builds the disc once, on the first call. Both benchmarks then share
// it, and the build happens before either timing loop starts.
LargestDisc& Disc() {
    static LargestDisc disc;
    return disc;
}

// ru_maxrss counts kilobytes on Linux, so dividing by 1024 gives MiB. It is a peak and never goes
// down.
double PeakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_LoadDiscDescription(benchmark::State& state) {
    const QString path = Disc().path;
    // One description object is reused for every iteration.
    auto disc = std::make_unique<lumora::DiscDescription>();
    Silent messages;
    const double before = PeakRssMiB();
    for (auto _ : state) {
        if (!lumora::LoadDiscDescription(*disc, path, messages)) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(disc->Tables[10].Count);
    }
    state.counters["peak_rss_MiB"] = PeakRssMiB();
    // Both readings are peaks, so the growth is 0 when loading never goes above what building the
    // disc already reached.
    state.counters["peak_rss_growth_MiB"] = PeakRssMiB() - before;
    state.counters["cues"] = disc->Tables[10].Count;
}
BENCHMARK(BM_LoadDiscDescription)->Unit(benchmark::kMillisecond);

void BM_PlainIniParse(benchmark::State& state) {
    const QString path = Disc().path;
    for (auto _ : state) {
        // The file is parsed anew each iteration. allKeys reads every key, and DoNotOptimize keeps
        // the count so the read cannot be dropped.
        QSettings ini(path, QSettings::IniFormat);
        benchmark::DoNotOptimize(ini.allKeys().size());
    }
}
BENCHMARK(BM_PlainIniParse)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The --write mode needs exactly two arguments. It prints the description's path and exits
    // without running any benchmark.
    if (argc == 3 && std::strcmp(argv[1], "--write") == 0) {
        if (!QDir().mkpath(QString::fromLocal8Bit(argv[2]))) return 1;
        std::printf("%s\n", qPrintable(MakeLargestDisc(QDir(QString::fromLocal8Bit(argv[2])))));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    // Any argument the benchmark library does not know ends the program with 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
