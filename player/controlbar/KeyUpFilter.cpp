#include "player/controlbar/KeyUpFilter.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include "player/controlbar/KeyMap.h"

namespace lumora {

bool KeyUpFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyRelease) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->isAutoRepeat()) return false;
    static const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    const int scan = ScanCodeOfKeyEvent(key->nativeScanCode(), key->key(), x11);
    const Qt::KeyboardModifiers modifiers =
        key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    emit KeyUp(scan, key->key() == Qt::Key_F4, modifiers == Qt::AltModifier);
    return false;
}

}  // namespace lumora
