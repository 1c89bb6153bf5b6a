// Numbers and clock times as subtitle files write them: read whole or not at all, never wrapped.
#include <gtest/gtest.h>

#include <QString>
#include <limits>
#include <optional>

#include "player/subtitles/SubtitleNumbers.h"

namespace lumora {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// Each string must be read whole as an optional sign followed by decimal digits. Surrounding
// spaces, a second sign, a hex or dollar prefix, a trailing letter or a full-width digit all give
// nullopt. So does a value one past either end of int, such as 2147483648.
TEST(ReadSubtitleInteger, ReadsSignedDecimalsThatFitAnInt) {
    const std::vector<std::pair<QString, std::optional<int>>> cases = {
        {"0", 0},
        {"-0", 0},
        {"+7", 7},
        {"007", 7},
        {"-164", -164},
        {"2147483647", kMax},
        {"-2147483648", kMin},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1a", std::nullopt},
        {"0x10", std::nullopt},
        {"$10", std::nullopt},
        {QString::fromUtf8("\xEF\xBC\x91"), std::nullopt},  // a full-width digit one
    };
    // Streaming the text names the failing case in the gtest message.
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ReadSubtitleInteger(text), value) << text.toStdString();
}

// A leading $ switches to hexadecimal and allows no sign after it; without it the text reads as a
// signed decimal, so -1 is accepted. $7FFFFFFF is the largest value that fits, and leading zeros
// do not count toward the width.
TEST(ReadColourInteger, AcceptsDollarHexadecimal) {
    const std::vector<std::pair<QString, std::optional<int>>> cases = {
        {"$0000FF", 255},     {"$ff", 255},
        {"$7FFFFFFF", kMax},  {"$80000000", std::nullopt},
        {"$", std::nullopt},  {"$-1", std::nullopt},
        {"$G", std::nullopt}, {"12", 12},
        {"-1", -1},           {"$000000000000000001", 1},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ReadColourInteger(text), value) << text.toStdString();
}

TEST(Columns, CountsFromOneAndStopsAtTheEndOfTheLine) {
    EXPECT_EQ(Columns(u"abcdef", 2, 3), u"bc");
    EXPECT_EQ(Columns(u"abcdef", 5, 9), u"ef");
    EXPECT_EQ(Columns(u"abc", 5, 6), u"");
    EXPECT_EQ(Columns(u"abc", 0, 1), u"a");
    EXPECT_EQ(ReadColumns(u"12:34", 4, 5), 34);
    EXPECT_EQ(ReadColumns(u"12:3", 4, 5), 3);
    EXPECT_EQ(ReadColumns(u"12:", 4, 5), std::nullopt);
}

TEST(ClockTimes, FailWhenTheSumDoesNotFitAnInt) {
    // 1 h 2 m 3 s is 3600 + 120 + 3 = 3723.
    EXPECT_EQ(ClockSeconds(1, 2, 3), 3723);
    EXPECT_EQ(ClockSeconds(-1, 0, 0), -3600);
    // 596523 hours is 2147482800 s; adding 840 for 14 minutes and 7 seconds reaches exactly kMax,
    // so one more second fails instead of wrapping.
    EXPECT_EQ(ClockSeconds(596523, 14, 7), kMax);
    EXPECT_EQ(ClockSeconds(596523, 14, 8), std::nullopt);
    EXPECT_EQ(ClockSeconds(kMax, kMax, kMax), std::nullopt);
    EXPECT_EQ(ClockMilliseconds(0, 1, 2, 500), 62500);
    // 596 h 31 m 23 s is 2147483000 ms, and adding 647 reaches exactly kMax.
    EXPECT_EQ(ClockMilliseconds(596, 31, 23, 647), kMax);
    EXPECT_EQ(ClockMilliseconds(596, 31, 23, 648), std::nullopt);
    EXPECT_EQ(ClockMilliseconds(kMin, kMin, kMin, kMin), std::nullopt);
}

// Values outside int clamp to the nearer end instead of losing high bits, down to the int64
// minimum.
TEST(SaturateToInt, HoldsAtTheLimits) {
    EXPECT_EQ(SaturateToInt(42), 42);
    EXPECT_EQ(SaturateToInt(std::int64_t{kMax} + 1), kMax);
    EXPECT_EQ(SaturateToInt(std::int64_t{kMin} - 1), kMin);
    EXPECT_EQ(SaturateToInt(std::numeric_limits<std::int64_t>::min()), kMin);
}

}  // namespace
}  // namespace lumora
