// The texts of menu actions and the page rules around them: action lists, numbers, relative
// pages, end actions, chains of transition pages, the still-page timer and play counts.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "player/engine/MenuActions.h"

namespace lumora {
namespace {

// Each case pairs a '#'-separated action text with a parameter text split the same way. An action
// that is not a whole number, is empty, or is beyond an int becomes action 0. A missing parameter
// slot becomes empty text, and a trailing '#' adds no action. An empty action text gives no
// actions even when parameters are given, and a '|' inside a parameter stays part of it.
TEST(MenuActions, ActionsArePairedWithTheirParameterSlots) {
    struct Case {
        const char* Actions;
        const char* Parameters;
        std::vector<std::pair<int, QString>> Expected;
    } cases[] = {
        {"7#1", "2#5", {{7, "2"}, {1, "5"}}},
        {"7#6#2", "1#0#", {{7, "1"}, {6, "0"}, {2, ""}}},
        {"1", "+1", {{1, "+1"}}},
        {"2", "", {{2, ""}}},
        {"2#", "", {{2, ""}}},
        {"4#1",
         "14 Welcome to the|Lumora demo disc#9",
         {{4, "14 Welcome to the|Lumora demo disc"}, {1, "9"}}},
        {"x#3", "a#b", {{0, "a"}, {3, "b"}}},  // not a number: does nothing
        {"#5", "1#2", {{0, "1"}, {5, "2"}}},
        {"99999999999#8", "", {{0, ""}, {8, ""}}},
        {"", "5", {}},
    };
    for (const Case& c : cases) {
        const std::vector<MenuAction> list = SplitActions(c.Actions, c.Parameters);
        // ASSERT_EQ ends the whole test on a size mismatch, so the inner loop never indexes
        // Expected beyond its end.
        ASSERT_EQ(list.size(), c.Expected.size()) << c.Actions;
        for (size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(list[i].Number, c.Expected[i].first) << c.Actions << " #" << i;
            EXPECT_EQ(list[i].Parameter, c.Expected[i].second) << c.Actions << " #" << i;
        }
    }
}

TEST(MenuActions, AnEndActionSplitsAtItsFirstHash) {
    EXPECT_EQ(SplitActionAtEnd("2#").Actions, "2");
    EXPECT_EQ(SplitActionAtEnd("2#").Parameters, "");
    EXPECT_EQ(SplitActionAtEnd("3#2").Parameters, "2");
    // Only the first '#' splits, so the rest stays together as one parameter text.
    EXPECT_EQ(SplitActionAtEnd("4#a#b").Parameters, "a#b");
    EXPECT_EQ(SplitActionAtEnd("2").Actions, "2");
    EXPECT_EQ(SplitActionAtEnd("2").Parameters, "");
}

TEST(MenuActions, WholeNumbersAndRelativePages) {
    const struct {
        const char* Text;
        std::optional<int> Number;
    } numbers[] = {
        {"12", 12},  {"+3", 3},    {"-4", -4},  {" 7 ", 7},          {"0", 0},
        {"", {}},    {"+", {}},    {"-", {}},   {"1x", {}},          {"1.5", {}},
        {"--1", {}}, {"next", {}}, {"2 3", {}}, {"99999999999", {}}, {"2147483647", 2147483647}};
    // WholeNumber takes one optional sign and surrounding spaces but nothing else. Anything
    // outside an int gives no value, while "2147483647" itself is still accepted.
    for (const auto& n : numbers) EXPECT_EQ(WholeNumber(n.Text), n.Number) << n.Text;

    // A '+' or '-' parameter moves from the current page and a bare number names the page. A
    // result outside an int gives kNoSuchPage: maxInt + 1 overflows, but 5 + (-2147483648) fits
    // and is returned. A negative result such as 2 - 5 = -3 is returned as it is.
    const int maxInt = std::numeric_limits<int>::max();
    const struct {
        int Current;
        const char* Parameter;
        std::optional<int> Page;
    } pages[] = {{7, "+1", 8},
                 {300, "-2", 298},
                 {5, "9", 9},
                 {6, "-4", 2},
                 {2, "-5", -3},
                 {500, "+1", 501},
                 {5, "next", {}},
                 {5, "", {}},
                 {5, "1x", {}},
                 // Numbers beyond an int are pages no disc has, reported as the others are.
                 {maxInt, "+1", kNoSuchPage},
                 {-maxInt, "-5", kNoSuchPage},
                 {5, "99999999999", kNoSuchPage},
                 {5, "+99999999999", kNoSuchPage},
                 {5, "-2147483648", std::numeric_limits<int>::min() + 5}};
    for (const auto& p : pages)
        EXPECT_EQ(PageOfParameter(p.Current, p.Parameter), p.Page) << p.Current << p.Parameter;
}

std::unique_ptr<DiscDescription> TransitionDisc() {
    auto disc = std::make_unique<DiscDescription>();
    // Marks page n as a moving background that jumps to jump. Selections default to false, so a
    // page is a pure transition unless the third argument is true.
    auto video = [&](int n, int jump, bool selections = false) {
        disc->Pages[n].BackgroundMode = 1;
        disc->Pages[n].JumpTarget = jump;
        disc->Pages[n].SelectionAvailable = selections;
    };
    video(2, 3);
    video(3, 5);
    video(5, 6, true);  // has selections: the chain ends here
    video(10, 11);      // 10 -> 11 -> 12 -> 10: comes back
    video(11, 12);
    video(12, 10);
    video(20, 20);  // jumps to itself
    video(30, 0);   // no jump
    video(40, 41);
    disc->Pages[41].BackgroundMode = 2;  // a still page ends the chain
    disc->Pages[41].JumpTarget = 42;
    video(500, 501);  // out of the tables: never read
    video(50, -5);
    return disc;
}

TEST(MenuActions, TransitionChainsEndAtAPageToShowAndNeverRunForEver) {
    auto disc = TransitionDisc();
    const struct {
        int From, To;
    } cases[] = {{2, 5},   {3, 5},     {5, 5},   {10, 10}, {11, 11},   {20, 20}, {30, 30},
                 {40, 41}, {500, 501}, {50, -5}, {0, 0},   {501, 501}, {-3, -3}, {7, 7}};
    // 2 goes through 3 to 5, stopping where selections appear. Starting anywhere in the loop 10,
    // 11, 12 gives the starting page back. 40 stops at the still page 41, a jump to -5 is returned
    // without being followed, and pages that are not transitions (0, -3, 7, 501) come back
    // unchanged.
    for (const auto& c : cases) EXPECT_EQ(SkipTransitionPages(*disc, c.From), c.To) << c.From;
}

// Seconds become milliseconds, and zero or negative gives 0. Large inputs are capped at a
// whole-second value above 2,000,000,000 ms, so 3,000,000 s (3,000,000,000 ms, past an int) gives
// the same cap as maxInt.
TEST(MenuActions, PictureDurationsAndPlayCounts) {
    EXPECT_EQ(PictureDurationMs(0), 0);
    EXPECT_EQ(PictureDurationMs(-3), 0);
    EXPECT_EQ(PictureDurationMs(10), 10000);
    const int most = PictureDurationMs(std::numeric_limits<int>::max());
    EXPECT_GT(most, 2000000000);
    EXPECT_EQ(most % 1000, 0);
    EXPECT_EQ(PictureDurationMs(3000000), most);  // 3 million seconds would overflow too

    // With false the count is always 1, whatever is given. With true, a missing count gives 0, a
    // negative count is raised to 0, and other counts are kept.
    EXPECT_EQ(MenuPlayCount(false, std::nullopt), 1);
    EXPECT_EQ(MenuPlayCount(false, 3), 1);
    EXPECT_EQ(MenuPlayCount(true, std::nullopt), 0);
    EXPECT_EQ(MenuPlayCount(true, 3), 3);
    EXPECT_EQ(MenuPlayCount(true, -2), 0);
}

}  // namespace
}  // namespace lumora
