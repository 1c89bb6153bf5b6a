// The record of the loaded movie: found by the disc's ID or made for it, its language and subtitle
// restored, and its bookmarks; both tables keep to their capacity.
#include <gtest/gtest.h>

#include <memory>

#include "player/settings/MovieMemory.h"
#include "tests/settings/SettingsSandbox.h"

namespace lumora {
namespace {

// A record placed in the settings table before the recall.
struct RememberedMovie {
    const char* id;
    int lastLang;
    int lastSub;
};

// expectedRecord is the 1-based slot that CurrentMovie must point to. expectedMovieCount is the
// table's size afterwards.
struct RecallCase {
    const char* name;
    std::vector<RememberedMovie> records;
    bool rememberLangSub;
    const char* discId;
    int languages;  // 0: the disc has none
    int subtitles;  // 0: the disc has none
    int expectedRecord;
    int expectedMovieCount;
    int expectedLanguage;
    int expectedSubtitle;
};

// Recall never produces 9 in these cases, so a 9 afterwards shows the disc's own choice was left
// alone.
constexpr int kUntouched = 9;  // what the disc's current language and subtitle hold before

// A new movie goes after the one existing record, into slot 2, and keeps the disc's choice. A
// remembered language 3 on a disc with 2 falls back to 0, and likewise subtitle 4 with 2. Negative
// numbers also become 0. Between two records with the ID "B", the second, slot 2, is used. "b"
// does not match "B", so a new record is made.
const RecallCase kCases[] = {
    {"a new movie gets the next record",
     {{"A", 1, 1}},
     true,
     "B",
     2,
     2,
     2,
     2,
     kUntouched,
     kUntouched},
    {"a movie seen before starts with its last language and subtitle",
     {{"A", 0, 0}, {"B", 2, 3}},
     true,
     "B",
     2,
     3,
     2,
     2,
     2,
     3},
    {"fewer languages now: the primary language", {{"B", 3, 1}}, true, "B", 2, 2, 1, 1, 0, 1},
    {"fewer subtitles now: no subtitle", {{"B", 1, 4}}, true, "B", 2, 2, 1, 1, 1, 0},
    {"a disc without languages or subtitles keeps its own choice",
     {{"B", 1, 1}},
     true,
     "B",
     0,
     0,
     1,
     1,
     kUntouched,
     kUntouched},
    {"not remembering languages and subtitles",
     {{"B", 1, 1}},
     false,
     "B",
     2,
     2,
     1,
     1,
     kUntouched,
     kUntouched},
    {"IDs differing in letter case are different movies",
     {{"b", 1, 1}},
     true,
     "B",
     2,
     2,
     2,
     2,
     kUntouched,
     kUntouched},
    {"two records with the same ID: the last one",
     {{"B", 1, 1}, {"B", 2, 2}},
     true,
     "B",
     2,
     2,
     2,
     2,
     2,
     2},
    {"a negative remembered number from a hand-edited file",
     {{"B", -3, -1}},
     true,
     "B",
     2,
     2,
     1,
     1,
     0,
     0},
};

// Test names carry the case's name; the parameter is printed as that name too.
void PrintTo(const RecallCase& c, std::ostream* out) { *out << c.name; }

class MovieRecall : public testing::TestWithParam<RecallCase> {};

TEST_P(MovieRecall, FindsOrMakesTheRecord) {
    const RecallCase& c = GetParam();
    test::SettingsSandbox sandbox;
    auto settings = test::NewSettings();
    SetDefaultSettings(*settings, sandbox.env);
    settings->RememberLangSub = c.rememberLangSub;
    for (const RememberedMovie& remembered : c.records) {
        // The table counts from 1. Pre-incrementing puts the first record in slot 1 and leaves
        // MovieCount equal to the number of records.
        MovieRecord& record = settings->Movies[++settings->MovieCount];
        record.ID = QString::fromLatin1(remembered.id);
        record.LastLang = remembered.lastLang;
        record.LastSub = remembered.lastSub;
    }
    auto disc = std::make_unique<DiscDescription>();
    ClearDiscDescription(*disc);
    disc->ID = QString::fromLatin1(c.discId);
    disc->Title = QStringLiteral("The Movie");
    // A count of 0 also clears the matching Has flag, as on a disc without languages or subtitles.
    disc->HasLanguages = c.languages > 0;
    disc->LanguageCount = c.languages;
    disc->HasSubtitles = c.subtitles > 0;
    disc->SubtitleCount = c.subtitles;
    disc->CurrentLanguage = kUntouched;
    disc->CurrentSubtitle = kUntouched;

    RecallMovieRecord(*disc, *settings);

    EXPECT_EQ(settings->CurrentMovie, c.expectedRecord);
    EXPECT_EQ(settings->MovieCount, c.expectedMovieCount);
    EXPECT_EQ(disc->CurrentLanguage, c.expectedLanguage);
    EXPECT_EQ(disc->CurrentSubtitle, c.expectedSubtitle);
    // Whichever slot is current, found or made, must carry the disc's ID.
    const MovieRecord& current = settings->Movies[settings->CurrentMovie];
    EXPECT_EQ(current.ID, disc->ID);
    // The title is checked only when the recall added a record.
    if (c.expectedMovieCount > static_cast<int>(c.records.size())) {
        EXPECT_EQ(current.Movie, disc->Title) << "a new record takes the disc's title";
    }
}

// Googletest accepts only letters, digits and underscores in parameter names, so every other
// character of the case name becomes "_".
INSTANTIATE_TEST_SUITE_P(Cases, MovieRecall, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<RecallCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST(MovieTable, WhenFullTheOldestRecordMakesRoomForTheNewMovie) {
    test::SettingsSandbox sandbox;
    auto settings = test::NewSettings();
    SetDefaultSettings(*settings, sandbox.env);
    // Record n gets play position n and one bookmark at frame n, so each record shows afterwards
    // where it came from.
    for (int n = 1; n <= kMovieCapacity; ++n) {
        settings->Movies[n].ID = QStringLiteral("M%1").arg(n);
        settings->Movies[n].LastPlayPosition = n;
        AddBookmarkEntry(settings->Movies[n], n, QStringLiteral("mark"));
    }
    settings->MovieCount = kMovieCapacity;
    auto disc = std::make_unique<DiscDescription>();
    ClearDiscDescription(*disc);
    disc->ID = QStringLiteral("NEW");
    disc->Title = QStringLiteral("New Movie");

    RecallMovieRecord(*disc, *settings);

    EXPECT_EQ(settings->MovieCount, kMovieCapacity);
    EXPECT_EQ(settings->CurrentMovie, kMovieCapacity);
    // The oldest record, M1, is dropped and the rest move down one slot, with their positions and
    // bookmarks. M100 ends in slot 99 with its bookmark at frame 100.
    EXPECT_EQ(settings->Movies[1].ID, QStringLiteral("M2"));
    EXPECT_EQ(settings->Movies[1].LastPlayPosition, 2);
    EXPECT_EQ(settings->Movies[99].ID, QStringLiteral("M100"));
    EXPECT_EQ(settings->Movies[99].BookmarkPosition[1], 100);
    const MovieRecord& added = settings->Movies[kMovieCapacity];
    EXPECT_EQ(added.ID, QStringLiteral("NEW"));
    EXPECT_EQ(added.Movie, QStringLiteral("New Movie"));
    // The freed last slot is filled from scratch, keeping none of the record that held it before.
    EXPECT_EQ(added.BookmarkCount, 0) << "nothing of the dropped record stays";
    EXPECT_EQ(added.LastPlayPosition, 0);

    RecallMovieRecord(*disc, *settings);
    // A second recall finds the new movie in the last slot and drops no other record.
    EXPECT_EQ(settings->CurrentMovie, kMovieCapacity) << "the new movie is found again";
    EXPECT_EQ(settings->Movies[1].ID, QStringLiteral("M2"));
}

struct BookmarkStep {
    int frame;
    const char* title;
    // The value AddBookmarkEntry is expected to return for this step.
    bool changed;
};

struct BookmarkCase {
    const char* name;
    std::vector<BookmarkStep> steps;
    // Bookmarks are numbered from 1, so expected[i - 1] describes bookmark i.
    std::vector<std::pair<int, const char*>> expected;  // position and title of 1..count
};

TEST(Bookmarks, AddMoveAndRefuse) {
    // " A" is trimmed to "A", matches the first bookmark and moves it to frame 300, so the count
    // stays at 2. "a" and "A" are two different titles. A title with a semicolon is refused and
    // the clean one after it is added.
    const BookmarkCase cases[] = {
        {"a title is stripped of blanks", {{100, "  The vault \t", true}}, {{100, "The vault"}}},
        {"an empty or blank title adds nothing", {{100, "", false}, {200, "   ", false}}, {}},
        {"a title already used moves that bookmark",
         {{100, "A", true}, {200, "B", true}, {300, " A", true}},
         {{300, "A"}, {200, "B"}}},
        {"titles are compared exactly",
         {{100, "a", true}, {200, "A", true}},
         {{100, "a"}, {200, "A"}}},
        // The settings file takes ";" for a comment: such a title would come back cut.
        {"a title with a semicolon is refused",
         {{100, "Act 1; the vault", false}, {200, "Act 1", true}},
         {{200, "Act 1"}}},
    };
    for (const BookmarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        MovieRecord record;
        for (const BookmarkStep& step : c.steps)
            EXPECT_EQ(AddBookmarkEntry(record, step.frame, QString::fromLatin1(step.title)),
                      step.changed);
        ASSERT_EQ(record.BookmarkCount, static_cast<int>(c.expected.size()));
        for (int i = 1; i <= record.BookmarkCount; ++i) {
            EXPECT_EQ(record.BookmarkPosition[i], c.expected[i - 1].first);
            EXPECT_EQ(record.BookmarkTitle[i], QString::fromLatin1(c.expected[i - 1].second));
        }
    }
}

TEST(Bookmarks, TheLastOfTwoEqualTitlesMoves) {
    MovieRecord record;
    record.BookmarkCount = 2;
    record.BookmarkTitle[1] = record.BookmarkTitle[2] = QStringLiteral("Twice");
    // Of two bookmarks titled "Twice", the second is moved to 77 and the first keeps its default
    // 0.
    EXPECT_TRUE(AddBookmarkEntry(record, 77, QStringLiteral("Twice")));
    EXPECT_EQ(record.BookmarkPosition[1], 0);
    EXPECT_EQ(record.BookmarkPosition[2], 77);
}

TEST(Bookmarks, AFullRecordTakesNoNewBookmarkButStillMovesOne) {
    MovieRecord record;
    // Bookmark i sits at frame i under the title "B" followed by i, so "B7" is bookmark 7.
    for (int i = 1; i <= kBookmarkCapacity; ++i)
        ASSERT_TRUE(AddBookmarkEntry(record, i, QStringLiteral("B%1").arg(i)));

    // A new title on a full record returns false and leaves the count at capacity.
    EXPECT_FALSE(AddBookmarkEntry(record, 5000, QStringLiteral("One too many")));
    EXPECT_EQ(record.BookmarkCount, kBookmarkCapacity);

    // An existing title still moves its bookmark on a full record.
    EXPECT_TRUE(AddBookmarkEntry(record, 6000, QStringLiteral("B7")));
    EXPECT_EQ(record.BookmarkPosition[7], 6000);
}

}  // namespace
}  // namespace lumora
