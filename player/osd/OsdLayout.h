// Where the on-screen display's components go on a screen: the design scaled to the screen, the
// seek bar along the bottom with its time-scale labels under it and the chapter marks above it,
// the volume bar at the right.
#pragma once

#include <QSize>
#include <functional>
#include <vector>

#include "player/osd/OsdComponents.h"

namespace lumora {

struct OsdPlaced {
    // Labels: left and top (the width is the text's; the height is the text's except for
    // lblOSDTitle); bars and shapes: their rectangle.
    QRect Rect;
    int FontHeight = 0;
};

struct OsdLayout {
    QSize Screen;
    std::array<OsdPlaced, kOsdComponentCount> Components{};
    // The top left of each time-scale label, and their font height.
    std::vector<QPoint> TimeScale;
    int TimeScaleFontHeight = kTimeScaleFontHeight;
    // The top of every chapter mark.
    int ChapterMarkTop = 0;

    const OsdPlaced& operator[](OsdId id) const { return Components[OsdIndex(id)]; }
    int SeekWidth() const { return (*this)[OsdId::imgSeekBG].Rect.width(); }
    QRect VolumeBackground() const { return (*this)[OsdId::shpVolumeBG].Rect; }
};

// The layout on a screen of that size; labelHeight gives the height of a one-line label in a
// font of the given pixel height (the labels are as high as their text).
OsdLayout LayOutOsd(QSize screen, const std::function<int(int fontHeight)>& labelHeight);

// The red level of the volume bar at level (0..11), standing on the background's bottom.
QRect VolumeLevelRect(const QRect& background, int level);

}  // namespace lumora
