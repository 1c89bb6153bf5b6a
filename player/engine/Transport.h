// How the user moves through what plays: pause and continue, slow and quick play, winding in
// steps of 5, 10 and 30 seconds on the wind timer, single frames, the position bar, and
// minimising to the system tray.
#pragma once

#include <QObject>
#include <QTimer>

#include "player/engine/PlayerContext.h"
#include "player/engine/TransportSteps.h"

namespace lumora {

// The control bar and the movie window going to the system tray and coming back, as the
// player's windows do it.
class TrayView {
  public:
    virtual ~TrayView() = default;
    // Hides the control bar (and the overlay) and puts the player's icon into the tray.
    virtual void HideToTray() = 0;
    // Removes the icon; shows the control bar again unless fullscreen.
    virtual void ShowFromTray(bool fullscreen) = 0;
};

class Transport : public QObject {
    Q_OBJECT
  public:
    explicit Transport(PlayerContext& context, QObject* parent = nullptr);

    void SetTray(TrayView* tray) { tray_ = tray; }

    // 0 pause or continue, 1 slow, 2 quick, -30, -10, -5, 10, 30 wind (seconds per step).
    void SetPlayMode(int mode);
    void RewindButton();
    void ForwardButton();
    void StepFrameForward();
    void StepFrameBack();
    // x pixels from the left end of a position bar width pixels wide.
    void SeekToBarPosition(int x, int width);
    // The left button on the position bar: pressed, moved while held, released.
    void BarPressed(int x, int width);
    void BarMoved(int x, int width);
    void BarReleased();
    // A CD change ends a drag on the position bar.
    void EndDrag() { dragging_ = false; }
    bool Dragging() const { return dragging_; }
    void MinimiseToTray();
    // The tray icon's double click.
    void RestoreFromTray();

    // The stop ends winding and gives the wind timer its interval from the user's delay back.
    void StopWinding();
    bool Winding() const { return tmrWind_.isActive(); }
    int WindSpeed() const { return windSpeed_; }
    int WindIntervalMs() const;
    // The on-screen mode text of what plays now: PLAY, PAUSE, SLOW 0.5x, QUICK 2x, REWIND 5x, ...
    QString ModeText() const;
    // One wind step.
    void tmrWindTimer();

  private:
    bool Positioned() const;
    bool Allowed() const;

    PlayerContext& context_;
    TrayView* tray_ = nullptr;
    QTimer tmrWind_;
    int windSpeed_ = 0;
    bool dragging_ = false;
};

}  // namespace lumora
