// The picture levels a user sets for every video the player shows: brightness, contrast,
// saturation and hue as slider positions 0..100 (50 leaves the picture as it is) and the
// post-processing step 0..4 (0 is none; each step cleans more and costs more processor time).
#pragma once

#include <QString>

namespace lumora {

struct PictureAdjustment {
    int Brightness = 50;
    int Contrast = 50;
    int Saturation = 50;
    int Hue = 50;
    int PostProcess = 0;
};

inline constexpr int kPictureLevelMax = 100;
inline constexpr int kPostProcessMax = 4;

// The levels with each out-of-range one (as a hand-edited file may hold) at its nearest end.
PictureAdjustment WithinRange(const PictureAdjustment& adjustment);

// What mpv is given for them: its equalizer properties (-100..100) and its video filter chain
// (empty: none), the levels taken within their ranges.
//
// mpv's equalizer acts where its OpenGL renderer draws the picture; where mpv scales pictures
// on the processor the equalizer properties do nothing, and libavfilter's equalizer in the
// filter chain does the same work instead.
struct MpvPictureOptions {
    int Brightness = 0;
    int Contrast = 0;
    int Saturation = 0;
    int Hue = 0;
    QString VideoFilter;
};

enum class EqualizerWay { Properties, Filters };

MpvPictureOptions MpvOptionsFor(const PictureAdjustment& adjustment, EqualizerWay way);

}  // namespace lumora
