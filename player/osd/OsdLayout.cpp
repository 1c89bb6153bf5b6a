/*
 * Scales the design from the component table to a screen size, and places the seek bar, its
 * time-scale labels and its chapter marks at fixed distances from the bottom. LayOutOsd first
 * places every component by its shape. It then uses the seek background's top to lift the Position
 * label and the chapter marks above it, so those steps must come after the loop. Label heights
 * come from the caller's labelHeight callback, since a label is as high as its text.
 */
#include "player/osd/OsdLayout.h"

#include <algorithm>

#include "player/osd/OsdBars.h"

namespace lumora {
namespace {

// trunc(f × value) with f = screen / design, computed without rounding errors.
int Scaled(int value, int screen, int design) {
    // The product is taken in 64 bits so a large value times a large screen cannot overflow an
    // int; the division truncates toward zero, e.g. Scaled(100, 906, 453) = 200 and Scaled(5,
    // 1000, 632) = 7.
    return static_cast<int>(static_cast<long long>(value) * screen / design);
}

// The seek bar keeps these distances from the bottom of the screen, and the "Position" label
// this distance above the bar.
constexpr int kSeekBackgroundBottom = 12;
constexpr int kSeekMarkerBottom = 10;
constexpr int kPositionGap = 6;
constexpr int kChapterMarkAbove = 10;

}  // namespace

OsdLayout LayOutOsd(QSize screen, const std::function<int(int fontHeight)>& labelHeight) {
    OsdLayout layout;
    layout.Screen = screen;
    // A negative screen size counts as 0, so scaling never flips a coordinate's sign.
    const int w = std::max(screen.width(), 0);
    const int h = std::max(screen.height(), 0);
    for (const OsdComponent& c : OsdComponents()) {
        OsdPlaced& placed = layout.Components[OsdIndex(c.Id)];
        const QRect& d = c.Design;
        switch (c.Shape) {
            case OsdShape::Label:
                // The font and the top scale with the height ratio and the left with the width
                // ratio; the width stays 0 because a label takes its text's width, and the height
                // is the design height scaled.
                placed.FontHeight = Scaled(c.FontHeight, h, kOsdDesignHeight);
                placed.Rect = QRect(Scaled(d.left(), w, kOsdDesignWidth),
                                    Scaled(d.top(), h, kOsdDesignHeight), 0,
                                    Scaled(d.height(), h, kOsdDesignHeight));
                break;
            case OsdShape::SeekBackground:
                // The background spans the screen width rounded down to a multiple of 6 (1000
                // gives 996), keeps its design height unscaled and ends 12 pixels above the
                // bottom.
                placed.Rect =
                    QRect(0, h - d.height() - kSeekBackgroundBottom, w / 6 * 6, d.height());
                break;
            case OsdShape::SeekMarker:
                // The marker keeps its design size and stands at left 0; the scene's
                // SeekMarkerLeft shifts it along the bar when the slots are built.
                placed.Rect = QRect(0, h - d.height() - kSeekMarkerBottom, d.width(), d.height());
                break;
            case OsdShape::VolumeBackground:
            case OsdShape::VolumeLevel:
                placed.Rect = QRect(
                    Scaled(d.left(), w, kOsdDesignWidth), Scaled(d.top(), h, kOsdDesignHeight),
                    Scaled(d.width(), w, kOsdDesignWidth), Scaled(d.height(), h, kOsdDesignHeight));
                break;
        }
    }
    const int seekTop = layout[OsdId::imgSeekBG].Rect.top();
    OsdPlaced& position = layout.Components[OsdIndex(OsdId::lblPosition)];
    // Needs the seek background placed by the loop above: the label's top is the bar's top less
    // the label's own height and a 6-pixel gap.
    position.Rect.moveTop(seekTop - labelHeight(position.FontHeight) - kPositionGap);
    layout.ChapterMarkTop = seekTop - kChapterMarkAbove;

    // One time-scale label per 56 pixels, less two: a 1280-wide screen gives 22 - 2 = 20 labels at
    // x = 64 × (k - 1); below 168 pixels count is 0 or less, the loop does not run and w / count
    // is never reached.
    const int count = w / kTimeScaleSpacing - 2;
    const int scaleTop = h - labelHeight(layout.TimeScaleFontHeight);
    for (int k = 1; k <= count; ++k) layout.TimeScale.emplace_back(w / count * (k - 1), scaleTop);
    return layout;
}

// Keeps the background's left and width; the height comes from VolumeLevelHeight, and the top is
// set so the level ends at the background's bottom edge.
QRect VolumeLevelRect(const QRect& background, int level) {
    const int height = VolumeLevelHeight(level, background.height());
    return {background.left(), background.top() + background.height() - height, background.width(),
            height};
}

}  // namespace lumora
