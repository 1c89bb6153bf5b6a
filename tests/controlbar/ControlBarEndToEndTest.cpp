// The built player under X, driven as a user drives it: keys and clicks on the real control bar
// (xdotool), and skins from folders with the fall-back to the built-in skin.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/support/PlayerHome.h"
#include "tests/support/Xdotool.h"

namespace {

using lumora::test::PlayerHome;
using lumora::test::WindowNamed;
using lumora::test::Xdotool;

QPoint WindowPlace(const QString& id) {
    const QStringList lines = Xdotool({"getwindowgeometry", "--shell", id}).split('\n');
    QPoint place;
    for (const QString& line : lines) {
        if (line.startsWith("X=")) place.setX(line.mid(2).toInt());
        if (line.startsWith("Y=")) place.setY(line.mid(2).toInt());
    }
    return place;
}

class ControlBarEndToEndTest : public QObject {
    Q_OBJECT
  private:
    QString bar_;
    QPoint origin_;

    void FindBar() {
        bar_ = WindowNamed("Lumora Player Control Bar");
        QVERIFY(!bar_.isEmpty());
        origin_ = WindowPlace(bar_);
        Xdotool({"windowfocus", "--sync", bar_});
    }
    void Key(const QString& key) { Xdotool({"key", "--window", bar_, key}); }
    void Click(int x, int y, const QString& button = "1") {
        Xdotool({"mousemove", "--sync", QString::number(origin_.x() + x),
                 QString::number(origin_.y() + y)});
        Xdotool({"click", button});
    }

  private slots:
    void KeysAndClicksRunThePlayer() {
        const QString movie = QStringLiteral(LUMORA_DEMO_DISC "/MOVIE/LUMO_CD1.AVI");
        QVERIFY(QFile::exists(movie));
        PlayerHome home;
        // Repeat one: the 24-second movie plays for as long as the test needs.
        home.writeSettings("[MAIN]\r\nHatchClosed=1\r\nFileRepeat=1\r\n");
        home.start({movie});
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("PlayerState").toString(),
                                  QString("FilePlayback"), 20000);
        FindBar();
        QVERIFY(home.state().value("HatchClosed").toBool());

        // ESC stops, SPACE plays again.
        Key("Escape");
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("PlayerState").toString(), QString("Idle"),
                                  10000);
        Key("space");
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("PlayerState").toString(),
                                  QString("FilePlayback"), 10000);
        // A click on the stop sector of the ring stops, one on its centre plays.
        Click(544, 80);
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("PlayerState").toString(), QString("Idle"),
                                  10000);
        Click(544, 80);  // the stop image is gone: nothing happens
        Click(544, 51);
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("PlayerState").toString(),
                                  QString("FilePlayback"), 10000);

        // The volume (11 at the start): the numeric pad's keys, the buttons, the wheel.
        QCOMPARE(home.state().value("Volume").toInt(), 11);
        Key("KP_Subtract");
        Key("KP_Subtract");
        Key("KP_Subtract");
        QTRY_COMPARE(home.state().value("Volume").toInt(), 8);
        Key("KP_Add");
        QTRY_COMPARE(home.state().value("Volume").toInt(), 9);
        Click(259, 65);  // volume down
        QTRY_COMPARE(home.state().value("Volume").toInt(), 8);
        Click(259, 43);  // volume up
        QTRY_COMPARE(home.state().value("Volume").toInt(), 9);
        Click(100, 30, "5");  // wheel down over the display
        QTRY_COMPARE(home.state().value("Volume").toInt(), 8);
        QCOMPARE(home.state().value("Display").toObject().value("VolumeBars").toInt(), 8);
        Key("KP_Multiply");
        QTRY_VERIFY(home.state().value("Mute").toBool());
        Click(258, 54);  // the mute button
        QTRY_VERIFY(!home.state().value("Mute").toBool());

        // Dragging the bar by its face moves it, and the playing movie's window with it.
        const auto movieGeometry = [&home] {
            const QJsonArray g =
                home.state().value("MovieWindow").toObject().value("Geometry").toArray();
            return QRect(g[0].toInt(), g[1].toInt(), g[2].toInt(), g[3].toInt());
        };
        const QPoint before = WindowPlace(bar_);
        const QRect movieBefore = movieGeometry();
        Xdotool({"mousemove", "--sync", QString::number(origin_.x() + 100),
                 QString::number(origin_.y() + 20)});
        Xdotool({"mousedown", "1"});
        Xdotool({"mousemove", "--sync", QString::number(origin_.x() + 60),
                 QString::number(origin_.y() - 30)});
        Xdotool({"mouseup", "1"});
        QTRY_COMPARE(WindowPlace(bar_), before + QPoint(-40, -50));
        QTRY_COMPARE(movieGeometry(), movieBefore.translated(-40, -50));
        origin_ = WindowPlace(bar_);

        // Keys released over the movie window reach the player too.
        const QString movieWindow =
            Xdotool({"search", "--onlyvisible", "--name", "^Lumora Player - "}).section('\n', 0, 0);
        QVERIFY(!movieWindow.isEmpty());
        Xdotool({"windowfocus", "--sync", movieWindow});
        Xdotool({"key", "--window", movieWindow, "KP_Add"});
        QTRY_COMPARE(home.state().value("Volume").toInt(), 9);
        Xdotool({"key", "--window", movieWindow, "Escape"});
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("PlayerState").toString(), QString("Idle"),
                                  10000);
        Xdotool({"windowfocus", "--sync", bar_});

        // The hatch opens and closes from its handle; the setting follows.
        Click(369, 47);
        QTRY_VERIFY(!home.state().value("HatchClosed").toBool());
        Click(369, 40);
        QTRY_VERIFY(home.state().value("HatchClosed").toBool());

        // The documentation button, with no manual beside this copy of the program.
        Click(612, 68);
        QTRY_VERIFY(home.state().value("MessageVisible").toBool());
        QCOMPARE(home.state().value("MessageText").toString(),
                 QString("12 Docs\\Documentation.HTML|File not found!"));

        // F10 exits.
        Xdotool({"windowfocus", "--sync", bar_});
        origin_ = WindowPlace(bar_);
        Key("F10");
        QVERIFY(home.process().waitForFinished(15000));
        QCOMPARE(home.process().exitCode(), 0);
    }

    void SkinFolderLoadsAndBrokenOneFallsBack() {
        PlayerHome home;
        const QString good = home.path("bin/Skins/Warm/");
        const QString broken = home.path("bin/Skins/NoBall/");
        QCOMPARE(QProcess::execute(MAKE_TEST_SKIN, {good}), 0);
        QCOMPARE(QProcess::execute(MAKE_TEST_SKIN, {broken, "Ball.bmp"}), 0);

        home.writeSettings("[LAYOUT]\r\nSkin=" + broken.toUtf8() + "\r\n");
        home.start();
        // The error box, over the bar in the default skin; the setting is emptied.
        const QString box = WindowNamed("Lumora Player");
        QVERIFY(!box.isEmpty());
        Xdotool({"windowfocus", "--sync", box});
        Xdotool({"key", "--window", box, "Return"});
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("Skin").toString(), QString(""), 10000);
        QVERIFY(home.state().value("ControlBarVisible").toBool());
        QCOMPARE(home.run({"--remote", "quit"}), 0);
        QVERIFY(home.process().waitForFinished(15000));
        QFile saved(home.path("bin/LUMOP.Ini"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().contains("Skin=\r\n"));

        home.writeSettings("[LAYOUT]\r\nSkin=" + good.toUtf8() + "\r\n");
        home.start();
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("Skin").toString(), good, 10000);
        // No error box this time.
        QVERIFY(Xdotool({"search", "--onlyvisible", "--name", "^Lumora Player$"}).isEmpty());
    }
};

}  // namespace

QTEST_GUILESS_MAIN(ControlBarEndToEndTest)
#include "ControlBarEndToEndTest.moc"
