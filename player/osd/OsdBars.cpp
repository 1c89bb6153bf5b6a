/*
 * Maps frames to pixels on the OSD seek bar and levels to pixels on the volume bar, in whole
 * pixels. The marker travels over the background width less its own width, and that span is shared
 * by marker positions, drags and chapter marks. Clicks on the background use the width inside the
 * 6-pixel end gaps.
 */
#include "player/osd/OsdBars.h"

#include <algorithm>

#include "player/osd/OsdComponents.h"

namespace lumora {
namespace {

constexpr int kEndGap = 6;
constexpr int kMarkOffset = 2;
constexpr int kMaxLevel = 11;

// trunc(numerator / denominator × span) without overflow.
int Part(long long numerator, long long denominator, long long span) {
    // Callers make the denominator positive: Part(500, 1000, 620) = 310.
    return static_cast<int>(numerator * span / denominator);
}

}  // namespace

int SeekMarkerLeft(int frame, int length, int bgWidth) {
    const int span = bgWidth - kSeekMarkerWidth;
    if (length <= 0 || span <= 0) return 0;
    return std::clamp(Part(frame, length, span), 0, span);
}

int DraggedMarkerLeft(int pointerX, int grabX, int markerLeftAtGrab) {
    return pointerX + markerLeftAtGrab - grabX;
}

std::optional<int> DragFrame(int x, int length, int bgWidth) {
    const int span = bgWidth - kSeekMarkerWidth;
    if (length <= 0 || span <= 0 || x < 0 || x > span) return std::nullopt;
    // A drag at x = span gives length itself.
    return Part(x, span, length);
}

std::optional<int> SeekBackgroundFrame(int x, int length, int bgWidth) {
    const int span = bgWidth - 2 * kEndGap;
    // On a 632-wide bar, x = 6 gives frame 0 and x = 626 gives length.
    if (length <= 0 || span <= 0 || x < kEndGap || x > bgWidth - kEndGap) return std::nullopt;
    return Part(x - kEndGap, span, length);
}

std::optional<int> ChapterMarkLeft(int frame, int length, int bgWidth) {
    if (length <= 0) return std::nullopt;
    // A chapter the description puts outside the movie stands at the nearer end of the bar.
    return Part(std::clamp(frame, 0, length), length, std::max(bgWidth - kSeekMarkerWidth, 0)) +
           kMarkOffset;
}

QString ChapterMarkHint(int n, const QString& title) {
    return QStringLiteral("Chapter %1\n%2").arg(n).arg(title);
}

int VolumeLevelAt(int y, int backgroundHeight) {
    // Height 220 gives step 18: y 0 sets 11, y 100 sets 11 - 5 = 6, and y 210 or more sets 0.
    const int step = std::max(backgroundHeight / (kMaxLevel + 1), 1);
    return std::clamp(kMaxLevel - y / step, 0, kMaxLevel);
}

int VolumeLevelHeight(int level, int backgroundHeight) {
    // Level 6 on height 220 is 6 × 220 / 11 = 120 pixels.
    return Part(std::clamp(level, 0, kMaxLevel), kMaxLevel, std::max(backgroundHeight, 0));
}

}  // namespace lumora
