// The five formats, line by line: which cues a file's lines give, where reading fails, and how
// many lines the largest subtitle has.
#include <gtest/gtest.h>

#include <optional>

#include "player/subtitles/SubtitleFiles.h"
#include "player/subtitles/SubtitleFormats.h"
#include "tests/subtitles/SubtitleTestSupport.h"

namespace lumora::test {
namespace {

// One row of the parameterised test. It holds the format number, the file's lines, the cues
// expected, the 1-based line where reading fails (if any), and the most bar-separated lines in any
// cue taken.
struct ParseCase {
    const char* name;
    int format;
    QStringList lines;
    std::vector<Cue> cues;
    std::optional<int> errorLine;
    int mostLines;
};

// Lets gtest print a failing case by its name instead of dumping its bytes.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

// Looks up the rule by number, fails the test when none exists, and then returns an empty parse.
// The default capacity is one less than kMaxCueSlots, which leaves room for the table's lead slot.
SubtitleParse Parse(int format, const QStringList& lines, SubtitleDefaults& defaults,
                    int capacity = kMaxCueSlots - 1) {
    const SubtitleFormatRule* rule = FindSubtitleFormat(format);
    EXPECT_NE(rule, nullptr);
    return rule ? rule->Parse(lines, defaults, capacity) : SubtitleParse{};
}

class ParseTest : public ::testing::TestWithParam<ParseCase> {};

// Native rules these rows trace: "{start}{end}text", where an empty end gives 0 and an empty first
// pair skips the line. A {DEFAULT} line adds no cue, and codes stay in the text. The first bad
// line stops reading and is reported by number, while earlier cues stay. Blanks inside braces,
// numbers beyond int, and an empty line before more cues all fail, but blank lines at the end do
// not.
TEST_P(ParseTest, GivesCuesErrorLineAndLineCount) {
    const ParseCase& c = GetParam();
    SubtitleDefaults defaults;
    const SubtitleParse parse = Parse(c.format, c.lines, defaults);
    EXPECT_EQ(CuesOf(parse), c.cues);
    EXPECT_EQ(parse.ErrorLine, c.errorLine);
    EXPECT_EQ(parse.MostLines, c.mostLines);
}

// The returned name becomes the suffix of each instantiated test, so names within a suite must
// differ and be valid identifiers.
std::string CaseName(const ::testing::TestParamInfo<ParseCase>& info) { return info.param.name; }

const std::optional<int> kNoError;

// ---- 0: native

INSTANTIATE_TEST_SUITE_P(
    Native, ParseTest,
    ::testing::Values(
        ParseCase{"StartEndAndText",
                  0,
                  {"{100}{200}Hello|World"},
                  {{100, 200, "Hello|World"}},
                  kNoError,
                  2},
        ParseCase{"EmptySecondPairIsNoEnd", 0, {"{100}{}Text"}, {{100, 0, "Text"}}, kNoError, 1},
        ParseCase{"EmptyFirstPairIsIgnored",
                  0,
                  {"{}{}not a subtitle", "{5}{6}a"},
                  {{5, 6, "a"}},
                  kNoError,
                  1},
        ParseCase{"DefaultLineAddsNoCue", 0, {"{DEFAULT}{}{C:$0000FF}"}, {}, kNoError, 0},
        ParseCase{"NegativeFrames", 0, {"{-164}{-68}x"}, {{-164, -68, "x"}}, kNoError, 1},
        ParseCase{"StyleCodesStayInText",
                  0,
                  {"{561}{663}{y:i}For me|{y:i}people"},
                  {{561, 663, "{y:i}For me|{y:i}people"}},
                  kNoError,
                  2},
        ParseCase{"EmptyText", 0, {"{1}{2}"}, {{1, 2, ""}}, kNoError, 1},
        ParseCase{"RateLineIsAnOrdinaryCue", 0, {"{1}{1}25.000"}, {{1, 1, "25.000"}}, kNoError, 1},
        ParseCase{"EmptyLineInTheMiddle", 0, {"{1}{2}a", "", "{3}{4}b"}, {{1, 2, "a"}}, 2, 1},
        ParseCase{"LineWithoutBraces", 0, {"{1}{2}a|b", "plain"}, {{1, 2, "a|b"}}, 2, 2},
        ParseCase{"TextBeforeFirstPair", 0, {"x{1}{2}a"}, {}, 1, 0},
        ParseCase{"StartNotANumber", 0, {"{x}{2}a"}, {}, 1, 0},
        ParseCase{"StartWithBlanks", 0, {"{ 1}{2}a"}, {}, 1, 0},
        ParseCase{"EndNotANumber", 0, {"{1}{y}a"}, {}, 1, 0},
        ParseCase{"MissingSecondPair", 0, {"{1}a"}, {}, 1, 0},
        ParseCase{"UnclosedBrace", 0, {"{12"}, {}, 1, 0},
        ParseCase{"StartTooLarge", 0, {"{99999999999}{1}a"}, {}, 1, 0},
        ParseCase{"BadDefaultCodeKeepsEarlierCues",
                  0,
                  {"{1}{2}a", "{DEFAULT}{}{S:big}"},
                  {{1, 2, "a"}},
                  2,
                  1},
        ParseCase{"BlankLinesAtTheEnd", 0, {"{1}{2}a", "", "  "}, {{1, 2, "a"}}, kNoError, 1},
        ParseCase{"EmptyFile", 0, {}, {}, kNoError, 0}),
    CaseName);

// ---- 1: SubViewer before 2.0

INSTANTIATE_TEST_SUITE_P(
    SubViewer1, ParseTest,
    ::testing::Values(
        ParseCase{"HeaderEntriesAndEnd",
                  1,
                  {"[TITLE]", "A film", "[BEGIN]", "[00:01:02]", "Hello|there", "[00:00:03]", "Bye",
                   "[END]"},
                  {{62, 0, "Hello|there"}, {3, 0, "Bye"}},
                  kNoError,
                  2},
        ParseCase{
            "StarLinesArePassedOver",
            1,
            {"[BEGIN]", "******** START SCRIPT ********", "[00:00:01]", "****", "Text", "**** END"},
            {{1, 0, "Text"}},
            kNoError,
            1},
        ParseCase{"EndInPlaceOfTextGivesEmptyText",
                  1,
                  {"[BEGIN]", "[00:00:04]", "a", "[00:00:05]", "[END]", "[00:00:09]", "b"},
                  {{4, 0, "a"}, {5, 0, ""}},
                  kNoError,
                  1},
        ParseCase{"LinesAfterEndAreIgnored",
                  1,
                  {"[BEGIN]", "[00:00:05]", "a", "[END]", "garbage", "more"},
                  {{5, 0, "a"}},
                  kNoError,
                  1},
        ParseCase{"WithoutBeginNothingIsRead", 1, {"[TITLE]", "[00:00:01]", "a"}, {}, kNoError, 0},
        ParseCase{"BlanksAndFieldsOfAnyLength",
                  1,
                  {"[BEGIN]", "[ 0:0:100 ]", "a", "[1:2:3]", "b"},
                  {{100, 0, "a"}, {3723, 0, "b"}},
                  kNoError,
                  1},
        ParseCase{"WithoutBracketsTheOuterDigitsAreDropped",
                  1,
                  {"[BEGIN]", "00:00:02", "a"},
                  {{0, 0, "a"}},
                  kNoError,
                  1},
        ParseCase{"EmptyTextIsKept", 1, {"[BEGIN]", "[00:00:01]", ""}, {{1, 0, ""}}, kNoError, 1},
        ParseCase{"FractionOfASecond", 1, {"[BEGIN]", "[00:00:01.5]", "a"}, {}, 2, 0},
        ParseCase{"TwoFields", 1, {"[BEGIN]", "[00:05]", "a"}, {}, 2, 0},
        ParseCase{"HoursBeyondInt", 1, {"[BEGIN]", "[999999:0:0]", "a"}, {}, 2, 0},
        ParseCase{"LowerCaseEndIsATimeLine",
                  1,
                  {"[BEGIN]", "[00:00:01]", "a", "[end]"},
                  {{1, 0, "a"}},
                  4,
                  1},
        ParseCase{"TextLineMissingAtTheEnd",
                  1,
                  {"[BEGIN]", "[00:00:01]", "a", "[00:00:02]", "****"},
                  {{1, 0, "a"}},
                  5,
                  1},
        ParseCase{"EndOfFileWithoutEndLine",
                  1,
                  {"[BEGIN]", "[00:00:01]", "a", ""},
                  {{1, 0, "a"}},
                  kNoError,
                  1}),
    CaseName);

// ---- 2: SubRip

INSTANTIATE_TEST_SUITE_P(
    SubRip, ParseTest,
    ::testing::Values(ParseCase{"BlocksOfCounterTimeAndText",
                                2,
                                {"1", "00:01:02,500 --> 00:01:04,250", "Hello", "World", "", "2",
                                 "10:00:05,000 --> 10:00:06,001", "Bye"},
                                {{62500, 64250, "Hello|World"}, {36005000, 36006001, "Bye"}},
                                kNoError,
                                2},
                      ParseCase{"CounterIsIgnored",
                                2,
                                {"0", "00:00:01,000 --> 00:00:02,000", "a", "", "zz",
                                 "00:00:03,000 --> 00:00:04,000", "b", ""},
                                {{1000, 2000, "a"}, {3000, 4000, "b"}},
                                kNoError,
                                1},
                      ParseCase{"LinesCountedAsTextLines",
                                2,
                                {"1", "00:00:01,000 --> 00:00:02,000", "a|b", "", "2",
                                 "00:00:03,000 --> 00:00:04,000", "c", "d", "e"},
                                {{1000, 2000, "a|b"}, {3000, 4000, "c|d|e"}},
                                kNoError,
                                3},
                      ParseCase{"BlockWithoutText",
                                2,
                                {"1", "00:00:01,000 --> 00:00:02,000", "", "2",
                                 "00:00:03,000 --> 00:00:04,000", "b"},
                                {{1000, 2000, ""}, {3000, 4000, "b"}},
                                kNoError,
                                1},
                      ParseCase{"DotsAndTrailingCoordinates",
                                2,
                                {"1", "00:00:01.000 --> 00:00:02.500  X1:10 X2:20 Y1:5 Y2:9", "a"},
                                {{1000, 2500, "a"}},
                                kNoError,
                                1},
                      ParseCase{"ExtraEmptyLineBetweenBlocks",
                                2,
                                {"1", "00:00:01,000 --> 00:00:02,000", "a", "", "", "2",
                                 "00:00:03,000 --> 00:00:04,000", "b"},
                                {{1000, 2000, "a"}},
                                6,
                                1},
                      ParseCase{"TimeWithoutMilliseconds",
                                2,
                                {"1", "00:00:01 --> 00:00:10", "This subtitle is invalid", ""},
                                {},
                                2,
                                0},
                      ParseCase{"NegativeTimeShiftsTheColumns",
                                2,
                                {"1", "-00:00:06,843 --> -00:00:02,850", "a"},
                                {},
                                2,
                                0},
                      ParseCase{"TimeLineMissingAtTheEnd",
                                2,
                                {"1", "00:00:01,000 --> 00:00:02,000", "a", "", "2"},
                                {{1000, 2000, "a"}},
                                5,
                                1},
                      ParseCase{"BlankLinesAtTheEnd",
                                2,
                                {"1", "00:00:01,000 --> 00:00:02,000", "a", "", "", ""},
                                {{1000, 2000, "a"}},
                                kNoError,
                                1}),
    CaseName);

// ---- 3: SubViewer 2.0

INSTANTIATE_TEST_SUITE_P(
    SubViewer2, ParseTest,
    ::testing::Values(
        ParseCase{"HeaderStyleLineAndEntries",
                  3,
                  {"[INFORMATION]", "[TITLE]x", "[END INFORMATION]", "[SUBTITLE]",
                   "[COLF]&HFFFFFF,[SIZE]18", "00:00:01.5,00:00:01.05", "a[br]b[BR]c", "",
                   "00:00:02.123,10:00:03.12", "d", ""},
                  {{1500, 1050, "a|b|c"}, {2123, 36003120, "d"}},
                  kNoError,
                  3},
        ParseCase{"BlanksInTheTimeLine",
                  3,
                  {"[SUBTITLE]", "style", "00:00:03.00 , 00:00:04.00", "a", ""},
                  {{3000, 4000, "a"}},
                  kNoError,
                  1},
        ParseCase{"LastSeparatorMissing",
                  3,
                  {"[SUBTITLE]", "style", "00:00:01.00,00:00:02.00", "a", "",
                   "00:00:03.00,00:00:04.00", "b"},
                  {{1000, 2000, "a"}, {3000, 4000, "b"}},
                  kNoError,
                  1},
        ParseCase{"FractionMissingOrLong",
                  3,
                  {"[SUBTITLE]", "style", "00:00:01,00:00:02.1234", "a"},
                  {{1000, 3234, "a"}},
                  kNoError,
                  1},
        ParseCase{"WithoutSubtitleHeaderNothingIsRead",
                  3,
                  {"00:00:01.00,00:00:02.00", "a", "", "00:00:03.00,00:00:04.00", "b"},
                  {},
                  kNoError,
                  0},
        ParseCase{"HeaderWithoutStyleLine", 3, {"[INFORMATION]", "[SUBTITLE]"}, {}, kNoError, 0},
        ParseCase{"EmptyLineAfterTheStyleLine",
                  3,
                  {"[SUBTITLE]", "[COLF]&HFFFFFF", "", "00:00:01.00,00:00:02.00", "a"},
                  {},
                  3,
                  0},
        ParseCase{
            "EntriesWithoutSeparators",
            3,
            {"[SUBTITLE]", "style", "00:00:01.00,00:00:02.00", "a", "00:00:03.00,00:00:04.00", "b"},
            {{1000, 2000, "a"}},
            6,
            1},
        ParseCase{
            "NegativeTime", 3, {"[SUBTITLE]", "style", "-00:00:06.84,-00:00:02.85", "a"}, {}, 3, 0},
        ParseCase{"TextLineMissingAtTheEnd",
                  3,
                  {"[SUBTITLE]", "style", "00:00:01.00,00:00:02.00"},
                  {},
                  3,
                  0}),
    CaseName);

// ---- 4: TMPlayer

INSTANTIATE_TEST_SUITE_P(
    TmPlayer, ParseTest,
    ::testing::Values(ParseCase{"TimeAndText",
                                4,
                                {"00:00:59:Hello|World", "01:00:00:x"},
                                {{59, 0, "Hello|World"}, {3600, 0, "x"}},
                                kNoError,
                                2},
                      ParseCase{"SecondCharacterColonIsPassedOver",
                                4,
                                {"0:00:01:x", "00:00:02:y"},
                                {{2, 0, "y"}},
                                kNoError,
                                1},
                      ParseCase{"UnreadableTimesArePassedOver",
                                4,
                                {"-00:00:07:x", "ab:cd:ef:x", "", "1", "00:00:05:y"},
                                {{5, 0, "y"}},
                                kNoError,
                                1},
                      ParseCase{"SignedOneDigitHours",
                                4,
                                {"-0:00:07:x", "-0:00:01:y"},
                                {{7, 0, "x"}, {1, 0, "y"}},
                                kNoError,
                                1},
                      ParseCase{
                          "TextFromTheTenthCharacter",
                          4,
                          {"00:00:06.5:text", "00:00:05,1=text", "00:00:03 text", "00:00:09:"},
                          {{6, 0, "5:text"}, {5, 0, "1=text"}, {3, 0, "text"}, {9, 0, ""}},
                          kNoError,
                          1}),
    CaseName);

// ---- capacity

TEST(ParseCapacity, StopsTakingCuesAndIgnoresTheRestOfTheFile) {
    // With room for two cues, the third cue and the broken line after it are never read, so no
    // error is reported. MostLines is 3, from the cues taken.
    SubtitleDefaults defaults;
    const SubtitleParse parse =
        Parse(kFormatNative, {"{1}{2}a", "{3}{4}b|c|d", "{5}{6}e", "", "broken"}, defaults, 2);
    EXPECT_EQ(CuesOf(parse), (std::vector<Cue>{{1, 2, "a"}, {3, 4, "b|c|d"}}));
    EXPECT_EQ(parse.ErrorLine, std::nullopt);
    EXPECT_EQ(parse.MostLines, 3);
}

TEST(ParseCapacity, HoldsForEveryFormat) {
    // Each file holds three cues, and each format's rule must stop after two without reporting an
    // error, whatever lines follow.
    const std::vector<std::pair<int, QStringList>> files = {
        {0, {"{1}{2}a", "{3}{4}b", "{5}{6}c"}},
        {1, {"[BEGIN]", "[0:0:1]", "a", "[0:0:2]", "b", "[0:0:3]", "c"}},
        {2,
         {"1", "00:00:01,000 --> 00:00:02,000", "a", "", "2", "00:00:03,000 --> 00:00:04,000", "b",
          "", "3", "00:00:05,000 --> 00:00:06,000", "c"}},
        {3,
         {"[SUBTITLE]", "s", "00:00:01.00,00:00:02.00", "a", "", "00:00:03.00,00:00:04.00", "b", "",
          "00:00:05.00,00:00:06.00", "c"}},
        {4, {"00:00:01:a", "00:00:02:b", "00:00:03:c"}},
    };
    for (const auto& [format, lines] : files) {
        SCOPED_TRACE(format);
        SubtitleDefaults defaults;
        const SubtitleParse parse = Parse(format, lines, defaults, 2);
        ASSERT_EQ(parse.Cues.size(), 2u);
        EXPECT_EQ(parse.Cues[1].Text, "b");
        EXPECT_EQ(parse.ErrorLine, std::nullopt);
    }
}

// ---- first lines

TEST(DetectSubtitleFormat, RecognisesEachFormatByItsFirstLine) {
    // The first line must match exactly. "[TITLE]" with a trailing blank or in lower case fails,
    // and SubRip is recognised only by a first line of "1", not "0", "10" or " 1". A TMPlayer line
    // must carry its text part: "00:00:01" alone fails. "-0:…" passes, while "-00:…" and a
    // one-digit hour without a sign fail. Anything unrecognised gives -1.
    const std::vector<std::pair<QString, int>> cases = {
        {"{1}{2}x", 0},     {"{", 0},
        {"{DEFAULT}{}", 0}, {"[TITLE]", 1},
        {"1", 2},           {"[INFORMATION]", 3},
        {"00:00:01:x", 4},  {"-0:00:07:x", 4},
        {"01:02:03:", 4},   {"", -1},
        {"[TITLE] ", -1},   {"[title]", -1},
        {" 1", -1},         {"0", -1},
        {"10", -1},         {"[INFORMATION] x", -1},
        {"0:00:01:x", -1},  {"-00:00:07:x", -1},
        {"00:00:01", -1},   {"00:00:01,000 --> 00:00:02,000", -1},
    };
    for (const auto& [line, format] : cases)
        EXPECT_EQ(DetectSubtitleFormat(line), format) << line.toStdString();
}

TEST(FindSubtitleFormat, KnowsOnlyTheFiveNumbers) {
    // Formats 0 to 4 each have a rule whose Number matches; -1 and 5 have none.
    for (int n = 0; n <= 4; ++n) {
        ASSERT_NE(FindSubtitleFormat(n), nullptr);
        EXPECT_EQ(FindSubtitleFormat(n)->Number, n);
    }
    EXPECT_EQ(FindSubtitleFormat(-1), nullptr);
    EXPECT_EQ(FindSubtitleFormat(5), nullptr);
}

}  // namespace
}  // namespace lumora::test
