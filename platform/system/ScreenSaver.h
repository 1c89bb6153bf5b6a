// Keeps the desktop's screen saver away while something plays, through the screen-saver service
// of the session bus. Without a session bus (or the service) nothing happens.
#pragma once

#include <QObject>

namespace lumora {

class ScreenSaverInhibitor : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
    ~ScreenSaverInhibitor() override;

    // Asks for (or gives back) the inhibition; repeated requests of the same kind do nothing.
    void SetInhibited(bool inhibited);
    bool Inhibited() const { return inhibited_; }

  private:
    bool inhibited_ = false;
    uint cookie_ = 0;
    bool cookieValid_ = false;
};

}  // namespace lumora
