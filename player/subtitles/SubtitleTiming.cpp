#include "player/subtitles/SubtitleTiming.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "player/subtitles/SubtitleNumbers.h"

namespace lumora {
namespace {

// Applies change to slots firstSlot..Count: to every start, and to every end that is not 0.
template <typename Change>
void ChangeCueTimes(SubtitleTable& table, int firstSlot, Change change) {
    const int last = std::min(table.Count, static_cast<int>(table.Slots.size()) - 1);
    for (int slot = firstSlot; slot <= last; ++slot) {
        SubtitleCue& cue = table.Cue(slot);
        cue.Start = change(cue.Start);
        if (cue.End != 0) cue.End = change(cue.End);
    }
}

// The frame rate in thousandths of a frame per second, within the range of int.
std::int64_t Thousandths(double framesPerSecond) {
    if (std::isnan(framesPerSecond)) return 0;
    const double limit = std::numeric_limits<int>::max();
    return std::llround(std::clamp(framesPerSecond * 1000.0, -limit, limit));
}

}  // namespace

void ApplySubtitleOffset(SubtitleTable& table) {
    const std::int64_t offset = table.Offset;
    ChangeCueTimes(table, 2, [offset](int time) { return SaturateToInt(time + offset); });
}

void ApplySubtitleMultiplier(SubtitleTable& table) {
    if (table.Count < 2 || table.Slots.size() < 3) return;
    const std::int64_t pivot = table.Cue(2).Start;
    const std::int64_t multiplier = table.Multiplier;
    // |time - pivot| < 2^32 and |multiplier| <= 2^31, so the product stays below 2^63.
    ChangeCueTimes(table, 3, [pivot, multiplier](int time) {
        return SaturateToInt((time - pivot) * multiplier / kUnitMultiplier + pivot);
    });
}

void ConvertSubtitleTimes(SubtitleTable& table, int unitsPerSecond, double framesPerSecond) {
    if (unitsPerSecond <= 0) return;
    const std::int64_t rate = Thousandths(framesPerSecond);
    const std::int64_t divisor = std::int64_t{1000} * unitsPerSecond;
    // |time| <= 2^31 and |rate| < 2^31: the product stays below 2^62.
    ChangeCueTimes(table, 1,
                   [rate, divisor](int time) { return SaturateToInt(time * rate / divisor); });
}

}  // namespace lumora
