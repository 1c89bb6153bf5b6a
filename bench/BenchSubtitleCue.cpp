// A subtitle cue of 20, 100 000 and 2 000 000 characters on a 1280 x 1024 overlay: styled, cut to
// what a screen shows, wrapped, measured, laid out and shown once (BM_ShowCue), and the overlay
// repainted while it is shown, as every new picture under it makes it (BM_RepaintShownCue). Both
// stay at the cost of a short cue whatever the cue's length. Needs an X server:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/bench_subtitle_cue
#include <benchmark/benchmark.h>

#include <QApplication>

#include "player/engine/SubtitleOverlay.h"
#include "player/settings/SettingsEnvironment.h"
#include "player/subtitles/SubtitleLayout.h"
#include "player/subtitles/SubtitleWrap.h"

using namespace lumora;

namespace {

// The engine's way from a cue's text to the overlay (SubtitleDisplay::ShowSubtitleCue).
void ShowText(SubtitleOverlay& overlay, const QString& text, const LumoraSettings& settings) {
    StyledCue cue = *StyleCue(text, settings, {}, {});
    CutLongLines(cue);
    WrapCueLines(cue, overlay.width(), [&](const SubtitleFont& font, const QString& line) {
        return overlay.MeasureLine(font, line).width();
    });
    LabelSizes textSizes, shadowSizes;
    for (size_t s = 0; s < textSizes.size(); ++s) {
        textSizes[s] = overlay.MeasureLine(cue.Text[s].Font, cue.Text[s].Text);
        shadowSizes[s] = overlay.MeasureLine(cue.Shadow[s].Font, cue.Shadow[s].Text);
    }
    const SubtitleScreen screen{overlay.size(), QRect(0, 152, 1280, 720), 480};
    overlay.ShowCue(cue, LayOutCue(cue, textSizes, shadowSizes, screen, {true, 0, true, true}));
}

struct Overlay {
    Overlay() {
        SetDefaultSettings(settings, SettingsEnvironment{});
        window.resize(1280, 1024);
        window.show();
    }
    // Draws the overlay and its lines as the screen would get them.
    void Paint() { overlay.render(&picture); }
    LumoraSettings settings;
    QWidget window;
    SubtitleOverlay overlay{&window};
    QImage picture{1280, 1024, QImage::Format_ARGB32_Premultiplied};
};

QString CueOf(benchmark::State& state) {
    QString text;
    while (text.size() < state.range(0)) text += QStringLiteral("word ");
    return text.left(state.range(0));
}

void BM_ShowCue(benchmark::State& state) {
    Overlay rig;
    const QString text = CueOf(state);
    for (auto _ : state) {
        ShowText(rig.overlay, text, rig.settings);
        rig.Paint();
    }
}

void BM_RepaintShownCue(benchmark::State& state) {
    Overlay rig;
    ShowText(rig.overlay, CueOf(state), rig.settings);
    for (auto _ : state) rig.Paint();
}

}  // namespace

BENCHMARK(BM_ShowCue)->Arg(20)->Arg(100'000)->Arg(2'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintShownCue)->Arg(20)->Arg(100'000)->Arg(2'000'000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
