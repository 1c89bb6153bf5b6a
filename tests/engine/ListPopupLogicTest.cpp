// The list popup's logic: the lists of each kind with their titles and texts (cut to what the
// tables hold and to a hundred items), type size and pitch by length, the height and place of
// the popup, the item under a point, the number entry and the cursor's item.
#include <gtest/gtest.h>

#include "player/engine/ListPopupLogic.h"

namespace lumora {
namespace {

// Three chapters, a primary language plus two table languages, one special and two subtitles. The
// tables are filled from index 1, which matches items being numbered from 1.
DiscDescription DemoLikeDisc() {
    DiscDescription disc;
    disc.ChapterCount = 3;
    for (int k = 1; k <= 3; ++k) disc.Chapters[k].Title = QStringLiteral("Part %1").arg(k);
    disc.PrimaryShort = "EN";
    disc.PrimaryLong = "English";
    disc.LanguageCount = 2;
    disc.Languages[1].ShortName = "DE";
    disc.Languages[1].LongName = "Deutsch";
    disc.Languages[2].ShortName = "FR";
    disc.Languages[2].LongName = "Français";
    disc.SpecialCount = 1;
    disc.Specials[1].Title = "Trailer";
    disc.SubtitleCount = 2;
    disc.Subtitles[1].LongName = "English subtitles";
    disc.Subtitles[2].LongName = "Sous-titres";
    return disc;
}

// Each item is its number, then " - ", then its text. The playlist shows only the file name after
// the last slash. The languages list starts with the primary language as item 1, and the subtitles
// list ends with a --None-- item.
TEST(ListPopupLogic, ListsOfEveryKind) {
    const DiscDescription disc = DemoLikeDisc();
    MovieRecord record;
    record.BookmarkCount = 2;
    record.BookmarkTitle[1] = "Start";
    record.BookmarkTitle[2] = "Chase";
    const QStringList playlist = {"/music/a/one.mp3", "two.avi"};
    struct Case {
        ListKind Kind;
        QString Title;
        QStringList Items;
    };
    const Case cases[] = {
        {ListKind::Chapters, "Chapters", {"1 - Part 1", "2 - Part 2", "3 - Part 3"}},
        {ListKind::Bookmarks, "Bookmarks", {"1 - Start", "2 - Chase"}},
        {ListKind::Playlist, "Playlist", {"1 - one.mp3", "2 - two.avi"}},
        {ListKind::Languages,
         "Languages",
         {"1 - (EN) English", "2 - (DE) Deutsch", "3 - (FR) Français"}},
        {ListKind::Specials, "Special Features", {"1 - Trailer"}},
        {ListKind::Subtitles,
         "Subtitles",
         {"1 - English subtitles", "2 - Sous-titres", "3 - --None--"}},
    };
    for (const Case& c : cases) {
        const ListContents list = ListOf(c.Kind, disc, &record, &playlist);
        EXPECT_EQ(list.Title, c.Title);
        EXPECT_EQ(list.Items, c.Items) << c.Title.toStdString();
    }
    // No movie record and no playlist: nothing to list.
    EXPECT_TRUE(ListOf(ListKind::Bookmarks, disc, nullptr, nullptr).Items.isEmpty());
    EXPECT_TRUE(ListOf(ListKind::Playlist, disc, nullptr, nullptr).Items.isEmpty());
}

// Counts are clamped. Chapters stop at kMaxListItems, so 150 chapters give 100 items, the last
// being "100 - 100". Negative counts give no table items. Languages, subtitles and specials stop
// at their table maximum.
TEST(ListPopupLogic, CountsFromUntrustedDataStayInsideTheTables) {
    DiscDescription disc;
    disc.ChapterCount = 150;  // more than a list shows
    for (int k = 1; k <= 150; ++k) disc.Chapters[k].Title = QString::number(k);
    EXPECT_EQ(ListOf(ListKind::Chapters, disc, nullptr, nullptr).Items.size(), kMaxListItems);
    EXPECT_EQ(ListOf(ListKind::Chapters, disc, nullptr, nullptr).Items.last(), "100 - 100");
    struct Case {
        const char* What;
        int Count;
        ListKind Kind;
        qsizetype Expected;
    };
    // The languages and subtitles expectations are one more than their table allows. The primary
    // language leads the first list and --None-- ends the second, so even a negative count yields
    // 1 item.
    const Case cases[] = {
        {"chapters beyond the table", 100000, ListKind::Chapters, kMaxListItems},
        {"negative chapters", -5, ListKind::Chapters, 0},
        {"languages beyond the table", 99, ListKind::Languages, kMaxLanguages + 1},
        {"negative languages", -1, ListKind::Languages, 1},
        {"subtitles beyond the table", 99, ListKind::Subtitles, kMaxSubtitles + 1},
        {"negative subtitles", -3, ListKind::Subtitles, 1},
        {"specials beyond the table", 1000, ListKind::Specials, kMaxSpecials},
    };
    for (const Case& c : cases) {
        DiscDescription hostile;
        // The same count is written to all four fields, so whichever kind a case lists meets that
        // count.
        hostile.ChapterCount = hostile.LanguageCount = hostile.SubtitleCount =
            hostile.SpecialCount = c.Count;
        EXPECT_EQ(ListOf(c.Kind, hostile, nullptr, nullptr).Items.size(), c.Expected) << c.What;
    }
    MovieRecord record;
    // Bookmarks are checked only against the upper bound, using a negative count, one just over
    // 100 and one far over.
    for (const int count : {-1, 101, 5000}) {
        record.BookmarkCount = count;
        EXPECT_LE(ListOf(ListKind::Bookmarks, disc, &record, nullptr).Items.size(), kMaxListItems);
    }
}

TEST(ListPopupLogic, TypeSizeAndPitchFollowTheLength) {
    struct Case {
        int Count, Size, Pitch;
    };
    // The thresholds by item count are: 1–10 give size 12 and pitch 18, 11–20 give 10/15, 21–50
    // give 8/12, and 51 or more give 7/10. Each boundary is tested on both sides.
    const Case cases[] = {{1, 12, 18}, {10, 12, 18}, {11, 10, 15}, {15, 10, 15}, {20, 10, 15},
                          {21, 8, 12}, {50, 8, 12},  {51, 7, 10},  {100, 7, 10}};
    for (const Case& c : cases) {
        const ListMetrics m = MetricsFor(c.Count);
        EXPECT_EQ(m.FontSize, c.Size) << c.Count;
        EXPECT_EQ(m.Pitch, c.Pitch) << c.Count;
        // The middle is the lines of a column rounded down to even, plus 8; the popup adds title
        // and foot. More than 50 items stand in two columns.
        const int rows = c.Count > kListColumnItems ? (c.Count + 1) / 2 : c.Count;
        EXPECT_EQ(m.Rows, rows) << c.Count;
        // For 11 items: 11 rows × 15 = 165, rounded down to 164, plus 8 gives 172.
        EXPECT_EQ(m.MiddleHeight, rows * c.Pitch / 2 * 2 + 8) << c.Count;
        EXPECT_EQ(m.Height, kListTopHeight + m.MiddleHeight + kListBottomHeight) << c.Count;
    }
    EXPECT_EQ(MetricsFor(15).MiddleHeight, 15 * 15 - 1 + 8);  // 225 rounds down to 224
    // MetricsFor caps the count, so 5000 items size the popup the same as 100.
    EXPECT_EQ(MetricsFor(5000).Height, MetricsFor(100).Height);
}

// Items span x 25 to 424 and start at y 26, each one pitch tall. ItemAt returns 0 for points that
// fall outside the items.
TEST(ListPopupLogic, ItemsUnderThePointer) {
    const ListMetrics m = MetricsFor(15);  // pitch 15, items from y 26
    struct Case {
        QPoint At;
        int Item;
    };
    // With pitch 15, item 1 covers y 26–40 and item 15 ends at 26 + 15 × 15 − 1 = 250. So y 251, y
    // 25, x 24 and x 425 all miss.
    const Case cases[] = {
        {{30, 26}, 1}, {{30, 40}, 1}, {{30, 41}, 2},  {{424, 250}, 15}, {{30, 251}, 0},
        {{30, 25}, 0}, {{24, 30}, 0}, {{425, 30}, 0}, {{30, -100}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ItemAt(c.At, 15, m), c.Item) << c.At.x() << "," << c.At.y();
    EXPECT_EQ(ItemRect(1, m), QRect(25, 26, 400, 15));
    // Item 3 starts two pitches below item 1: 26 + 2 × 15 = 56.
    EXPECT_EQ(ItemRect(3, m).top(), 56);
}

// A hundred items stand in two columns of fifty, so the popup fits a 768-pixel screen.
TEST(ListPopupLogic, ALongListGoesOnInASecondColumn) {
    const ListMetrics m = MetricsFor(100);  // pitch 10
    EXPECT_EQ(m.Columns, 2);
    // The middle is 50 rows × 10 + 8 = 508, and the height adds the title and foot heights to
    // that.
    EXPECT_LE(m.Height, 768);
    // Each column is half of the 400-pixel width. Item 50 is the left column's last row, at 26 +
    // 49 × 10 = 516. Item 51 restarts at the top of the right column, at x 225.
    EXPECT_EQ(ItemRect(50, m), QRect(25, 26 + 49 * 10, 200, 10));
    EXPECT_EQ(ItemRect(51, m), QRect(225, 26, 200, 10));
    EXPECT_EQ(ItemRect(100, m).bottom(), ItemRect(50, m).bottom());
    struct Case {
        QPoint At;
        int Count, Item;
    };
    // With 99 items there are still 50 rows, but the right column holds only 51–99. So row 50 on
    // the right (y 520) is empty, while row 49 (y 515) is item 99.
    const Case cases[] = {
        {{30, 26}, 100, 1},  {{224, 30}, 100, 1}, {{225, 30}, 100, 51}, {{424, 520}, 100, 100},
        {{30, 526}, 100, 0}, {{425, 30}, 100, 0}, {{300, 520}, 99, 0},  {{300, 515}, 99, 99},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ItemAt(c.At, c.Count, MetricsFor(c.Count)), c.Item)
            << c.At.x() << "," << c.At.y() << " of " << c.Count;
}

// The popup's bottom sits at the pointer, giving a top of 600 − 200 = 400. It is pulled back 5
// pixels inside the right and top edges: 1280 − 450 − 5 = 825, and a top that would go negative
// becomes 5.
TEST(ListPopupLogic, PopupSitsAtThePointerAndOnTheScreen) {
    const QRect screen(0, 0, 1280, 1024);
    const QSize size(450, 200);
    struct Case {
        QPoint Pointer, TopLeft;
    };
    const Case cases[] = {
        {{300, 600}, {300, 400}},   // left at the pointer, bottom at the pointer
        {{1000, 600}, {825, 400}},  // would leave on the right
        {{300, 100}, {300, 5}},     // would leave at the top
        {{1279, 0}, {825, 5}},
    };
    for (const Case& c : cases) EXPECT_EQ(PlaceListPopup(c.Pointer, size, screen), c.TopLeft);
}

// These cases run against a 15-item list. Digits append, Backspace drops the last character and
// does nothing on empty text, and other keys leave the text alone. Enter and Escape both close
// without changing the text. Enter's choice is the number with all blanks removed when it lies in
// 1..15, otherwise 0; Escape always chooses 0.
TEST(ListPopupLogic, NumberEntry) {
    struct Case {
        const char* What;
        QString Text;
        EntryKey Key;
        QChar Digit;
        QString After;
        bool Close;
        int Choice;
    };
    const Case cases[] = {
        {"a digit is typed", "1", EntryKey::Digit, u'2', "12", false, 0},
        {"backspace", "12", EntryKey::Backspace, QChar(), "1", false, 0},
        {"backspace on empty", "", EntryKey::Backspace, QChar(), "", false, 0},
        {"other keys are dropped", "1", EntryKey::Other, u'x', "1", false, 0},
        {"Enter chooses", "3", EntryKey::Enter, QChar(), "3", true, 3},
        {"Enter with blanks", " 1 5 ", EntryKey::Enter, QChar(), " 1 5 ", true, 15},
        {"Enter on the last item", "15", EntryKey::Enter, QChar(), "15", true, 15},
        {"0 and Enter", "0", EntryKey::Enter, QChar(), "0", true, 0},
        {"above the count", "16", EntryKey::Enter, QChar(), "16", true, 0},
        {"empty and Enter", "", EntryKey::Enter, QChar(), "", true, 0},
        {"Escape", "3", EntryKey::Escape, QChar(), "3", true, 0},
    };
    for (const Case& c : cases) {
        const EntryStep step = NumberEntry(c.Text, c.Key, c.Digit, 15);
        EXPECT_EQ(step.Text, c.After) << c.What;
        EXPECT_EQ(step.Close, c.Close) << c.What;
        EXPECT_EQ(step.Choice, c.Choice) << c.What;
    }
    // Both Enter and Return count as Enter. Keys other than digits, Escape and Backspace count as
    // Other.
    EXPECT_EQ(EntryKeyOf(Qt::Key_0), EntryKey::Digit);
    EXPECT_EQ(EntryKeyOf(Qt::Key_9), EntryKey::Digit);
    EXPECT_EQ(EntryKeyOf(Qt::Key_Enter), EntryKey::Enter);
    EXPECT_EQ(EntryKeyOf(Qt::Key_Return), EntryKey::Enter);
    EXPECT_EQ(EntryKeyOf(Qt::Key_Escape), EntryKey::Escape);
    EXPECT_EQ(EntryKeyOf(Qt::Key_Backspace), EntryKey::Backspace);
    EXPECT_EQ(EntryKeyOf(Qt::Key_A), EntryKey::Other);
    EXPECT_EQ(EntryKeyOf(Qt::Key_F4), EntryKey::Other);
}

// MoveListItem keeps the moved cursor within 1..count. With 500 items it moves 50 to 51 but stops
// at 100. An empty list leaves the cursor on item 1.
TEST(ListPopupLogic, CursorStaysOnTheList) {
    struct Case {
        int Item, Step, Count, After;
    };
    const Case cases[] = {{1, -1, 6, 1}, {1, 1, 6, 2},     {6, 1, 6, 6},       {3, -1, 6, 2},
                          {1, 1, 1, 1},  {50, 1, 500, 51}, {100, 1, 500, 100}, {1, 1, 0, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(MoveListItem(c.Item, c.Step, c.Count), c.After)
            << c.Item << " " << c.Step << " " << c.Count;
}

}  // namespace
}  // namespace lumora
