/*
 * Helpers for popup windows: the geometry of the screen to open on, and detecting the loss of an
 * activation the popup had held.
 */
#include "player/dialogs/PopupWindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace lumora {

QRect ScreenAt(QPoint pointer) {
    QScreen* screen = QGuiApplication::screenAt(pointer);
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen->geometry();
}

bool ActivationWatch::Lost(const QWidget& popup, const QEvent& event) {
    if (event.type() != QEvent::ActivationChange || !popup.isVisible()) return false;
    if (popup.isActiveWindow()) {
        wasActive_ = true;
        return false;
    }
    // This stays true from the first activation until Reset, so every later deactivation while the
    // popup is shown reports a loss.
    return wasActive_;
}

}  // namespace lumora
