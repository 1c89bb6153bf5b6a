// Which cue of a subtitle table is current and until which frame it stays on screen. Frames are
// whole-movie frames; slot 1 of a table is the empty lead cue.
#pragma once

#include "player/disc/DiscDescription.h"

namespace lumora {

// The highest slot up to Count whose start is at or before frame; slot 1 when none is (or the
// table holds no cues at all).
int SyncCueIndex(const SubtitleTable& table, int frame);

// The slot after index when its start has been reached, otherwise index: at most one cue a call.
int AdvanceCueIndex(const SubtitleTable& table, int index, int frame);

// How long cues stay: estimated from their length, or their own end with an upper bound for
// cues without one (seconds, 0 for none).
struct CueTiming {
    bool EstimateDisplayDuration = false;
    int MaxDisplayDuration = 0;
    double FrameRate = 0;
};

// The last frame of cue, or 0 when it stays until the next cue.
int CueEndFrame(const SubtitleCue& cue, const CueTiming& timing);

// True when a cue ending at endFrame has run out at frame.
inline bool CueRunOut(int endFrame, int frame) { return endFrame > 0 && endFrame < frame; }

}  // namespace lumora
