/*
 * Tests the playlist's shuffle table and the step functions that walk it. Shuffle writes a
 * permutation of items 1..count into slots 1..count and zeroes slot 0 and the slot after the last.
 * FindShufflePosition maps an item back to its slot. NextFile, PreviousFile and FileAfterEnd each
 * take a place and the table and return the next place, or nothing when playback should stop. A
 * place is written as {count, current item, shuffled, shuffle position, repeat}, where the cases
 * read repeat 0 as none, 1 as repeat one and 2 as repeat all.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "player/engine/PlaylistOrder.h"

namespace lumora {
namespace {

// Prefilling with -1 shows any slot Shuffle leaves unwritten. The fixed seed makes each run draw
// the same orders.
TEST(PlaylistOrder, ShuffleIsAPermutationOfThePositions) {
    QRandomGenerator random(7);
    for (int count : {1, 2, 5, 100}) {
        ShuffleTable order{};
        order.fill(-1);
        Shuffle(order, count, random);
        std::vector<int> positions(order.begin() + 1, order.begin() + count + 1);
        std::sort(positions.begin(), positions.end());
        for (int i = 0; i < count; ++i) EXPECT_EQ(positions[static_cast<size_t>(i)], i + 1);
        EXPECT_EQ(order[0], 0);
        // A full table has no slot after the last, so the zeroed end slot is only checked below
        // capacity.
        if (count < kPlaylistCapacity) {
            EXPECT_EQ(order[static_cast<size_t>(count + 1)], 0);
        }
        for (int i = 1; i <= count; ++i)
            EXPECT_EQ(order[static_cast<size_t>(FindShufflePosition(order, count, i))], i);
    }
    ShuffleTable order{};
    Shuffle(order, 3, random);
    // Item 4 is not in a three-item table, so its position comes back as 0.
    EXPECT_EQ(FindShufflePosition(order, 3, 4), 0);
}

TEST(PlaylistOrder, Steps) {
    // Slots 1..3 hold items 3, 1, 2, so position 1 plays item 3. For example "next shuffled" from
    // position 1 goes to position 2, item 1, and "previous shuffled at the start, repeat all"
    // wraps from position 1 to position 3, item 2.
    ShuffleTable order{};
    order[1] = 3;
    order[2] = 1;
    order[3] = 2;
    struct Case {
        const char* what;
        PlaylistPlace place;
        std::optional<PlaylistPlace> (*step)(const PlaylistPlace&, const ShuffleTable&);
        int item;  // 0: no step
        int shufflePosition;
    };
    // In order mode every result has shuffle position 0. An item missing from the table restarts
    // at position 1. Repeat one ends NextFile at the last file, while repeat all wraps to the
    // first, and an empty playlist gives nothing even with repeat all.
    const Case cases[] = {
        {"next in order", {3, 1, false, 0, 0}, NextFile, 2, 0},
        {"next at the end without repeat", {3, 3, false, 0, 0}, NextFile, 0, 0},
        {"next at the end with repeat one", {3, 3, false, 0, 1}, NextFile, 0, 0},
        {"next at the end with repeat all", {3, 3, false, 0, 2}, NextFile, 1, 0},
        {"previous in order", {3, 3, false, 0, 0}, PreviousFile, 2, 0},
        {"previous at the start", {3, 1, false, 0, 0}, PreviousFile, 0, 0},
        {"previous at the start, repeat all", {3, 1, false, 0, 2}, PreviousFile, 3, 0},
        {"next shuffled", {3, 3, true, 1, 0}, NextFile, 1, 2},
        {"next shuffled at the end", {3, 2, true, 3, 0}, NextFile, 0, 0},
        {"next shuffled at the end, repeat all", {3, 2, true, 3, 2}, NextFile, 3, 1},
        {"previous shuffled", {3, 1, true, 2, 0}, PreviousFile, 3, 1},
        {"previous shuffled at the start, repeat all", {3, 3, true, 1, 2}, PreviousFile, 2, 3},
        {"next shuffled from an item not in the order", {3, 9, true, 0, 0}, NextFile, 3, 1},
        {"end of a file goes on", {3, 1, false, 0, 0}, FileAfterEnd, 2, 0},
        {"end of the last file stops", {3, 3, false, 0, 0}, FileAfterEnd, 0, 0},
        {"end of the last file, repeat all", {3, 3, false, 0, 2}, FileAfterEnd, 1, 0},
        {"end of the last shuffled file, repeat all", {3, 2, true, 3, 2}, FileAfterEnd, 3, 1},
        {"empty playlist", {0, 0, false, 0, 2}, NextFile, 0, 0},
    };
    // Each expectation streams the case's name so a failure says which case broke; ASSERT_TRUE
    // stops before a missing result is dereferenced.
    for (const Case& c : cases) {
        const auto result = c.step(c.place, order);
        if (c.item == 0) {
            EXPECT_FALSE(result) << c.what;
            continue;
        }
        ASSERT_TRUE(result) << c.what;
        EXPECT_EQ(result->CurrentItem, c.item) << c.what;
        EXPECT_EQ(result->ShufflePosition, c.shufflePosition) << c.what;
    }
}

// A one-item shuffle can only put item 1 in slot 1; from there NextFile stops without repeat, but
// with repeat all (2) it plays the same item again.
TEST(PlaylistOrder, OneShuffledFileRepeatsOnlyWithRepeatAll) {
    ShuffleTable order{};
    QRandomGenerator random(1);
    Shuffle(order, 1, random);
    EXPECT_EQ(order[1], 1);
    const PlaylistPlace place{1, 1, true, 1, 0};
    EXPECT_FALSE(NextFile(place, order));
    PlaylistPlace repeating = place;
    repeating.Repeat = 2;
    const auto again = NextFile(repeating, order);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->CurrentItem, 1);
}

}  // namespace
}  // namespace lumora
