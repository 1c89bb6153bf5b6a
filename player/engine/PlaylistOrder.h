// The FILE-mode order of play: the shuffle order and the steps to the next and previous file and
// at the end of a file, with repeat off (0), one (1) or all (2).
#pragma once

#include <QRandomGenerator>
#include <optional>

#include "player/engine/PlayerSession.h"

namespace lumora {

// ShuffleOrder[i] := i for i = 1..count, then 2 × count swaps of two positions drawn
// independently and uniformly from 1..count.
void Shuffle(ShuffleTable& order, int count, QRandomGenerator& random);

// The first i in 1..count with order[i] = item, else 0.
int FindShufflePosition(const ShuffleTable& order, int count, int item);

// Where the playlist stands: its length, the current file and, while shuffling, its place in
// the shuffle order.
struct PlaylistPlace {
    int Count = 0;
    int CurrentItem = 0;
    bool Shuffling = false;
    int ShufflePosition = 0;
    int Repeat = 0;
};

// The place after a step; nothing when the step is not made (the end without repeat all).
std::optional<PlaylistPlace> NextFile(const PlaylistPlace& place, const ShuffleTable& order);
std::optional<PlaylistPlace> PreviousFile(const PlaylistPlace& place, const ShuffleTable& order);
// At the end of a file: the next one, or the first again with repeat all; nothing means stop.
std::optional<PlaylistPlace> FileAfterEnd(const PlaylistPlace& place, const ShuffleTable& order);

}  // namespace lumora
