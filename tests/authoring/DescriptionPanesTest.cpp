// Loading a description into the editor's panes and saving it back: how the text is routed,
// indented and ordered.
#include <gtest/gtest.h>

#include "authoring/editor/DescriptionPanes.h"
#include "platform/system/TextFile.h"

namespace lumora {
namespace {

// Splits on LF only and reads each byte as one Latin-1 character; a trailing LF would leave an
// empty last element.
QStringList Lines(const char* text) { return QString::fromLatin1(text).split(u'\n'); }

// The saved text with "\n" for CR LF, for readable expectations.
QString Saved(const char* file) {
    // A full load-and-save round trip: split into panes, join them again, then CR LF back to LF.
    return JoinPanes(SplitIntoPanes(Lines(file)).Panes).replace(QStringLiteral("\r\n"), "\n");
}

TEST(DescriptionPanes, LoadAndSaveNormalise) {
    struct Case {
        const char* name;
        const char* file;
        const char* saved;
    };
    // Inside page blocks every line, blank ones included, gets four spaces and lines under a
    // SELECTION header eight, while page headers stay at the left edge; outside them lines are
    // trimmed, blank lines dropped, known headers written in capitals and a comment after such a
    // header dropped, but page headers keep their case and their comment.
    const Case cases[] = {
        {"page blocks are indented, other sections trimmed",
         "[Lumora Ini File]\n[MAIN]\n  Title=A  \n[PAGE=1]\nBackgroundMode=1\n\n"
         "[SELECTION=1]\nArea=1,2-3,4\n\n  [PAGE=2]   ; second",
         "[Lumora Ini File]\n[MAIN]\nTitle=A\n[PAGE=1]\n    BackgroundMode=1\n    \n"
         "    [SELECTION=1]\n        Area=1,2-3,4\n        \n[PAGE=2]   ; second\n"},
        {"sections are saved in the fixed order",
         "[Lumora Ini File]\n[PAGE=1]\nBackgroundMode=2\n[MENU]\nSize=1,1\n[CHAPTERS]\n1=0 A\n"
         "[SUBTITLES]\n1=ENG E\n[LANGUAGES]\n1=GER G\n[SPECIALS]\nCD=1\n[MOVIE]\nAVIName=m\n"
         "[MAIN]\nTitle=T",
         "[Lumora Ini File]\n[MAIN]\nTitle=T\n[MOVIE]\nAVIName=m\n[MENU]\nSize=1,1\n"
         "[SPECIALS]\nCD=1\n[LANGUAGES]\n1=GER G\n[SUBTITLES]\n1=ENG E\n[CHAPTERS]\n1=0 A\n"
         "[PAGE=1]\n    BackgroundMode=2\n"},
        {"headers in any letter case, as the player reads them",
         "[Lumora Ini File]\n[main]\nTitle=lower\n[Movie] ; the movie\nAVIName=m\n"
         "[page=3]\nVideoLoop=0",
         "[Lumora Ini File]\n[MAIN]\nTitle=lower\n[MOVIE]\nAVIName=m\n[page=3]\n    VideoLoop=0\n"},
        {"a file without headers keeps its lines after the ID line",
         "[Lumora Ini File]\nTitle=x\nID=y", "[Lumora Ini File]\nTitle=x\nID=y\n"},
        {"a header given twice collects both parts in file order",
         "[Lumora Ini File]\n[MAIN]\nTitle=1\n[MOVIE]\nAVIName=a\n[MAIN]\nID=2",
         "[Lumora Ini File]\n[MAIN]\nTitle=1\nID=2\n[MOVIE]\nAVIName=a\n"},
        {"comments and unknown bracketed lines stay where they are",
         "[Lumora Ini File]\n; before\n\n[MAIN]\n; about the title\nTitle=x ; y\n[OTHER]",
         "[Lumora Ini File]\n; before\n[MAIN]\n; about the title\nTitle=x ; y\n[OTHER]\n"},
    };
    // Each case is named in the failure message, so a broken rule shows which case broke it.
    for (const Case& c : cases) EXPECT_EQ(Saved(c.file), QString::fromLatin1(c.saved)) << c.name;
}

TEST(DescriptionPanes, EmptyPanesWriteNoHeaderAndLinesEndWithCrLf) {
    PaneTexts panes;
    // Only the movie and the pages panes are filled; the empty ones must produce no header at all.
    panes[static_cast<size_t>(PaneIndexOf(DescriptionSection::Movie))] = "AVIName=a\nCD1Frames=9";
    panes[kPagesPane] = "[PAGE=1]\n    BackgroundMode=1";
    // The ID line comes first, LF inside a pane becomes CR LF, and the last line also ends with CR
    // LF.
    EXPECT_EQ(JoinPanes(panes),
              "[Lumora Ini File]\r\n[MOVIE]\r\nAVIName=a\r\nCD1Frames=9\r\n[PAGE=1]\r\n"
              "    BackgroundMode=1\r\n");
}

// Lines before the first known header were once dropped without a word and lost on saving. They
// are kept in the top pane and written right after the ID line; those the player would not pass
// over there are told, with their line numbers.
TEST(DescriptionPanes, LinesOutsideTheSectionsAreKeptAndTold) {
    struct Case {
        const char* name;
        const char* file;
        const char* top;   // the top pane
        // TellingTopLines output with a limit of 8; no case reaches that many lines.
        const char* told;  // TellingTopLines
    };
    const Case cases[] = {
        {"a misspelt first header", "[Lumora Ini File]\n[MIAN]\nTitle=x\n[MOVIE]\nAVIName=a",
         "[MIAN]\nTitle=x", "line 2: [MIAN]\nline 3: Title=x"},
        {"a header with text after it", "[Lumora Ini File]\n[MAIN]x\nTitle=x", "[MAIN]x\nTitle=x",
         "line 2: [MAIN]x\nline 3: Title=x"},
        {"entries before the first header", "[Lumora Ini File]\nTitle=x\n[MAIN]\nID=1", "Title=x",
         "line 2: Title=x"},
        {"lines before the ID line", "; made elsewhere\n[Lumora Ini File]\n[MAIN]\nID=1",
         "; made elsewhere", "line 1: ; made elsewhere"},
        {"a shopping list", "milk\n\neggs, 12\nbread=2", "milk\neggs, 12\nbread=2",
         "line 1: milk\nline 3: eggs, 12\nline 4: bread=2"},
        {"another program's settings", "[General]\nsize=3", "[General]\nsize=3",
         "line 1: [General]\nline 2: size=3"},
        {"a second ID line", "[Lumora Ini File]\n[LUMORA INI FILE]\n[MAIN]", "[LUMORA INI FILE]",
         "line 2: [LUMORA INI FILE]"},
        {"comments after the ID line are kept, not told",
         "[Lumora Ini File]\n; a comment\n  \n;another\n[MAIN]\nID=1", "; a comment\n;another", ""},
        {"the ID line in capitals is the ID line", "[LUMORA INI FILE]\n[MAIN]\nID=1", "", ""},
    };
    for (const Case& c : cases) {
        const SplitDescription split = SplitIntoPanes(Lines(c.file));
        EXPECT_EQ(split.Panes[kTopPane], QString::fromLatin1(c.top)) << c.name;
        EXPECT_EQ(TellingTopLines(split.Top, 8), QString::fromLatin1(c.told)) << c.name;
        // Saved and read again, no line is lost.
        const SplitDescription again = SplitIntoPanes(SplitTextLines(JoinPanes(split.Panes)));
        EXPECT_EQ(again.Panes, split.Panes) << c.name;
    }
}

TEST(DescriptionPanes, ManyToldLinesAreCounted) {
    QStringList file;
    // Twelve lines without an ID line, so all of them land in the top pane and are told.
    for (int i = 1; i <= 12; ++i) file.append(QStringLiteral("line%1").arg(i));
    // With a limit of 2 the first two lines are listed and the other 12 - 2 = 10 are summed up in
    // one line.
    EXPECT_EQ(TellingTopLines(SplitIntoPanes(file).Top, 2),
              "line 1: line1\nline 2: line2\nand 10 more");
}

TEST(DescriptionPanes, PicturesBeforeTheMenuFolderAreNoticed) {
    struct Case {
        const char* file;
        bool moves;
    };
    // True only when a page's non-empty PictureFile comes before a MENU Directory with a value;
    // header and key case and spaces around the equals sign do not matter, and a PictureFile under
    // a SELECTION or a Directory under MOVIE does not count.
    const Case cases[] = {
        {"[MENU]\nDirectory=M\n[PAGE=1]\nPictureFile=a.jpg", false},
        {"[PAGE=1]\nPictureFile=a.jpg\n[menu]\ndirectory = M", true},
        {"[PAGE=1]\nPictureFile=a.jpg\n[MENU]\nDirectory=", false},  // an empty value sets nothing
        {"[PAGE=1]\nPictureFile=\n[MENU]\nDirectory=M", false},
        {"[MENU]\nDirectory=M\n[PAGE=1]\nPictureFile=a.jpg\n[MENU]\nDirectory=N", true},
        {"[PAGE=1]\n[SELECTION=1]\nPictureFile=a.jpg\n[MENU]\nDirectory=M", false},
        {"[PAGE=1]\nPictureFile=a.jpg\n[MOVIE]\nDirectory=M", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PicturesBeforeMenuFolder(Lines(c.file)), c.moves) << c.file;
}

TEST(DescriptionPanes, PaneTableFollowsTheSectionOrder) {
    QStringList titles;
    for (const EditorPane& pane : EditorPanes()) titles.append(QLatin1String(pane.Title));
    // The top pane comes first and the combined pages pane last, in the order the sections are
    // saved.
    EXPECT_EQ(titles,
              (QStringList{"TOP (before every section)", "MAIN", "MOVIE", "MENU", "SPECIALS",
                           "LANGUAGES", "SUBTITLES", "CHAPTERS", "PAGES+SELECTIONS"}));
    // Selections share the pages pane with the pages they belong to.
    EXPECT_EQ(PaneIndexOf(DescriptionSection::Selection), kPagesPane);
}

}  // namespace
}  // namespace lumora
