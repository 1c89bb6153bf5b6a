// One heartbeat of the on-screen display with all seven elements shown on a 1280 x 1024 layer:
// the time and the marker move, the layer works out what changed and repaints it. "painted_px"
// is the area the layer asked to repaint per tick (the whole layer is 1310720). Needs an X server:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/bench_osd_layer
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPaintEvent>

#include "player/engine/OsdLayer.h"
#include "player/osd/OsdTexts.h"

using namespace lumora;

namespace {

// Adds up the area of every paint the layer gets.
class PaintedArea : public QObject {
  public:
    long long Pixels = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                Pixels += static_cast<long long>(r.width()) * r.height();
        return false;
    }
};

void BM_OsdClockTick(benchmark::State& state) {
    QWidget window;
    window.resize(1280, 1024);
    OsdLayer layer(&window);
    window.show();
    OsdScene scene;
    scene.Layout = LayOutOsd(QSize(1280, 1024), [&](int f) { return layer.LabelHeight(f); });
    for (const OsdComponent& c : OsdComponents())
        scene.Text(c.Id) = c.Caption ? QString::fromLatin1(c.Caption) : QStringLiteral("Text");
    scene.Elements.fill(true);
    scene.ChapterMarksShown = true;
    for (int n = 1; n <= 30; ++n) scene.ChapterMarks.push_back({n, n * 40, QStringLiteral("Hint")});
    for (int k = 0; k < static_cast<int>(scene.Layout.TimeScale.size()); ++k)
        scene.TimeScale.append(QStringLiteral("000'00"));
    scene.VolumeLevel = 7;
    layer.ShowScene(scene);
    layer.ShowLayer(true);
    QApplication::processEvents();
    PaintedArea painted;
    layer.installEventFilter(&painted);
    int tick = 0;
    for (auto _ : state) {
        ++tick;
        scene.Text(OsdId::lblOSDTime) = OsdTimeText(tick);
        scene.SeekMarkerLeft = tick % 1266;
        layer.ShowScene(scene);
        if (state.range(0) != 0) QApplication::processEvents();
    }
    state.counters["painted_px"] =
        benchmark::Counter(static_cast<double>(painted.Pixels), benchmark::Counter::kAvgIterations);
}

}  // namespace

// Argument 1: with the repaint; 0: working out what changed alone.
BENCHMARK(BM_OsdClockTick)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QFont::insertSubstitution(QStringLiteral("OCR A Extended"), QStringLiteral("OCRA"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
