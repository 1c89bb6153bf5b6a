/*
 * Pure helpers for the transport: play-mode texts and speed balls, button steps, wind and bar
 * arithmetic, delays and language steps. The mode table is searched linearly, by mode in
 * ShownForMode and by ball in ModeTextAtBall. Pause and play live outside the table, because mode
 * 0 shows either face.
 */
#include "player/engine/TransportSteps.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lumora {
namespace {

struct ModeRow {
    int Mode;
    const char* Text;
    int Ball;
};

// Each mode and ball appears once; balls 4 and 6 are left for pause and play.
constexpr std::array kModes{
    ModeRow{-30, "REWIND 30x", 1},      ModeRow{-10, "REWIND 10x", 2},
    ModeRow{-5, "REWIND 5x", 3},        ModeRow{kModeSlow, "SLOW 0.5x", 5},
    ModeRow{kModeQuick, "QUICK 2x", 7}, ModeRow{10, "FFWD 10x", 8},
    ModeRow{30, "FFWD 30x", 9},
};

}  // namespace

std::optional<PlayModeShown> ShownForMode(int mode) {
    for (const ModeRow& row : kModes)
        if (row.Mode == mode) return PlayModeShown{QString::fromLatin1(row.Text), row.Ball};
    return std::nullopt;
}

PlayModeShown PauseShown() { return {QStringLiteral("PAUSE"), kBallPause}; }
PlayModeShown PlayShown() { return {QStringLiteral("PLAY"), kBallPlay}; }

// Pause and play are checked first, then the table; balls with no row give an empty text.
QString ModeTextAtBall(int ball) {
    for (const PlayModeShown& shown : {PauseShown(), PlayShown()})
        if (shown.Ball == ball) return shown.Text;
    for (const ModeRow& row : kModes)
        if (row.Ball == ball) return QString::fromLatin1(row.Text);
    return {};
}

// Every table row but slow and quick: -30, -10, -5, 10 and 30.
bool IsWindSpeed(int mode) { return mode != kModeSlow && mode != kModeQuick && ShownForMode(mode); }

int RewindStep(bool winding, int windSpeed) {
    if (winding && windSpeed == -5) return -10;
    if (winding && windSpeed == -10) return -30;
    return -5;
}

int ForwardStep(bool winding, int windSpeed, double rate) {
    if (winding) return windSpeed == 10 ? 30 : kModeQuick;
    return rate != kQuickRate ? kModeQuick : 10;
}

std::optional<int> WindTarget(double seconds, int windSpeed, double frameRate, int lengthFrames) {
    if (!(frameRate > 0)) return std::nullopt;
    // From 12.3 s at speed 5 and 25 fps: 17.3 × 25 = 432.5, which std::round takes away from zero
    // to 433.
    const double target = std::round((seconds + windSpeed) * frameRate);
    if (target < 0 || target >= lengthFrames) return std::nullopt;
    return static_cast<int>(target);
}

std::optional<int> BarFrame(int x, int barWidth, int lengthFrames) {
    if (barWidth <= 0 || x < 0 || x > barWidth) return std::nullopt;
    // The product is taken in long long before dividing: 150000 frames, width 1000, x 500 give
    // 75000, and x equal to the width gives lengthFrames itself.
    return static_cast<int>(static_cast<long long>(lengthFrames) * x / barWidth);
}

int SyncDelayMs(int minDelaySeconds, int discDelaySeconds) {
    // (0, 0) gives 1 second, 1000 ms; (3, 20) gives 20, held to 10, so 10000 ms.
    const int seconds = std::max({minDelaySeconds, discDelaySeconds, 1});
    return std::min(seconds, kMaxDelaySeconds) * 1000;
}

int NextLanguage(int current, int count) {
    if (count < 1) return 0;
    // Secondary languages run 1..count: with count 2 the steps go 0 → 1 → 2 → 0, and a negative
    // current also goes to 0.
    return current >= count || current < 0 ? 0 : current + 1;
}

}  // namespace lumora
