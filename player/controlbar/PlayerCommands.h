// The numbered player commands that keys, the mouse wheel, the remote control and
// `lumop --remote command N` reach: one table of number, name, list text, default key and guard.
// Numbers 36..47 have no function; 48..57 are the digits (the number is the digit's character
// code).
#pragma once

#include <span>

#include "player/controlbar/ControlBarDisplay.h"

namespace lumora {

enum class Command : int {
    Play = 1,
    VolumeUp,
    VolumeDown,
    ToggleMute,
    ToggleTimeDisplay,
    MenuOrPlaylist,
    ChapterList,
    SpecialsList,
    AddBookmark,
    BookmarkList,
    SelectLanguage,
    SelectSubtitle,
    ToggleShuffle,
    ToggleRepeat,
    Pause,
    Stop,
    PreviousChapter,
    NextChapter,
    FrameAdvance,
    FrameReverse,
    Zoom,
    ToggleOSD,
    ComposeQuickINI,
    EjectCD,
    ToggleFileMode,
    ToggleSource,
    ExitPlayer,
    ChapterListReturn,
    CursorLeft,
    CursorUp,
    CursorRight,
    CursorDown,
    MenuClick,
    NextLanguage,
    NextSubtitle,
    Digit0 = 48,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
};

// When a command may run. A button guard asks for that button of the control bar to be
// available; "not starting" also asks that the overlay's placement countdown is not running.
enum class GuardKind { None, Button, ListPopupVisible, OsdToggle };

struct CommandGuard {
    GuardKind Kind = GuardKind::None;
    Button Needs = Button::Count;
    bool NotStarting = false;
};

struct CommandRow {
    Command Id;
    const char* Name;      // as in the code and the remote channel
    const char* ListText;  // the configuration dialog's list; empty for the digits
    int DefaultKey;        // PC set-1 scan code, 0 = none
    CommandGuard Guard;
};

std::span<const CommandRow> PlayerCommands();

// The row of command number n, or nullptr for a number that is no command.
const CommandRow* FindCommand(int number);

// What a guard needs to know of the player now.
struct GuardInputs {
    const ControlBarDisplay* Display = nullptr;
    bool Starting = false;  // the overlay placement countdown runs
    bool ListPopupVisible = false;
    bool Fullscreen = false;
    bool TransparentOverlay = false;
};

bool GuardAllows(const CommandGuard& guard, const GuardInputs& inputs);

}  // namespace lumora
