/*
 * Checks IsExpectedDisc against small description files. Each table case writes CD.INI to the
 * scratch folder, asks whether it names the disc whose ID is MOVIE_A with the given CD number, and
 * checks both the answer and that the disc's ID is left unchanged. A missing file is never the
 * expected disc.
 */
#include "tests/disc/DiscFixture.h"

namespace lumora::test {
namespace {

struct ExpectedCase {
    const char* name;
    QStringList lines;
    int cd;
    bool expected;
};

const QString kId = QStringLiteral("[Lumora Ini File]");

class ExpectedDisc : public DiscFixture, public ::testing::WithParamInterface<ExpectedCase> {};

TEST_P(ExpectedDisc, ComparesIdAndCdNumber) {
    disc->ID = QStringLiteral("MOVIE_A");
    const ExpectedCase& c = GetParam();
    const QString path = tmp.write("CD.INI", c.lines);
    EXPECT_EQ(IsExpectedDisc(*disc, path, c.cd), c.expected);
    // The check only reads the file, so the disc's own ID must survive it.
    EXPECT_EQ(disc->ID, "MOVIE_A");
}

// Section and key names match in any letter case, but the ID must match exactly. Empty values are
// passed over, and the answer rests on the first two filled keys, so a repeated CDNumber crowds
// out a later ID.
const ExpectedCase kCases[] = {
    {"match", {kId, "[MAIN]", "ID=MOVIE_A", "CDNumber=2"}, 2, true},
    {"match in any order and case",
     {kId, "[main]", "cdnumber=2", "Title=x", "id=MOVIE_A"},
     2,
     true},
    {"other cd", {kId, "[MAIN]", "ID=MOVIE_A", "CDNumber=2"}, 3, false},
    {"id differs in case", {kId, "[MAIN]", "ID=movie_a", "CDNumber=2"}, 2, false},
    {"no id", {kId, "[MAIN]", "Title=MOVIE_A", "CDNumber=2"}, 2, false},
    {"keys outside main", {kId, "[MOVIE]", "ID=MOVIE_A", "CDNumber=2"}, 2, false},
    {"main closed by another header",
     {kId, "[MAIN]", "ID=MOVIE_A", "[MENU]", "CDNumber=2"},
     2,
     false},
    {"empty values passed over",
     {kId, "[MAIN]", "ID=", "CDNumber=", "ID=MOVIE_A", "CDNumber=2"},
     2,
     true},
    {"only the first two keys count",
     {kId, "[MAIN]", "CDNumber=1", "CDNumber=1", "ID=MOVIE_A"},
     1,
     false},
    {"cd number not a number", {kId, "[MAIN]", "ID=MOVIE_A", "CDNumber=two"}, 2, false},
    {"entry without =", {kId, "[MAIN]", "garbage", "ID=MOVIE_A", "CDNumber=2"}, 2, false},
    {"missing id line", {"[MAIN]", "ID=MOVIE_A", "CDNumber=2"}, 2, false},
    {"comments cut", {kId, "[MAIN] ; cd two", "ID=MOVIE_A ; same movie", "CDNumber=2;"}, 2, true},
};

// Test names may hold only letters, digits and underscores, so every other character becomes '_';
// for example, "other cd" becomes other_cd.
INSTANTIATE_TEST_SUITE_P(Table, ExpectedDisc, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

TEST_F(DiscFixture, MissingFileIsNotTheExpectedDisc) {
    disc->ID = QStringLiteral("X");
    EXPECT_FALSE(IsExpectedDisc(*disc, tmp.path("none.ini"), 1));
}

}  // namespace
}  // namespace lumora::test
