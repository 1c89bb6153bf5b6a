// The movie window's three sizes: native, double and fullscreen, with the picture fitted to the
// screen in fullscreen (letterbox or pan and scan) and the still menu picture sized alike.
#pragma once

#include <QSize>

#include "player/engine/PlayerContext.h"
#include "player/engine/WindowGeometry.h"

namespace lumora {

class WindowZoom {
  public:
    explicit WindowZoom(PlayerContext& context);

    // Fullscreen asked for goes there when not there; a cycle goes native, double, fullscreen.
    // Fullscreen always goes back to native size.
    void CycleZoom(ZoomRequest request);
    // In fullscreen: places the video area on the screen for the picture loaded.
    void FitVideoToScreen();

  private:
    QSize PictureSize() const;
    QSize MenuSize() const;
    void ShowFullscreenHint();

    PlayerContext& context_;
    bool hintShown_ = false;  // once a run
};

}  // namespace lumora
