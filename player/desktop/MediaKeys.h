// The keyboard's media keys (play, pause, play/pause, stop, next, previous) while one of the
// player's windows has the focus: each press makes the same request the desktop's media controls
// make through MPRIS. A media key acts when pressed, not released as the key map's keys do: its
// meaning may hang on a modifier (Shift turns play into pause on many keyboards) that is let go
// first. The key map holds set-1 scan codes, which media keys lack, so they never run a key-map
// command as well.
#pragma once

#include <QObject>
#include <functional>

#include "player/desktop/MprisLogic.h"

namespace lumora {

class MediaKeys : public QObject {
    Q_OBJECT
  public:
    // Watches every key press of the application.
    explicit MediaKeys(std::function<void(MprisRequest)> request, QObject* parent = nullptr);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void(MprisRequest)> request_;
};

}  // namespace lumora
