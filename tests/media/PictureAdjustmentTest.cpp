// The picture levels as mpv is given them, through its equalizer or through filters.
#include <gtest/gtest.h>

#include "platform/media/PictureAdjustment.h"

namespace lumora {
namespace {

// Pairs one slider setting and the way it is handed to mpv with the options expected. The five
// levels are brightness, contrast, saturation, hue and a fifth value that picks the pp filter
// chain.
struct Case {
    PictureAdjustment levels;
    EqualizerWay way;
    MpvPictureOptions expected;
};

TEST(PictureAdjustment, SlidersBecomeMpvEqualizerValuesAndFilters) {
    using enum EqualizerWay;
    // In Properties a 0..100 slider becomes (s - 50) × 2, so 51 gives 2 and 75 gives 50. In
    // Filters the equalizer stays at 0, eq takes brightness (s - 50) / 50 and contrast and
    // saturation s / 50, and hue takes h = (s - 50) × 3.6, so 75 gives 90.
    const Case cases[] = {
        {{50, 50, 50, 50, 0}, Properties, {0, 0, 0, 0, ""}},
        {{0, 100, 51, 49, 1}, Properties, {-100, 100, 2, -2, "lavfi=[pp=hb:y/vb:y]"}},
        {{75, 25, 50, 50, 2}, Properties, {50, -50, 0, 0, "lavfi=[pp=hb/vb]"}},
        {{50, 50, 50, 50, 3}, Properties, {0, 0, 0, 0, "lavfi=[pp=hb/vb/dr]"}},
        {{50, 50, 50, 50, 4}, Properties, {0, 0, 0, 0, "lavfi=[pp=hb/vb/dr/tn]"}},
        // Out of range: the nearest end.
        {{-20, 300, 50, 50, -1}, Properties, {-100, 100, 0, 0, ""}},
        {{50, 50, 50, 50, 7}, Properties, {0, 0, 0, 0, "lavfi=[pp=hb/vb/dr/tn]"}},
        // Where mpv's equalizer does nothing, the filter chain does its work.
        {{50, 50, 50, 50, 0}, Filters, {0, 0, 0, 0, ""}},
        {{100, 50, 50, 50, 0},
         Filters,
         {0, 0, 0, 0, "lavfi=[eq=brightness=1.00:contrast=1.00:saturation=1.00]"}},
        {{25, 0, 100, 50, 2},
         Filters,
         {0, 0, 0, 0, "lavfi=[eq=brightness=-0.50:contrast=0.00:saturation=2.00,pp=hb/vb]"}},
        {{50, 50, 50, 0, 0}, Filters, {0, 0, 0, 0, "lavfi=[hue=h=-180.00]"}},
        {{50, 50, 50, 75, 4}, Filters, {0, 0, 0, 0, "lavfi=[hue=h=90.00,pp=hb/vb/dr/tn]"}},
    };
    for (const Case& c : cases) {
        // The fifth value adds pp stages step by step from 0 (none) to 4 (hb/vb/dr/tn) and is
        // clamped at both ends.
        const MpvPictureOptions got = MpvOptionsFor(c.levels, c.way);
        EXPECT_EQ(got.Brightness, c.expected.Brightness);
        EXPECT_EQ(got.Contrast, c.expected.Contrast);
        EXPECT_EQ(got.Saturation, c.expected.Saturation);
        EXPECT_EQ(got.Hue, c.expected.Hue);
        EXPECT_EQ(got.VideoFilter, c.expected.VideoFilter);
    }
}

}  // namespace
}  // namespace lumora
