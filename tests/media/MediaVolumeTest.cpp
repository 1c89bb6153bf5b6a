/*
 * Checks MpvVolumeForLevel, which turns a level in hundredths of a decibel into mpv's 0 to 100
 * volume. It covers fixed cases for the player's level steps, silence at -10000 and below, and a
 * cap of 100 above 0. A sweep checks that mpv's cubic gain turns each mapped volume back into its
 * level.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "platform/media/MediaVolume.h"

using namespace lumora;

namespace {
struct VolumeCase {
    int level;  // hundredths of a decibel
    double mpvVolume;
};

void PrintTo(const VolumeCase& c, std::ostream* out) { *out << "level " << c.level; }

class MediaVolumeTest : public testing::TestWithParam<VolumeCase> {};
}  // namespace

TEST_P(MediaVolumeTest, MapsToMpvVolume) {
    EXPECT_NEAR(MpvVolumeForLevel(GetParam().level), GetParam().mpvVolume, 0.005);
}

// The player's levels 11..1 send 0, -400, ..., -4000; level 0 sends -10000.
INSTANTIATE_TEST_SUITE_P(Levels, MediaVolumeTest,
                         testing::Values(VolumeCase{0, 100}, VolumeCase{-400, 85.77},
                                         VolumeCase{-2000, 46.42}, VolumeCase{-4000, 21.54},
                                         VolumeCase{-6000, 10}, VolumeCase{-9999, 2.156},
                                         VolumeCase{-10000, 0}, VolumeCase{-20000, 0},
                                         VolumeCase{500, 100}));

TEST(MediaVolumeScaleTest, EveryLevelSoundsItsDecibelsBelowFull) {
    // mpv's gain is (volume / 100)^3.
    for (int level = -9999; level <= 0; level += 37) {
        const double gain = std::pow(MpvVolumeForLevel(level) / 100, 3);
        // 20·log10(gain) is decibels, so 2000·log10(gain) is hundredths: level -6000 maps to
        // volume 10, gain 0.001, and 2000 × (-3) = -6000.
        EXPECT_NEAR(2000 * std::log10(gain), level, 1e-6) << "level " << level;
    }
}
