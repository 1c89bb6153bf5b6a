// The control bar's layout: every picture element with its place (and the size the built-in skin
// draws it at), and every button with its hot area, pressed picture, hint and operation. Skins
// replace the pictures; the places never change.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>
#include <span>

#include "player/commands/PlayerCommands.h"
#include "player/controlbar/ControlBarDisplay.h"

namespace lumora {

inline constexpr int kBarWidth = 626;
inline constexpr int kBarHeight = 90;
inline constexpr int kVolumeBars = 11;

// Every picture the bar holds, named after its element without the "img" prefix.
enum class Picture {
    Controls,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    AboutPressed,
    AddBookmarkActive,
    AddBookmarkPressed,
    BackActive,
    BackPressed,
    Ball,
    ChaptersActive,
    ChaptersPressed,
    ChooseLangActive,
    ChooseLangPressed,
    ChooseSubActive,
    ChooseSubPressed,
    ClosePressed,
    ConfigPressed,
    DiscMode,
    DisplayChap,
    DisplayClock,
    DisplayFile,
    DisplayRemTime,
    DisplayTime,
    EjectPressed,
    FileEndMarker,
    FileEndMarker2,
    FileModePressed,
    FrameAdvActive,
    FrameAdvPressed,
    FrameRevActive,
    FrameRevPressed,
    GotoBookmarkActive,
    GotoBookmarkPressed,
    Harddisk,
    Hatch,
    Mask,
    MenuActive,
    MenuPressed,
    MinimizePressed,
    MovieSourceActive,
    MovieSourcePressed,
    Mute,
    MutePressed,
    NavBar,
    NavBarB,
    NextActive,
    NextPressed,
    NoLanguage,
    NoSub,
    PauseActive,
    PausePressed,
    PlayPressed,
    QuickINI,
    QuickINIPressed,
    RemTimeActive,
    RemTimePressed,
    RepeatActive,
    RepeatPressed,
    Repeat,
    RepeatAll,
    ShuffleActive,
    ShufflePressed,
    Shuffle,
    SpecialsActive,
    SpecialsPressed,
    StopActive,
    StopPressed,
    VolumeBar1,
    VolumeBar2,
    VolumeBar3,
    VolumeBar4,
    VolumeBar5,
    VolumeBar6,
    VolumeBar7,
    VolumeBar8,
    VolumeBar9,
    VolumeBar10,
    VolumeBar11,
    VolumeUpPressed,
    VolumeDownPressed,
    ZoomActive,
    ZoomPressed,
    None,
};
inline constexpr int kPictureCount = static_cast<int>(Picture::None);

constexpr Picture DigitPicture(int digit) {
    return static_cast<Picture>(static_cast<int>(Picture::Digit0) + digit);
}
constexpr Picture VolumeBarPicture(int bar) {  // bar 1..11
    return static_cast<Picture>(static_cast<int>(Picture::VolumeBar1) + bar - 1);
}

// A picture's element name ("imgStopActive") and where the built-in skin puts it, at its size.
struct PictureRow {
    Picture Id;
    const char* Element;
    QRect Place;  // pictures placed by the display (digits, ball, markers) have theirs at 0,0
};
std::span<const PictureRow> BarPictures();
const PictureRow& PictureAt(Picture picture);

// What a button does when it is released.
enum class BarAction {
    RunCommand,     // the player command of the row
    Configuration,  // the configuration dialog
    Documentation,  // the user manual
    Minimise,       // to the system tray
    About,          // the about box
    Hatch,          // show or hide the hatch over the advanced buttons
};

struct HotElement {
    const char* Element;  // imgStopActive, shpPlay, ...
    QRect Hot;            // where it takes the mouse
    Picture HotPicture;   // shown while the button is available; None for invisible shapes
    Button Needs;         // Button::Count: always there
    Picture Pressed;      // shown while held; None for none
    QPoint PressedAt;     // the pressed picture's top left
    const char* Hint;
    BarAction Action;
    Command RunsCommand;     // for RunCommand
    bool UnderHatch;         // one of the twelve advanced buttons the hatch covers
    bool NeedsPressedShown;  // runs only while its pressed picture is still shown (ring buttons)
    bool AnyButton;          // released by any mouse button (the logo)
};
std::span<const HotElement> HotElements();

// A button's name for scripts: its element without the "shp" (or "img") prefix and the "Active"
// suffix: "Config" for shpConfig, "Stop" for imgStopActive.
QString HotElementName(const HotElement& hot);
// The button of that name in any letter case; nullptr when there is none.
const HotElement* FindHotElementNamed(QStringView name);

// Display-only shapes that carry a hint.
struct HintShape {
    const char* Element;
    QRect Place;
    const char* Hint;
};
std::span<const HintShape> HintShapes();

// The topmost button at point, given which buttons are available and whether the hatch covers
// the advanced ones; nullptr when the point falls through to the panel.
const HotElement* HotElementAt(QPoint point, const std::array<bool, kButtonCount>& available,
                               bool hatchShown);

// Fixed places of the display.
inline constexpr int kDigitTop = 46;
inline constexpr std::array<int, 6> kTimeDigitLeft = {147, 157, 173, 183, 199, 209};
inline constexpr std::array<int, 3> kChapterDigitLeft = {110, 120, 130};
inline constexpr QRect kTitleLine1Single(63, 21, 154, 12);
inline constexpr QRect kTitleLine1Double(63, 15, 154, 12);
inline constexpr QRect kTitleLine2(63, 25, 154, 12);
inline constexpr QRect kLanguageLabel(86, 46, 22, 12);
inline constexpr QRect kSubtitleLabel(46, 46, 36, 12);
inline constexpr QPoint kHatchAt(275, 41);
inline constexpr int kFileEndMarkerTop = 72;
inline constexpr QRect kNavBarArea(10, 74, kNavBarWidth, 5);

// The speed ball's top left at positions 1..9 of the shuttle ring.
QPoint SpeedBallAt(int position);

}  // namespace lumora
