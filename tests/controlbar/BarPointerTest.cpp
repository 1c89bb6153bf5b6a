// The control bar's mouse without its window: presses, moves and releases on buttons, the
// transport ring, the position bar and the panel, and what each one does, in order.
#include <gtest/gtest.h>

#include <cstring>

#include "player/controlbar/BarPointer.h"

namespace lumora {
namespace {

using Kind = BarEffect::Kind;

// Scans HotElements() for the entry whose Element string equals name and throws logic_error
// carrying the name when none matches, so a renamed element stops the test instead of letting it
// run on some other point.
const HotElement& Element(const char* name) {
    for (const HotElement& hot : HotElements())
        if (std::strcmp(hot.Element, name) == 0) return hot;
    throw std::logic_error(name);
}

// Marks only the listed buttons in the Available array of a default ControlBarDisplay; an empty
// list leaves every entry as the default display has it.
ControlBarDisplay Available(std::initializer_list<Button> buttons) {
    ControlBarDisplay display;
    for (Button button : buttons) display.Available[static_cast<size_t>(button)] = true;
    return display;
}

// Keeps just the What of each effect, in order, so tests can compare whole effect sequences with a
// single EXPECT_EQ.
std::vector<Kind> Kinds(const std::vector<BarEffect>& effects) {
    std::vector<Kind> kinds;
    for (const BarEffect& effect : effects) kinds.push_back(effect.What);
    return kinds;
}

// A point of the ring's zone that no hot element covers.
QPoint RingOnly(RingZone zone) {
    // Walks the bar row by row and returns the first point that is in the wanted ring zone and
    // that HotElementAt does not match for a display with no buttons, so the press lands on the
    // bare ring rather than on a named element; it throws if no such point exists.
    const ControlBarDisplay none;
    for (int y = 0; y < kBarHeight; ++y)
        for (int x = 0; x < kBarWidth; ++x)
            if (HitRing(QPoint(x, y)).Zone == zone &&
                !HotElementAt(QPoint(x, y), none.Available, false))
                return {x, y};
    throw std::logic_error("no such point");
}

// Play runs here although Available({}) marks no button, and both the element's centre and a bare
// ring point show the pressed picture at the same top-left corner.
TEST(BarPointer, PlayShowsItsPressedPictureInOnePlaceWhereverTheRingIsPressed) {
    const ControlBarDisplay display = Available({});
    const BarPointer::Bar bar{display, false, false};
    const QPoint picture = PictureAt(Picture::PlayPressed).Place.topLeft();
    for (const QPoint at : {Element("shpPlay").Hot.center(), RingOnly(RingZone::Play)}) {
        BarPointer pointer;
        const std::vector<BarEffect> pressed = pointer.Press(at, BarMouseButton::Left, bar);
        ASSERT_EQ(pressed.size(), 1u);
        EXPECT_EQ(pressed[0].What, Kind::ShowPressed);
        EXPECT_EQ(pressed[0].Pressed, Picture::PlayPressed);
        EXPECT_EQ(pressed[0].At, picture);
        const std::vector<BarEffect> released =
            pointer.Release(at, BarMouseButton::Left, {display, false, true});
        EXPECT_EQ(Kinds(released), (std::vector<Kind>{Kind::HidePressed, Kind::RunCommand}));
        EXPECT_EQ(released[1].Value, static_cast<int>(Command::Play));
    }
}

// Each case is one press and one release on the bare stop sector: an available button shows its
// picture and then runs, an unavailable one only hides on release, and a non-left button gives no
// effect at all.
TEST(BarPointer, ButtonsRunOnlyWhenAvailableAndPressedWithTheLeftButton) {
    const QPoint stop = RingOnly(RingZone::Stop);
    const ControlBarDisplay off = Available({});
    const ControlBarDisplay on = Available({Button::Stop});
    struct Case {
        const char* name;
        const ControlBarDisplay& display;
        BarMouseButton button;
        bool pressedShownAtRelease;
        std::vector<Kind> press, release;
    };
    const Case cases[] = {
        {"available",
         on,
         BarMouseButton::Left,
         true,
         {Kind::ShowPressed},
         {Kind::HidePressed, Kind::RunCommand}},
        {"not available", off, BarMouseButton::Left, false, {}, {Kind::HidePressed}},
        {"right button", on, BarMouseButton::Other, false, {}, {}},
    };
    for (const Case& c : cases) {
        BarPointer pointer;
        EXPECT_EQ(Kinds(pointer.Press(stop, c.button, {c.display, false, false})), c.press)
            << c.name;
        EXPECT_EQ(
            Kinds(pointer.Release(stop, c.button, {c.display, false, c.pressedShownAtRelease})),
            c.release)
            << c.name;
    }
    // A ring button whose pressed picture went away before the release does nothing.
    BarPointer pointer;
    // The Stop button is available and the release happens on the same point, but the release
    // passes false for the pressed-shown flag, so the only effect is HidePressed.
    const QPoint active = Element("imgStopActive").Hot.center();
    pointer.Press(active, BarMouseButton::Left, {on, false, false});
    EXPECT_EQ(Kinds(pointer.Release(active, BarMouseButton::Left, {on, false, false})),
              std::vector<Kind>{Kind::HidePressed});
}

// The Bar is built from the display alone, leaving its other fields at their defaults.
TEST(BarPointer, ThePositionBarSeeksAndThePanelDrags) {
    const ControlBarDisplay display = Available({Button::PositionBar});
    BarPointer pointer;
    const QPoint onBar(kNavBarArea.left() + 40, kNavBarArea.top() + 2);
    const std::vector<BarEffect> seek = pointer.Press(onBar, BarMouseButton::Left, {display});
    ASSERT_EQ(Kinds(seek), std::vector<Kind>{Kind::SeekPressed});
    // The seek value is the x offset from kNavBarArea.left(): a press at left+40 gives 40, and a
    // move 10 pixels to the right gives 50.
    EXPECT_EQ(seek[0].Value, 40);
    EXPECT_EQ(pointer.Move(onBar + QPoint(10, 0))[0].Value, 50);
    EXPECT_EQ(Kinds(pointer.Release(onBar, BarMouseButton::Left, {display})),
              std::vector<Kind>{Kind::SeekReleased});

    // A press on the panel returns no effect but starts a drag. Each Move then reports its offset
    // from the press point, here (30, -7), and a Move after the release gives nothing.
    const QPoint panel = RingOnly(RingZone::Outside);
    EXPECT_TRUE(pointer.Press(panel, BarMouseButton::Left, {display}).empty());
    const std::vector<BarEffect> dragged = pointer.Move(panel + QPoint(30, -7));
    ASSERT_EQ(Kinds(dragged), std::vector<Kind>{Kind::MoveBar});
    EXPECT_EQ(dragged[0].At, QPoint(30, -7));
    pointer.Release(panel, BarMouseButton::Left, {display});
    EXPECT_TRUE(pointer.Move(panel + QPoint(60, 0)).empty()) << "the drag ended";
}

}  // namespace
}  // namespace lumora
