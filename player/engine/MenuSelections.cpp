/*
 * Turns mouse and key input on a menu page into the actions of its selections. Mouse input comes
 * in two ways: the media player's events on a video page, in pixels of the video area, and the
 * still picture's callbacks, in points of the picture. SelectionAt divides both by their area's
 * size into fractions for HitTestSelection. The cursor keys move a grid cell kept in the session's
 * CursorRow and CursorColumn, and the pointer then follows to that selection's centre. A hit or
 * the select key hands the selection's action list to RunActions, which stops once an action
 * leaves the menu.
 */
#include "player/engine/MenuSelections.h"

#include "platform/media/MediaPlayer.h"
#include "player/engine/ListPopup.h"
#include "player/engine/MenuActions.h"
#include "player/engine/MenuGrid.h"
#include "player/engine/MenuPages.h"
#include "player/engine/MoviePlayback.h"
#include "player/engine/OverlayPlacement.h"
#include "player/engine/PlayerModes.h"
#include "player/engine/StateReport.h"

namespace lumora {
namespace {

// Left is code 1, as MenuPictureWidget numbers the buttons.
constexpr int kLeftButton = 1;

// The numbers used in a selection's action list; any other number is passed over.
enum ActionNumber {
    kGoToPage = 1,
    kStartMovie = 2,
    kStartChapter = 3,
    kShowMessage = 4,
    kStartSpecial = 5,
    kChangeLanguage = 6,
    kChangeSubtitle = 7,
    kReturnToMovie = 8,
};

}  // namespace

// The video's mouse signals come through Qt connections, and the still picture's through callbacks
// stored in the movie window, which the destructor clears.
MenuSelections::MenuSelections(PlayerContext& context, QObject* parent)
    : QObject(parent), context_(context) {
    MediaPlayer& video = context_.Movie.MPlayer();
    connect(&video, &MediaPlayer::MouseUp, this, &MenuSelections::MPlayerMouseUp);
    connect(&video, &MediaPlayer::MouseMove, this, &MenuSelections::MPlayerMouseMove);
    context_.Movie.SetMenuPictureMouse(
        [this](int button, QPoint at) { imgMenuMouseUp(button, at); },
        [this](QPoint at) { imgMenuMouseMove(at); });

    const PlayerSession& session = context_.Session;
    StateReport& state = context_.State;
    state.AddRow(QStringLiteral("CursorRow"), [&session] { return session.CursorRow; });
    state.AddRow(QStringLiteral("CursorColumn"), [&session] { return session.CursorColumn; });
    // Worked out again from the pointer's position on each read.
    state.AddRow(QStringLiteral("PointerSelection"), [this] { return PointerSelection(); });
}

// The movie window outlives the engine: it must not call back into a part that is gone.
MenuSelections::~MenuSelections() { context_.Movie.SetMenuPictureMouse({}, {}); }

// Null whenever the menu is not active or the current page number is out of range; each mouse and
// cursor handler treats null as no menu page.
const NavPage* MenuSelections::CurrentPage() const {
    const int n = context_.Session.CurrentPage;
    if (!context_.Parts.Pages->MenuActive() || !context_.Disc.Pages.InRange(n)) return nullptr;
    return &context_.Disc.Pages[n];
}

// An empty size gives 0 before any division. For example (320, 240) in a 640 x 480 area becomes
// (0.5, 0.5).
int MenuSelections::SelectionAt(const NavPage& page, QPointF at, QSize size) const {
    if (!page.SelectionAvailable || size.width() <= 0 || size.height() <= 0) return 0;
    return HitTestSelection(page, at.x() / size.width(), at.y() / size.height());
}

// A video page without selections that does not loop: it plays once and its end then leads on.
bool MenuSelections::IsTransition(const NavPage& page) const {
    return page.BackgroundMode == kBackgroundVideo && !page.SelectionAvailable && !page.VideoLoop;
}

// A limit of -1 means none. For example, with ProhibitBefore 100 and the position at 40, the video
// jumps to 100 and the click is dropped; past ProhibitAfter the click is dropped and the position
// stays.
bool MenuSelections::Prohibited(const NavPage& page) {
    if (page.BackgroundMode != kBackgroundVideo) return false;
    MediaPlayer& video = context_.Movie.MPlayer();
    const double position = video.CurrentPosition();
    if (page.ProhibitBefore != -1 && position < page.ProhibitBefore) {
        video.SetCurrentPosition(page.ProhibitBefore);
        return true;
    }
    return page.ProhibitAfter != -1 && position > page.ProhibitAfter;
}

// The same test as Prohibited without the jump, for the hand while the mouse moves.
bool MenuSelections::SelectionsAllowedNow(const NavPage& page) const {
    if (page.BackgroundMode != kBackgroundVideo) return true;
    const double position = context_.Movie.MPlayer().CurrentPosition();
    return !(page.ProhibitBefore != -1 && position < page.ProhibitBefore) &&
           !(page.ProhibitAfter != -1 && position > page.ProhibitAfter);
}

void MenuSelections::ClickedBesideSelections() { context_.Bar.BringBarToFront(); }

void MenuSelections::RunSelection(const NavPage& page, int n) {
    if (!page.Selections.InRange(n)) return;  // an empty cell: nothing to run
    RunActions(page.Selections[n].Action, page.Selections[n].Parameter);
}

// Any button resets the idle count before the left-button check. Without lumo file mode or an
// active menu page the click goes to the overlay. While the still picture is shown, clicks on the
// video are ignored.
void MenuSelections::MPlayerMouseUp(int button, int, int x, int y) {
    context_.Session.MenuIdleSeconds = 0;
    if (button != kLeftButton) return;
    const NavPage* page = context_.Settings.FileMode == kLumoMode ? CurrentPage() : nullptr;
    if (!page) {
        context_.Parts.Overlay->WindowClicked(true);
        return;
    }
    if (!context_.Session.MenuVideoShown) return;
    if (context_.Settings.SkipByClick && IsTransition(*page)) {
        context_.Movie.MPlayer().Stop();
        return;
    }
    if (Prohibited(*page)) return;
    if (const int n = SelectionAt(*page, QPointF(x, y), context_.Movie.VideoAreaRect().size())) {
        RunSelection(*page, n);
        return;
    }
    ClickedBesideSelections();
}

// No page or a prohibited position gives the arrow.
void MenuSelections::MPlayerMouseMove(int, int, int x, int y) {
    const NavPage* page = CurrentPage();
    const bool hand = page && SelectionsAllowedNow(*page) &&
                      SelectionAt(*page, QPointF(x, y), context_.Movie.VideoAreaRect().size()) != 0;
    context_.Movie.MPlayer().SetCursorType(hand ? MediaPlayer::kHandCursor
                                                : MediaPlayer::kArrowCursor);
}

// No prohibition test here: a still page has no video position.
void MenuSelections::imgMenuMouseUp(int button, QPoint at) {
    context_.Session.MenuIdleSeconds = 0;
    if (button != kLeftButton) return;
    const NavPage* page = CurrentPage();
    if (!page || !page->SelectionAvailable) return;
    if (const int n = SelectionAt(*page, at, context_.Movie.MenuPictureRect().size())) {
        RunSelection(*page, n);
        return;
    }
    ClickedBesideSelections();
}

void MenuSelections::imgMenuMouseMove(QPoint at) {
    const NavPage* page = CurrentPage();
    context_.Movie.SetMenuPictureHand(
        page && SelectionAt(*page, at, context_.Movie.MenuPictureRect().size()) != 0);
}

// The remote keys 1 to 5 and the keyboard keys 6 to 10 give the same kind; for example Down (8)
// gives (8 - 1) % 5 = 2. The list popup comes first, then the message popup for the select key
// only, then the page.
void MenuSelections::MenuCursor(MenuKey menuKey) {
    PlayerSession& session = context_.Session;
    const int key = static_cast<int>(menuKey);
    const int kind = (key - 1) % 5;  // 0 up, 1 right, 2 down, 3 left, 4 select
    if (ListPopup& list = *context_.Parts.List; list.Visible()) {
        // The open list popup takes up, down and select; left and right do nothing there.
        if (kind == 0 || kind == 2) list.MoveCursor(kind == 0 ? -1 : 1);
        if (kind == 4) list.SelectCursor();
        return;
    }
    if (kind == 4 && context_.Popup.PopupVisible()) {
        // The select key answers the message popup first (and so cancels a CD prompt).
        context_.Popup.SetPendingMessage(QString());
        context_.Popup.ClosePopup();
        return;
    }
    const NavPage* page = CurrentPage();
    if (!page) return;
    if (kind == 4) {
        if (context_.Settings.SkipByClick && IsTransition(*page)) {
            context_.Movie.MPlayer().Stop();
            return;
        }
        if (Prohibited(*page) || !page->SelectionAvailable) return;
        // An empty cell gives 0, which RunSelection passes over.
        RunSelection(*page, GridCell(page->Grid, session.CursorRow, session.CursorColumn));
        return;
    }
    // Indexed by kind 0 to 3, in the same order as the comment above.
    static constexpr CursorMove kMoves[] = {CursorMove::Up, CursorMove::Right, CursorMove::Down,
                                            CursorMove::Left};
    const GridCursor cursor =
        MoveGridCursor(page->Grid, {session.CursorRow, session.CursorColumn}, kMoves[kind]);
    session.CursorRow = cursor.Row;
    session.CursorColumn = cursor.Column;
    PointAtCurrentSelection();
}

// The centre, a fraction, is placed in the still picture's rectangle; for example a rectangle at
// (100, 50) of 640 x 480 and a centre (0.5, 0.25) give (420, 170), with any fractions cut off.
void MenuSelections::PointAtCurrentSelection() {
    const NavPage* page = CurrentPage();
    if (!page) return;
    const int n = GridCell(page->Grid, context_.Session.CursorRow, context_.Session.CursorColumn);
    if (n == 0) return;
    const NavSelection& s = page->Selections[n];
    const QRect picture = context_.Movie.MenuPictureRect();
    context_.Movie.MovePointerTo({picture.left() + static_cast<int>(picture.width() * s.CentreX),
                                  picture.top() + static_cast<int>(picture.height() * s.CentreY)});
}

// The area is the video area or the picture's rectangle, whichever is shown; the pointer is taken
// relative to its top-left corner.
int MenuSelections::PointerSelection() const {
    const NavPage* page = CurrentPage();
    if (!page) return 0;
    const QRect area = context_.Session.MenuVideoShown ? context_.Movie.VideoAreaRect()
                                                       : context_.Movie.MenuPictureRect();
    const QPoint pointer = context_.Movie.PointerPosition();
    if (!area.contains(pointer)) return 0;
    return SelectionAt(*page, pointer - area.topLeft(), area.size());
}

// The start count is read once, before any action runs. The menu test comes before each action, so
// after a page change the next actions still run, on the new page.
void MenuSelections::RunActions(const QString& actions, const QString& parameters) {
    DiscDescription& disc = context_.Disc;
    EngineParts& parts = context_.Parts;
    const int start = context_.Session.StartCount;
    for (const MenuAction& action : SplitActions(actions, parameters)) {
        // An action that left the menu (a start, or a stop after a failure) ends the list.
        if (!parts.Pages->MenuActive()) return;
        // Parsed once per action; a parameter that is no whole number gives no value.
        const std::optional<int> k = WholeNumber(action.Parameter);
        switch (action.Number) {
            case kGoToPage: {
                MediaPlayer& video = context_.Movie.MPlayer();
                if (video.PlayState() == MediaPlayer::mpPlaying) video.Pause();
                if (const auto page =
                        PageOfParameter(context_.Session.CurrentPage, action.Parameter))
                    parts.Pages->ActivatePage(*page);
                break;
            }
            case kStartMovie:
                if (!parts.Movie->StartMainMovie(0)) parts.Modes->StopFailedStart(start);
                return;
            // The chapter number must lie in 1..ChapterCount and within the chapter table;
            // otherwise the action is passed over.
            case kStartChapter:
                if (!k || !disc.HasChapters || *k < 1 || *k > disc.ChapterCount ||
                    !disc.Chapters.InRange(*k))
                    break;
                if (!parts.Movie->StartMainMovie(disc.Chapters[*k].StartFrame))
                    parts.Modes->StopFailedStart(start);
                return;
            case kShowMessage:
                context_.Popup.ShowMessagePopup(action.Parameter, false);
                break;
            // The special must exist, lie within SpecialCount and name a file.
            case kStartSpecial:
                if (!k || !disc.Specials.InRange(*k) || *k > disc.SpecialCount ||
                    disc.Specials[*k].FileName.isEmpty())
                    break;
                if (!parts.Movie->StartSpecial(*k, 0)) parts.Modes->StopFailedStart(start);
                return;
            // A number from 0 to the smaller of LanguageCount and kMaxLanguages is taken; any
            // other is passed over. The same holds for subtitles below.
            case kChangeLanguage:
                if (disc.HasLanguages && k && *k >= 0 && *k <= disc.LanguageCount &&
                    *k <= kMaxLanguages)
                    disc.CurrentLanguage = *k;
                break;
            case kChangeSubtitle:
                if (disc.HasSubtitles && k && *k >= 0 && *k <= disc.SubtitleCount &&
                    *k <= kMaxSubtitles)
                    disc.CurrentSubtitle = *k;
                break;
            case kReturnToMovie:
                // No return here: when the menu was left, the test at the top of the loop ends the
                // list.
                parts.Movie->ReturnToMovie();
                break;
            default:
                break;
        }
    }
}

}  // namespace lumora
