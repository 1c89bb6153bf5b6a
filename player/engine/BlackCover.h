// The black cover, a workaround for garbled colours on some graphics drivers: after a video with
// a picture is loaded, a black window covers the movie window for a twentieth of a second, half a
// second later.
#pragma once

#include <QObject>
#include <QTimer>

#include "player/engine/PlayerContext.h"

namespace lumora {

class BlackCover : public QObject {
    Q_OBJECT
  public:
    explicit BlackCover(PlayerContext& context);

    // After a load with a picture: starts the cover's timer when the setting asks for it.
    void VideoLoaded();
    bool Running() const { return tmrBlack_.isActive(); }

  private:
    void tmrBlackTimer();

    PlayerContext& context_;
    QTimer tmrBlack_;
    bool covered_ = false;
};

}  // namespace lumora
