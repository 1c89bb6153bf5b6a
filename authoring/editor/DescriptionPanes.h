// A disc description as the editor holds it: plain text split into eight panes, one per named
// section in writing order and the last for every page and selection block. Loading routes each
// line to its pane and indents page blocks; saving joins the panes in that fixed order.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <span>

#include "player/disc/DescriptionKeys.h"

namespace lumora {

inline constexpr int kPaneCount = 8;
inline constexpr int kPagesPane = 7;

struct EditorPane {
    DescriptionSection Section;  // Page for the pane of page and selection blocks
    const char* Name;            // "redMain"
    const char* Tab;             // "STANDARD"
    const char* Title;           // "MAIN"
};

// The panes in writing order.
std::span<const EditorPane> EditorPanes();

// The pane of a section; page and selection blocks share the last.
int PaneIndexOf(DescriptionSection section);

// Each pane's text, lines separated by "\n" as a text box holds them.
using PaneTexts = std::array<QString, kPaneCount>;

// Routes the lines of a description file into the panes. Headers are recognised as the player
// recognises them (letter case ignored, comments and blanks around them allowed); a named
// section's header is not stored, a page header is stored as it stands, a selection header
// indented by 4 blanks, the lines of a page by 4 and of a selection by 8; lines of a named
// section are stored trimmed; lines before the first header are dropped (the ID line with them).
PaneTexts SplitIntoPanes(const QStringList& lines);

// True when a page names its picture before a later [MENU] Directory entry. The player resolves a
// picture against the menu folder read so far, and the editor writes [MENU] before the pages, so
// once saved such a picture is looked for in the menu folder.
bool PicturesBeforeMenuFolder(const QStringList& lines);

// What the editor tells the author when it loads such a description.
inline constexpr char kPicturesMoveWarning[] =
    "Pages of this description name pictures before its [MENU] Directory is given. Saved, [MENU] "
    "comes before the pages, and the player will look for these pictures in the menu folder.";

// The file text: the ID line, then each pane that is not empty (the named ones under their
// header), every line ended by CR LF.
QString JoinPanes(const PaneTexts& panes);

}  // namespace lumora
