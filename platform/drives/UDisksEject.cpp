/*
 * Carries out the UDisks2 eject as a chain of asynchronous calls on the system bus. First Unmount
 * on the device's block object, then a Get of that block's Drive property, then Eject on the drive
 * object it names. Each step is sent from the reply handler of the step before it. Any error ends
 * the chain, and MeansUnavailable classes it as Unavailable or Failed. On every path through the
 * chain, done is called once.
 */
#include "platform/drives/UDisksEject.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QFileInfo>
#include <QVariantMap>

namespace lumora {
namespace {

constexpr char kService[] = "org.freedesktop.UDisks2";
using Done = std::function<void(UDisksOutcome, const QString&)>;

// Errors that mean no UDisks2 (or no such device) rather than a refusal.
bool MeansUnavailable(const QDBusError& error) {
    // These errors mean UDisks2 cannot do the job here, so the caller may fall back to the ioctl;
    // any other error is reported as UDisks2's refusal.
    switch (error.type()) {
        case QDBusError::ServiceUnknown:
        case QDBusError::UnknownObject:
        case QDBusError::UnknownInterface:
        case QDBusError::UnknownMethod:
        case QDBusError::UnknownProperty:
        case QDBusError::Disconnected:
            return true;
        default:
            return false;
    }
}

QDBusMessage Call(const QString& path, const char* interface, const char* method) {
    return QDBusMessage::createMethodCall(QString::fromLatin1(kService), path,
                                          QString::fromLatin1(interface),
                                          QString::fromLatin1(method));
}

// Sends call and hands its reply to then once it comes.
void Send(const QDBusMessage& call, std::function<void(const QDBusMessage&)> then) {
    // The watcher has no parent and deletes itself after its reply. The reply is handled through
    // the event loop of the watcher's thread, so the sender never blocks.
    auto* watcher =
        new QDBusPendingCallWatcher(QDBusConnection::systemBus().asyncCall(call), nullptr);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished,
                     [then = std::move(then)](QDBusPendingCallWatcher* w) {
                         // deleteLater only schedules the deletion, so w and its reply stay valid
                         // while then runs.
                         w->deleteLater();
                         then(w->reply());
                     });
}

void Fail(const Done& done, const QDBusMessage& reply) {
    const QDBusError error(reply);
    if (MeansUnavailable(error))
        done(UDisksOutcome::Unavailable, error.message());
    else
        done(UDisksOutcome::Failed, error.message());
}

void EjectDrive(const QString& block, const Done& done) {
    // Properties.Get takes the interface name and the property name as its two arguments.
    QDBusMessage get = Call(block, "org.freedesktop.DBus.Properties", "Get");
    get << QStringLiteral("org.freedesktop.UDisks2.Block") << QStringLiteral("Drive");
    Send(get, [done](const QDBusMessage& reply) {
        if (reply.type() == QDBusMessage::ErrorMessage) return Fail(done, reply);
        // The value comes wrapped in a variant in the reply's first argument; a missing or
        // mistyped value gives an empty path, which is handled below.
        const QVariant value = reply.arguments().value(0).value<QDBusVariant>().variant();
        const QString drive = value.value<QDBusObjectPath>().path();
        // An empty path or "/" names no drive; it counts as Unavailable, so the caller can still
        // try the ioctl.
        if (drive.isEmpty() || drive == u"/")
            return done(UDisksOutcome::Unavailable, QStringLiteral("no drive"));
        QDBusMessage eject = Call(drive, "org.freedesktop.UDisks2.Drive", "Eject");
        // Eject, like Unmount, takes an options dictionary; an empty one asks for no options.
        eject << QVariantMap{};
        Send(eject, [done](const QDBusMessage& ejected) {
            if (ejected.type() == QDBusMessage::ErrorMessage) return Fail(done, ejected);
            done(UDisksOutcome::Ejected, QString());
        });
    });
}

}  // namespace

QString UDisksBlockPath(const QString& device) {
    QString name;
    // Example: "dm-0" becomes "dm_2d0", since '-' is byte 0x2d. Each byte of a non-ASCII name is
    // escaped on its own, and the cast to unsigned char keeps bytes above 0x7f to two hex digits.
    for (const char c : QFileInfo(device).fileName().toUtf8()) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            name += QLatin1Char(c);
        else
            name +=
                QStringLiteral("_%1").arg(static_cast<unsigned char>(c), 2, 16, QLatin1Char('0'));
    }
    return QStringLiteral("/org/freedesktop/UDisks2/block_devices/") + name;
}

void EjectThroughUDisks(const QString& device, Done done) {
    // With no system bus, done runs at once, before this function returns, unlike the other
    // outcomes, which arrive later.
    if (!QDBusConnection::systemBus().isConnected())
        return done(UDisksOutcome::Unavailable, QStringLiteral("no system bus"));
    // A link such as /dev/cdrom names the kernel's device.
    const QString canonical = QFileInfo(device).canonicalFilePath();
    // A device path that does not resolve keeps its given form.
    const QString block = UDisksBlockPath(canonical.isEmpty() ? device : canonical);
    QDBusMessage unmount = Call(block, "org.freedesktop.UDisks2.Filesystem", "Unmount");
    unmount << QVariantMap{};
    Send(unmount, [block, done](const QDBusMessage& reply) {
        // A file system that is no longer mounted is as good as unmounted.
        if (reply.type() == QDBusMessage::ErrorMessage &&
            reply.errorName() != u"org.freedesktop.UDisks2.Error.NotMounted")
            return Fail(done, reply);
        // The file system is unmounted or was not mounted, so the chain goes on to find the drive
        // and eject it.
        EjectDrive(block, done);
    });
}

}  // namespace lumora
