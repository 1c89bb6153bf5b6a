// What the popups (message, list, audio copy and delete) share as windows: they open at the
// mouse pointer on the screen it is on, and close when they lose the activation they had.
#pragma once

#include <QPoint>
#include <QRect>

class QEvent;
class QWidget;

namespace lumora {

// The screen under the pointer, or the primary screen where the pointer is on none.
QRect ScreenAt(QPoint pointer);

// Whether a popup has lost the user's attention. Hiding a popup takes its activation away too,
// which is no dismissal: Reset() when it is shown or hidden by the program.
class ActivationWatch {
  public:
    void Reset() { wasActive_ = false; }
    // For the popup's changeEvent: true when the popup, shown, has just lost the activation it
    // had.
    bool Lost(const QWidget& popup, const QEvent& event);

  private:
    bool wasActive_ = false;
};

}  // namespace lumora
