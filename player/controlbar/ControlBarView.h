// The control bar as the engine uses it: it draws the display model and is the window the
// player comes back to.
#pragma once

#include <QRect>

#include "player/controlbar/ControlBarDisplay.h"

namespace lumora {

class ControlBarView {
  public:
    virtual ~ControlBarView() = default;
    virtual void DisplayChanged(const ControlBarDisplay& display) = 0;
    virtual QRect BarFrame() const = 0;
    virtual void ShowBar() = 0;
    virtual void HideBar() = 0;
    virtual bool BarVisible() const = 0;
    // Shows the bar, raises it and gives it the keyboard.
    virtual void BringBarToFront() = 0;
    // Keeps the bar above every normal window, or not.
    virtual void SetTopmost(bool topmost) = 0;
};

}  // namespace lumora
