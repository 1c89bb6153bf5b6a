// The movie window's sizes: the next step of the zoom cycle (native, double, fullscreen) and the
// picture fitted to the screen in fullscreen, letterboxed or panned and scanned.
#pragma once

#include <QRect>
#include <QSize>

namespace lumora {

enum class ZoomStep { Native, Double, Fullscreen };

// What a zoom asks for: the next size of the cycle, or fullscreen (which leaves fullscreen too).
enum class ZoomRequest { Cycle, Fullscreen };

struct ZoomInputs {
    bool Fullscreen = false;
    ZoomRequest Request = ZoomRequest::Cycle;
    bool InMenu = false;
    int VideoAreaWidth = 0;  // the video area as shown now
    int PictureWidth = 0;    // vw
    int ScreenWidth = 0;
};

// Fullscreen always leaves to native size; otherwise fullscreen when asked for, in the menu, from
// double size or when double size would not fit the screen; else double size.
ZoomStep NextZoomStep(const ZoomInputs& inputs);

// The video area on a fullscreen window of size screen. panAndScan: 0 letterbox, 1 to 1.85 : 1,
// 2 to 16 : 9, 3 to 4 : 3; letterboxOnly for menus and while idle.
QRect FitVideoToScreen(QSize picture, QSize screen, int panAndScan, bool letterboxOnly);

// The still menu picture in fullscreen: the screen's width, centred vertically.
QRect MenuPictureArea(QSize menu, QSize screen);

// The overlay's countdown at the bottom right of a window: the seconds 2 pixels in from the
// right edge, the text 4 pixels left of them, both 2 pixels above the bottom.
struct CountdownPlaces {
    QRect Text;
    QRect Seconds;
};
CountdownPlaces PlaceCountdown(QSize window, QSize text, QSize seconds);

}  // namespace lumora
