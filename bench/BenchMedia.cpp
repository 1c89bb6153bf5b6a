// The playback control against bare libmpv doing the same on the same file: opening until
// length and picture size are known, and seeking to a frame until that frame is on screen.
// Each benchmark's time is the control's; "bare_ms" is libmpv's and "ratio" the control's
// time over libmpv's. Needs an X server and makes its own media with ffmpeg:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/bench_media

#include <QApplication>

#include "bench/BenchSupport.h"
#include "platform/media/MediaControl.h"
#include "platform/media/MediaVideoWidget.h"

using namespace lumora;

namespace {

using namespace lumora::bench;

QString gMediaDir;

QString mediaFile() { return gMediaDir + QStringLiteral("/video25.avi"); }

// Frames far apart, across key frames, forwards and backwards.
constexpr int kSeekFrames[] = {163, 25, 0, 249, 100, 1, 26, 224, 2, 99, 248, 3, 200, 7};

void BM_OpenUntilLengthAndSizeKnown(benchmark::State& state) {
    MediaControl control;
    showVideo(control.VideoWidget());
    BareMpv bare;
    showVideo(&bare);
    double sink = 0;
    compare(
        state,
        [&](int) {
            control.SetFileName(mediaFile());
            control.SetDisplayMode(MediaControl::mpFrames);
            sink += control.Duration() + control.ImageSourceWidth() + control.ImageSourceHeight();
        },
        [&](int) { sink += bare.open(mediaFile()); });
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_OpenUntilLengthAndSizeKnown)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SeekUntilFrameShown(benchmark::State& state) {
    MediaControl control;
    showVideo(control.VideoWidget());
    control.SetFileName(mediaFile());
    control.SetDisplayMode(MediaControl::mpFrames);
    BareMpv bare;
    showVideo(&bare);
    bare.open(mediaFile());
    const int rounds = static_cast<int>(std::size(kSeekFrames));
    compare(
        state,
        [&](int round) {
            const int frame = kSeekFrames[round % rounds];
            control.SetCurrentPosition(frame);
            waitUntilShown(control.VideoWidget(), frame);
        },
        [&](int round) {
            const int frame = kSeekFrames[round % rounds];
            bare.seekToFrame(frame);
            waitUntilShown(&bare, frame);
        });
}
BENCHMARK(BM_SeekUntilFrameShown)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunMediaBenchmarks(argc, argv, gMediaDir); }
