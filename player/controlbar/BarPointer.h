// The control bar's mouse, apart from its window: what a press, a move and a release on the bar
// do. A press on a button shows its pressed picture and its release runs it; a press on the
// transport ring shows the ring button's pressed picture, or on the shuttle sets the speed; a
// press on the position bar seeks while the button is held; anywhere else on the panel the bar is
// dragged. The window carries out the effects in the order given.
#pragma once

#include <QPoint>
#include <vector>

#include "player/controlbar/BarLayout.h"
#include "player/controlbar/RingHitTest.h"

namespace lumora {

enum class BarMouseButton { Left, Other };

struct BarEffect {
    enum class Kind {
        ShowPressed,   // Pressed at At
        HidePressed,   // drawn up before what follows runs
        SeekPressed,   // Value: x on the position bar
        SeekMoved,     // Value: x on the position bar
        SeekReleased,  //
        Shuttle,       // Value: the shuttle speed
        MoveBar,       // by At
        RunCommand,    // Value: the command number
        RunAction,     // Action
        ToggleHatch,   //
    };
    Kind What = Kind::HidePressed;
    Picture Pressed = Picture::None;
    QPoint At;
    int Value = 0;
    BarAction Action = BarAction::RunCommand;
    bool operator==(const BarEffect& other) const = default;
};

// The hot element that shows a ring zone's pressed picture and runs its command; nullptr for the
// shuttle, the ring's middle and what lies outside the ring.
const HotElement* RingElement(RingZone zone);

class BarPointer {
  public:
    // What the bar shows decides which buttons take the mouse.
    struct Bar {
        const ControlBarDisplay& Display;
        bool HatchShown = false;
        bool PressedShown = false;  // a pressed picture is on the bar now
    };

    std::vector<BarEffect> Press(QPoint point, BarMouseButton button, const Bar& bar);
    std::vector<BarEffect> Move(QPoint point) const;
    std::vector<BarEffect> Release(QPoint point, BarMouseButton button, const Bar& bar);

  private:
    std::vector<BarEffect> ReleaseButton(const HotElement& hot, BarMouseButton button,
                                         const Bar& bar) const;

    const HotElement* held_ = nullptr;
    bool dragging_ = false;
    QPoint dragFrom_;
    bool seeking_ = false;
};

}  // namespace lumora
