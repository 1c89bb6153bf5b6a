// What the control bar and the keyboard reach in the player: the bar's buttons, wheel, shuttle,
// position bar and dragging; key releases of the player's windows through the key map; the
// documentation, the about box and the tray icon; the skin and the hatch at start-up.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "player/controlbar/AutoHide.h"
#include "player/controlbar/BarLayout.h"
#include "player/engine/PlayerContext.h"
#include "player/engine/Transport.h"

class QSystemTrayIcon;
class QWidget;

namespace lumora {

class KeyUpFilter;
class PlayerEngine;
class TfrmControls;

class BarInput : public QObject, public TrayView {
    Q_OBJECT
  public:
    BarInput(PlayerContext& context, PlayerEngine& engine, TfrmControls& bar, QWidget& movie,
             QWidget& message, QString programDir);
    ~BarInput() override;

    // The stored skin (the default one when it cannot be loaded) and hatch, after the settings.
    void ApplySettings();

    // A released key, as a set-1 scan code.
    void HandleKeyUp(int scanCode, bool isF4, bool altOnly);

    // The tray: the bar goes into it (a plain minimise without a tray) and comes back.
    void HideToTray() override;
    void ShowFromTray(bool fullscreen) override;

  private:
    void RunAction(BarAction action);
    void Shuttle(int speed);
    void FollowBar();
    void OpenDocumentation();
    void AutoHideTick();

    PlayerContext& context_;
    PlayerEngine& engine_;
    TfrmControls& bar_;
    QString programDir_;
    std::unique_ptr<KeyUpFilter> keys_;
    std::unique_ptr<QSystemTrayIcon> tray_;
    AutoHide autoHide_;
};

}  // namespace lumora
