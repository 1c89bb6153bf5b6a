// OFFSET, MULTIPLIER and the conversion to frames on one table.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "player/subtitles/SubtitleTiming.h"
#include "tests/subtitles/SubtitleTestSupport.h"

namespace lumora::test {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// ResetCues comes before Append, so the given cues are what CuesOf returns from slot 2 on. Offset
// and Multiplier are stored on the table for the Apply functions to read.
SubtitleTable TableOf(const std::vector<Cue>& cues, int offset = 0,
                      int multiplier = kUnitMultiplier) {
    SubtitleTable table;
    table.Offset = offset;
    table.Multiplier = multiplier;
    table.ResetCues();
    for (const Cue& cue : cues) table.Append(SubtitleCue{cue.Start, cue.End, cue.Text});
    return table;
}

// Slot 1 lies outside what CuesOf returns, so each transform is checked here for leaving it at 0
// and 0.
void ExpectLeadCueUntouched(const SubtitleTable& table) {
    EXPECT_EQ(table.Cue(1).Start, 0);
    EXPECT_EQ(table.Cue(1).End, 0);
}

// An end of 0 counts as unset and stays 0, while negative times move like the others: -60 and -10
// plus 50 give -10 and 40.
TEST(ApplySubtitleOffset, MovesStartsAndEndsThatAreSet) {
    SubtitleTable table = TableOf({{100, 0, "a"}, {200, 250, "b"}, {-60, -10, "c"}}, 50);
    ApplySubtitleOffset(table);
    EXPECT_EQ(CuesOf(table), (std::vector<Cue>{{150, 0, "a"}, {250, 300, "b"}, {-10, 40, "c"}}));
    ExpectLeadCueUntouched(table);
}

// Sums past int clamp instead of wrapping: 20 + kMax stays kMax, and -20 + kMin stays kMin.
TEST(ApplySubtitleOffset, HoldsAtTheLimitsOfInt) {
    SubtitleTable table = TableOf({{10, 20, "a"}}, kMax);
    ApplySubtitleOffset(table);
    EXPECT_EQ(CuesOf(table), (std::vector<Cue>{{kMax, kMax, "a"}}));
    table = TableOf({{-10, -20, "a"}}, kMin);
    ApplySubtitleOffset(table);
    EXPECT_EQ(CuesOf(table), (std::vector<Cue>{{kMin, kMin, "a"}}));
}

struct MultiplierCase {
    const char* name;
    int multiplier;
    std::vector<Cue> before;
    std::vector<Cue> after;
};

void PrintTo(const MultiplierCase& c, std::ostream* os) { *os << c.name; }

class MultiplierTest : public ::testing::TestWithParam<MultiplierCase> {};

// Each later time is rescaled by its distance from the first cue's start, and 200000 doubles that
// distance. The first cue keeps both of its times, and an end of 0 stays 0.
TEST_P(MultiplierTest, ScalesAroundTheFirstStart) {
    const MultiplierCase& c = GetParam();
    SubtitleTable table = TableOf(c.before, 0, c.multiplier);
    ApplySubtitleMultiplier(table);
    EXPECT_EQ(CuesOf(table), c.after);
    ExpectLeadCueUntouched(table);
}

// Double: with 100 as the pivot, 300 becomes 100 + 2 * 200 = 500 and the end 310 becomes 520.
// Halving turns 97 into 100 - 1.5, truncated to 99. A factor of 104271 turns 61000 into 1000 +
// 62562 = 63562. Results past int hold at kMax or kMin.
INSTANTIATE_TEST_SUITE_P(
    Multiplier, MultiplierTest,
    ::testing::Values(
        MultiplierCase{"Double",
                       200000,
                       {{100, 150, "a"}, {200, 0, "b"}, {300, 310, "c"}},
                       {{100, 150, "a"}, {300, 0, "b"}, {500, 520, "c"}}},
        MultiplierCase{"TruncatesTowardZero",
                       50000,
                       {{100, 0, "a"}, {97, 0, "b"}, {103, 0, "c"}},
                       {{100, 0, "a"}, {99, 0, "b"}, {101, 0, "c"}}},
        MultiplierCase{"FrameRateChange",
                       104271,
                       {{1000, 0, "a"}, {61000, 63000, "b"}},
                       {{1000, 0, "a"}, {63562, 65648, "b"}}},
        MultiplierCase{"LargeValuesStayInRange",
                       kMax,
                       {{0, 0, "a"}, {kMax, kMin, "b"}, {-5, 0, "c"}},
                       {{0, 0, "a"}, {kMax, kMin, "b"}, {-107374, 0, "c"}}},
        MultiplierCase{
            "FarPivot", kMin, {{kMin, 0, "a"}, {kMax, 0, "b"}}, {{kMin, 0, "a"}, {kMin, 0, "b"}}},
        MultiplierCase{"FirstCueKeepsItsTimes", 300000, {{40, 80, "a"}}, {{40, 80, "a"}}},
        MultiplierCase{"NoCues", 300000, {}, {}}),
    [](const ::testing::TestParamInfo<MultiplierCase>& info) {
        // Each instance takes its case's name, so a failure reports which case broke.
        return std::string(info.param.name);
    });

struct ConversionCase {
    const char* name;
    // A value of 0 means the times are already frames and are left as they are.
    int unitsPerSecond;
    double fps;
    std::vector<Cue> before;
    std::vector<Cue> after;
};

void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }

class ConversionTest : public ::testing::TestWithParam<ConversionCase> {};

// Frames are time * fps / unitsPerSecond, truncated toward zero: 62500 ms at 25 fps is 1562.5,
// giving 1562, and -39 ms gives -0.975, so 0.
TEST_P(ConversionTest, GivesFramesTruncated) {
    const ConversionCase& c = GetParam();
    SubtitleTable table = TableOf(c.before);
    ConvertSubtitleTimes(table, c.unitsPerSecond, c.fps);
    EXPECT_EQ(CuesOf(table), c.after);
    ExpectLeadCueUntouched(table);
}

// At 23.976 fps, 125000 ms gives 2997 and 3 s gives 71.928, truncated to 71. A rate of zero or NaN
// sets every time to 0. Seconds at 25 fps past int clamp to kMax and kMin, while kMax milliseconds
// still fit as 53687091.
INSTANTIATE_TEST_SUITE_P(
    Conversion, ConversionTest,
    ::testing::Values(
        ConversionCase{"MillisecondsAt25", 1000, 25.0, {{62500, 64250, "a"}}, {{1562, 1606, "a"}}},
        ConversionCase{"MillisecondsAtNtscRate",
                       1000,
                       23.976,
                       {{1000, 0, "a"}, {125000, 2000, "b"}},
                       {{23, 0, "a"}, {2997, 47, "b"}}},
        ConversionCase{"SecondsAtNtscRate",
                       1,
                       23.976,
                       {{3, 0, "a"}, {125, 0, "b"}},
                       {{71, 0, "a"}, {2997, 0, "b"}}},
        ConversionCase{
            "NegativeTimesTruncateTowardZero", 1000, 25.0, {{-50, -39, "a"}}, {{-1, 0, "a"}}},
        ConversionCase{
            "LargeMilliseconds", 1000, 25.0, {{kMax, kMin, "a"}}, {{53687091, -53687091, "a"}}},
        ConversionCase{
            "LargeSecondsHoldAtTheLimit", 1, 25.0, {{kMax, kMin, "a"}}, {{kMax, kMin, "a"}}},
        ConversionCase{"NoFrameRate", 1, 0.0, {{5, 6, "a"}}, {{0, 0, "a"}}},
        ConversionCase{"UnreadableFrameRate", 1, std::nan(""), {{5, 6, "a"}}, {{0, 0, "a"}}},
        ConversionCase{"HugeFrameRate", 1, 1e300, {{5, -6, "a"}}, {{10737418, -12884901, "a"}}},
        ConversionCase{"FramesStayAsTheyAre", 0, 25.0, {{5, 6, "a"}}, {{5, 6, "a"}}}),
    [](const ::testing::TestParamInfo<ConversionCase>& info) {
        // Each instance takes its case's name, so a failure reports which case broke.
        return std::string(info.param.name);
    });

}  // namespace
}  // namespace lumora::test
