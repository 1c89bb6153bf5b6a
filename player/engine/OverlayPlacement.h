// The overlay over the fullscreen picture that carries subtitles and the on-screen display: its
// placement in steps (a countdown first when it is transparent), the clicks on the movie window
// and on the overlay that are not menu selections, and bringing the player's windows to the top.
#pragma once

#include <QObject>
#include <QTimer>

#include "player/engine/PlayerContext.h"

namespace lumora {

// OverlayState: not placed, counting down, ready, shown.
inline constexpr int kOverlayNotPlaced = 0;
inline constexpr int kOverlayCountingDown = 1;
inline constexpr int kOverlayReady = 2;
inline constexpr int kOverlayShown = 3;

class OverlayPlacement : public QObject {
    Q_OBJECT
  public:
    explicit OverlayPlacement(PlayerContext& context);

    // One step of the placement, by OverlayState.
    void PlaceOverlay();
    // True while the placement runs (its countdown or the steps after it).
    bool InProgress() const { return tmrInitSub_.isActive(); }
    // Fullscreen ends: the overlay hides, a countdown stops and its placement starts again next
    // time.
    void LeaveFullscreen();
    bool OverlayShown() const { return overlayShown_; }
    // A file was loaded: a FILE-mode file in fullscreen gets the overlay placed for it.
    void FileLoaded();
    // The menu comes: the overlay hides until the next start places it again.
    void HideOverlay() { ShowOverlay(false); }

    // A left click on the movie window beside the video, or on the video while no menu page is
    // active.
    void WindowClicked(bool onVideo);
    // A click on the overlay itself, beside its controls.
    void OverlayClicked();
    void BringWindowsToTop();

  private:
    void ShowOverlay(bool shown);
    void StopCountdown();
    void tmrInitSubTimer();
    void tmrInitCDTimer();
    void ToggleControlBar();

    PlayerContext& context_;
    QTimer tmrInitSub_;
    QTimer tmrInitCD_;
    int secondsLeft_ = -1;
    bool overlayShown_ = false;
};

}  // namespace lumora
