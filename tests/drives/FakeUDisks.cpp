// fake_udisks [busy | notmounted]: UDisks2 for the eject tests, on the bus that the tests give as
// the system bus: the block device sr0 with its file system, and the drive it sits in. Prints
// "ready" once it is on the bus and then each call as it comes ("Unmount", "Eject"); "busy"
// refuses the unmount as UDisks2 refuses a disc in use, "notmounted" answers that nothing is
// mounted.
#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QVariantMap>
#include <cstdio>

namespace {

QString g_mode;

void Say(const char* call) {
    std::printf("%s\n", call);
    std::fflush(stdout);
}

class Filesystem : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.UDisks2.Filesystem")
  public:
    explicit Filesystem(QObject* parent) : QDBusAbstractAdaptor(parent) {}

  public slots:
    void Unmount(const QVariantMap&, const QDBusMessage& message) {
        Say("Unmount");
        if (g_mode == u"busy") {
            message.setDelayedReply(true);
            QDBusConnection::systemBus().send(message.createErrorReply(
                QStringLiteral("org.freedesktop.UDisks2.Error.DeviceBusy"),
                QStringLiteral("Error unmounting /dev/sr0: target is busy")));
        } else if (g_mode == u"notmounted") {
            message.setDelayedReply(true);
            QDBusConnection::systemBus().send(
                message.createErrorReply(QStringLiteral("org.freedesktop.UDisks2.Error.NotMounted"),
                                         QStringLiteral("Device /dev/sr0 is not mounted")));
        }
    }
};

class Block : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.UDisks2.Block")
    Q_PROPERTY(QDBusObjectPath Drive READ Drive)
  public:
    explicit Block(QObject* parent) : QDBusAbstractAdaptor(parent) {}
    QDBusObjectPath Drive() const {
        return QDBusObjectPath(QStringLiteral("/org/freedesktop/UDisks2/drives/Fake_DVD"));
    }
};

class Drive : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.UDisks2.Drive")
  public:
    explicit Drive(QObject* parent) : QDBusAbstractAdaptor(parent) {}

  public slots:
    void Eject(const QVariantMap&) { Say("Eject"); }
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    g_mode = app.arguments().value(1);
    QObject block;
    new Filesystem(&block);
    new Block(&block);
    QObject drive;
    new Drive(&drive);
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/UDisks2/block_devices/sr0"), &block,
                            QDBusConnection::ExportAdaptors) ||
        !bus.registerObject(QStringLiteral("/org/freedesktop/UDisks2/drives/Fake_DVD"), &drive,
                            QDBusConnection::ExportAdaptors) ||
        !bus.registerService(QStringLiteral("org.freedesktop.UDisks2")))
        return 1;
    Say("ready");
    return app.exec();
}

#include "FakeUDisks.moc"
