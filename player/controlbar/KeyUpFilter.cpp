#include "player/controlbar/KeyUpFilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "player/controlbar/KeyMap.h"

namespace lumora {

void KeyUpFilter::Watch(QObject* window) {
    window->installEventFilter(this);
    for (QObject* child : window->children())
        if (child->isWidgetType()) Watch(child);
}

bool KeyUpFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ChildAdded) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType()) Watch(child);
    }
    if (event->type() != QEvent::KeyRelease) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->isAutoRepeat()) return false;
    // A key goes first to the focus widget (or its window without one) and is then passed on
    // to the parents; it is reported where it arrived first only.
    const QWidget* focus = QApplication::focusWidget();
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (!widget || (focus ? widget != focus : !widget->isWindow())) return false;
    static const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    const int scan = ScanCodeOfKeyEvent(key->nativeScanCode(), key->key(), x11);
    const Qt::KeyboardModifiers modifiers =
        key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    emit KeyUp(scan, key->key() == Qt::Key_F4, modifiers == Qt::AltModifier);
    return false;
}

}  // namespace lumora
