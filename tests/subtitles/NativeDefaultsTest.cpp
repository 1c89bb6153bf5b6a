// The {DEFAULT} lines of native files: the disc-wide style their codes set.
#include <gtest/gtest.h>

#include "player/subtitles/SubtitleFiles.h"
#include "player/subtitles/SubtitleFormats.h"
#include "tests/subtitles/SubtitleTestSupport.h"

namespace lumora::test {
namespace {

// One case pairs the lines given to the native format with what SubtitleDefaults must hold
// afterwards. An empty font and -1 for size, colour or position mean the value was never set.
// errorLine counts lines from 1, as "UnreadableNumberSetsNothingOfItsLine" reports its second line
// as 2.
struct DefaultsCase {
    const char* name;
    QStringList lines;
    QString fontName;
    int size;
    int colour;
    int position;
    unsigned style;
    std::optional<int> errorLine;
};

// Failures print the case's name instead of its raw bytes.
void PrintTo(const DefaultsCase& c, std::ostream* os) { *os << c.name; }

class DefaultsTest : public ::testing::TestWithParam<DefaultsCase> {};

// Parsing lines that hold only {DEFAULT} lines, with room for kMaxCueSlots - 1 cues, must give no
// cue at all and leave only the defaults set.
TEST_P(DefaultsTest, SetsTheDiscWideStyle) {
    const DefaultsCase& c = GetParam();
    SubtitleDefaults defaults;
    const SubtitleParse parse =
        FindSubtitleFormat(kFormatNative)->Parse(c.lines, defaults, kMaxCueSlots - 1);
    EXPECT_TRUE(parse.Cues.empty());
    EXPECT_EQ(parse.ErrorLine, c.errorLine);
    EXPECT_EQ(defaults.FontName, c.fontName);
    EXPECT_EQ(defaults.Size, c.size);
    EXPECT_EQ(defaults.Colour, c.colour);
    EXPECT_EQ(defaults.Position, c.position);
    EXPECT_EQ(defaults.Style, c.style);
}

constexpr unsigned kBoldUnderline = kStyleBold | kStyleUnderline;
constexpr unsigned kAllStyles = kStyleBold | kStyleItalic | kStyleUnderline;
// An empty optional: the parse reports no line.
const std::optional<int> kNoError;

// Keys match in any case, and a colour may be decimal or "$" hex, so "$0000FF" gives 255. Y
// letters only add styles, even an empty Y, while other values take the latest line. Codes count
// only after the second brace pair, and unknown keys or stray text are skipped. An unreadable
// number, a colour beyond int or a code without a value sets nothing from its line and reports
// that line.
INSTANTIATE_TEST_SUITE_P(
    Codes, DefaultsTest,
    ::testing::Values(
        DefaultsCase{"HexColourAndStyleLetters",
                     {"{DEFAULT}{}{C:$0000FF}{Y:bu}"},
                     "",
                     -1,
                     255,
                     -1,
                     kBoldUnderline,
                     kNoError},
        DefaultsCase{"EveryKeyInAnyCase",
                     {"{default}{}{c:65280}{p:0}{f:Arial Black}{s:24}{y:I}"},
                     "Arial Black",
                     24,
                     65280,
                     0,
                     kStyleItalic,
                     kNoError},
        DefaultsCase{"StylesAreOnlyAdded",
                     {"{DEFAULT}{}{Y:b}", "{Default}{}{Y:iu}", "{DEFAULT}{}{Y:}"},
                     "",
                     -1,
                     -1,
                     -1,
                     kAllStyles,
                     kNoError},
        DefaultsCase{"LaterLinesOverwriteValues",
                     {"{DEFAULT}{}{S:10}{F:One}", "{DEFAULT}{}{S:12}"},
                     "One",
                     12,
                     -1,
                     -1,
                     0,
                     kNoError},
        DefaultsCase{"OtherKeysAndTextBetweenCodesArePassedOver",
                     {"{DEFAULT}{}x{Z:1} {CC:2}{P:1}{unclosed"},
                     "",
                     -1,
                     -1,
                     1,
                     0,
                     kNoError},
        DefaultsCase{
            "TheSecondPairIsNotACode", {"{DEFAULT}{C:5}{S:9}"}, "", 9, -1, -1, 0, kNoError},
        DefaultsCase{
            "WithoutSecondPairNothingIsSet", {"{DEFAULT}{C:5}"}, "", -1, -1, -1, 0, kNoError},
        DefaultsCase{"UnreadableNumberSetsNothingOfItsLine",
                     {"{DEFAULT}{}{F:Kept}", "{DEFAULT}{}{C:5}{S:big}"},
                     "Kept",
                     -1,
                     -1,
                     -1,
                     0,
                     2},
        DefaultsCase{"ColourBeyondInt", {"{DEFAULT}{}{C:$FFFFFFFFF}"}, "", -1, -1, -1, 0, 1},
        DefaultsCase{"CodeWithoutValue", {"{DEFAULT}{}{S}"}, "", -1, -1, -1, 0, 1}),
    [](const ::testing::TestParamInfo<DefaultsCase>& info) {
        // The case name becomes the test's name, so each name must be a unique identifier.
        return std::string(info.param.name);
    });

}  // namespace
}  // namespace lumora::test
