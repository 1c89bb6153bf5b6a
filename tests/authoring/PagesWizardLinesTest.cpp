// Where the page and selection wizards put their blocks, what the blocks hold, and the checks and
// acquisitions of their fields.
#include <gtest/gtest.h>

#include "authoring/wizard/PagesWizardHelp.h"
#include "authoring/wizard/PagesWizardLines.h"

using namespace lumora;

namespace {

// Converts the Latin-1 text and splits it with PaneLines, so the line indexes the cases use are
// the ones the wizards count. For kPane that gives 15 lines, 0 to 14, where 14 is the empty line
// before the final break.
QStringList Lines(const char* text) { return PaneLines(QString::fromLatin1(text)); }

// 1, 5 and 9: page 1 with selections 1 and 3 (3 after an empty line), page 5 in lower case with
// selection 2, page 9 last, its block ending with an empty line.
const char* const kPane =
    "[PAGE=1]         ; Main\n"                     // 0
    "    BackgroundMode=1\n"                        // 1
    "    [SELECTION=1]\n"                           // 2
    "        Area=1,1-2,2\n"                        // 3
    "\n"                                            // 4
    "    [SELECTION=3]\n"                           // 5
    "        Area=3,3-4,4\n"                        // 6
    "\n"                                            // 7
    "  [page=5]\n"                                  // 8
    "    PictureFile=Menu\\Pic5.jpg ; the still\n"  // 9
    "    [Selection=2]\n"                           // 10
    "        Area=5,5-6,6\n"                        // 11
    "[PAGE=9]\n"                                    // 12
    "    PictureFile=nine.jpg\n"                    // 13
    "\n";                                           // 14

// Only the one break at the very end is dropped. "A\n" gives one line, but "A\n\n" keeps an empty
// second line, so a pane's trailing empty line can still serve as an insertion point.
TEST(PagesWizardLines, PaneLinesEndWithoutTheFinalBreak) {
    EXPECT_EQ(PaneLines(QString()), QStringList());
    EXPECT_EQ(PaneLines(QStringLiteral("A")), QStringList{QStringLiteral("A")});
    EXPECT_EQ(PaneLines(QStringLiteral("A\n")), QStringList{QStringLiteral("A")});
    EXPECT_EQ(PaneLines(QStringLiteral("A\n\n")), (QStringList{QStringLiteral("A"), QString()}));
}

// WizardNumber trims surrounding spaces (" 7 " gives 7) and accepts the whole text only as an
// integer from 1 to the highest, inclusive. "3a", "-3", "0" and "501" against 500 are all refused.
TEST(PagesWizardLines, NumbersFromOneToTheHighest) {
    struct Case {
        const char* text;
        int highest;
        int expected;  // 0: refused
    };
    for (const Case& c :
         {Case{"1", 500, 1}, Case{"500", 500, 500}, Case{" 7 ", 500, 7}, Case{"0", 500, 0},
          Case{"501", 500, 0}, Case{"-3", 500, 0}, Case{"x", 500, 0}, Case{"", 500, 0},
          Case{"3a", 500, 0}, Case{"50", 50, 50}, Case{"51", 50, 0}}) {
        // A refusal is nullopt, and value_or(0) turns it into 0, which is why an expected 0 means
        // refused.
        const std::optional<int> number = WizardNumber(QLatin1String(c.text), c.highest);
        EXPECT_EQ(number.value_or(0), c.expected) << c.text;
    }
}

TEST(PagesWizardLines, PageInsertionPointKeepsThePagesOrdered) {
    struct Case {
        const char* pane;
        int page;
        int line;
        bool exists;
    };
    const Case cases[] = {
        {"", 1, 0, false},                          // empty pane: at the top
        {"[PAGE=1]\n\n[PAGE=5]\n\n", 3, 2, false},  // before the higher page
        {"[PAGE=1]\n\n[PAGE=5]\n\n", 5, 2, true},   // before the same page
        {"[PAGE=1]\n\n[PAGE=5]\n\n", 9, 4, false},  // at the end
        {"[PAGE=1]\n[PAGE=5]", 9, 2, false},        // at the end of a pane without a last break
        {kPane, 5, 8, true},                        // a header typed in lower case
        {kPane, 2, 8, false},
        {"[PAGE=5]\n[PAGE=3]\n", 3, 0, true},     // out of order: the double is still told
        {"; [PAGE=1]\n[PAGE=2]\n", 1, 1, false},  // a comment is no header
    };
    for (const Case& c : cases) {
        const PanePlace place = PageInsertionPoint(Lines(c.pane), c.page);
        EXPECT_FALSE(place.Fault) << c.pane;
        EXPECT_EQ(place.Line, c.line) << c.pane << " page " << c.page;
        EXPECT_EQ(place.NumberExists, c.exists) << c.pane << " page " << c.page;
    }
}

TEST(PagesWizardLines, SelectionInsertionPointKeepsTheSelectionsOrdered) {
    struct Case {
        const char* pane;
        int page, selection;
        int line;
        bool exists;
    };
    const Case cases[] = {
        // before selection 3, above the empty line over it
        {kPane, 1, 2, 4, false},
        {kPane, 1, 3, 4, true},
        // after the page's last selection: above the empty line before page 5
        {kPane, 1, 4, 7, false},
        // lower-case headers; the page is followed straight by page 9
        {kPane, 5, 1, 10, false},
        {kPane, 5, 3, 12, false},
        // the last page whose last line is empty: above that line
        {kPane, 9, 1, 14, false},
        // before selection 3 with no empty line above it
        {"[PAGE=1]\n[SELECTION=1]\n[SELECTION=3]\n", 1, 2, 2, false},
        // a page without selections at the end of a pane without a last break
        {"[PAGE=1]\n    BackgroundMode=1", 1, 1, 2, false},
        // two empty lines before the next page: above both
        {"[PAGE=1]\nA=1\n\n\n[PAGE=2]\n", 1, 1, 2, false},
        // the page header straight above: right after it
        {"[PAGE=1]\n\n[SELECTION=3]\n", 1, 2, 1, false},
    };
    for (const Case& c : cases) {
        const QStringList lines = Lines(c.pane);
        // The selection search takes the header's line, not a page number, so the header must be
        // found first. ASSERT stops the case if it cannot be.
        const PanePlace header = FindPageHeader(lines, c.page);
        ASSERT_FALSE(header.Fault) << c.pane;
        const PanePlace place = SelectionInsertionPoint(lines, header.Line, c.selection);
        EXPECT_FALSE(place.Fault) << c.pane;
        EXPECT_EQ(place.Line, c.line) << c.pane << " page " << c.page << " sel " << c.selection;
        EXPECT_EQ(place.NumberExists, c.exists) << c.pane << " sel " << c.selection;
    }
}

// Two kinds of fault are checked. Wizard faults are numbers out of range (pages 1 to 500,
// selections 1 to 50) or a page that is missing. Conversion faults come from a header in the pane
// whose number is no integer, even when the number typed is valid. Such a number is quoted
// upper-cased ("x" becomes 'X'), and a header without its closing bracket quotes ''. Every fault
// leaves the plan's Lines empty, so nothing is inserted.
TEST(PagesWizardLines, FaultsStopTheSearchAndAreTold) {
    struct Case {
        const char* pane;
        const char* number;
        const char* page;  // nullptr: the page wizard
        WizardFault::Kind kind;
        const char* text;
    };
    using K = WizardFault::Kind;
    const Case cases[] = {
        {kPane, "0", nullptr, K::Wizard, "Illegal page number!"},
        {kPane, "501", nullptr, K::Wizard, "Illegal page number!"},
        {kPane, "two", nullptr, K::Wizard, "Illegal page number!"},
        {"[PAGE=x]\n[PAGE=1]\n", "3", nullptr, K::Conversion, "'X' is not a valid integer value."},
        {"[PAGE=7\n", "3", nullptr, K::Conversion, "'' is not a valid integer value."},
        {kPane, "51", "1", K::Wizard, "Illegal selection number!"},
        {kPane, "0", "1", K::Wizard, "Illegal selection number!"},
        {kPane, "2", "501", K::Wizard, "Illegal page number!"},
        {kPane, "2", "4", K::Wizard, "Page number not found!"},
        {"[PAGE=1]\n[SELECTION=a]\n[SELECTION=3]\n", "2", "1", K::Conversion,
         "'A' is not a valid integer value."},
    };
    for (const Case& c : cases) {
        WizardInsertion plan;
        // A null page field picks the page wizard; otherwise the case plans a selection inside
        // that page.
        if (c.page) {
            SelectionFields fields;
            fields.Number = QLatin1String(c.number);
            fields.Page = QLatin1String(c.page);
            plan = PlanSelectionInsertion(Lines(c.pane), fields);
        } else {
            PageFields fields;
            fields.Number = QLatin1String(c.number);
            plan = PlanPageInsertion(Lines(c.pane), fields);
        }
        EXPECT_EQ(plan.Place.Fault.Is, c.kind) << c.number;
        EXPECT_EQ(plan.Place.Fault.Text, QLatin1String(c.text)) << c.number;
        // An empty block means the pane cannot be changed by a faulted plan.
        EXPECT_TRUE(plan.Lines.isEmpty()) << c.number;
    }
}

// Each expected string joins the block's lines with '|'. The trailing '|' in every page case is an
// empty last line, which keeps the next page apart. A comment is padded after the header.
// BackgroundMode is 1 for video and 2 for a still image. An action is written as its index plus
// one, then '#', then the parameter, so Action 3 with "12 Bye" becomes "4#12 Bye". ByColumns
// chooses SelectionOrdering 2 over 1. Fields left empty write no line.
TEST(PagesWizardLines, PageBlocksAsTheWizardWritesThem) {
    PageFields video;
    video.Number = QStringLiteral("3");
    video.VideoLoop = true;
    video.VideoRange = QStringLiteral("120-480");
    PageFields still;
    still.Number = QStringLiteral("12");
    still.Comment = QStringLiteral("Chapters 1-4");
    still.CopyFrom = QStringLiteral("11");
    still.StillImage = true;
    still.PictureFile = QStringLiteral("chap.jpg");
    still.PictureDuration = QStringLiteral("30");
    still.JumpAtEnd = QStringLiteral("+1");
    still.ActionAtEnd = true;
    still.Action = 3;
    still.Parameter = QStringLiteral("12 Bye");
    still.SelectionAvailable = true;
    still.ByColumns = true;
    still.DefaultSelection = QStringLiteral("2");
    still.ProhibitBefore = QStringLiteral("10");
    still.ProhibitAfter = QStringLiteral("900");
    // bare starts as a copy of still and then clears every optional field. Its expected block
    // shows which lines are always written for a still page.
    PageFields bare = still;
    bare.CopyFrom = bare.Comment = bare.PictureDuration = bare.JumpAtEnd = QString();
    bare.DefaultSelection = bare.ProhibitBefore = bare.ProhibitAfter = QString();
    bare.ActionAtEnd = false;
    bare.ByColumns = false;
    PageFields noAction = video;
    // With ActionAtEnd checked but no action chosen, the block still holds "ActionAtEnd=0#" with
    // an empty parameter.
    noAction.ActionAtEnd = true;  // checked, nothing chosen
    struct Case {
        const PageFields& fields;
        const char* lines;
    };
    const Case cases[] = {
        {video,
         "[PAGE=3]|    BackgroundMode=1|    VideoLoop=1|    VideoRange=120-480|"
         "    SelectionAvailable=0|"},
        {still,
         "[PAGE=12]         ; Chapters 1-4|    CopyFrom=11|    BackgroundMode=2|"
         "    PictureFile=chap.jpg|    PictureDuration=30|    JumpAtEnd=+1|"
         "    ActionAtEnd=4#12 Bye|    SelectionAvailable=1|    SelectionOrdering=2|"
         "    DefaultSelection=2|    ProhibitSelectionBefore=10|    ProhibitSelectionAfter=900|"},
        {bare,
         "[PAGE=12]|    BackgroundMode=2|    PictureFile=chap.jpg|    SelectionAvailable=1|"
         "    SelectionOrdering=1|"},
        {noAction,
         "[PAGE=3]|    BackgroundMode=1|    VideoLoop=1|    VideoRange=120-480|"
         "    ActionAtEnd=0#|    SelectionAvailable=0|"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PageBlockLines(c.fields).join(u'|'), QLatin1String(c.lines));
}

// The selection header is indented four spaces and its entries eight. Area, Action and Parameter
// are written even when empty, while CopyFrom and the comment are written only when given. The
// action is written as its index plus one, so 2 becomes "Action=3". Unlike a page block, no empty
// line ends the block.
TEST(PagesWizardLines, SelectionBlocksAsTheWizardWritesThem) {
    SelectionFields plain;
    plain.Number = QStringLiteral("2");
    plain.Area = QStringLiteral("40,300-200,340");
    plain.Action = 2;
    plain.Parameter = QStringLiteral("5");
    SelectionFields full = plain;
    full.Comment = QStringLiteral("Chapter 5");
    full.CopyFrom = QStringLiteral("1");
    SelectionFields none;
    none.Number = QStringLiteral("1");
    struct Case {
        const SelectionFields& fields;
        const char* lines;
    };
    const Case cases[] = {
        {plain,
         "    [SELECTION=2]|        Area=40,300-200,340|        Action=3|"
         "        Parameter=5"},
        {full,
         "    [SELECTION=2]         ; Chapter 5|        CopyFrom=1|"
         "        Area=40,300-200,340|        Action=3|        Parameter=5"},
        {none, "    [SELECTION=1]|        Area=|        Action=0|        Parameter="},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SelectionBlockLines(c.fields).join(u'|'), QLatin1String(c.lines));
}

TEST(PagesWizardLines, PlansWriteTheNumberAsAnInteger) {
    PageFields page;
    page.Number = QStringLiteral(" 007");
    const WizardInsertion plan = PlanPageInsertion(Lines(kPane), page);
    EXPECT_EQ(plan.Place.Line, 12);
    EXPECT_EQ(plan.Lines.value(0), QStringLiteral("[PAGE=7]"));
    SelectionFields selection;
    selection.Number = QStringLiteral("02");
    selection.Page = QStringLiteral("1");
    const WizardInsertion added = PlanSelectionInsertion(Lines(kPane), selection);
    EXPECT_EQ(added.Place.Line, 4);
    EXPECT_EQ(added.Lines.value(0), QStringLiteral("    [SELECTION=2]"));
}

// The range is split at its first dash. The start frame replaces the text before that dash, and
// the end frame replaces everything after it: in "1-2-3", start 9 gives "9-2-3" and end 9 gives
// "1-9". A range without a dash, such as "77", is dropped entirely, giving "1-" or "-2".
TEST(PagesWizardLines, FramesAcquiredIntoTheVideoRange) {
    struct Case {
        const char* range;
        bool start;
        long long frame;
        const char* expected;
    };
    for (const Case& c : {Case{"", true, 120, "120-"}, Case{"120-", false, 480, "120-480"},
                          Case{"", false, 480, "-480"}, Case{"-480", true, 120, "120-480"},
                          Case{"5-9", true, 7, "7-9"}, Case{"5-9", false, 7, "5-7"},
                          Case{"77", true, 1, "1-"}, Case{"77", false, 2, "-2"},
                          Case{"1-2-3", true, 9, "9-2-3"}, Case{"1-2-3", false, 9, "1-9"}}) {
        const QString range = QLatin1String(c.range);
        EXPECT_EQ(c.start ? WithStartFrame(range, c.frame) : WithEndFrame(range, c.frame),
                  QLatin1String(c.expected))
            << c.range;
    }
}

// The key is matched without regard to case, with spaces allowed around '='. The last entry in the
// block wins (y.jpg over x.jpg). The value is cut at ';' and trimmed. Only the page's own block is
// searched, so page 1 does not take page 5's entry. An empty page number is refused like 0.
TEST(PagesWizardLines, PagePictureLookup) {
    struct Case {
        const char* pane;
        const char* page;
        const char* value;
        const char* fault;
    };
    const Case cases[] = {
        {kPane, "5", "Menu\\Pic5.jpg", ""},  // as written, the comment cut off
        {kPane, "9", "nine.jpg", ""},
        {kPane, "1", "", "No PictureFile entry found!"},  // the next page's entry is not its own
        {kPane, "4", "", "Page number not found!"},
        {kPane, "0", "", "Illegal page number!"},
        {kPane, "", "", "Illegal page number!"},
        {"[PAGE=2]\n  picturefile = x.jpg\n  PICTUREFILE=y.jpg\n", "2", "y.jpg", ""},
    };
    for (const Case& c : cases) {
        const PagePicture picture = PagePictureOf(Lines(c.pane), QLatin1String(c.page));
        EXPECT_EQ(picture.Value, QLatin1String(c.value)) << c.page;
        EXPECT_EQ(picture.Fault.Text, QLatin1String(c.fault)) << c.page;
    }
}

// Each entry reads "Title|text". A bar found after position 0 proves the title is not empty, and
// size minus the bar's position counts the bar plus the text after it, so that text must be at
// least 40 characters. Numbers just outside the first-to-last range give empty text.
TEST(PagesWizardHelp, EveryEntryHasATitleAndAText) {
    for (int entry = kFirstPagesWizardHelp; entry <= kLastPagesWizardHelp; ++entry) {
        const QString text = PagesWizardHelpText(entry);
        const qsizetype bar = text.indexOf(u'|');
        EXPECT_GT(bar, 0) << entry;
        EXPECT_GT(text.size() - bar, 40) << entry;
    }
    EXPECT_TRUE(PagesWizardHelpText(kFirstPagesWizardHelp - 1).isEmpty());
    EXPECT_TRUE(PagesWizardHelpText(kLastPagesWizardHelp + 1).isEmpty());
    // These two pin the numbering: entry 58 is Action 1 and entry 68 is SelectionOrdering.
    EXPECT_TRUE(PagesWizardHelpText(58).startsWith(QStringLiteral("Selection - Action 1|")));
    EXPECT_TRUE(PagesWizardHelpText(68).startsWith(QStringLiteral("Page - SelectionOrdering|")));
}

}  // namespace
