/*
 * Runs a disc's menu: opening it, moving between its pages, and taking the player back into it.
 * StartMenu opens it once per disc: it loads the menu video, checks the menu size, has
 * PrepareSelections lay out the selection grids and opens the first page. EnterMenu reopens it
 * after the movie or a special. ActivatePage is the one way onto a page: it stops the page timers,
 * shows the picture or cues the video, and sets the cursor cell. Four QTimers carry the rest, and
 * each timer handler asks MenuActive first, so a tick that arrives after the menu was left does
 * nothing.
 */
#include "player/engine/MenuPages.h"

#include <QFileInfo>

#include "platform/media/MediaPlayer.h"
#include "platform/pictures/JpegPicture.h"
#include "player/engine/DisplayRefresh.h"
#include "player/engine/MediaAdapter.h"
#include "player/engine/MediaMath.h"
#include "player/engine/MenuActions.h"
#include "player/engine/MenuGrid.h"
#include "player/engine/MenuSelections.h"
#include "player/engine/MoviePlayback.h"
#include "player/engine/OnScreenDisplay.h"
#include "player/engine/OverlayPlacement.h"
#include "player/engine/PlayerModes.h"
#include "player/engine/StateReport.h"
#include "player/engine/SubtitleDisplay.h"
#include "player/engine/Transport.h"

namespace lumora {
namespace {

// The page video's Play runs from the event loop 1 ms after StartPageVideo, not inside it, and the
// tick checks MenuActive again first.
constexpr int kPlayDelayMs = 1;
// A video page that does not loop waits this long after its end is reported before its end action
// or jump runs.
constexpr int kEndOfPageDelayMs = 250;
// One tick of the idle count: MenuIdleSeconds grows by one per tick, so AutoStartMovieSec is a
// number of seconds.
constexpr int kMenuInactMs = 1000;
// The menu video is shown this long after its position was set, so the old picture is gone.
constexpr int kVideoShowWaitMs = 250;

}  // namespace

// The play, picture and end-of-page timers fire once per start and the idle timer repeats; the
// picture timer gets its length from each page when it is started.
MenuPages::MenuPages(PlayerContext& context, QObject* parent) : QObject(parent), context_(context) {
    tmrPlay_.setSingleShot(true);
    tmrPlay_.setInterval(kPlayDelayMs);
    tmrPictureDuration_.setSingleShot(true);
    tmrDoEndOfPage_.setSingleShot(true);
    tmrDoEndOfPage_.setInterval(kEndOfPageDelayMs);
    tmrMenuInact_.setInterval(kMenuInactMs);
    connect(&tmrPlay_, &QTimer::timeout, this, &MenuPages::tmrPlayTimer);
    connect(&tmrPictureDuration_, &QTimer::timeout, this, &MenuPages::tmrPictureDurationTimer);
    connect(&tmrDoEndOfPage_, &QTimer::timeout, this, &MenuPages::tmrDoEndOfPageTimer);
    connect(&tmrMenuInact_, &QTimer::timeout, this, &MenuPages::tmrMenuInactTimer);

    // The report's lambdas hold a reference to the session, so each read shows the live value, and
    // the context must outlive the report's use of them.
    const PlayerSession& session = context_.Session;
    StateReport& state = context_.State;
    state.AddRow(QStringLiteral("MenuVideoShown"), [&session] { return session.MenuVideoShown; });
    state.AddRow(QStringLiteral("MenuIdleSeconds"), [&session] { return session.MenuIdleSeconds; });
}

void MenuPages::Start() { tmrMenuInact_.start(); }

// The state can say Menu while a CD prompt is open or an exit is pending; callers use this test to
// drop clicks and timer ticks that would act behind them.
bool MenuPages::MenuActive() const {
    const PlayerSession& session = context_.Session;
    return session.State == PlayerState::Menu && !session.CdPromptOpen && !session.ExitRequested;
}

// The stop comes first, so the menu takes no click while the message is up, and the message
// stays until the user closes it (the stop closes the popup).
void MenuPages::Fail(Popup popup) {
    context_.Parts.Modes->StopPlayback();
    context_.Popup.ShowMessagePopup(PopupMessage(popup), false);
}

// With a menu video the menu size is the video's source size, which replaces the disc's values;
// without one, the disc's MenuWidth and MenuHeight must already hold the size. With SkipMenu the
// result is StartMainMovie's, and no menu audio or page is started.
bool MenuPages::StartMenu() {
    DiscDescription& disc = context_.Disc;
    PlayerSession& session = context_.Session;
    const LumoraSettings& settings = context_.Settings;
    if (!disc.MenuVideo.isEmpty()) {
        if (!context_.Media.LoadVideo(DiscFilePath(disc, disc.MenuDirectory, disc.MenuVideo), true,
                                      true)) {
            Fail(Popup::MenuLoadFailure);
            return false;
        }
        disc.MenuWidth = context_.Movie.MPlayer().ImageSourceWidth();
        disc.MenuHeight = context_.Movie.MPlayer().ImageSourceHeight();
    }
    // A size no screen shows is as good as none: the window would not be made.
    const auto usable = [](int side) { return side >= 1 && side <= kMaxPictureSide; };
    // For example a 0 x 480 menu, or one wider than kMaxPictureSide, stops here with
    // MenuSizeMissing.
    if (!usable(disc.MenuWidth) || !usable(disc.MenuHeight)) {
        Fail(Popup::MenuSizeMissing);
        return false;
    }
    if (disc.MenuVideo.isEmpty()) context_.Media.PlaceMovieWindow();
    context_.Movie.SetMenuPictureSize(QSize(disc.MenuWidth, disc.MenuHeight));
    // PrepareSelections divides every area by the menu size, so it has to come after the size
    // check.
    PrepareSelections(disc, session.MenuDefaults);
    // Marked as shown here so that, when the first page is a still page, ActivatePage switches the
    // window to the picture.
    session.MenuVideoShown = true;
    session.ResumeFrame = 0;
    session.State = PlayerState::Menu;
    if (settings.SkipMenu) return context_.Parts.Movie->StartMainMovie(FirstFrameOfCdInUse(disc));
    if (!StartMenuAudio()) return false;
    // SkipIntro starts on the main menu page instead of the start page.
    ActivatePage(settings.SkipIntro ? disc.MenuPage : disc.StartPage);
    return session.State == PlayerState::Menu;
}

// The audio is only loaded here; a still page plays it in ActivatePage and a video page pauses it
// in StartPageVideo.
bool MenuPages::StartMenuAudio() {
    const DiscDescription& disc = context_.Disc;
    if (disc.MenuAudio.isEmpty()) return true;
    if (!context_.Media.LoadAudioFile(DiscFilePath(disc, disc.MenuDirectory, disc.MenuAudio))) {
        Fail(Popup::MenuAudioFailure);
        return false;
    }
    context_.Movie.APlayer().SetPlayCount(0);
    return true;
}

// Does nothing outside the menu state, and page 0 fails. The transition skip runs before the range
// check, so the page it yields must itself be defined. CurrentPage is set before any media starts,
// so the timer handlers and the selection code already see the new page.
void MenuPages::ActivatePage(int n) {
    const DiscDescription& disc = context_.Disc;
    PlayerSession& session = context_.Session;
    const LumoraSettings& settings = context_.Settings;
    if (session.State != PlayerState::Menu) return;
    if (n == 0) {
        Fail(Popup::MenuPageZero);
        return;
    }
    session.MenuIdleSeconds = 0;
    if (settings.SkipTransitions) n = SkipTransitionPages(disc, n);
    if (!disc.Pages.InRange(n) || disc.Pages[n].BackgroundMode == kBackgroundUndefined) {
        Fail(Popup::MenuPageUndefined);
        return;
    }
    session.CurrentPage = n;
    const NavPage& page = disc.Pages[n];
    // Whatever the page before had pending ends with it.
    StopPageTimers();
    if (page.BackgroundMode == kBackgroundPicture) {
        ShowPicture(page);
        // The window switches to the picture only on a still page that follows a video page.
        if (session.MenuVideoShown) {
            session.MenuVideoShown = false;
            context_.Media.ShowMovieContent(MovieContent::MenuPicture);
        }
        if (!disc.MenuAudio.isEmpty()) context_.Movie.APlayer().Play();
        // The duration timer runs only when PictureDurationMs gives more than 0; otherwise the
        // picture stays until a click.
        if (const int ms = PictureDurationMs(page.PictureDuration); ms > 0)
            tmrPictureDuration_.start(ms);
    } else {
        StartPageVideo(n, page);
    }
    // For example, a default selection 3 placed at row 2, column 5 puts the cursor on (2, 5); a
    // default of 0, or one that found no cell (row 0), puts it on (1, 1).
    const int row = session.MenuDefaults.Row[static_cast<size_t>(n)];
    const bool defaultPlaced = page.DefaultSelection > 0 && row > 0;
    session.CursorRow = defaultPlaced ? row : 1;
    session.CursorColumn = defaultPlaced ? session.MenuDefaults.Column[static_cast<size_t>(n)] : 1;
    // Only DefaultSelection -1 keeps the pointer where it is; with 0 the pointer still goes to the
    // selection in cell (1, 1), if that cell holds one.
    if (page.DefaultSelection != -1 && page.SelectionAvailable && settings.DefaultSelection)
        context_.Parts.Selections->PointAtCurrentSelection();
}

void MenuPages::ShowPicture(const NavPage& page) {
    const DiscDescription& disc = context_.Disc;
    // The picture is read again on every activation of the page.
    const QString path = DiscFilePath(disc, QString(), page.PictureFile);
    const JpegPicture picture = ReadJpegPictureFile(path);
    // A picture that cannot be shown leaves the page black; its selections still work.
    context_.Movie.SetMenuPicture(picture.Image);
    // Unlike Fail, this message leaves playback and the menu running.
    if (picture.Image.isNull())
        context_.Popup.ShowMessagePopup(
            PopupMessage(Popup::MenuPictureFailure, {QFileInfo(path).fileName(), picture.Error}),
            false);
}

void MenuPages::StartPageVideo(int n, const NavPage& page) {
    const DiscDescription& disc = context_.Disc;
    PlayerSession& session = context_.Session;
    const LumoraSettings& settings = context_.Settings;
    MediaPlayer& video = context_.Movie.MPlayer();
    MediaPlayer& audio = context_.Movie.APlayer();
    // The still pages' background audio is paused while a video page plays.
    if (audio.PlayState() == MediaPlayer::mpPlaying) audio.Pause();
    // Only the main menu page, with a chapters page and JumpToChap on, gets the JumpToChapLoops
    // count; when that loop runs out, EndOfMenuMedia opens the chapters page.
    const bool loopsToChapters =
        n == disc.MenuPage && disc.ChaptersPage != 0 && settings.JumpToChap;
    video.SetPlayCount(MenuPlayCount(
        page.VideoLoop, loopsToChapters ? std::optional(settings.JumpToChapLoops) : std::nullopt));
    // The selection bounds keep playback between the page's first and last frame, and the position
    // starts at the first.
    video.SetSelectionStart(page.VideoFirst);
    video.SetSelectionEnd(page.VideoLast);
    video.SetCurrentPosition(page.VideoFirst);
    // Coming from a still page, the wait lets the new position take effect before the video is
    // shown again.
    if (!session.MenuVideoShown) {
        session.MenuVideoShown = true;
        context_.Media.BlockingWait(kVideoShowWaitMs);
        context_.Media.ShowMovieContent(MovieContent::Video);
    }
    // A menu without a video has nothing to play here: the page stays until a click.
    if (!disc.MenuVideo.isEmpty()) tmrPlay_.start();
}

// The idle timer is left running; it runs from Start to the exit.
void MenuPages::StopPageTimers() {
    tmrPlay_.stop();
    tmrPictureDuration_.stop();
    tmrDoEndOfPage_.stop();
}

// A tick that comes after the menu was left does nothing.
void MenuPages::tmrPlayTimer() {
    if (MenuActive()) context_.Movie.MPlayer().Play();
}

void MenuPages::tmrPictureDurationTimer() {
    if (MenuActive()) EndOfPage();
}

void MenuPages::tmrDoEndOfPageTimer() {
    if (MenuActive()) EndOfPage();
}

// A page that does not loop runs its end action after kEndOfPageDelayMs. A looping page only moves
// on when it is the main menu page, JumpToChap is on and there is a chapters page; at the end of
// any other loop, nothing happens.
void MenuPages::EndOfMenuMedia() {
    const DiscDescription& disc = context_.Disc;
    const PlayerSession& session = context_.Session;
    if (!MenuActive() || !disc.Pages.InRange(session.CurrentPage)) return;
    const NavPage& page = disc.Pages[session.CurrentPage];
    // A still page shows no video: an end arriving now belongs to the page before.
    if (page.BackgroundMode != kBackgroundVideo) return;
    if (!page.VideoLoop) {
        tmrDoEndOfPage_.start();
        return;
    }
    // A loop that ran out: the main page moves on to the chapters.
    if (session.CurrentPage == disc.MenuPage && context_.Settings.JumpToChap &&
        disc.ChaptersPage > 0)
        ActivatePage(disc.ChaptersPage);
}

// The end action comes before the jump target; a page with neither stays where it is. Reached from
// the picture duration timer and the end-of-page timer.
void MenuPages::EndOfPage() {
    const DiscDescription& disc = context_.Disc;
    const int current = context_.Session.CurrentPage;
    if (!disc.Pages.InRange(current)) return;
    const NavPage& page = disc.Pages[current];
    if (!page.ActionAtEnd.isEmpty()) {
        const ActionAtEnd end = SplitActionAtEnd(page.ActionAtEnd);
        context_.Parts.Selections->RunActions(end.Actions, end.Parameters);
    } else if (page.JumpTarget != 0) {
        ActivatePage(page.JumpTarget);
    }
}

void MenuPages::tmrMenuInactTimer() {
    PlayerSession& session = context_.Session;
    const LumoraSettings& settings = context_.Settings;
    if (!settings.AutoStartMovie || !MenuActive()) return;
    // The start fires only when the count equals the setting exactly, for example on the 30th idle
    // tick when AutoStartMovieSec is 30. Clicks and page changes set the count back to 0.
    if (++session.MenuIdleSeconds != settings.AutoStartMovieSec) return;
    session.MenuIdleSeconds = 0;
    // The start count is read before the attempt and handed to StopFailedStart when the movie does
    // not start.
    const int start = session.StartCount;
    if (!context_.Parts.Movie->StartMainMovie(0)) context_.Parts.Modes->StopFailedStart(start);
}

void MenuPages::EnterMenu(int kind) {
    const DiscDescription& disc = context_.Disc;
    PlayerSession& session = context_.Session;
    DisplayRefresh& display = *context_.Parts.Display;
    // The on-screen display goes while the movie's state still says what played.
    context_.Parts.Osd->ShowOsdPage(0);
    context_.Parts.Osd->HideChapterMarks();
    // The movie's media is unloaded before the menu video is loaded again below.
    context_.Media.UnloadMedia();
    // The window is placed only for a still-picture menu that is not fullscreen.
    if (disc.MenuVideo.isEmpty() && !session.Fullscreen) context_.Media.PlaceMovieWindow();
    session.State = PlayerState::Menu;
    display.ShowNumberDigits(false);
    display.SetSpeedBall(0);
    context_.Parts.Shuttle->StopWinding();
    display.HideFileEndMarkers();
    display.ShowLanguageLabel(QString());
    display.ShowSubtitleLabel(QString());
    context_.Parts.Subtitles->ClearSubtitleLabels();
    context_.Parts.Overlay->HideOverlay();
    display.ShowTitle(disc.Title);
    if (!disc.MenuVideo.isEmpty() &&
        !context_.Media.LoadVideo(DiscFilePath(disc, disc.MenuDirectory, disc.MenuVideo), true,
                                  true)) {
        Fail(Popup::MenuLoadFailure);
        return;
    }
    // The window starts on the picture with MenuVideoShown false, so a first video page waits and
    // switches to the video in StartPageVideo, and a first still page needs no switch.
    context_.Media.ShowMovieContent(MovieContent::MenuPicture);
    session.MenuVideoShown = false;
    display.RefreshButtons();
    if (!StartMenuAudio()) return;
    // Kind 2 opens the specials page only when the disc has one; every other call opens the main
    // menu page.
    ActivatePage(kind == 2 && disc.SpecialsPage != 0 ? disc.SpecialsPage : disc.MenuPage);
}

}  // namespace lumora
