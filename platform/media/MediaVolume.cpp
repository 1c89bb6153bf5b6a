/*
 * Converts the control's volume level, in hundredths of a decibel, into mpv's volume percentage.
 */
#include "platform/media/MediaVolume.h"

#include <cmath>

namespace lumora {

namespace {
constexpr int kSilent = -10000;
constexpr double kFullVolume = 100;
constexpr double kHundredthsPerDecadeOfVolume = 6000;  // 60 dB per decade of mpv's volume
}  // namespace

double MpvVolumeForLevel(int hundredthsOfDecibel) {
    if (hundredthsOfDecibel <= kSilent) return 0;
    if (hundredthsOfDecibel >= 0) return kFullVolume;
    // Between the two ends the level is scaled exponentially, e.g. -3000 gives 100 * 10^-0.5,
    // about 31.6.
    return kFullVolume * std::pow(10.0, hundredthsOfDecibel / kHundredthsPerDecadeOfVolume);
}

}  // namespace lumora
