/*
 * Keeps the current subtitle cue in step with the movie frame and draws it through the subtitle
 * layer. AdvanceSubtitleCue runs each heartbeat: it moves cueIndex_ on by the current frame and
 * calls ShowSubtitleCue, which styles, wraps, measures and lays out the cue and hands it to the
 * view. SyncSubtitleCue looks the cue up afresh and resets shownCue_ so that the next draw lays it
 * out again. shown_ and layout_ keep what was last drawn, and the state report reads them through
 * ShownLines.
 */
#include "player/engine/SubtitleDisplay.h"

#include <QJsonObject>
#include <algorithm>

#include "platform/media/MediaPlayer.h"
#include "player/engine/DisplayRefresh.h"
#include "player/engine/MoviePlayback.h"
#include "player/engine/OnScreenDisplay.h"
#include "player/engine/StateReport.h"
#include "player/engine/SubtitleView.h"
#include "player/subtitles/SubtitleCues.h"
#include "player/subtitles/SubtitleWrap.h"

namespace lumora {
namespace {

// A Windows colour value (0x00BBGGRR) as "#RRGGBB".
QString HtmlColour(int value) {
    // Each byte is padded to two hex digits and toUpper makes the letters capital; for example,
    // 0x00336699 gives red 0x99, green 0x66 and blue 0x33, so the result is "#996633".
    return QStringLiteral("#%1%2%3")
        .arg(value & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((value >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((value >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

}  // namespace

// The rows capture this and read the live fields only when the report is built, so they show the
// values at build time and not at construction.
SubtitleDisplay::SubtitleDisplay(PlayerContext& context) : context_(context) {
    context_.State.AddRow(QStringLiteral("CueIndex"), [this] { return cueIndex_; });
    context_.State.AddRow(QStringLiteral("SubtitleLines"), [this] { return ShownLines(); });
}

const SubtitleTable* SubtitleDisplay::CurrentTable() const {
    const DiscDescription& disc = context_.Disc;
    const int n = disc.CurrentSubtitle;
    // Tables.InRange guards the index even when SubtitleCount says n is valid.
    if (!disc.HasSubtitles || n < 1 || n > disc.SubtitleCount || !disc.Tables.InRange(n))
        return nullptr;
    return &disc.Tables[n];
}

void SubtitleDisplay::AdvanceSubtitleCue() {
    const SubtitleTable* table = CurrentTable();
    // Drawing needs the main movie state, a visible window, a shown layer and a table; otherwise a
    // cue still on screen is removed and cueIndex_ is left where it is.
    const bool playing = context_.Session.State == PlayerState::MainMovie &&
                         context_.Movie.WindowShown() &&
                         context_.Movie.SubtitleLayer().LayerShown() && table;
    if (!playing) {
        if (context_.Movie.SubtitleLayer().CueShown()) ClearSubtitleLabels();
        return;
    }
    // The index moves on from its current value by the movie's current frame; ShowSubtitleCue then
    // decides whether that cue has already run out.
    cueIndex_ = AdvanceCueIndex(*table, cueIndex_, context_.Parts.Movie->CurrentMovieFrame());
    ShowSubtitleCue();
}

void SubtitleDisplay::SyncSubtitleCue() {
    // When FileMode equals kFileMode, no cue is looked up.
    if (context_.Settings.FileMode == kFileMode) return;
    const SubtitleTable* table = CurrentTable();
    if (!table) return;
    cueIndex_ = SyncCueIndex(*table, context_.Parts.Movie->CurrentMovieFrame());
    // Setting shownCue_ to -1 makes the next ShowSubtitleCue lay the cue out even if the index
    // found is the same as before, for example after a switch to another subtitle.
    shownCue_ = -1;
}

void SubtitleDisplay::ShowSubtitleCue() {
    const SubtitleTable* table = CurrentTable();
    // Cue indexes start at 1; index 0, or an index at or beyond Slots.size(), draws nothing and
    // leaves the labels as they are.
    if (!table || cueIndex_ < 1 || cueIndex_ >= static_cast<int>(table->Slots.size())) return;
    const DiscDescription& disc = context_.Disc;
    const SubtitleCue& cue = table->Cue(cueIndex_);
    const CueTiming timing{disc.EstimateDisplayDuration, disc.MaxDisplayDuration,
                           context_.Session.FrameRate};
    SubtitleView& view = context_.Movie.SubtitleLayer();
    // The end frame comes from the cue together with the disc's estimated and maximum display
    // durations and the session frame rate; once the current frame has passed it, the labels are
    // cleared.
    if (CueRunOut(CueEndFrame(cue, timing), context_.Parts.Movie->CurrentMovieFrame())) {
        if (view.CueShown()) ClearSubtitleLabels();
        return;
    }
    // A cue is laid out again when the window changed size under it.
    if (cueIndex_ == shownCue_ && view.LayerSize() == laidOutOn_) return;
    // The index and size are stored before styling, so an empty or unstylable cue is cleared once
    // and not styled again on every heartbeat.
    shownCue_ = cueIndex_;
    laidOutOn_ = view.LayerSize();
    const LumoraSettings& settings = context_.Settings;
    // Empty text skips styling, and it ends the same way as a cue that cannot be styled: the
    // labels are cleared.
    const std::optional<StyledCue> styled =
        cue.Text.isEmpty() ? std::nullopt
                           : StyleCue(cue.Text, settings, disc.Defaults, disc.DialogString);
    if (!styled) {
        ClearSubtitleLabels();
        return;
    }
    StyledCue fitted = *styled;
    // However long a cue's line, no more than a screen shows is measured and drawn; lines wider
    // than the picture go on in the next line.
    CutLongLines(fitted);
    // Lines wrap at the narrower of the video area and the layer; for example, a 1280-wide layer
    // with a 960-wide video area wraps at 960.
    const int room = std::min(context_.Movie.VideoAreaRect().width(), view.LayerSize().width());
    WrapCueLines(fitted, room, [&view](const SubtitleFont& font, const QString& text) {
        return view.MeasureLine(font, text).width();
    });
    // Every label slot is measured, including slots past LineCount; text and shadow are measured
    // separately because each has its own font.
    LabelSizes textSizes, shadowSizes;
    for (size_t s = 0; s < textSizes.size(); ++s) {
        textSizes[s] = view.MeasureLine(fitted.Text[s].Font, fitted.Text[s].Text);
        shadowSizes[s] = view.MeasureLine(fitted.Shadow[s].Font, fitted.Shadow[s].Text);
    }
    const MediaPlayer& video = context_.Movie.MPlayer();
    const SubtitleScreen screen{view.LayerSize(), context_.Movie.VideoAreaRect(),
                                video.ImageSourceWidth()};
    const SubtitleLayoutOptions options{settings.TransparentInUse, settings.Alignment,
                                        settings.UseBlackSpace, settings.CenterVertical};
    // Kept so that ShownLines can report exactly what was drawn.
    shown_ = fitted;
    layout_ = LayOutCue(shown_, textSizes, shadowSizes, screen, options);
    view.ShowCue(shown_, layout_);
}

void SubtitleDisplay::ClearSubtitleLabels() {
    context_.Movie.SubtitleLayer().ClearCue();
    shown_ = StyledCue{};
}

void SubtitleDisplay::ChooseSubtitle(int n) {
    DiscDescription& disc = context_.Disc;
    // Any n outside 1..SubtitleCount, or one without a table, sets CurrentSubtitle to 0 and shows
    // "None".
    const bool subtitle = n >= 1 && n <= disc.SubtitleCount && disc.Tables.InRange(n);
    disc.CurrentSubtitle = subtitle ? n : 0;
    DisplayRefresh& display = *context_.Parts.Display;
    if (subtitle) {
        display.ShowSubtitleLabel(disc.Subtitles[n].ShortName);
        context_.Parts.Osd->SetSubtitleText(disc.Subtitles[n].LongName);
        // The cue of the current frame is found in the newly chosen table.
        SyncSubtitleCue();
    } else {
        display.ShowSubtitleLabel(QString());
        context_.Parts.Osd->SetSubtitleText(QStringLiteral("None"));
        ClearSubtitleLabels();
    }
}

QJsonArray SubtitleDisplay::ShownLines() const {
    QJsonArray lines;
    const SubtitleView& view = context_.Movie.SubtitleLayer();
    // The list is empty when no cue shows or the layer is hidden; otherwise it holds the first
    // LineCount lines at screen positions, each being the layer origin plus that text label's
    // laid-out offset.
    if (!view.CueShown() || !view.LayerShown()) return lines;
    const QPoint origin = view.LayerOrigin();
    for (int j = 0; j < shown_.LineCount; ++j) {
        const size_t s = static_cast<size_t>(j);
        const QPoint at = origin + layout_.Text[s];
        lines.append(QJsonObject{{QStringLiteral("Text"), shown_.Text[s].Text},
                                 {QStringLiteral("Colour"), HtmlColour(shown_.Text[s].Colour)},
                                 {QStringLiteral("Left"), at.x()},
                                 {QStringLiteral("Top"), at.y()}});
    }
    return lines;
}

}  // namespace lumora
