// The popup menu of every editor pane: item, shortcut and what it does, and the file-inserting
// commands with their filter, starting folder and what follows the insertion.
#pragma once

#include <span>

#include "player/disc/DescriptionKeys.h"

namespace lumora {

enum class EditorAction {
    CalculateId,
    ClearSection,
    InsertDefaults,
    AcquireFrameCount,
    InsertFile,
    AcquireVideoSize,
    AcquirePictureSize,
    InsertText,  // the item's fixed text (a format or action number)
    AcquireChapterFrame,
    ToggleAddCd1,
    ImportIfo,
    InsertPageSkeleton,
    InsertSelectionSkeleton,
    PageWizard,
    SelectionWizard,
    AcquirePictureArea,
    AcquireVideoArea,
    AcquireFrame,
};

struct EditorMenuItem {
    DescriptionSection Pane;  // Page for the pages pane
    const char* Submenu;      // nullptr: on the menu itself
    const char* Caption;
    const char* Shortcut;  // nullptr: none
    EditorAction Action;
    const char* Text;  // what InsertText inserts
};

// Every pane's items in menu order.
std::span<const EditorMenuItem> EditorMenuItems();

enum class EditorFolder { Movie, Menu, Languages, Subtitles };

// The file-inserting command of a pane.
struct FileInsert {
    DescriptionSection Pane;
    int Filter;  // 1-based index into kInsertFilters
    EditorFolder StartsIn;
    bool RewritesDirectory;  // Directory lines become the chosen file's folder
    bool Parses;             // "Parse File" afterwards
    bool OpensVideo;         // the video preview opens the file
    bool LoadsPicture;       // the picture preview loads the file
};

const FileInsert* FileInsertOf(DescriptionSection pane);

// The save dialog's filter and the extension it adds to a name given without one.
inline constexpr const char* kSaveFilter = "Lumora Ini Files (*.INI *.ini)";
inline constexpr const char* kDefaultSuffix = "INI";

inline constexpr const char* kInsertFilters[] = {
    "Video Files (*.AVI *.VOB *.MPG *.avi *.vob *.mpg)",
    "Audio Files (*.AVI *.WAV *.avi *.wav)",
    "Picture Files (*.JPG *.jpg)",
    "Subtitle Files (*.SUB *.SRT *.sub *.srt)",
    "Extracted IFO Files (*.INI *.ini)",
    "All Files (*)",
};
// The filter the IFO chapter import's open dialog starts with, and the one it adds for a DVD's
// own files.
inline constexpr int kIfoFilter = 5;
inline constexpr const char* kDvdFilter = "DVD Video Files (*.IFO *.ifo)";

}  // namespace lumora
