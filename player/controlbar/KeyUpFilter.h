// Watches the key releases of the player's windows (the control bar, the movie window, the
// message popup) before their controls see them, and reports each as a set-1 scan code.
// Auto-repeat releases are ignored, so a held key runs its command once.
#pragma once

#include <QObject>

namespace lumora {

class KeyUpFilter : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    // Starts watching window and every widget inside it (a child with the focus may take a key
    // and never pass it to its window).
    void Watch(QObject* window);

  signals:
    void KeyUp(int scanCode, bool isF4, bool altOnly);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace lumora
