/*
 * Holds the control bar's fixed geometry in constexpr tables and answers lookups on them. The
 * picture table is indexed directly by the Picture enumeration, so its rows must stay in that
 * order. The hot-element table is kept in stacking order, and hit testing walks it from the top
 * down, skipping rows the hatch covers or whose button is unavailable. Script names are derived
 * from element names, and a separate table gives the speed ball's nine places on the shuttle ring.
 * Every returned pointer or span refers into these static arrays and stays valid for the whole
 * run.
 */
#include "player/controlbar/BarLayout.h"

#include <cmath>

namespace lumora {
namespace {

// Width and height are passed, not a far corner, so QRect's right edge is x+w-1: Box(528, 65, 32,
// 20) covers x 528 to 559 and y 65 to 84.
constexpr QRect Box(int x, int y, int w, int h) { return QRect(x, y, w, h); }
// The advanced buttons drawn from pictures share one 25 by 18 size, so only their top-left corner
// varies: kAdvanced(314, 48) is QRect(314, 48, 25, 18).
constexpr QRect kAdvanced(int x, int y) { return Box(x, y, 25, 18); }

// In the order of the enumeration.
constexpr std::array<PictureRow, kPictureCount> kPictures = {{
    {Picture::Controls, "imgControls", Box(0, 0, kBarWidth, 91)},
    {Picture::Digit0, "img0", Box(0, 0, 9, 15)},
    {Picture::Digit1, "img1", Box(0, 0, 9, 15)},
    {Picture::Digit2, "img2", Box(0, 0, 9, 15)},
    {Picture::Digit3, "img3", Box(0, 0, 9, 15)},
    {Picture::Digit4, "img4", Box(0, 0, 9, 15)},
    {Picture::Digit5, "img5", Box(0, 0, 9, 15)},
    {Picture::Digit6, "img6", Box(0, 0, 9, 15)},
    {Picture::Digit7, "img7", Box(0, 0, 9, 15)},
    {Picture::Digit8, "img8", Box(0, 0, 9, 15)},
    {Picture::Digit9, "img9", Box(0, 0, 9, 15)},
    {Picture::AboutPressed, "imgAboutPressed", Box(604, 60, 16, 16)},
    {Picture::AddBookmarkActive, "imgAddBookmarkActive", kAdvanced(371, 48)},
    {Picture::AddBookmarkPressed, "imgAddBookmarkPressed", kAdvanced(371, 48)},
    {Picture::BackActive, "imgBackActive", Box(511, 40, 16, 23)},
    {Picture::BackPressed, "imgBackPressed", Box(511, 33, 18, 37)},
    {Picture::Ball, "imgBall", Box(0, 0, 10, 10)},
    {Picture::ChaptersActive, "imgChaptersActive", kAdvanced(314, 67)},
    {Picture::ChaptersPressed, "imgChaptersPressed", kAdvanced(314, 67)},
    {Picture::ChooseLangActive, "imgChooseLangActive", kAdvanced(399, 48)},
    {Picture::ChooseLangPressed, "imgChooseLangPressed", kAdvanced(399, 48)},
    {Picture::ChooseSubActive, "imgChooseSubActive", kAdvanced(399, 67)},
    {Picture::ChooseSubPressed, "imgChooseSubPressed", kAdvanced(399, 67)},
    {Picture::ClosePressed, "imgClosePressed", Box(603, 3, 19, 18)},
    {Picture::ConfigPressed, "imgConfigPressed", Box(428, 68, 24, 17)},
    {Picture::DiscMode, "imgDiscMode", Box(20, 18, 30, 9)},
    {Picture::DisplayChap, "imgDisplayChap", Box(110, 39, 29, 6)},
    {Picture::DisplayClock, "imgDisplayClock", Box(148, 39, 70, 6)},
    {Picture::DisplayFile, "imgDisplayFile", Box(118, 39, 21, 6)},
    {Picture::DisplayRemTime, "imgDisplayRemTime", Box(148, 39, 70, 6)},
    {Picture::DisplayTime, "imgDisplayTime", Box(148, 39, 70, 6)},
    {Picture::EjectPressed, "imgEjectPressed", Box(604, 41, 16, 16)},
    {Picture::FileEndMarker, "imgFileEndMarker", Box(0, kFileEndMarkerTop, 3, 9)},
    {Picture::FileEndMarker2, "imgFileEndMarker2", Box(0, kFileEndMarkerTop, 3, 9)},
    {Picture::FileModePressed, "imgFileModePressed", Box(462, 65, 16, 16)},
    {Picture::FrameAdvActive, "imgFrameAdvActive", Box(480, 16, 16, 16)},
    {Picture::FrameAdvPressed, "imgFrameAdvPressed", Box(480, 16, 16, 16)},
    {Picture::FrameRevActive, "imgFrameRevActive", Box(462, 16, 16, 16)},
    {Picture::FrameRevPressed, "imgFrameRevPressed", Box(462, 16, 16, 16)},
    {Picture::GotoBookmarkActive, "imgGotoBookmarkActive", kAdvanced(371, 67)},
    {Picture::GotoBookmarkPressed, "imgGotoBookmarkPressed", kAdvanced(371, 67)},
    {Picture::Harddisk, "imgHarddisk", Box(19, 30, 32, 8)},
    {Picture::Hatch, "imgHatch", Box(kHatchAt.x(), kHatchAt.y(), 180, 47)},
    {Picture::Mask, "imgMask", Box(0, 0, kBarWidth, kBarHeight)},
    {Picture::MenuActive, "imgMenuActive", kAdvanced(314, 48)},
    {Picture::MenuPressed, "imgMenuPressed", kAdvanced(314, 48)},
    {Picture::MinimizePressed, "imgMinimizePressed", Box(586, 3, 16, 17)},
    {Picture::MovieSourceActive, "imgMovieSourceActive", Box(482, 65, 16, 16)},
    {Picture::MovieSourcePressed, "imgMovieSourcePressed", Box(482, 65, 16, 16)},
    {Picture::Mute, "imgMute", Box(24, 40, 18, 10)},
    {Picture::MutePressed, "imgMutePressed", Box(246, 50, 25, 9)},
    {Picture::NavBar, "imgNavBar", kNavBarArea},
    {Picture::NavBarB, "imgNavBarB", kNavBarArea},
    {Picture::NextActive, "imgNextActive", Box(562, 39, 17, 26)},
    {Picture::NextPressed, "imgNextPressed", Box(555, 31, 22, 40)},
    {Picture::NoLanguage, "imgNoLanguage", Box(86, 46, 22, 12)},
    {Picture::NoSub, "imgNoSub", Box(46, 46, 22, 12)},
    {Picture::PauseActive, "imgPauseActive", Box(527, 18, 35, 18)},
    {Picture::PausePressed, "imgPausePressed", Box(519, 18, 50, 19)},
    {Picture::PlayPressed, "imgPlayPressed", Box(526, 38, 36, 27)},
    {Picture::QuickINI, "imgQuickINI", Box(19, 30, 32, 8)},
    {Picture::QuickINIPressed, "imgQuickINIPressed", Box(427, 49, 25, 17)},
    {Picture::RemTimeActive, "imgRemTimeActive", kAdvanced(286, 48)},
    {Picture::RemTimePressed, "imgRemTimePressed", kAdvanced(286, 48)},
    {Picture::RepeatActive, "imgRepeatActive", kAdvanced(343, 67)},
    {Picture::RepeatPressed, "imgRepeatPressed", kAdvanced(343, 67)},
    {Picture::Repeat, "imgRepeat", Box(50, 39, 22, 6)},
    {Picture::RepeatAll, "imgRepeatAll", Box(50, 38, 22, 7)},
    {Picture::ShuffleActive, "imgShuffleActive", kAdvanced(343, 48)},
    {Picture::ShufflePressed, "imgShufflePressed", kAdvanced(343, 48)},
    {Picture::Shuffle, "imgShuffle", Box(90, 40, 16, 5)},
    {Picture::SpecialsActive, "imgSpecialsActive", kAdvanced(286, 67)},
    {Picture::SpecialsPressed, "imgSpecialsPressed", kAdvanced(286, 67)},
    {Picture::StopActive, "imgStopActive", Box(528, 65, 32, 20)},
    {Picture::StopPressed, "imgStopPressed", Box(517, 61, 54, 24)},
    {Picture::VolumeBar1, "imgVolumeBar1", Box(221, 55, 14, 3)},
    {Picture::VolumeBar2, "imgVolumeBar2", Box(221, 51, 14, 3)},
    {Picture::VolumeBar3, "imgVolumeBar3", Box(221, 47, 14, 3)},
    {Picture::VolumeBar4, "imgVolumeBar4", Box(221, 43, 14, 3)},
    {Picture::VolumeBar5, "imgVolumeBar5", Box(221, 39, 14, 3)},
    {Picture::VolumeBar6, "imgVolumeBar6", Box(221, 35, 14, 3)},
    {Picture::VolumeBar7, "imgVolumeBar7", Box(221, 31, 14, 3)},
    {Picture::VolumeBar8, "imgVolumeBar8", Box(221, 27, 14, 3)},
    {Picture::VolumeBar9, "imgVolumeBar9", Box(221, 23, 14, 3)},
    {Picture::VolumeBar10, "imgVolumeBar10", Box(221, 19, 14, 3)},
    {Picture::VolumeBar11, "imgVolumeBar11", Box(221, 15, 14, 3)},
    {Picture::VolumeUpPressed, "imgVolumeUpPressed", Box(247, 39, 25, 9)},
    {Picture::VolumeDownPressed, "imgVolumeDownPressed", Box(246, 61, 25, 9)},
    {Picture::ZoomActive, "imgZoomActive", Box(472, 46, 16, 16)},
    {Picture::ZoomPressed, "imgZoomPressed", Box(472, 46, 16, 16)},
}};

// Builds a ring button. Its pressed picture is larger than its hot area and sits at its own point,
// so pressedAt is passed separately. For Stop, the hot box is 528,65 at 32 by 20, while the
// pressed picture is drawn 54 by 24 from 517,61. Ring rows are never under the hatch, react only
// to the left button, and set NeedsPressedShown, so a release runs them only while the pressed
// picture is still up.
constexpr HotElement Ring(const char* element, QRect hot, Picture picture, Button needs,
                          Picture pressed, QPoint pressedAt, const char* hint, Command command) {
    return {element, hot,   picture, needs, pressed, pressedAt, hint, BarAction::RunCommand,
            command, false, true,    false};
}
// Builds a picture button whose pressed picture exactly covers its hot box, so it is drawn at
// hot.topLeft(). It always runs its command on release with the left button; only the caller
// chooses whether it lies under the hatch.
constexpr HotElement Image(const char* element, QRect hot, Picture picture, Button needs,
                           Picture pressed, const char* hint, Command command, bool underHatch) {
    return {element, hot,           picture, needs,
            pressed, hot.topLeft(), hint,    BarAction::RunCommand,
            command, underHatch,    false,   false};
}
// Builds an invisible shape: HotPicture is None and Needs is Button::Count, so HotElementAt never
// filters it by availability. The command defaults to Play, but ReleaseButton reads it only when
// the action is RunCommand, so shapes with other actions may leave it at the default.
constexpr HotElement Shape(const char* element, QRect hot, Picture pressed, const char* hint,
                           BarAction action, Command command = Command::Play,
                           bool underHatch = false) {
    return {element, hot,    Picture::None, Button::Count, pressed, hot.topLeft(),
            hint,    action, command,       underHatch,    false,   false};
}

// In stacking order, bottom first: later rows lie above earlier ones.
constexpr std::array kHotElements = {
    Ring("imgStopActive", Box(528, 65, 32, 20), Picture::StopActive, Button::Stop,
         Picture::StopPressed, QPoint(517, 61), "Stop (ESC)", Command::Stop),
    Ring("imgPauseActive", Box(527, 18, 35, 18), Picture::PauseActive, Button::Pause,
         Picture::PausePressed, QPoint(519, 18), "Pause (BACKSPACE)", Command::Pause),
    Ring("imgBackActive", Box(511, 40, 16, 23), Picture::BackActive, Button::Back,
         Picture::BackPressed, QPoint(511, 33), "Previous Chapter/File (P)",
         Command::PreviousChapter),
    Ring("imgNextActive", Box(562, 39, 17, 26), Picture::NextActive, Button::Next,
         Picture::NextPressed, QPoint(555, 31), "Next Chapter/File (N)", Command::NextChapter),
    // Play's pressed picture covers the whole middle of the ring, beyond its hot shape.
    HotElement{"shpPlay", Box(533, 42, 23, 20), Picture::None, Button::Count, Picture::PlayPressed,
               QPoint(526, 38), "Play (SPACE)", BarAction::RunCommand, Command::Play, false, false,
               false},
    Image("imgZoomActive", Box(472, 46, 16, 16), Picture::ZoomActive, Button::Zoom,
          Picture::ZoomPressed, "Zoom Window/Fullscreen (TAB)", Command::Zoom, false),
    Image("imgMenuActive", kAdvanced(314, 48), Picture::MenuActive, Button::Menu,
          Picture::MenuPressed, "Go to Menu/Edit Playlist (M)", Command::MenuOrPlaylist, true),
    Image("imgChaptersActive", kAdvanced(314, 67), Picture::ChaptersActive, Button::Chapters,
          Picture::ChaptersPressed, "Go to Chapter/File (C)", Command::ChapterList, true),
    Image("imgSpecialsActive", kAdvanced(286, 67), Picture::SpecialsActive, Button::Specials,
          Picture::SpecialsPressed, "Start Special Feature Video (S)", Command::SpecialsList, true),
    Image("imgAddBookmarkActive", kAdvanced(371, 48), Picture::AddBookmarkActive,
          Button::AddBookmark, Picture::AddBookmarkPressed, "Add Bookmark (A)",
          Command::AddBookmark, true),
    Image("imgGotoBookmarkActive", kAdvanced(371, 67), Picture::GotoBookmarkActive,
          Button::GotoBookmark, Picture::GotoBookmarkPressed, "Go to Bookmark (B)",
          Command::BookmarkList, true),
    Image("imgChooseLangActive", kAdvanced(399, 48), Picture::ChooseLangActive, Button::Language,
          Picture::ChooseLangPressed, "Choose Audio Stream (Language) (L)", Command::SelectLanguage,
          true),
    Image("imgChooseSubActive", kAdvanced(399, 67), Picture::ChooseSubActive, Button::Subtitle,
          Picture::ChooseSubPressed, "Choose Subtitle (U)", Command::SelectSubtitle, true),
    Image("imgShuffleActive", kAdvanced(343, 48), Picture::ShuffleActive, Button::Shuffle,
          Picture::ShufflePressed, "Toggle Shuffle Mode (H)", Command::ToggleShuffle, true),
    Image("imgRepeatActive", kAdvanced(343, 67), Picture::RepeatActive, Button::Repeat,
          Picture::RepeatPressed, "Toggle Repeat Mode (R)", Command::ToggleRepeat, true),
    Image("imgRemTimeActive", kAdvanced(286, 48), Picture::RemTimeActive, Button::TimeToggle,
          Picture::RemTimePressed, "Toggle elapsed/remaining time (T)", Command::ToggleTimeDisplay,
          true),
    Image("imgFrameAdvActive", Box(480, 16, 16, 16), Picture::FrameAdvActive, Button::FrameAdvance,
          Picture::FrameAdvPressed, "Advance one frame (PGUP)", Command::FrameAdvance, false),
    Image("imgFrameRevActive", Box(462, 16, 16, 16), Picture::FrameRevActive, Button::FrameReverse,
          Picture::FrameRevPressed, "Reverse one frame (PGDN)", Command::FrameReverse, false),
    Image("imgMovieSourceActive", Box(482, 65, 16, 16), Picture::MovieSourceActive,
          Button::MovieSource, Picture::MovieSourcePressed, "Select Movie Source (G)",
          Command::ToggleSource, false),
    Shape("shpFileMode", Box(462, 65, 16, 16), Picture::FileModePressed, "Toggle File/CD Mode (F)",
          BarAction::RunCommand, Command::ToggleFileMode),
    Shape("shpQuickINI", Box(427, 49, 25, 17), Picture::QuickINIPressed,
          "Compose Quick-INI information and PLAY (Q)", BarAction::RunCommand,
          Command::ComposeQuickINI, true),
    Shape("shpConfig", Box(428, 68, 24, 17), Picture::ConfigPressed, "Change Configuration",
          BarAction::Configuration, Command::Play, true),
    Shape("shpMute", Box(246, 50, 25, 9), Picture::MutePressed, "Toggle audio mute (PAD *)",
          BarAction::RunCommand, Command::ToggleMute),
    Shape("sphVolumeUp", Box(247, 39, 25, 9), Picture::VolumeUpPressed, "Increase volume (PAD +)",
          BarAction::RunCommand, Command::VolumeUp),
    Shape("shpVolumeDown", Box(246, 61, 25, 9), Picture::VolumeDownPressed,
          "Decrease volume (PAD -)", BarAction::RunCommand, Command::VolumeDown),
    Shape("shpEject", Box(604, 41, 16, 16), Picture::EjectPressed,
          "Eject CD(s) from primary(+secondary) CD-ROM (E)", BarAction::RunCommand,
          Command::EjectCD),
    Shape("shpAbout", Box(604, 60, 16, 16), Picture::AboutPressed, "Open Documentation",
          BarAction::Documentation),
    Shape("sphMinimize", Box(586, 3, 16, 17), Picture::MinimizePressed, "Minimize to Systray",
          BarAction::Minimise),
    Shape("shpClose", Box(603, 3, 19, 18), Picture::ClosePressed, "Close Program",
          BarAction::RunCommand, Command::ExitPlayer),
    HotElement{"shpLogo", Box(357, 5, 80, 30), Picture::None, Button::Count, Picture::None,
               QPoint(357, 5), "Show About Box", BarAction::About, Command::Play, false, false,
               true},
    Shape("shpCloseHatch", Box(364, 42, 11, 11), Picture::None, "Show/hide advanced buttons",
          BarAction::Hatch),
    Shape("shpCloseHatch2", Box(351, 38, 37, 7), Picture::None, "Show/hide advanced buttons",
          BarAction::Hatch),
};

// Hint-only areas of the display. HotElementAt walks kHotElements alone, so these never take a
// click, and a press there falls through to the ring or to dragging the window.
constexpr std::array kHintShapes = {
    HintShape{"Shape1", Box(25, 46, 44, 14), "Active subtitle is shown here"},
    HintShape{"Shape2", Box(68, 46, 39, 15), "Active language is shown here"},
    HintShape{"Shape3", Box(19, 37, 28, 11), "Audio mute state"},
};

// The speed ball's top-left corners at shuttle positions 1 to 9, stored from index 0, sweeping
// from the lower left of the ring, over the top, and down to the right.
constexpr std::array<QPoint, 9> kSpeedBall = {{{508, 65},
                                               {502, 52},
                                               {502, 37},
                                               {507, 26},
                                               {521, 13},
                                               {539, 8},
                                               {557, 13},
                                               {570, 25},
                                               {576, 43}}};

}  // namespace

// Each accessor returns a span over a static array, so callers can keep it for as long as the
// program runs.
std::span<const PictureRow> BarPictures() { return kPictures; }

// This works only because kPictures lists its rows in enumeration order. The argument must be
// below Picture::None, since None equals kPictureCount, one past the last row.
const PictureRow& PictureAt(Picture picture) { return kPictures[static_cast<size_t>(picture)]; }

std::span<const HotElement> HotElements() { return kHotElements; }

std::span<const HintShape> HintShapes() { return kHintShapes; }

// Gives the name scripts use, derived from the element name alone: imgStopActive becomes Stop, and
// shpPlay becomes Play.
QString HotElementName(const HotElement& hot) {
    // Drops the first three characters whatever they are, so names beginning sph lose them too:
    // sphVolumeUp gives VolumeUp and sphMinimize gives Minimize.
    QString name = QString::fromLatin1(hot.Element).mid(3);
    // Removes the six letters of Active so that an active picture and its button share one name:
    // StopActive becomes Stop. A name without that suffix stays as it is.
    if (name.endsWith(QLatin1String("Active"))) name.chop(6);
    return name;
}

// Searches linearly in stacking order and returns the first match, so if two rows ever gave the
// same name, the lower one would win. shpCloseHatch and shpCloseHatch2 stay distinct as CloseHatch
// and CloseHatch2. Picture rows are not searched, so a picture that is not a button has no script
// name.
const HotElement* FindHotElementNamed(QStringView name) {
    for (const HotElement& hot : kHotElements)
        if (HotElementName(hot).compare(name, Qt::CaseInsensitive) == 0) return &hot;
    return nullptr;
}

// Returns the topmost usable row under the point. A covered or unavailable button lets the point
// fall through to rows below it, and then to the panel.
const HotElement* HotElementAt(QPoint point, const std::array<bool, kButtonCount>& available,
                               bool hatchShown) {
    // Walks from the last row back, so the row drawn on top wins. The point 372,50 lies in both
    // imgAddBookmarkActive (371 to 395, 48 to 65) and shpCloseHatch (364 to 374, 42 to 52). The
    // later shpCloseHatch is met first and takes it.
    for (auto row = kHotElements.rbegin(); row != kHotElements.rend(); ++row) {
        // QRect::contains includes the edges, so a box from Box(x, y, w, h) takes x to x+w-1 and y
        // to y+h-1.
        if (!row->Hot.contains(point)) continue;
        // While the hatch covers the advanced buttons, their rows are treated as absent, so a
        // click there reaches whatever lies beneath, such as the hatch toggle shapes.
        if (row->UnderHatch && hatchShown) continue;
        // Button::Count marks a row that is always usable. Any other button counts only when its
        // entry in the availability array is set.
        if (row->Needs != Button::Count && !available[static_cast<size_t>(row->Needs)]) continue;
        // Points into the static table, so the caller may hold it across calls.
        return &*row;
    }
    // Nothing usable here. BarPointer::Press then tries the navigation bar, the ring, and finally
    // dragging the window.
    return nullptr;
}

// Gives the position's place from the table. Any position outside 1 to 9 yields a default QPoint
// of 0,0 rather than an error.
QPoint SpeedBallAt(int position) {
    if (position < 1 || position > 9) return {};
    // Positions count from 1: position 5 reads index 4, the point 521,13 at the top of the ring.
    return kSpeedBall[static_cast<size_t>(position - 1)];
}

}  // namespace lumora
