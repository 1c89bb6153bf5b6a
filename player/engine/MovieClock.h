// The heartbeat tmrMovieClock: every 50 ms the time display, the screen saver kept away while
// anything is loaded and, while something with a position plays, chapter tracking, the chapter
// or file display and the early look at CD 2.
#pragma once

#include <QObject>
#include <QTimer>

#include "player/engine/PlayerContext.h"

namespace lumora {

class MovieClock : public QObject {
    Q_OBJECT
  public:
    explicit MovieClock(PlayerContext& context, QObject* parent = nullptr);

    void Start() { tmrMovieClock_.start(); }
    void Stop() { tmrMovieClock_.stop(); }
    bool Running() const { return tmrMovieClock_.isActive(); }

    void tmrMovieClockTimer();

  private:
    PlayerContext& context_;
    QTimer tmrMovieClock_;
};

}  // namespace lumora
