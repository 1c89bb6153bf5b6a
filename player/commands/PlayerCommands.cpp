/*
 * Holds the one table of numbered player commands, each row with its number, remote name, list
 * text, default set-1 scan code and guard. It looks rows up by number or by name. Both lookups
 * scan the whole table in order and return the first match. Numbers 36 to 47 have no row. The
 * guards are built from three small helpers: Always asks for nothing, On asks for a button, and
 * OnNotStarting also asks that the placement countdown is not running.
 */
#include "player/commands/PlayerCommands.h"

#include <array>

namespace lumora {
namespace {

// A guard of kind None with no button and NotStarting false, used by commands that ask for
// nothing.
constexpr CommandGuard Always{};
// The third field is CommandGuard::NotStarting; this helper leaves it false and the one below sets
// it true.
constexpr CommandGuard On(Button button) { return {GuardKind::Button, button, false}; }
constexpr CommandGuard OnNotStarting(Button button) { return {GuardKind::Button, button, true}; }

// Rows run through numbers 1 to 35, then 48 to 57. The digit rows carry the set-1 scan codes of
// the top-row digit keys, 2 for Digit1 up to 11 for Digit0. ToggleOSD and ChapterListReturn have
// guards of their own kinds with Button::Count, since no button decides them. ChapterListReturn's
// key 0 means no default key.
constexpr std::array kCommands = {
    CommandRow{Command::Play, "Play", "Play", 57, Always},
    CommandRow{Command::VolumeUp, "VolumeUp", "Volume Up", 78, Always},
    CommandRow{Command::VolumeDown, "VolumeDown", "Volume Down", 74, Always},
    CommandRow{Command::ToggleMute, "ToggleMute", "Toggle Mute", 55, Always},
    CommandRow{Command::ToggleTimeDisplay, "ToggleTimeDisplay",
               "Toggle display Remaining/Elapsed Time", 20, On(Button::TimeToggle)},
    CommandRow{Command::MenuOrPlaylist, "MenuOrPlaylist",
               "Go to Menu / Return to Movie / Open Playlist Editor", 50,
               OnNotStarting(Button::Menu)},
    CommandRow{Command::ChapterList, "ChapterList", "Open Chapters List", 46,
               OnNotStarting(Button::Chapters)},
    CommandRow{Command::SpecialsList, "SpecialsList", "Open Special Features List", 31,
               OnNotStarting(Button::Specials)},
    CommandRow{Command::AddBookmark, "AddBookmark", "Add Bookmark", 30,
               OnNotStarting(Button::AddBookmark)},
    CommandRow{Command::BookmarkList, "BookmarkList", "Open Go to Bookmark List", 48,
               OnNotStarting(Button::GotoBookmark)},
    CommandRow{Command::SelectLanguage, "SelectLanguage", "Select Language", 38,
               OnNotStarting(Button::Language)},
    CommandRow{Command::SelectSubtitle, "SelectSubtitle", "Select Subtitle", 22,
               OnNotStarting(Button::Subtitle)},
    CommandRow{Command::ToggleShuffle, "ToggleShuffle", "Toggle Shuffle Mode", 35,
               On(Button::Shuffle)},
    CommandRow{Command::ToggleRepeat, "ToggleRepeat", "Toggle Repeat Mode one/all/off", 19,
               On(Button::Repeat)},
    CommandRow{Command::Pause, "Pause", "Pause / Unpause", 14, On(Button::Pause)},
    CommandRow{Command::Stop, "Stop", "Stop", 1, On(Button::Stop)},
    CommandRow{Command::PreviousChapter, "PreviousChapter", "Previous Chapter/File", 25,
               On(Button::Back)},
    CommandRow{Command::NextChapter, "NextChapter", "Next Chapter/File", 49, On(Button::Next)},
    CommandRow{Command::FrameAdvance, "FrameAdvance", "Frame Advance", 73,
               On(Button::FrameAdvance)},
    CommandRow{Command::FrameReverse, "FrameReverse", "Frame Reverse", 81,
               On(Button::FrameReverse)},
    CommandRow{Command::Zoom, "Zoom", "Zoom Window / (2x) / Fullscreen", 15, On(Button::Zoom)},
    CommandRow{Command::ToggleOSD,
               "ToggleOSD",
               "Toggle OSD Mode 1 / (Mode 2) / off",
               24,
               {GuardKind::OsdToggle, Button::Count, true}},
    CommandRow{Command::ComposeQuickINI, "ComposeQuickINI", "Compose QuickINI", 16, Always},
    CommandRow{Command::EjectCD, "EjectCD", "Eject CD", 18, Always},
    CommandRow{Command::ToggleFileMode, "ToggleFileMode", "Toggle File/LUMO Mode", 33, Always},
    CommandRow{Command::ToggleSource, "ToggleSource", "Toggle LUMO Source", 34, Always},
    CommandRow{Command::ExitPlayer, "ExitPlayer", "Exit Player", 68, Always},
    CommandRow{Command::ChapterListReturn,
               "ChapterListReturn",
               "Send RETURN key to chapterlist",
               0,
               {GuardKind::ListPopupVisible, Button::Count, false}},
    CommandRow{Command::CursorLeft, "CursorLeft", "Cursor Left", 75, Always},
    CommandRow{Command::CursorUp, "CursorUp", "Cursor Up", 72, Always},
    CommandRow{Command::CursorRight, "CursorRight", "Cursor Right", 77, Always},
    CommandRow{Command::CursorDown, "CursorDown", "Cursor Down", 80, Always},
    CommandRow{Command::MenuClick, "MenuClick", "Send Mouse Click to Menu/Chapter List", 29,
               Always},
    CommandRow{Command::NextLanguage, "NextLanguage", "Switch to next language/back to primary", 51,
               OnNotStarting(Button::Language)},
    CommandRow{Command::NextSubtitle, "NextSubtitle", "Switch to next subtitle/turn off", 52,
               OnNotStarting(Button::Subtitle)},
    CommandRow{Command::Digit0, "Digit0", "", 11, Always},
    CommandRow{Command::Digit1, "Digit1", "", 2, Always},
    CommandRow{Command::Digit2, "Digit2", "", 3, Always},
    CommandRow{Command::Digit3, "Digit3", "", 4, Always},
    CommandRow{Command::Digit4, "Digit4", "", 5, Always},
    CommandRow{Command::Digit5, "Digit5", "", 6, Always},
    CommandRow{Command::Digit6, "Digit6", "", 7, Always},
    CommandRow{Command::Digit7, "Digit7", "", 8, Always},
    CommandRow{Command::Digit8, "Digit8", "", 9, Always},
    CommandRow{Command::Digit9, "Digit9", "", 10, Always},
};

}  // namespace

// Returns a view over the static table, so the span stays valid for the whole run of the program.
std::span<const CommandRow> PlayerCommands() { return kCommands; }

// Linear search on the enum's numeric value. For example, 48 finds Digit0, while 0, negatives, 36
// to 47 and anything above 57 give nullptr.
const CommandRow* FindCommand(int number) {
    for (const CommandRow& row : kCommands)
        if (static_cast<int>(row.Id) == number) return &row;
    return nullptr;
}

// Compares against Name, not ListText, so "volumeup" finds VolumeUp but "Volume Up" finds nothing.
// The digit rows can only be found this way, since their list text is empty.
const CommandRow* FindCommandNamed(const QString& name) {
    for (const CommandRow& row : kCommands)
        if (name.compare(QLatin1String(row.Name), Qt::CaseInsensitive) == 0) return &row;
    return nullptr;
}

}  // namespace lumora
