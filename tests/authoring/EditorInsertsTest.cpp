// What the editor's insert commands compute.
#include <gtest/gtest.h>

#include "authoring/editor/EditorInserts.h"

namespace lumora {
namespace {

// The expected folder is the file's folder relative to the root "/disc/", written with the case's
// separator. The root itself gives ".". A file outside the root keeps its absolute folder with the
// separator unchanged, and that includes "/discs/", whose name only begins like the root.
TEST(EditorInserts, RelativeFolderOfAChosenFile) {
    struct Case {
        const char* file;
        char separator;
        const char* folder;
    };
    const Case cases[] = {
        {"/disc/video/a.avi", '/', "video"},
        {"/disc/a.avi", '/', "."},
        {"/disc/menu/still/p.jpg", '\\', "menu\\still"},
        {"/elsewhere/b.avi", '\\', "/elsewhere"},  // outside the disc: absolute, as it stands
        {"/discs/c.avi", '/', "/discs"},           // a neighbour whose name starts the same
        {"/d.avi", '/', "/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RelativeFolder("/disc/", c.file, QLatin1Char(c.separator)), c.folder) << c.file;
}

TEST(EditorInserts, DirectoryLinesTakeTheFolderAndTheCaretKeepsItsPlace) {
    const QString pane = "Directory=old\nAVIName=x.avi\n  Directory=indented\nDirectory=";
    // The caret stands after "x.avi" (line 2), behind one rewritten line above it.
    const int caret = static_cast<int>(pane.indexOf(u"x.avi") + 5);
    // Only lines that begin with "Directory=" at the start of the line are rewritten, including
    // the empty one at the end. The indented line is left as it stands.
    const RewrittenPane rewritten = RewriteDirectoryLines(pane, "video", caret);
    EXPECT_EQ(rewritten.text,
              "Directory=video\nAVIName=x.avi\n  Directory=indented\nDirectory=video");
    EXPECT_EQ(rewritten.text.mid(rewritten.caret - 5, 5), "x.avi");
}

// A chosen file's name goes over the selection, or at the caret, and nothing else is lost.
TEST(EditorInserts, AFileNameReplacesOnlyTheSelection) {
    struct Case {
        const char* name;
        const char* pane;
        int start, end;
        // With a folder, the Directory lines are rewritten as well. A caret at 20 moves 4
        // characters for "video" and 5 for the name, to 29.
        std::optional<QString> folder;
        const char* text;
        int caret;
    };
    // The caret lands just after the name: start 8 plus 5 gives 13. A backwards selection counts
    // as the same range, and a caret of 99 in an 8-character pane is taken as its end.
    const Case cases[] = {
        {"at the caret", "AVIName=\nCD1Frames=9", 8, 8, std::nullopt, "AVIName=a.avi\nCD1Frames=9",
         13},
        {"over a selection", "AVIName=old.avi", 8, 15, std::nullopt, "AVIName=a.avi", 13},
        {"a selection made backwards", "AVIName=old.avi", 15, 8, std::nullopt, "AVIName=a.avi", 13},
        {"with the folder", "Directory=x\nAVIName=", 20, 20, QString("video"),
         "Directory=video\nAVIName=a.avi", 29},
        {"a caret past the end", "AVIName=", 99, 99, std::nullopt, "AVIName=a.avi", 13},
    };
    for (const Case& c : cases) {
        const RewrittenPane inserted = InsertFileName(c.pane, c.start, c.end, "a.avi", c.folder);
        EXPECT_EQ(inserted.text, QString::fromLatin1(c.text)) << c.name;
        EXPECT_EQ(inserted.caret, c.caret) << c.name;
    }
}

// Only the Directory line decides the separator. A backslash under any other key leaves the
// default "/".
TEST(EditorInserts, TheAuthorsSeparatorStays) {
    EXPECT_EQ(DirectorySeparatorOf("Directory=a\\b\nAVIName=x"), u'\\');
    EXPECT_EQ(DirectorySeparatorOf("Directory=a/b"), u'/');
    EXPECT_EQ(DirectorySeparatorOf("AVIName=a\\b"), u'/');
}

TEST(EditorInserts, DiscIdIsEightUpperCaseHexDigits) {
    EXPECT_EQ(DiscIdText(0x00ab12cdu), "00AB12CD");
    EXPECT_EQ(DiscIdText(0xffffffffu), "FFFFFFFF");
}

// CD1Frames is added only when the second argument is true. The key is also found when indented
// and followed by a comment, and a movie without it leaves the frame unchanged.
TEST(EditorInserts, ChapterFrameAddsCd1Frames) {
    const QString movie = "AVIName=a\n  CD1Frames=1000 ; first CD\nCD2Frames=5";
    EXPECT_EQ(ChapterFrame(250, false, movie), 250);
    EXPECT_EQ(ChapterFrame(250, true, movie), 1250);
    EXPECT_EQ(ChapterFrame(250, true, "AVIName=a"), 250);
    EXPECT_EQ(ChapterFrame(250, true, "CD1Frames=12x"), std::nullopt);
    // The key matches in any case and with spaces around "=", and the empty line adds nothing, so
    // 250 + 50 = 300.
    EXPECT_EQ(ChapterFrame(250, true, "cd1frames = 50\nCD1Frames="), 300);  // as the player reads
    EXPECT_EQ(ChapterFrame(250, true, "CD1FramesX=5"), 250);
    // Repeated CD1Frames lines are summed: 2147483647 twice plus 1 is 4294967295, which is beyond
    // a 32-bit int.
    EXPECT_EQ(ChapterFrame(1, true, "CD1Frames=2147483647\nCD1Frames=2147483647"),
              4294967295LL);  // no overflow
}

// The whole page number must match, in any case. "1" finds offset 0 and not "[PAGE=12]", "2" is
// not found inside "12" and gives -1, and a comment after a header does not hide it.
TEST(EditorInserts, PageHeaderPosition) {
    const QString pane = "[PAGE=1]\n    X=1\n[PAGE=12]  ; c\n[page=13]\n";
    EXPECT_EQ(PageHeaderPosition(pane, "12"), pane.indexOf(u"[PAGE=12]"));
    EXPECT_EQ(PageHeaderPosition(pane, "1"), 0);
    EXPECT_EQ(PageHeaderPosition(pane, "13"), pane.indexOf(u"[page=13]"));
    EXPECT_EQ(PageHeaderPosition(pane, "2"), -1);
    EXPECT_EQ(PageOfListEntry("12: Chapters 1-4"), "12");
    EXPECT_EQ(PageOfListEntry("3:"), "3");
}

}  // namespace
}  // namespace lumora
