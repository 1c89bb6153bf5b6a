/*
 * Checks the text helpers that the description reader builds on. They clean a line of blanks,
 * control characters and its ';' comment, parse integers and decimal numbers strictly, and split a
 * value at its first separator.
 */
#include <gtest/gtest.h>

#include "player/disc/DescriptionText.h"

namespace lumora {
namespace {

TEST(DescriptionText, CleansLines) {
    // Everything from the first ';' is dropped, even inside the value, so "A;B" keeps only "A".
    EXPECT_EQ(CleanDescriptionLine(QStringLiteral("  Title=A;B ; c")), "Title=A");
    // A trailing control character is trimmed like a blank.
    EXPECT_EQ(CleanDescriptionLine(QStringLiteral("\t[MAIN]\x01 ")), "[MAIN]");
    EXPECT_EQ(CleanDescriptionLine(QStringLiteral("; only a comment")), "");
}

TEST(DescriptionText, Integers) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // Leading blanks and a sign are allowed, but trailing blanks and other characters are not. The
    // value must fit a 32-bit int, so 2147483648 fails. The minimum is written as -2147483647 - 1
    // because 2147483648 alone is not an int literal.
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {"-7", -7},
        {"+7", 7},
        {"  12", 12},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"12 ", std::nullopt},
        {"1.5", std::nullopt},
        {"$10", std::nullopt},
        {"x1", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseDescriptionInt(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(DescriptionText, Numbers) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // Either '.' or ',' separates the decimals, and digits may be missing on one side. Exponents,
    // nan and a second separator are rejected.
    const Case cases[] = {
        {"12", 12.0},          {"12.5", 12.5},        {"12,5", 12.5},
        {"-1", -1.0},          {"-0.25", -0.25},      {".5", 0.5},
        {"3.", 3.0},           {"", std::nullopt},    {"1.2.3", std::nullopt},
        {"1e3", std::nullopt}, {"nan", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseDescriptionNumber(QString::fromLatin1(c.text)), c.value) << c.text;
}

// Only the first separator splits. With no separator, or one at the very start, the first part is
// empty and the second holds the rest.
TEST(DescriptionText, SplitsAtTheFirstSeparator) {
    using P = std::pair<QString, QString>;
    EXPECT_EQ(SplitAtFirst(QStringLiteral("ENG English (UK)"), u' '), (P{"ENG", "English (UK)"}));
    EXPECT_EQ(SplitAtFirst(QStringLiteral("English"), u' '), (P{"", "English"}));
    EXPECT_EQ(SplitAtFirst(QStringLiteral(" x"), u' '), (P{"", "x"}));
    EXPECT_EQ(SplitAtFirst(QStringLiteral("10-20-30"), u'-'), (P{"10", "20-30"}));
}

}  // namespace
}  // namespace lumora
