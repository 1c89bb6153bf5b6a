/*
 * Steps through a playlist of Count files, either in list order or through the shuffle table. The
 * index means CurrentItem when not shuffling and ShufflePosition when shuffling. Each step copies
 * the place, moves the index and lets At turn it back into a place, so a caller gets either a
 * whole new place or nothing.
 */
#include "player/engine/PlaylistOrder.h"

#include <utility>

namespace lumora {
namespace {

// Keeps loops and indices inside the table, which has kPlaylistCapacity + 1 slots.
int Clamped(int count) { return std::clamp(count, 0, kPlaylistCapacity); }

// The file at a place in the order, or nothing when the order does not name a file in the list.
std::optional<PlaylistPlace> At(PlaylistPlace place, const ShuffleTable& order, int index) {
    if (index < 1 || index > Clamped(place.Count)) return std::nullopt;
    if (place.Shuffling) {
        place.ShufflePosition = index;
        place.CurrentItem = order[static_cast<size_t>(index)];
        // An order entry outside 1..Count, such as one left over from a longer list, gives
        // nothing.
        if (place.CurrentItem < 1 || place.CurrentItem > place.Count) return std::nullopt;
    } else {
        place.CurrentItem = index;
    }
    return place;
}

int Index(const PlaylistPlace& place) {
    return place.Shuffling ? place.ShufflePosition : place.CurrentItem;
}

}  // namespace

void Shuffle(ShuffleTable& order, int count, QRandomGenerator& random) {
    count = Clamped(count);
    order.fill(0);
    for (int i = 1; i <= count; ++i) order[static_cast<size_t>(i)] = i;
    // A draw may pick the same slot twice, which changes nothing. With count 0 the loop does not
    // run and no number is drawn.
    for (int swap = 0; swap < 2 * count; ++swap) {
        const auto a = static_cast<size_t>(random.bounded(1, count + 1));
        const auto b = static_cast<size_t>(random.bounded(1, count + 1));
        std::swap(order[a], order[b]);
    }
}

int FindShufflePosition(const ShuffleTable& order, int count, int item) {
    for (int i = 1; i <= Clamped(count); ++i)
        if (order[static_cast<size_t>(i)] == item) return i;
    return 0;
}

std::optional<PlaylistPlace> NextFile(const PlaylistPlace& place, const ShuffleTable& order) {
    int index = Index(place);
    if (index >= place.Count) {
        if (place.Repeat != kRepeatAll) return std::nullopt;
        // Wrapping to 0 makes the step below land on index 1: with Count 5 at index 5 and repeat
        // all, the next index is 1.
        index = 0;
    }
    return At(place, order, index + 1);
}

std::optional<PlaylistPlace> PreviousFile(const PlaylistPlace& place, const ShuffleTable& order) {
    int index = Index(place);
    if (index < 2) {
        if (place.Repeat != kRepeatAll) return std::nullopt;
        // Count + 1 makes the step land on the last index: at index 1 of 5, the previous index is
        // 5. An index of 0 (not found) wraps the same way.
        index = place.Count + 1;
    }
    return At(place, order, index - 1);
}

std::optional<PlaylistPlace> FileAfterEnd(const PlaylistPlace& place, const ShuffleTable& order) {
    // An index of 0 (a shuffle position that was not found) leads to index 1.
    if (Index(place) < place.Count) return At(place, order, Index(place) + 1);
    if (place.Repeat == kRepeatAll) return At(place, order, 1);
    return std::nullopt;
}

}  // namespace lumora
