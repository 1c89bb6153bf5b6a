// The frame's commands: menu, caption, shortcut and toolbar hint of each, the toolbar's order and
// the frame's file dialog filters.
#pragma once

#include <optional>
#include <span>

namespace lumora {

enum class ShellCommand {
    New,
    Wizard,
    Open,
    Save,
    SaveAs,
    Close,
    Quit,
    ParseFile,
    OpenVideoFile,
    OpenPictureFile,
    Tile,
    Cascade,
    TileVertically,
};

struct ShellCommandInfo {
    ShellCommand Command;
    const char* Menu;  // "File", "Edit", "Window"
    const char* Caption;
    const char* Shortcut;  // nullptr: none
    const char* Hint;      // the toolbar button's hint; nullptr: no button
};

// In menu order.
std::span<const ShellCommandInfo> ShellCommands();
const ShellCommandInfo& InfoOf(ShellCommand command);

// The "Commands" toolbar left to right; nullopt is a separator.
std::span<const std::optional<ShellCommand>> CommandsToolbar();

// The open dialog's filters: 1 description, 2 video, 3 picture (the save dialog's is the editor's).
inline constexpr const char* kOpenFilters[] = {
    "Lumora Ini Files (*.INI *.ini)",
    "Video Files (*.AVI *.VOB *.MPG *.avi *.vob *.mpg)",
    "Picture Files (*.JPG *.jpg)",
};

}  // namespace lumora
