/*
 * Keeps one control bar display model up to date from the shared player context. Each refresh or
 * show method edits some fields of the model and calls Changed, which hands the whole model to the
 * control bar. RefreshClock and RefreshChapterDisplay use ShownSeconds and ShownNumber as a memory
 * of what was last drawn and skip the hand-over when nothing would change. Setting either field to
 * -1 forces the next call to redraw. The model is also published as a JSON row of the state
 * report.
 */
#include "player/engine/DisplayRefresh.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QTime>

#include "platform/media/MediaPlayer.h"
#include "player/engine/MediaAdapter.h"
#include "player/engine/MoviePlayback.h"
#include "player/engine/OnScreenDisplay.h"
#include "player/engine/StateReport.h"
#include "player/engine/Transport.h"
#include "player/engine/TransportSteps.h"
#include "player/osd/OsdTexts.h"

namespace lumora {
namespace {

// Only available buttons are listed, by name. Digit arrays are joined into strings, so {0,1,2}
// gives "012". The time caption is indexed in TimeCaption's order: Clock, Elapsed, Remaining.
QJsonValue DisplayJson(const ControlBarDisplay& d) {
    QJsonArray buttons;
    for (int b = 0; b < kButtonCount; ++b)
        if (d.Available[static_cast<size_t>(b)])
            buttons.append(QString::fromLatin1(ButtonName(static_cast<Button>(b))));
    auto digits = [](const auto& values) {
        QString text;
        for (int v : values) text += QString::number(v);
        return text;
    };
    static const char* const kTimeCaptions[] = {"Clock", "Elapsed", "Remaining"};
    return QJsonObject{
        {"Buttons", buttons},
        {"TimeShown", d.TimeShown},
        {"TimeCaption", QString::fromLatin1(kTimeCaptions[static_cast<int>(d.TimeKind)])},
        {"TimeDigits", digits(d.TimeDigits)},
        {"NumberShown", d.NumberShown},
        {"NumberCaption", d.NumberKind == NumberCaption::File ? "File" : "Chapter"},
        {"NumberDigits", digits(d.NumberDigits)},
        {"TitleLines", QJsonArray{d.TitleLine1, d.TitleLine2}},
        {"LanguageLabel", d.LanguageLabel},
        {"SubtitleLabel", d.SubtitleLabel},
        {"Indicators", QJsonObject{{"DiscMode", d.DiscMode},
                                   {"Harddisk", d.Harddisk},
                                   {"QuickINI", d.QuickIni},
                                   {"Repeat", d.RepeatOne},
                                   {"RepeatAll", d.RepeatAll},
                                   {"Shuffle", d.Shuffle}}},
        {"NavBarFill", d.NavBarFill},
        {"FileEndMarkers", QJsonArray{d.FileEndMarker1, d.FileEndMarker2}},
        {"SpeedBall", d.SpeedBall},
        {"VolumeBars", d.VolumeLevel},
        {"Muted", d.Muted},
    };
}

}  // namespace

DisplayRefresh::DisplayRefresh(PlayerContext& context) : context_(context) {
    context_.State.AddRow(QStringLiteral("Display"), [this] { return DisplayJson(display_); });
}

void DisplayRefresh::Changed() { context_.Bar.DisplayChanged(display_); }

void DisplayRefresh::RefreshButtons() {
    const PlayerSession& session = context_.Session;
    const DiscDescription& disc = context_.Disc;
    const LumoraSettings& settings = context_.Settings;
    const MediaPlayer& video = context_.Movie.MPlayer();
    ButtonInputs in;
    in.State = static_cast<int>(session.State);
    in.FileMode = settings.FileMode;
    in.HasChapters = disc.HasChapters;
    in.HasMenu = disc.HasMenu;
    in.HasSpecials = disc.HasSpecials;
    in.HasLanguages = disc.HasLanguages;
    in.HasSubtitles = disc.HasSubtitles;
    const int movie = settings.CurrentMovie;
    // Bookmarks count only for a current movie number inside 1..kMovieCapacity, so an unset movie
    // 0 never indexes Movies.
    in.HasBookmarks = movie >= 1 && movie <= kMovieCapacity &&
                      settings.Movies[static_cast<size_t>(movie)].BookmarkCount > 0;
    in.Resumable = session.ResumeFrame > 0;
    in.PlaylistCount = settings.PlaylistCount;
    in.AudioOnly = session.AudioOnly;
    in.VideoPaused = video.PlayState() == MediaPlayer::mpPaused;
    // Winding is false while no shuttle part is set.
    in.Winding = context_.Parts.Shuttle && context_.Parts.Shuttle->Winding();
    display_.Available = AvailableButtons(in);
    // A speed ball whose button is not available is reset to 0, which hides it.
    display_.SpeedBall = display_.IsAvailable(Button::SpeedBall) ? display_.SpeedBall : 0;
    Changed();
}

void DisplayRefresh::RefreshIndicators() {
    const LumoraSettings& settings = context_.Settings;
    // Disc mode is any file mode other than kFileMode. The source indicators light only in disc
    // mode and the shuffle and repeat indicators only in file mode, so the two groups never show
    // together.
    const bool lumo = settings.FileMode != kFileMode;
    display_.DiscMode = lumo;
    display_.Harddisk = lumo && settings.MovieSource == kSourceFile;
    display_.QuickIni = lumo && settings.MovieSource == kSourceQuickIni;
    display_.Shuffle = !lumo && settings.FileShuffle == 1;
    display_.RepeatOne = !lumo && settings.FileRepeat == kRepeatOne;
    display_.RepeatAll = !lumo && settings.FileRepeat == kRepeatAll;
    Changed();
}

void DisplayRefresh::RefreshClock() {
    const PlayerState state = context_.Session.State;
    int seconds = 0;
    int frame = 0;
    int length = 0;
    // Idle shows the wall clock as seconds since midnight, and states ordered after Menu show the
    // movie position. Any other state keeps 0 seconds and an empty bar.
    if (state == PlayerState::Idle) {
        seconds = QTime::currentTime().msecsSinceStartOfDay() / 1000;
    } else if (state > PlayerState::Menu) {
        const MoviePlayback& movie = *context_.Parts.Movie;
        frame = movie.CurrentMovieFrame();
        length = movie.MovieLengthFrames();
        // PositionSeconds gives elapsed or remaining time depending on RemainingTime, and the
        // on-screen display gets the same values.
        seconds =
            PositionSeconds(frame, length, context_.Session.FrameRate, display_.RemainingTime);
        context_.Parts.Osd->RefreshClock(seconds, frame, length);
    }
    const int fill = state > PlayerState::Menu ? BarFill(frame, length, kNavBarWidth) : 0;
    // Only a change of the shown second or of the bar fill redraws, so a call on every heartbeat
    // mostly does nothing.
    if (seconds == display_.ShownSeconds && fill == display_.NavBarFill) return;
    display_.ShownSeconds = seconds;
    display_.TimeDigits = ClockDigits(seconds);
    display_.NavBarFill = fill;
    Changed();
}

void DisplayRefresh::RefreshChapterDisplay() {
    const int n = context_.Session.CurrentItem;
    // ResetDisplay and the caption changes set ShownNumber to -1, so the next call always draws.
    if (n == display_.ShownNumber) return;
    display_.ShownNumber = n;
    display_.NumberDigits = NumberDigits(n);
    const LumoraSettings& settings = context_.Settings;
    OnScreenDisplay& osd = *context_.Parts.Osd;
    if (settings.FileMode == kFileMode) {
        // The playlist count is capped at kPlaylistCapacity so Playlist is never read past it. A
        // number outside the list updates the digits but shows no title.
        if (n >= 1 && n <= std::min(settings.PlaylistCount, kPlaylistCapacity)) {
            const QString name = QFileInfo(settings.Playlist[static_cast<size_t>(n)]).fileName();
            ShowTitle(name);
            osd.ShowChapterLabels(QStringLiteral("File"), OsdNumberText(n), name);
        }
    } else if (n > 0 && n <= kMaxChapters) {
        // Only chapters 1..kMaxChapters reach here; 0 leaves the old title in place.
        ShowTitle(context_.Disc.Chapters[n].Title);
        osd.ShowChapterLabels(QStringLiteral("Chapter"), OsdNumberText(n),
                              context_.Disc.Chapters[n].Title);
    }
    Changed();
    // The chapter element flashes even when the number had no title to show.
    osd.FlashOsdElement(OsdFlash::Chapter);
}

void DisplayRefresh::ShowTitle(const QString& text) {
    const TitleLines lines = SplitTitle(text);
    display_.TitleLine1 = lines.First;
    display_.TitleLine2 = lines.Second;
    context_.Movie.SetCaptionText(text);
    Changed();
}

void DisplayRefresh::ResetDisplay() {
    display_.TimeDigits = {};
    display_.NumberDigits = {};
    display_.NavBarFill = 0;
    // -1 is never a real second or item number, so the next RefreshClock and RefreshChapterDisplay
    // both redraw.
    display_.ShownSeconds = -1;
    display_.ShownNumber = -1;
    Changed();
}

void DisplayRefresh::RefreshVolume() {
    display_.VolumeLevel = context_.Settings.Volume;
    Changed();
    context_.Parts.Osd->RefreshVolume();
}

void DisplayRefresh::ShowMute(bool muted) {
    display_.Muted = muted;
    Changed();
}

void DisplayRefresh::ShowTimeDigits(bool shown) {
    display_.TimeShown = shown;
    Changed();
}

void DisplayRefresh::ShowPlayingCaptions(NumberCaption number) {
    // ShownSeconds is cleared so the digits are redrawn under the new caption at the next refresh.
    display_.TimeKind = display_.RemainingTime ? TimeCaption::Remaining : TimeCaption::Elapsed;
    display_.NumberKind = number;
    display_.ShownSeconds = -1;
    Changed();
}

void DisplayRefresh::ShowClockCaption() {
    display_.TimeKind = TimeCaption::Clock;
    display_.ShownSeconds = -1;
    Changed();
}

void DisplayRefresh::ShowNumberDigits(bool shown) {
    display_.NumberShown = shown;
    Changed();
}

void DisplayRefresh::ToggleRemainingTime() {
    display_.RemainingTime = !display_.RemainingTime;
    // While the clock caption shows, it stays; the flag is still kept for the next playback.
    if (display_.TimeKind != TimeCaption::Clock)
        display_.TimeKind = display_.RemainingTime ? TimeCaption::Remaining : TimeCaption::Elapsed;
    display_.ShownSeconds = -1;
    context_.Parts.Osd->RemainingChanged(display_.RemainingTime);
    // Because ShownSeconds was cleared, this redraws at once in the new mode.
    RefreshClock();
}

void DisplayRefresh::ShowLanguageLabel(const QString& shortName) {
    display_.LanguageLabel = shortName;
    Changed();
}

void DisplayRefresh::ShowSubtitleLabel(const QString& shortName) {
    display_.SubtitleLabel = shortName;
    Changed();
}

void DisplayRefresh::ShowFileEndMarkers() {
    const DiscDescription& disc = context_.Disc;
    const auto markers = FileEndMarkers(disc.CdFrames[1], disc.CdFrames[2], disc.CdFrames[3]);
    display_.FileEndMarker1 = markers[0];
    display_.FileEndMarker2 = markers[1];
    Changed();
}

void DisplayRefresh::HideFileEndMarkers() {
    display_.FileEndMarker1 = display_.FileEndMarker2 = kNoMarker;
    Changed();
}

void DisplayRefresh::SetSpeedBall(int position) {
    display_.SpeedBall = position;
    Changed();
    // Position 0 hides the ball and leaves the mode text as it is.
    if (position > 0) context_.Parts.Osd->SetModeText(ModeTextAtBall(position));
}

}  // namespace lumora
