// The built player under X: `--remote button` clicks the control bar's configuration button,
// the dialog comes up on its first page, and Escape (Cancel) or Return (OK without changes)
// leave the settings file byte for byte as it was. An unknown button is an error.
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include "tests/support/PlayerHome.h"
#include "tests/support/Xdotool.h"

namespace {

using lumora::test::PlayerHome;
using lumora::test::WindowNamed;
using lumora::test::Xdotool;

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class ConfigEndToEndTest : public QObject {
    Q_OBJECT
  private slots:
    void theBarButtonOpensTheDialogAndItChangesNothingUnasked() {
        PlayerHome home;
        home.writeSettings("[MAIN]\r\nFirstStart=0\r\nHatchClosed=0\r\n");
        home.start();
        QTRY_VERIFY_WITH_TIMEOUT(!home.state().isEmpty(), 20000);
        QVERIFY(!home.state().value("ConfigDialogOpen").toBool());
        QVERIFY(!home.state().value("HatchClosed").toBool());

        QByteArray errors;
        QCOMPARE(home.run({"--remote", "button", "NoSuchButton"}, nullptr, &errors), 1);
        QVERIFY(errors.contains("no control bar button NoSuchButton"));

        const QByteArray before = Bytes(home.settingsFile());

        for (const char* key : {"Escape", "Return"}) {
            QCOMPARE(home.run({"--remote", "button", "config"}), 0);
            QTRY_VERIFY_WITH_TIMEOUT(home.state().value("ConfigDialogOpen").toBool(), 30000);
            QCOMPARE(home.state().value("ConfigPage").toString(), QString("Misc"));
            const QString dialog = WindowNamed("Lumora Player Configuration");
            QVERIFY(!dialog.isEmpty());
            Xdotool({"windowactivate", "--sync", dialog});
            Xdotool({"key", "--window", dialog, key});
            QTRY_VERIFY_WITH_TIMEOUT(!home.state().value("ConfigDialogOpen").toBool(), 30000);
            QCOMPARE(Bytes(home.settingsFile()), before);
        }
        // With the hatch shown, the configuration button lies under it, as for the mouse.
        QCOMPARE(home.run({"--remote", "button", "CloseHatch"}), 0);
        QTRY_VERIFY(home.state().value("HatchClosed").toBool());
        QCOMPARE(home.run({"--remote", "button", "Config"}), 0);
        // Requests run in order: once the mute after it has acted, the click has been made.
        QCOMPARE(home.run({"--remote", "command", "ToggleMute"}), 0);
        QTRY_VERIFY(home.state().value("Mute").toBool());
        QVERIFY(!home.state().value("ConfigDialogOpen").toBool());
        QCOMPARE(home.run({"--remote", "quit"}), 0);
    }
};

QTEST_MAIN(ConfigEndToEndTest)
#include "ConfigEndToEndTest.moc"
