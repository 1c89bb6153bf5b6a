// The numbered player commands that keys, the mouse wheel, the remote control and
// `lumop --remote command N|NAME` reach: one table of number, name, list text, default key and
// guard.
// Numbers 36..47 have no function; 48..57 are the digits (the number is the digit's character
// code).
#pragma once

#include <QString>
#include <array>
#include <span>

#include "player/commands/Buttons.h"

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

// The highest command number: the key map holds an entry for every number up to it.
inline constexpr int kLastCommand = static_cast<int>(Command::Digit9);
// The key map: [command 1..kLastCommand] = PC set-1 scan code, 0 for none; slot 0 unused.
using KeyMapTable = std::array<int, kLastCommand + 1>;

std::span<const CommandRow> PlayerCommands();

// The row of command number n, or nullptr for a number that is no command.
const CommandRow* FindCommand(int number);
// The row of the command of that name, letter case ignored ("pause", "NextChapter"), or nullptr.
const CommandRow* FindCommandNamed(const QString& name);

}  // namespace lumora
