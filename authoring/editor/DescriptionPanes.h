// A disc description as the editor holds it: plain text split into panes, one for the lines
// before the first section, one per named section in writing order and the last for every page
// and selection block. Loading routes each line to its pane and indents page blocks; saving joins
// the panes in that fixed order.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <span>

#include "player/disc/DescriptionKeys.h"

namespace lumora {

inline constexpr int kPaneCount = 9;
inline constexpr int kTopPane = 0;
inline constexpr int kPagesPane = 8;

struct EditorPane {
    std::optional<DescriptionSection> Section;  // none for the top pane; Page for the pages pane
    const char* Name;                           // "redMain"
    const char* Tab;                            // "STANDARD"
    const char* Title;                          // "MAIN"
};

// The panes in writing order: first the lines that stand before any section, then one pane per
// named section, last the page and selection blocks.
std::span<const EditorPane> EditorPanes();

// The pane of a section; page and selection blocks share the last.
int PaneIndexOf(DescriptionSection section);

// Each pane's text, lines separated by "\n" as a text box holds them.
using PaneTexts = std::array<QString, kPaneCount>;

// A line of the file before its first section header, other than the ID line.
struct TopLine {
    int Number;    // in the file, from 1
    QString Text;  // trimmed
    // The player passes over a comment or blank line after the ID line; anything else there, and
    // everything before the ID line, reads differently once saved after the ID line.
    bool Telling;
};

struct SplitDescription {
    PaneTexts Panes;
    QList<TopLine> Top;  // also the text of the top pane
};

// Routes the lines of a description file into the panes. Headers are recognised as the player
// recognises them (letter case ignored, comments and blanks around them allowed); a named
// section's header is not stored, a page header is stored as it stands, a selection header
// indented by 4 blanks, the lines of a page by 4 and of a selection by 8; lines of a named
// section are stored trimmed. Before the first header, the first line that reads as the ID line
// in any letter case is the ID line and is not stored, empty lines are dropped, and every other
// line goes to the top pane, so that no text of the file is lost.
SplitDescription SplitIntoPanes(const QStringList& lines);

// The lines of the top pane that the author must hear of, for a message: "line 2: [MIAN]", at
// most limit of them and then how many more there are. Empty when there are none.
QString TellingTopLines(const QList<TopLine>& top, int limit);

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
