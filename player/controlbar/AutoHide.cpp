/*
 * Pointer movement resets the idle count and returns a parked pointer; otherwise, only while
 * playing fullscreen, the count grows until the bar hides and the pointer parks in the screen's
 * bottom-right corner.
 */
#include "player/controlbar/AutoHide.h"

namespace lumora {

AutoHideStep AutoHide::Tick(const AutoHideInputs& in) {
    AutoHideStep step;
    if (in.Cursor != last_) {
        last_ = in.Cursor;
        ticks_ = 0;
        if (parked_) {
            parked_ = false;
            if (!in.ListPopupVisible) step.MoveCursor = parkedFrom_;
        }
        return step;
    }
    if (!in.PlayingFullscreen) return step;
    ++ticks_;
    if (in.HideControls && ticks_ > in.HideControlsSec * kTicksPerSecond && in.BarVisible)
        step.HideBar = true;
    if (in.HideMouse && !in.ListPopupVisible && !in.ConfigurationVisible &&
        ticks_ > in.HideMouseSec * kTicksPerSecond && !parked_) {
        parked_ = true;
        parkedFrom_ = in.Cursor;
        // Storing the corner as last seen stops the next tick reading the park as movement.
        last_ = QPoint(in.Screen.width() - 1, in.Screen.height() - 1);
        step.MoveCursor = last_;
    }
    return step;
}

}  // namespace lumora
