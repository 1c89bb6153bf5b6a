/*
 * Pure geometry for the movie window: the next zoom step from the current sizes, the video area in
 * fullscreen by letterbox or pan and scan, the menu picture's area, and the overlay countdown's
 * places. The pan-and-scan table is indexed by the user's setting, with row 0 and unknown indices
 * falling back to letterbox.
 */
#include "player/engine/WindowGeometry.h"

#include <array>
#include <cmath>

namespace lumora {
namespace {

struct PanAndScanMode {
    double WiderThan;  // pictures narrower than this are letterboxed
    double Ratio;      // the band's proportions
};

// A row applies only to pictures at least WiderThan wide: a 1.78 picture in mode 2 is panned to
// 16:9, while a 1.70 one is letterboxed.
constexpr std::array<PanAndScanMode, 4> kModes{{
    {0, 0},
    {1.86, 1.85},
    {1.78, 1.77777777777777},
    {1.34, 1.3333333333333333},
}};

// Truncates: 1920 / 1.85 = 1037.8 gives 1037.
int HeightFor(int width, double ratio) {
    return static_cast<int>(std::trunc(static_cast<double>(width) / ratio));
}

}  // namespace

ZoomStep NextZoomStep(const ZoomInputs& in) {
    if (in.Fullscreen) return ZoomStep::Native;
    if (in.Request == ZoomRequest::Fullscreen || in.InMenu || in.VideoAreaWidth > in.PictureWidth ||
        in.ScreenWidth < 2 * in.PictureWidth)
        return ZoomStep::Fullscreen;
    return ZoomStep::Double;
}

QRect FitVideoToScreen(QSize picture, QSize screen, int panAndScan, bool letterboxOnly) {
    const int sw = screen.width();
    const int sh = screen.height();
    // A picture with no size fills the whole screen.
    if (picture.width() <= 0 || picture.height() <= 0) return QRect(0, 0, sw, sh);
    const double e = static_cast<double>(picture.width()) / picture.height();
    const bool modeKnown = panAndScan >= 1 && panAndScan < static_cast<int>(kModes.size());
    const PanAndScanMode mode = modeKnown ? kModes[static_cast<size_t>(panAndScan)] : kModes[0];
    if (letterboxOnly || !modeKnown || e < mode.WiderThan) {
        // Screen 1920 × 1080 and a 720 × 400 picture (e = 1.8): height 1066, top 7.
        const int height = HeightFor(sw, e);
        int top = (sh - height) / 2;
        if (top < 0) top = sh - height;  // the picture's bottom on the screen's bottom
        return QRect(0, top, sw, height);
    }
    // The band keeps the mode's proportions; the picture keeps its own and loses its sides.
    const int height = HeightFor(sw, mode.Ratio);
    // Screen 1920 × 1080, mode 1, picture e = 2.35: height 1037, width trunc(2436.95) = 2436, left
    // -258, top 21.
    const int width = std::max(sw, static_cast<int>(std::trunc(e * height)));
    return QRect(-((width - sw) / 2), (sh - height) / 2, width, height);
}

QRect MenuPictureArea(QSize menu, QSize screen) {
    if (menu.width() <= 0 || menu.height() <= 0) return QRect(QPoint(0, 0), screen);
    const int height = HeightFor(screen.width(), static_cast<double>(menu.width()) / menu.height());
    return QRect(0, (screen.height() - height) / 2, screen.width(), height);
}

CountdownPlaces PlaceCountdown(QSize window, QSize text, QSize seconds) {
    const QRect secondsAt(
        QPoint(window.width() - 2 - seconds.width(), window.height() - 2 - seconds.height()),
        seconds);
    const QRect textAt(
        QPoint(secondsAt.left() - 4 - text.width(), window.height() - 2 - text.height()), text);
    return {textAt, secondsAt};
}

}  // namespace lumora
