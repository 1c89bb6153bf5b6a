/*
 * Holds the editor's command tables as constants: kItems lists the menu commands of each pane, and
 * kFileInserts holds the settings for the panes that have an Insert File command. EditorMenuItems
 * hands out kItems in table order, and FileInsertOf looks a pane up in kFileInserts.
 */
#include "authoring/editor/EditorCommands.h"

#include <array>

namespace lumora {
namespace {

using enum DescriptionSection;
using enum EditorAction;

// Group names for the numbered InsertText items; every other item carries nullptr in this field.
constexpr char kFileType[] = "Insert File Type number";
constexpr char kActionNumber[] = "Insert Action Number";

constexpr auto kItems = std::to_array<EditorMenuItem>({
    {Main, nullptr, "Calculate ID", "Ctrl+I", CalculateId, nullptr},
    {Main, nullptr, "Clear Section", "Ctrl+C", ClearSection, nullptr},
    {Main, nullptr, "Insert Default Entries", "Ctrl+D", InsertDefaults, nullptr},

    {Movie, nullptr, "Aquire number of frames from video", "Ctrl+U", AcquireFrameCount, nullptr},
    {Movie, nullptr, "Insert Video File", "Ctrl+I", InsertFile, nullptr},
    {Movie, nullptr, "Clear Section", "Ctrl+C", ClearSection, nullptr},
    {Movie, nullptr, "Insert default entries", "Ctrl+D", InsertDefaults, nullptr},

    {Menu, nullptr, "Aquire Size from Video", "Ctrl+V", AcquireVideoSize, nullptr},
    {Menu, nullptr, "Aquire Size from Picture", "Ctrl+P", AcquirePictureSize, nullptr},
    {Menu, nullptr, "Insert Video File", "Ctrl+I", InsertFile, nullptr},
    {Menu, nullptr, "Clear Section", "Ctrl+C", ClearSection, nullptr},
    {Menu, nullptr, "Insert Default Entries", "Ctrl+D", InsertDefaults, nullptr},

    {Specials, nullptr, "Insert Video File", "Ctrl+I", InsertFile, nullptr},
    {Specials, nullptr, "Clear Section", "Ctrl+C", ClearSection, nullptr},
    {Specials, nullptr, "Insert Default Entries", "Ctrl+D", InsertDefaults, nullptr},

    {Languages, nullptr, "Insert Audio File", "Ctrl+I", InsertFile, nullptr},
    {Languages, nullptr, "Clear Section", "Ctrl+C", ClearSection, nullptr},
    {Languages, nullptr, "Insert Default Entries", "Ctrl+D", InsertDefaults, nullptr},

    {Subtitles, nullptr, "Insert Subtitle File", "Ctrl+I", InsertFile, nullptr},
    {Subtitles, kFileType, "0 - Lumora Player", "Ctrl+F10", InsertText, "0"},
    {Subtitles, kFileType, "1 - SubViewer/SubMagic", "Ctrl+F1", InsertText, "1"},
    {Subtitles, kFileType, "2 - SubRip", "Ctrl+F2", InsertText, "2"},
    {Subtitles, kFileType, "3 - SubViewer 2.0", "Ctrl+F3", InsertText, "3"},
    {Subtitles, kFileType, "4 - TMPlayer", "Ctrl+F4", InsertText, "4"},
    {Subtitles, nullptr, "Clear Section", "Ctrl+C", ClearSection, nullptr},
    {Subtitles, nullptr, "Insert Default Entries", "Ctrl+D", InsertDefaults, nullptr},

    {Chapters, nullptr, "Aquire current frame from video", "Ctrl+F", AcquireChapterFrame, nullptr},
    {Chapters, nullptr, "Add frames from CD 1 (for 2-CD movie)", nullptr, ToggleAddCd1, nullptr},
    {Chapters, nullptr, "Import chapter starts from coverted IFO file", "Ctrl+I", ImportIfo,
     nullptr},

    {Page, nullptr, "Insert PAGE Section", "Ctrl+A", InsertPageSkeleton, nullptr},
    {Page, nullptr, "Insert SELECTION Section", "Ctrl+E", InsertSelectionSkeleton, nullptr},
    {Page, nullptr, "New PAGE Wizard", "Ctrl+G", PageWizard, nullptr},
    {Page, nullptr, "New SELECTION Wizard", "Ctrl+L", SelectionWizard, nullptr},
    {Page, nullptr, "A&quire Area from Picture", "Ctrl+P", AcquirePictureArea, nullptr},
    {Page, nullptr, "Aquire Area from &Video", "Ctrl+V", AcquireVideoArea, nullptr},
    {Page, nullptr, "Aquire current frame from video", "Ctrl+F", AcquireFrame, nullptr},
    {Page, nullptr, "Insert Picture File", "Ctrl+I", InsertFile, nullptr},
    {Page, kActionNumber, "1 - Go To Page", "Ctrl+F1", InsertText, "1"},
    {Page, kActionNumber, "2 - Run Movie", "Ctrl+F2", InsertText, "2"},
    {Page, kActionNumber, "3 - Go To Chapter", "Ctrl+F3", InsertText, "3"},
    {Page, kActionNumber, "4 - Display Message", "Ctrl+F4", InsertText, "4"},
    {Page, kActionNumber, "5 - Run Special Feature", "Ctrl+F5", InsertText, "5"},
    {Page, kActionNumber, "6 - Change Language", "Ctrl+F6", InsertText, "6"},
    {Page, kActionNumber, "7 - Change Subtitle", "Ctrl+F7", InsertText, "7"},
    {Page, kActionNumber, "8 - Return to Movie", "Ctrl+F8", InsertText, "8"},
});

// One row for each pane whose kItems menu has InsertFile: MOVIE, MENU, SPECIALS, LANGUAGES,
// SUBTITLES and the pages; SPECIALS names EditorFolder::Movie and the pages name
// EditorFolder::Menu.
constexpr auto kFileInserts = std::to_array<FileInsert>({
    {Movie, 1, EditorFolder::Movie, true, true, true, false},
    {Menu, 1, EditorFolder::Menu, true, true, true, false},
    {Specials, 1, EditorFolder::Movie, false, false, false, false},
    {Languages, 2, EditorFolder::Languages, true, false, false, false},
    {Subtitles, 4, EditorFolder::Subtitles, true, false, false, false},
    {Page, 3, EditorFolder::Menu, false, true, false, true},
});

}  // namespace

std::span<const EditorMenuItem> EditorMenuItems() { return kItems; }

// The first row for the pane wins; MAIN, CHAPTERS and Selection have no row, so they get nullptr.
const FileInsert* FileInsertOf(DescriptionSection pane) {
    for (const FileInsert& insert : kFileInserts)
        if (insert.Pane == pane) return &insert;
    return nullptr;
}

}  // namespace lumora
