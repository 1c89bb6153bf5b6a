// Hiding the control bar and parking the pointer while a movie plays fullscreen and the mouse
// rests: one tick every 50 ms.
#pragma once

#include <QPoint>
#include <QSize>
#include <optional>

namespace lumora {

struct AutoHideInputs {
    QPoint Cursor;
    bool PlayingFullscreen = false;  // player state 2 or above, fullscreen
    bool HideControls = false;
    int HideControlsSec = 0;
    bool HideMouse = false;
    int HideMouseSec = 0;
    bool BarVisible = false;
    bool ListPopupVisible = false;
    bool ConfigurationVisible = false;
    QSize Screen;
};

struct AutoHideStep {
    bool HideBar = false;
    std::optional<QPoint> MoveCursor;
};

class AutoHide {
  public:
    AutoHideStep Tick(const AutoHideInputs& in);
    bool Parked() const { return parked_; }

  private:
    static constexpr int kTicksPerSecond = 20;
    QPoint last_{-1, -1};
    int ticks_ = 0;
    bool parked_ = false;
    QPoint parkedFrom_;
};

}  // namespace lumora
