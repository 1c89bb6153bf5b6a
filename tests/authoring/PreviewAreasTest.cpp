// The areas drawn on the previews and the frame rate measured on opening a video.
#include <gtest/gtest.h>

#include "authoring/previews/PreviewAreas.h"

namespace lumora {
namespace {

// A fresh drawing has no area text, though area() still formats as 0,0-0,0. Press sets the anchor,
// and each move spans the rectangle between anchor and pointer, whichever side the pointer is on.
// For example, press 100,100 then move to 50,120 gives left 50, top 100, right 100, bottom 120.
TEST(VideoAreaDrawing, SpansAnchorAndPointer) {
    VideoAreaDrawing drawing;
    EXPECT_EQ(drawing.AreaText(), std::nullopt);
    EXPECT_EQ(AreaTextOf(drawing.area()), "0,0-0,0");
    drawing.Press(100, 100);
    EXPECT_EQ(drawing.AreaText(), "100,100-100,100");  // a click is 1 x 1
    drawing.Move(50, 120);
    EXPECT_EQ(drawing.AreaText(), "50,100-100,120");
    drawing.Move(80, 120);
    EXPECT_EQ(drawing.AreaText(), "80,100-100,120");
    drawing.Release();
    // After Release, moves no longer change the area.
    drawing.Move(10, 10);  // no longer drawing
    EXPECT_EQ(drawing.AreaText(), "80,100-100,120");
}

// An x of 0 is a real left edge. The area 0,5-9,15 is reported, not taken as empty.
TEST(VideoAreaDrawing, AnAreaOnTheLeftEdgeCanBeTaken) {
    VideoAreaDrawing drawing;
    drawing.Press(0, 5);
    drawing.Move(9, 15);
    EXPECT_EQ(drawing.AreaText(), "0,5-9,15");
}

// A drag past the video's edges ends on the edge: the area never leaves the picture.
TEST(VideoAreaDrawing, StaysOnThePicture) {
    struct Case {
        const char* name;
        int pressX, pressY, moveX, moveY;
        const char* area;
    };
    // With a 400 x 300 video the last pixel is 399,299, and press and pointer are both held to it.
    // Past the bottom right, 468,378 becomes 399,299. Past the top left, -30,-5 becomes 0,0. A
    // press at 420,310 lands on the corner and gives a one-pixel area there.
    const Case cases[] = {
        {"past the bottom right", 368, 228, 468, 378, "368,228-399,299"},
        {"past the top left", 50, 40, -30, -5, "0,0-50,40"},
        {"a press beside the picture", 420, 310, 420, 310, "399,299-399,299"},
        {"inside stays as drawn", 10, 20, 30, 40, "10,20-30,40"},
    };
    for (const Case& c : cases) {
        // A new drawing per case, so no anchor or area carries over from the case before.
        VideoAreaDrawing drawing;
        drawing.setVideoSize(400, 300);
        drawing.Press(c.pressX, c.pressY);
        drawing.Move(c.moveX, c.moveY);
        EXPECT_EQ(drawing.AreaText(), QString::fromLatin1(c.area)) << c.name;
    }
}

// One mouse event for the picture cases. The loop below gives Move only x and y, and Release only
// the button.
struct PictureStep {
    enum Kind { Press, Move, Release } kind;
    AreaButton button;
    int x, y;
};

TEST(PictureAreaDrawing, DrawingCases) {
    struct Case {
        const char* name;
        std::vector<PictureStep> steps;
        std::optional<QString> text;
    };
    using enum AreaButton;
    // Unlike the video drawing, a move outside the 100 x 80 picture is dropped, not clamped, so
    // the area keeps 95,45. The right button starts nothing but removes an existing rectangle. In
    // the last case, pressing inside 10,10-19,19 and moving drags the whole rectangle, and the
    // move to 200 stops it with its right edge on 99 and its width of 10 kept.
    const Case cases[] = {
        {"a click",
         {{PictureStep::Press, Left, 10, 20}, {PictureStep::Release, Left, 10, 20}},
         "10,20-10,20"},
        {"a drag up and left",
         {{PictureStep::Press, Left, 30, 40},
          {PictureStep::Move, Left, 20, 25},
          {PictureStep::Release, Left, 20, 25}},
         "20,25-30,40"},
        {"back onto the anchor",
         {{PictureStep::Press, Left, 30, 40},
          {PictureStep::Move, Left, 50, 60},
          {PictureStep::Move, Left, 30, 40}},
         "30,40-30,40"},
        {"moves outside the picture are not counted",
         {{PictureStep::Press, Left, 90, 40},
          {PictureStep::Move, Left, 95, 45},
          {PictureStep::Move, Left, 100, 50}},
         "90,40-95,45"},
        {"the right button starts nothing", {{PictureStep::Press, Right, 10, 10}}, std::nullopt},
        {"a right click removes the rectangle",
         {{PictureStep::Press, Left, 10, 10},
          {PictureStep::Release, Left, 10, 10},
          {PictureStep::Press, Right, 50, 50},
          {PictureStep::Release, Right, 50, 50}},
         std::nullopt},
        {"dragging stops at the right edge",
         {{PictureStep::Press, Left, 10, 10},
          {PictureStep::Move, Left, 19, 19},
          {PictureStep::Release, Left, 19, 19},
          {PictureStep::Press, Left, 15, 15},
          {PictureStep::Move, Left, 90, 15},
          {PictureStep::Move, Left, 200, 15}},
         "90,10-99,19"},
    };
    for (const Case& c : cases) {
        // A fresh drawing per case; on a 100 x 80 picture, x runs 0 to 99 and y 0 to 79.
        PictureAreaDrawing drawing;
        drawing.setPictureSize(100, 80);
        for (const PictureStep& step : c.steps) {
            if (step.kind == PictureStep::Press) drawing.Press(step.button, step.x, step.y);
            if (step.kind == PictureStep::Move) drawing.Move(step.x, step.y);
            if (step.kind == PictureStep::Release) drawing.Release(step.button);
        }
        EXPECT_EQ(drawing.AreaText(), c.text) << c.name;
        // No area text must also mean a zero-width area(), so a removed rectangle leaves nothing
        // to draw.
        if (!c.text) {
            EXPECT_EQ(drawing.area().Width, 0) << c.name;
        }
    }
}

// setPictureSize neither clears nor clips an existing rectangle: 5,6-5,6 survives a switch to 50 x
// 50.
TEST(PictureAreaDrawing, AnotherPictureKeepsTheRectangle) {
    PictureAreaDrawing drawing;
    drawing.setPictureSize(100, 80);
    drawing.Press(AreaButton::Left, 5, 6);
    drawing.Release(AreaButton::Left);
    drawing.setPictureSize(50, 50);
    EXPECT_EQ(drawing.AreaText(), "5,6-5,6");
}

// Frames divided by seconds, cut to three decimals, not rounded. 719 / 30 = 23.9666… gives 23.966,
// and 24000/1001 = 23.97602… gives 23.976. With a length of 0, the third argument is returned
// instead of dividing.
TEST(FrameRate, CutNotRounded) {
    EXPECT_DOUBLE_EQ(MeasuredFrameRate(719, 30.0, 0), 23.966);
    EXPECT_DOUBLE_EQ(MeasuredFrameRate(250, 10.0, 0), 25.0);
    EXPECT_DOUBLE_EQ(MeasuredFrameRate(240, 240 / (24000.0 / 1001), 0), 23.976);
    EXPECT_DOUBLE_EQ(MeasuredFrameRate(100, 0, 23.976), 23.976);  // no length: keeps its rate
}

}  // namespace
}  // namespace lumora
