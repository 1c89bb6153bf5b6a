/*
 * Holds the page and selection wizards' help texts in a fixed array indexed by entry number minus
 * 43, and returns one string on request. Each string joins a field title, a "|" and the
 * explanation in one piece. Nothing here splits it, so the caller separates the title from the
 * text before showing them. The comment above each string is its entry number. The array follows
 * that numbering rather than the fields' order on the pages, so entry 68 comes after the selection
 * entries.
 */
#include "authoring/wizard/PagesWizardHelp.h"

#include <array>

namespace lumora {
namespace {

// The size follows from the two bounds, 68 − 43 + 1 = 26 strings, and std::array rejects more
// initializers than that at compile time. A new entry needs kLastPagesWizardHelp raised as well as
// its string added at its numbered place.
constexpr std::array<const char*, kLastPagesWizardHelp - kFirstPagesWizardHelp + 1> kEntries = {
    // 43
    "Page - CopyFrom|Optional. The number of an earlier page this page starts as a copy of: all "
    "its settings and all its selections. The entries written after CopyFrom then change the "
    "copy, so a row of similar pages needs only what differs. The page copied must stand earlier "
    "in the file; what it gets later does not reach the copy.",
    // 44
    "Page - BackgroundMode|Required. What the page shows behind its selections. \"Video Part\" "
    "(1) plays a range of frames of the menu video (see VideoRange); \"Still Image\" (2) shows a "
    "picture file (see PictureFile) while the menu audio, if there is one, plays on.",
    // 45
    "Page - PictureFile|Required for a still image page. The picture (a JPEG file) shown by the "
    "page, in the menu directory. Choose it with \"...\"; it is shown in the picture preview, "
    "where you can draw the areas of the page's selections.",
    // 46
    "Page - VideoRange|Required for a video part page. The first and the last frame of the menu "
    "video the page plays, written first-last (for example 120-480). Play the menu video in the "
    "video preview, stop at a frame and click \"Aquire StartFrame\" or \"Aquire EndFrame\" to put "
    "the frame shown into the field.",
    // 47
    "Page - VideoLoop|Optional, on by default. On: the video part repeats until a selection is "
    "chosen. Off: the page ends at its last frame and goes on with JumpAtEnd or ActionAtEnd. A "
    "page "
    "with neither a loop nor selections is a transition, which a click may cut short.",
    // 48
    "Page - PictureDuration|Optional, for a still image page. The number of seconds the picture "
    "is shown before the page ends and goes on with JumpAtEnd or ActionAtEnd. Empty or 0: the "
    "picture stays until a selection is chosen.",
    // 49
    "Page - JumpAtEnd|Optional. The page shown when this page ends: a page number, or +k / -k to "
    "count from this page's own number (+1 is the next page). Empty or 0: no jump. ActionAtEnd, "
    "when given, takes precedence.",
    // 50
    "Page - ActionAtEnd|Optional. An action run when the page ends, with its parameter: the same "
    "actions a selection runs (see the selection wizard's Action Information). It takes precedence "
    "over JumpAtEnd. Check the box to choose the action and type its parameter.",
    // 51
    "Page - SelectionAvailable|Required for a page with selections. Check it when the page has "
    "clickable selections; it enables SelectionOrdering, DefaultSelection and the two Prohibit "
    "fields. Add the selections afterwards with the selection wizard.",
    // 52
    "Page - DefaultSelection|Optional. The number of the selection under which the mouse pointer "
    "is placed when the page starts. Empty or 0: the left- and topmost selection; -1: the pointer "
    "is not moved.",
    // 53
    "Page - ProhibitSelectionBefore|Optional. A frame of the menu video before which the page's "
    "selections cannot be chosen, for example while buttons are still flying in. Empty or -1: no "
    "limit.",
    // 54
    "Page - ProhibitSelectionAfter|Optional. A frame of the menu video after which the page's "
    "selections cannot be chosen any more. Empty or -1: no limit.",
    // 55
    "Selection - CopyFrom|Optional. The number of an earlier selection of the same page this "
    "selection starts as a copy of. The entries written after CopyFrom then change the copy.",
    // 56
    "Selection - Area|Required. The clickable rectangle of the selection in pixels of the menu "
    "video or picture at its own size, written left,top-right,bottom (for example "
    "40,300-200,340). Draw it with the mouse on the video or picture preview and click \"Aquire "
    "from Video\" or \"Aquire from Picture\". \"Load Page Picture\" shows the picture of the page "
    "typed under Page.",
    // 57
    "Selection - Action|Required. What the selection does when it is chosen, and the parameter "
    "the action needs. The buttons 1 to 8 under Action Information tell what each action does and "
    "which parameter it takes. Several actions can be run one after another; see Additional "
    "Information on Actions.",
    // 58
    "Selection - Action 1|Jump to another page. Parameter: the page number, or +k / -k to count "
    "from the page shown when the action runs (+1 is the next page, -1 the one before).",
    // 59
    "Selection - Action 2|Start movie at beginning. Parameter: none; leave it empty.",
    // 60
    "Selection - Action 3|Start movie at chapter. Parameter: the chapter number from the CHAPTERS "
    "section.",
    // 61
    "Selection - Action 4|Display message. Parameter: the text of the message. A leading number "
    "and a blank set the font size (12 when there is none), and \"|\" breaks the text into lines, "
    "for example: 14 Not available|on this disc. The text must not contain \"#\".",
    // 62
    "Selection - Action 5|Start Special Video. Parameter: the number of the special feature video "
    "from the SPECIALS section.",
    // 63
    "Selection - Action 6|Change Language. Parameter: the number of the secondary language from "
    "the LANGUAGES section; 0 is the movie's own language. Only on a disc with languages.",
    // 64
    "Selection - Action 7|Change Subtitle. Parameter: the number of the subtitle from the "
    "SUBTITLES section; 0 turns subtitles off. Only on a disc with subtitles.",
    // 65
    "Selection - Action 8|Return to Movie. Parameter: none. The movie goes on where it was left "
    "for the menu.",
    // 66
    "Selection - Action Additional Info|A selection can run several actions one after another. "
    "Write their numbers separated by \"#\" in Action and their parameters in the same order, "
    "also separated by \"#\", in Parameter; an action without a parameter keeps an empty slot. "
    "For example Action=7#1 with Parameter=2#5 switches to subtitle 2 and then shows page 5. The "
    "wizard writes one action; add further ones in the editor.",
    // 67
    "Selection - Page|Required. The number of the page the selection belongs to. The page must "
    "already be in the PAGES section; the selection is put into that page's block, ordered by "
    "selection number.",
    // 68
    "Page - SelectionOrdering|Optional, for a page with selections. How the cursor keys move "
    "between the selections: \"By Rows\" (1) left and right along rows, \"By Columns\" (2) up and "
    "down along columns.",
};

}  // namespace

QString PagesWizardHelpText(int entry) {
    // Numbers outside the range, such as 42 or 69, give an empty string instead of indexing
    // outside the array.
    if (entry < kFirstPagesWizardHelp || entry > kLastPagesWizardHelp) return {};
    // Entry 46 reads index 3. The literal is read as Latin-1 and converted into the returned
    // QString.
    return QLatin1String(kEntries[static_cast<size_t>(entry - kFirstPagesWizardHelp)]);
}

}  // namespace lumora
