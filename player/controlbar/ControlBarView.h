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
    virtual void BringBarToFront() = 0;
};

}  // namespace lumora
