#pragma once

// The control's volume is in hundredths of a decibel below full level (0 loudest, -10000

namespace lumora {
// silent). mpv's volume v (percent) is cubic: its gain is (v / 100)^3, that is
// 60 * log10(v / 100) decibels, so a level L maps to v = 100 * 10^(L / 6000).
double MpvVolumeForLevel(int hundredthsOfDecibel);

}  // namespace lumora
