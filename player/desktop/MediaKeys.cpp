#include "player/desktop/MediaKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace lumora {

MediaKeys::MediaKeys(std::function<void(MprisRequest)> request, QObject* parent)
    : QObject(parent), request_(std::move(request)) {
    qApp->installEventFilter(this);
}

bool MediaKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const std::optional<MprisRequest> request = MediaKeyRequest(key->key());
    if (!request || key->isAutoRepeat()) return false;
    // A key goes to the focus widget (or its window without one) and then up to its parents; it
    // counts where it arrived first only.
    const QWidget* focus = QApplication::focusWidget();
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (!widget || (focus ? widget != focus : !widget->isWindow())) return false;
    request_(*request);
    return false;
}

}  // namespace lumora
