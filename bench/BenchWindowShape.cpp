// The control bar's window shape from a 626 x 90 transparency mask: isolated white pixels (the
// worst case, a checkerboard), long white runs (a mask cut in stripes) and a plain black mask.
// Each is measured for our run-based shape and for subtracting every white run from the region
// one by one, the way a mask is often applied.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QRegion>

#include "player/controlbar/WindowShape.h"

namespace {

enum MaskKind { kIsolated, kLongRuns, kBlack };

QImage Mask(int kind) {
    QImage mask(626, 90, QImage::Format_RGB32);
    mask.fill(Qt::black);
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) {
            const bool white = kind == kIsolated   ? (x + y) % 2 == 0
                               : kind == kLongRuns ? (x / 150 + y / 3) % 2 == 0
                                                   : false;
            if (white) mask.setPixel(x, y, 0xFFFFFFFF);
        }
    return mask;
}

QRegion SubtractRuns(const QImage& mask) {
    QRegion region(0, 0, mask.width(), mask.height());
    for (int y = 0; y < mask.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < mask.width(); ++x) {
            if ((row[x] & 0xFFFFFF) != 0xFFFFFF) continue;
            int end = x;
            while (end + 1 < mask.width() && (row[end + 1] & 0xFFFFFF) == 0xFFFFFF) ++end;
            region -= QRegion(x, y, end - x + 1, 1);
            x = end;
        }
    }
    return region;
}

void BM_WindowShape(benchmark::State& state) {
    const QImage mask = Mask(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(lumora::WindowShape(mask));
    state.counters["rects"] = lumora::WindowShape(mask).rectCount();
}
BENCHMARK(BM_WindowShape)
    ->Arg(kIsolated)
    ->Arg(kLongRuns)
    ->Arg(kBlack)
    ->Unit(benchmark::kMicrosecond);

void BM_SubtractEveryRun(benchmark::State& state) {
    const QImage mask = Mask(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(SubtractRuns(mask));
    state.counters["same"] = SubtractRuns(mask) == lumora::WindowShape(mask);
}
BENCHMARK(BM_SubtractEveryRun)
    ->Arg(kIsolated)
    ->Arg(kLongRuns)
    ->Arg(kBlack)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
