#include "player/subtitles/SubtitleCues.h"

#include <algorithm>
#include <cmath>

#include "player/subtitles/SubtitleNumbers.h"

namespace lumora {
namespace {

// Seconds a character of an estimated cue stays, and the second every cue gets besides.
constexpr double kSecondsPerCharacter = 0.05;
constexpr double kEstimateBaseSeconds = 1.0;

// The last slot that exists in the table: Count, bounded by the slots actually stored.
int LastSlot(const SubtitleTable& table) {
    const int stored = SaturateToInt(static_cast<std::int64_t>(table.Slots.size()) - 1);
    return std::min(table.Count, stored);
}

int FramesAfter(int start, double frameCount) {
    const double frames = std::trunc(frameCount);
    return SaturateToInt(static_cast<std::int64_t>(start) +
                         static_cast<std::int64_t>(std::clamp(frames, -2e9, 2e9)));
}

}  // namespace

int SyncCueIndex(const SubtitleTable& table, int frame) {
    for (int slot = LastSlot(table); slot > 1; --slot)
        if (table.Cue(slot).Start <= frame) return slot;
    return 1;
}

int AdvanceCueIndex(const SubtitleTable& table, int index, int frame) {
    if (index < 1) return SyncCueIndex(table, frame);
    if (index < LastSlot(table) && frame >= table.Cue(index + 1).Start) return index + 1;
    return index;
}

int CueEndFrame(const SubtitleCue& cue, const CueTiming& timing) {
    if (timing.EstimateDisplayDuration) {
        const double seconds =
            static_cast<double>(cue.Text.size()) * kSecondsPerCharacter + kEstimateBaseSeconds;
        return FramesAfter(cue.Start, seconds * timing.FrameRate);
    }
    if (cue.End == 0 && timing.MaxDisplayDuration > 0)
        return FramesAfter(cue.Start, timing.MaxDisplayDuration * timing.FrameRate);
    return cue.End;
}

}  // namespace lumora
