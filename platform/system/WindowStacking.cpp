#include "platform/system/WindowStacking.h"

#include <QWidget>
#include <QWindow>

namespace lumora {

void SetStaysOnTop(QWidget& window, bool onTop) {
    Qt::WindowFlags flags = window.windowFlags();
    if (flags.testFlag(Qt::WindowStaysOnTopHint) == onTop) return;
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    // QWidget::setWindowFlags would hide and re-create the window; the native window takes the
    // change as it is.
    window.overrideWindowFlags(flags);
    if (QWindow* native = window.windowHandle()) native->setFlags(flags);
}

bool StaysOnTop(const QWidget& window) {
    return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void BringToFront(QWidget& window) {
    if (!window.isVisible()) return;
    window.raise();
    window.activateWindow();
}

}  // namespace lumora
