/*
 * Turns presses, moves and releases on the bar into effect lists for the caller to carry out.
 * Press decides what the gesture is (a button, seeking on the navigation bar, the shuttle, a ring
 * zone or a window drag) and records it in held_, seeking_ or dragging_. Move and Release read
 * that state, so calls must come as Press, then any number of Moves, then Release.
 */
#include "player/controlbar/BarPointer.h"

#include <cstring>
#include <utility>

#include "player/controlbar/RingHitTest.h"

namespace lumora {
namespace {

using Kind = BarEffect::Kind;

// Maps ring zones to their rows in the hot-element table, so ring presses reuse those rows' needs,
// pressed pictures and commands. Zones with no button give nullptr.
const char* RingElementName(RingZone zone) {
    switch (zone) {
        case RingZone::Play:
            return "shpPlay";
        case RingZone::Stop:
            return "imgStopActive";
        case RingZone::Pause:
            return "imgPauseActive";
        case RingZone::Back:
            return "imgBackActive";
        case RingZone::Next:
            return "imgNextActive";
        case RingZone::Outside:
        case RingZone::None:
        case RingZone::Shuttle:
            return nullptr;
    }
    return nullptr;
}

BarEffect Effect(Kind what, int value = 0) {
    BarEffect effect;
    effect.What = what;
    effect.Value = value;
    return effect;
}

BarEffect Pressed(const HotElement& hot) {
    BarEffect effect = Effect(Kind::ShowPressed);
    effect.Pressed = hot.Pressed;
    effect.At = hot.PressedAt;
    return effect;
}

BarEffect Run(const HotElement& hot) {
    // The command travels as its integer value in Value.
    return Effect(Kind::RunCommand, static_cast<int>(hot.RunsCommand));
}

BarEffect Act(BarAction action) {
    BarEffect effect = Effect(Kind::RunAction);
    effect.Action = action;
    return effect;
}

}  // namespace

// Linear strcmp search over the hot elements; nullptr when the zone has no element or the name is
// missing.
const HotElement* RingElement(RingZone zone) {
    const char* name = RingElementName(zone);
    if (!name) return nullptr;
    for (const HotElement& hot : HotElements())
        if (std::strcmp(hot.Element, name) == 0) return &hot;
    return nullptr;
}

std::vector<BarEffect> BarPointer::Press(QPoint point, BarMouseButton button, const Bar& bar) {
    const bool left = button == BarMouseButton::Left;
    // held_ is recorded for any mouse button, so the matching Release goes to ReleaseButton: a
    // right click on the logo, which takes any button, still shows the about box.
    held_ = HotElementAt(point, bar.Display.Available, bar.HatchShown);
    if (held_) {
        if (left && held_->Pressed != Picture::None) return {Pressed(*held_)};
        return {};
    }
    if (!left) return {};
    if (kNavBarArea.contains(point) && bar.Display.IsAvailable(Button::PositionBar)) {
        seeking_ = true;
        // Value is the offset into the navigation bar: a press at x 110 gives 100, since the bar
        // starts at 10.
        return {Effect(Kind::SeekPressed, point.x() - kNavBarArea.left())};
    }
    const RingHit hit = HitRing(point);
    // Outside the ring, with no button or seek bar, a press begins moving the window from this
    // point.
    if (hit.Zone == RingZone::Outside) {
        dragging_ = true;
        dragFrom_ = point;
        return {};
    }
    if (hit.Zone == RingZone::Shuttle) {
        // The plain play speed stays reachable even while the speed ball is unavailable.
        if (bar.Display.IsAvailable(Button::SpeedBall) || hit.Speed == kShuttlePlay)
            return {Effect(Kind::Shuttle, hit.Speed)};
        return {};
    }
    const HotElement* ring = RingElement(hit.Zone);
    if (ring && bar.Display.IsAvailable(ring->Needs)) return {Pressed(*ring)};
    return {};
}

std::vector<BarEffect> BarPointer::Move(QPoint point) const {
    if (seeking_) return {Effect(Kind::SeekMoved, point.x() - kNavBarArea.left())};
    if (dragging_) {
        BarEffect move = Effect(Kind::MoveBar);
        // At carries the offset from the press point, not an absolute position.
        move.At = point - dragFrom_;
        return {move};
    }
    return {};
}

std::vector<BarEffect> BarPointer::Release(QPoint point, BarMouseButton button, const Bar& bar) {
    if (const HotElement* hot = std::exchange(held_, nullptr))
        return ReleaseButton(*hot, button, bar);
    if (button != BarMouseButton::Left) return {};
    // A seek ends here without checking the ring under the pointer.
    if (std::exchange(seeking_, false)) return {Effect(Kind::SeekReleased)};
    dragging_ = false;
    std::vector<BarEffect> effects = {Effect(Kind::HidePressed)};
    // The command comes from the ring zone under the release point, with availability checked
    // again.
    const HotElement* ring = RingElement(HitRing(point).Zone);
    if (ring && bar.Display.IsAvailable(ring->Needs)) effects.push_back(Run(*ring));
    return effects;
}

std::vector<BarEffect> BarPointer::ReleaseButton(const HotElement& hot, BarMouseButton button,
                                                 const Bar& bar) const {
    // Acts for any button, without HidePressed, since the logo shows no pressed picture.
    if (hot.AnyButton) return {Act(hot.Action)};
    if (button != BarMouseButton::Left) return {};
    std::vector<BarEffect> effects = {Effect(Kind::HidePressed)};
    // For a ring button the pressed picture must still be shown; otherwise only hide it and run
    // nothing.
    if (hot.NeedsPressedShown && !bar.PressedShown) return effects;
    if (hot.Action == BarAction::RunCommand)
        effects.push_back(Run(hot));
    else if (hot.Action == BarAction::Hatch)
        effects.push_back(Effect(Kind::ToggleHatch));
    else
        effects.push_back(Act(hot.Action));
    return effects;
}

}  // namespace lumora
