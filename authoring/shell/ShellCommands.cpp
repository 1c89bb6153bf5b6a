/*
 * Holds the frame's command table and toolbar layout as compile-time arrays and hands them out as
 * spans. InfoOf searches the table row by row for a command and throws std::logic_error when no
 * row names it, so each ShellCommand enumerator needs a row. The toolbar list names commands by
 * enumerator and takes each button's text from the table through InfoOf.
 */
#include "authoring/shell/ShellCommands.h"

#include <array>
#include <stdexcept>

namespace lumora {
namespace {

using enum ShellCommand;

// Row order is menu order: the frame starts a new menu whenever a row's Menu text differs from the
// row before, so the rows of one menu must stay together.
constexpr auto kCommands = std::to_array<ShellCommandInfo>({
    {New, "File", "New", "Ctrl+N", "New"},
    {Wizard, "File", "Wizard", "Ctrl+W", "INI Wizard"},
    {Open, "File", "Open", "Ctrl+O", "Open"},
    {Save, "File", "Save", "Ctrl+S", "Save"},
    {SaveAs, "File", "Save As", nullptr, "Save As"},
    {Close, "File", "Close", nullptr, "Close"},
    {Quit, "File", "Quit", nullptr, nullptr},
    {ParseFile, "Edit", "Parse File", "Ctrl+R", "Parse"},
    {OpenVideoFile, "Edit", "Open Video File", nullptr, nullptr},
    {OpenPictureFile, "Edit", "Open Picture File", nullptr, nullptr},
    {Tile, "Window", "Tile", nullptr, "Tile"},
    {Cascade, "Window", "Cascade", nullptr, "Cascade"},
    {TileVertically, "Window", "Tile vertically", nullptr, nullptr},
});

// Every command listed here needs a non-null Hint in kCommands, because the frame uses that hint
// as the button's text.
constexpr auto kToolbar = std::to_array<std::optional<ShellCommand>>({
    New,
    Wizard,
    Open,
    std::nullopt,
    Save,
    SaveAs,
    Close,
    std::nullopt,
    ParseFile,
    std::nullopt,
    Tile,
    Cascade,
});

}  // namespace

std::span<const ShellCommandInfo> ShellCommands() { return kCommands; }

const ShellCommandInfo& InfoOf(ShellCommand command) {
    for (const ShellCommandInfo& info : kCommands)
        if (info.Command == command) return info;
    // Reached only when a ShellCommand has no row in kCommands.
    throw std::logic_error("command missing from the table");
}

std::span<const std::optional<ShellCommand>> CommandsToolbar() { return kToolbar; }

}  // namespace lumora
