// Every report of a malformed description: its text and the physical line it names.
#include "tests/disc/DiscFixture.h"

namespace lumora::test {
namespace {

// One malformed file: all of its lines including the ID line, the expected error text, and the
// 1-based physical line the report names.
struct ErrorCase {
    const char* name;
    QStringList lines;  // the whole file
    const char* error;  // the text after "Error: "
    int line;
};

// The report joins a fixed heading, the error text and the line number with '|'. Error texts carry
// their own '|' breaks.
QString Report(const char* error, int line) {
    return QStringLiteral("12 Unable to process INI File!|Error: ") + QString::fromUtf8(error) +
           QStringLiteral("|Line Number: ") + QString::number(line);
}

const QString kId = QStringLiteral("[Lumora Ini File]");
// This is the shared text for values that fail to parse as numbers or that lack their separator.
const char* const kGeneral = "General parsing error|(probably illegal integer)";

class DiscReaderErrors : public DiscFixture, public ::testing::WithParamInterface<ErrorCase> {};

// Loading stops at the first error, so exactly one message is recorded.
TEST_P(DiscReaderErrors, ReportsTheFirstErrorWithItsLine) {
    const ErrorCase& c = GetParam();
    EXPECT_FALSE(LoadFile(c.lines));
    ASSERT_EQ(messages.texts.size(), 1) << messages.texts.join(u'\n').toStdString();
    EXPECT_EQ(messages.texts[0], Report(c.error, c.line));
}

const ErrorCase kErrorCases[] = {
    {"empty file", {}, "Missing ID Line", 1},
    {"id line in another case", {"[LUMORA INI FILE]", "[MAIN]"}, "Missing ID Line", 1},
    {"id line not first", {"", kId}, "Missing ID Line", 1},
    {"blanks inside brackets", {kId, "[ MAIN ]"}, "Unknown Section", 2},
    {"unknown section", {kId, "[EXTRAS]"}, "Unknown Section", 2},
    {"unknown key in main",
     {kId, "[MAIN]", "Title=x", "Colour=1"},
     "Unknown Statement|in this section",
     4},
    {"page header without =", {kId, "[PAGE 5]"}, "Missing \"=\" in|PAGE Section Header", 2},
    {"page 501", {kId, "[PAGE=501]"}, "Page number 501|too large", 2},
    {"page number quoted as written", {kId, "[PAGE=0600]"}, "Page number 0600|too large", 2},
    {"selection header without =",
     {kId, "[PAGE=1]", "[SELECTION 3]"},
     "Missing \"=\" in|SELECTION Section Header",
     3},
    {"selection 51", {kId, "[PAGE=1]", "[SELECTION=51]"}, "Selection number 51|too large", 3},
    {"entry before any header", {kId, "Title=x"}, "Statement without|Section Header", 2},
    {"entry without =", {kId, "[MOVIE]", "AVIName"}, "Missing \"=\" in entry", 3},
    {"size without comma", {kId, "[MENU]", "Size=640"}, "Missing \",\"|in SIZE statement", 3},
    {"page number not a number", {kId, "[PAGE=x]"}, kGeneral, 2},
    {"empty page number", {kId, "[PAGE=]"}, kGeneral, 2},
    {"cd number not a number", {kId, "[MAIN]", "CDNumber=two"}, kGeneral, 3},
    {"chapter without blank", {kId, "[CHAPTERS]", "1=100"}, kGeneral, 3},
    {"chapter key not a number", {kId, "[CHAPTERS]", "First=100 Intro"}, kGeneral, 3},
    {"language key not a number", {kId, "[LANGUAGES]", "German=GER German"}, kGeneral, 3},
    {"subtitle key not a number", {kId, "[SUBTITLES]", "Lines2=2"}, kGeneral, 3},
    {"special key not a number", {kId, "[SPECIALS]", "Trailer=a.avi T"}, kGeneral, 3},
    {"video range without dash", {kId, "[PAGE=1]", "VideoRange=100"}, kGeneral, 3},
    {"area without comma", {kId, "[PAGE=1]", "[SELECTION=1]", "Area=1,2-3"}, kGeneral, 4},
    {"number overflows", {kId, "[MOVIE]", "CD1Frames=99999999999"}, kGeneral, 3},
    {"prohibit not a number", {kId, "[PAGE=1]", "ProhibitSelectionBefore=soon"}, kGeneral, 3},
    {"bad number on a page outside the table", {kId, "[PAGE=0]", "BackgroundMode=x"}, kGeneral, 3},
    {"comments and blank lines count",
     {kId, "; made by hand", "", "[MAIN]", "  ", "Bogus=1"},
     "Unknown Statement|in this section",
     6},
    {"bad jump is found after the whole file",
     {kId, "[PAGE=1]", "JumpAtEnd=next", "[PAGE=2]", "VideoRange=0-5"},
     "Illegal JUMPATEND value|next",
     3},
    {"bad jump copied to another page",
     {kId, "[PAGE=1]", "JumpAtEnd=+x", "[PAGE=2]", "CopyFrom=1", "JumpAtEnd=1"},
     "Illegal JUMPATEND value|+x",
     3},
};

// Test names may hold only letters, digits and underscores, so every other character becomes '_'.
// The unsigned char cast keeps isalnum defined for bytes above 127.
INSTANTIATE_TEST_SUITE_P(Table, DiscReaderErrors, ::testing::ValuesIn(kErrorCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// A missing file, or a folder in its place, fails without any message.
TEST_F(DiscFixture, MissingFileIsSilentFalse) {
    EXPECT_FALSE(LoadDiscDescription(*disc, tmp.path("NOPE.INI"), messages));
    EXPECT_FALSE(LoadDiscDescription(*disc, tmp.folder(), messages));
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(DiscFixture, EmptyValuesAreIgnoredCompletely) {
    // Even an unknown key is not reported, and the section does not count as present.
    ASSERT_TRUE(Load({"[MAIN]", "Bogus=", "[CHAPTERS]", "1=", "2="}));
    // Empty values neither mark CHAPTERS present nor count as chapters.
    EXPECT_FALSE(disc->HasChapters);
    EXPECT_EQ(disc->ChapterCount, 0);
    EXPECT_TRUE(messages.texts.isEmpty());
}

}  // namespace
}  // namespace lumora::test
