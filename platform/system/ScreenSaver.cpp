/*
 * Holds a screen-saver inhibition through asynchronous session-bus calls, so no caller waits on a
 * reply. inhibited_ records what was last asked for, while cookie_ and cookieValid_ record the
 * cookie the service returned; the reply handler compares them, so a release asked for before the
 * cookie arrived still gives that cookie back.
 */
#include "platform/system/ScreenSaver.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include "common/ApplicationTitle.h"

namespace lumora {
namespace {

QDBusMessage ScreenSaverCall(const QString& method) {
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"),
                                          QStringLiteral("/org/freedesktop/ScreenSaver"),
                                          QStringLiteral("org.freedesktop.ScreenSaver"), method);
}

}  // namespace

ScreenSaverInhibitor::~ScreenSaverInhibitor() { SetInhibited(false); }

void ScreenSaverInhibitor::SetInhibited(bool inhibited) {
    // inhibited_ changes before the bus check, so without a bus repeated requests still do
    // nothing.
    if (inhibited == inhibited_) return;
    inhibited_ = inhibited;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    if (!inhibited) {
        // No cookie has arrived yet: the pending reply's handler releases it instead.
        if (!cookieValid_) return;
        QDBusMessage call = ScreenSaverCall(QStringLiteral("UnInhibit"));
        call << cookie_;
        bus.asyncCall(call);
        cookieValid_ = false;
        return;
    }
    // The call never waits on the drawing thread: the cookie arrives when it arrives.
    QDBusMessage call = ScreenSaverCall(QStringLiteral("Inhibit"));
    call << QString::fromLatin1(kApplicationTitle) << QStringLiteral("Playing a movie");
    // The watcher is a child of this object, and the handler frees it with deleteLater once the
    // reply is in.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<uint> reply = *w;
        w->deleteLater();
        if (reply.isError()) return;
        if (inhibited_) {
            cookie_ = reply.value();
            cookieValid_ = true;
        } else {
            // Given back before the cookie came: give it back now.
            QDBusMessage release = ScreenSaverCall(QStringLiteral("UnInhibit"));
            release << reply.value();
            QDBusConnection::sessionBus().asyncCall(release);
        }
    });
}

}  // namespace lumora
