// The zoom cycle, the picture fitted to a fullscreen window and the overlay's countdown.
#include <gtest/gtest.h>

#include "player/engine/WindowGeometry.h"

namespace lumora {
namespace {

const QSize kScreen(1024, 768);

TEST(FitVideoToScreen, LetterboxPanAndScanAndTallPictures) {
    const struct {
        QSize picture;
        int panAndScan;
        bool letterboxOnly;
        QRect area;
    } cases[] = {
        {{640, 272}, 0, false, {0, 166, 1024, 435}},
        // The band 576 high keeps the picture's proportions: 1355 wide, its sides cut.
        {{640, 272}, 2, false, {-165, 96, 1355, 576}},
        {{640, 272}, 1, false, {-138, 107, 1301, 553}},
        // Menus and an idle player are always letterboxed.
        {{640, 272}, 2, true, {0, 166, 1024, 435}},
        // 4:3 is not wider than 1.34: letterboxed, which fills a 4:3 screen.
        {{640, 480}, 3, false, {0, 0, 1024, 768}},
        // A 16:9 picture in mode 3 is cropped to the 4:3 band.
        {{1024, 576}, 3, false, {-170, 0, 1365, 768}},
        // Taller than the screen: the bottom edge sits on the screen's bottom.
        {{400, 400}, 0, false, {0, -256, 1024, 1024}},
        // An unknown mode letterboxes; no picture fills the screen.
        {{640, 272}, 9, false, {0, 166, 1024, 435}},
        {{0, 0}, 0, false, {0, 0, 1024, 768}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FitVideoToScreen(c.picture, kScreen, c.panAndScan, c.letterboxOnly), c.area)
            << c.picture.width() << "x" << c.picture.height() << " mode " << c.panAndScan;
}

TEST(NextZoomStep, CyclesNativeDoubleFullscreenAndSkipsDoubleWhereItCannot) {
    const struct {
        ZoomInputs in;
        ZoomStep step;
    } cases[] = {
        {{false, ZoomRequest::Cycle, false, 320, 320, 1024}, ZoomStep::Double},
        {{false, ZoomRequest::Cycle, false, 640, 320, 1024},
         ZoomStep::Fullscreen},  // from double size
        {{true, ZoomRequest::Cycle, false, 1024, 320, 1024}, ZoomStep::Native},
        {{true, ZoomRequest::Fullscreen, false, 1024, 320, 1024},
         ZoomStep::Native},  // fullscreen asked for leaves it too
        {{false, ZoomRequest::Fullscreen, false, 320, 320, 1024}, ZoomStep::Fullscreen},
        {{false, ZoomRequest::Cycle, true, 320, 320, 1024}, ZoomStep::Fullscreen},  // in the menu
        {{false, ZoomRequest::Cycle, false, 720, 720, 800},
         ZoomStep::Fullscreen},  // 2 × 720 does not fit
    };
    for (const auto& c : cases)
        EXPECT_EQ(NextZoomStep(c.in), c.step) << c.in.Fullscreen << static_cast<int>(c.in.Request)
                                              << c.in.InMenu << " " << c.in.VideoAreaWidth;
}

TEST(MenuPictureArea, ScreenWideAndCentred) {
    EXPECT_EQ(MenuPictureArea({640, 480}, kScreen), QRect(0, 0, 1024, 768));
    EXPECT_EQ(MenuPictureArea({640, 272}, kScreen), QRect(0, 166, 1024, 435));
    EXPECT_EQ(MenuPictureArea({0, 0}, kScreen), QRect(0, 0, 1024, 768));
}

TEST(PlaceCountdown, SecondsAtTheRightTextBesideThemBothAboveTheBottom) {
    const CountdownPlaces places = PlaceCountdown(kScreen, {400, 16}, {12, 20});
    EXPECT_EQ(places.Seconds, QRect(1024 - 2 - 12, 768 - 2 - 20, 12, 20));
    EXPECT_EQ(places.Text, QRect(places.Seconds.left() - 4 - 400, 768 - 2 - 16, 400, 16));
    // The bottom edges sit 2 pixels above the window's bottom, whatever the heights.
    EXPECT_EQ(places.Seconds.bottom(), 768 - 3);
    EXPECT_EQ(places.Text.bottom(), 768 - 3);
}

}  // namespace
}  // namespace lumora
