// The built player with its remote control receiver on a pseudo-terminal: bytes written to the
// other end move the demo disc's menu cursor, play, pause, stop, step the volume with the
// repeat rule of a held key and end the player; a device that cannot be opened is reported and
// the player works on.
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QJsonObject>
#include <QtTest>

#include "tests/support/PlayerHome.h"

namespace {

using lumora::test::PlayerHome;

// Both ends of a pseudo-terminal; the player opens the far end by its path.
class PseudoTerminal {
  public:
    PseudoTerminal() {
        char name[256] = {};
        if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0) return;
        termios raw{};
        tcgetattr(slave_, &raw);
        cfmakeraw(&raw);
        tcsetattr(slave_, TCSANOW, &raw);
        path_ = QString::fromLocal8Bit(name);
    }
    ~PseudoTerminal() {
        if (master_ >= 0) close(master_);
        if (slave_ >= 0) close(slave_);
    }
    QString path() const { return path_; }

    // One packet of a key code, as the receiver sends it.
    bool Send(int code) const {
        const unsigned char packet[] = {131, static_cast<unsigned char>(code),
                                        static_cast<unsigned char>(code)};
        return write(master_, packet, sizeof packet) == static_cast<ssize_t>(sizeof packet);
    }
    // A key pressed on its own: after a pause longer than the repeat window.
    bool Press(int code) const {
        QTest::qWait(400);
        return Send(code);
    }
    // The key held for ms milliseconds, its packet sent every 50 ms.
    bool Hold(int code, int ms) const {
        QTest::qWait(400);
        QElapsedTimer held;
        held.start();
        bool sent = true;
        while (held.elapsed() < ms) {
            sent = Send(code) && sent;
            QTest::qWait(50);
        }
        return sent;
    }

  private:
    int master_ = -1;
    int slave_ = -1;
    QString path_;
};

class RemoteEndToEndTest : public QObject {
    Q_OBJECT

  private slots:
    void theRemoteDrivesTheDemoDisc() {
        PseudoTerminal line;
        QVERIFY(!line.path().isEmpty());
        PlayerHome home;
        home.writeSettings("[REMOTE]\r\nActive=1\r\nDelay=1000\r\nDevice=" + line.path().toUtf8() +
                           "\r\n");
        home.start({QStringLiteral(LUMORA_DEMO_DISC "/LUMO.INI")});
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("CurrentPage").toInt(), 2, 20000);
        QJsonObject state = home.state();
        QVERIFY(state.value("RemoteOpen").toBool());
        QVERIFY(!state.value("MessageVisible").toBool());
        QCOMPARE(state.value("CursorRow").toInt(), 1);

        // The first press of a cursor key moves; up again, and activate plays the movie.
        QVERIFY(line.Press(147));
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("CursorRow").toInt(), 2, 5000);
        QVERIFY(line.Press(143));
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("CursorRow").toInt(), 1, 5000);
        QVERIFY(line.Press(146));
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("PlayerState").toString(),
                                  QString("MainMovie"), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(home.state().value("OverlayShown").toBool(), 20000);
        auto playState = [&home] {
            return home.state().value("Video").toObject().value("PlayState").toInt();
        };
        QTRY_COMPARE_WITH_TIMEOUT(playState(), 2, 10000);

        // Play/pause pauses what plays at normal speed and plays what is paused; stop stops.
        QVERIFY(line.Press(154));
        QTRY_COMPARE_WITH_TIMEOUT(playState(), 1, 10000);
        QVERIFY(line.Press(154));
        QTRY_COMPARE_WITH_TIMEOUT(playState(), 2, 10000);
        QVERIFY(line.Press(155));
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("PlayerState").toString(), QString("Idle"),
                                  10000);

        // A volume key held for less than the delay steps once; held longer, it repeats.
        QCOMPARE(home.state().value("Volume").toInt(), 11);
        QVERIFY(line.Hold(166, 500));
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("Volume").toInt(), 10, 5000);
        QTest::qWait(500);
        QCOMPARE(home.state().value("Volume").toInt(), 10);
        QVERIFY(line.Hold(166, 1600));
        QTRY_VERIFY_WITH_TIMEOUT(home.state().value("Volume").toInt() <= 7, 5000);
        const int volume = home.state().value("Volume").toInt();
        QVERIFY(line.Hold(162, 300));
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("Volume").toInt(), volume + 1, 5000);

        // The exit key ends the player, which closes the port.
        QVERIFY(line.Press(141));
        QVERIFY(home.process().waitForFinished(20000));
        QCOMPARE(home.process().exitCode(), 0);
    }

    void aPortThatCannotBeOpenedIsReportedAndThePlayerWorksOn() {
        PlayerHome home;
        home.writeSettings("[REMOTE]\r\nActive=1\r\nDevice=" + home.path("no-such-tty").toUtf8() +
                           "\r\n");
        home.start();
        QTRY_VERIFY_WITH_TIMEOUT(!home.state().isEmpty(), 20000);
        QJsonObject state = home.state();
        QVERIFY(!state.value("RemoteOpen").toBool());
        QVERIFY(state.value("MessageVisible").toBool());
        QCOMPARE(state.value("MessageText").toString(),
                 QString("12 Unable to open serial port!|Check your remote|control settings."));
        QCOMPARE(home.run({"--remote", "command", "3"}), 0);
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("Volume").toInt(), 10, 5000);
    }

    void anInactiveRemoteOpensNothing() {
        PseudoTerminal line;
        PlayerHome home;
        home.writeSettings("[REMOTE]\r\nActive=0\r\nDevice=" + line.path().toUtf8() + "\r\n");
        home.start();
        QTRY_VERIFY_WITH_TIMEOUT(!home.state().isEmpty(), 20000);
        const QJsonObject state = home.state();
        QVERIFY(!state.value("RemoteOpen").toBool());
        QVERIFY(!state.value("MessageVisible").toBool());
    }
};

}  // namespace

QTEST_GUILESS_MAIN(RemoteEndToEndTest)
#include "RemoteEndToEndTest.moc"
