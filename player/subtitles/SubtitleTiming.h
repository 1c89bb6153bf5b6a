// Time changes on a filled subtitle table: the file's OFFSET and MULTIPLIER, and the conversion
// of its times to frames of the movie. Results that would leave the range of int stay at its
// limit instead of wrapping around.
#pragma once

#include "player/disc/DiscDescription.h"

namespace lumora {

// Adds Offset to the start of every cue (slots 2..Count) and to every end that is not 0.
void ApplySubtitleOffset(SubtitleTable& table);

// Scales the times around the first cue's start by Multiplier / 100000, truncating toward zero:
// the start and the end (when not 0) of every later cue, slots 3..Count. The first cue keeps
// its times.
void ApplySubtitleMultiplier(SubtitleTable& table);

// Turns every start and end of slots 1..Count into frames: trunc(time × fps / unitsPerSecond).
// The frame rate is cut to 1/1000 by the media layer, so it is taken as a whole number of
// thousandths and the arithmetic is exact.
void ConvertSubtitleTimes(SubtitleTable& table, int unitsPerSecond, double framesPerSecond);

}  // namespace lumora
