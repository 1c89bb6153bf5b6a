// The built player, started as a user starts it and driven through --remote: one instance per
// user, the hand-over of a second start's command line, quitting, and the settings it leaves.
#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

#include "tests/support/PlayerHome.h"

using lumora::test::PlayerHome;

class PlayerEndToEndTest : public QObject {
    Q_OBJECT

  private slots:
    void remoteWithoutAPlayerFails() {
        PlayerHome home;
        QByteArray errors;
        QVERIFY(home.run({"--remote", "state"}, nullptr, &errors) != 0);
        QVERIFY(errors.contains("no player is running"));
        QVERIFY(home.run({"--remote", "bogus"}) != 0);
    }

    void oneInstanceTakesOverTheCommandLinesOfLaterStarts() {
        PlayerHome home;
        QProcess player;
        home.start(player);
        QVERIFY(player.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(!home.state().isEmpty(), 20000);
        // Nothing plays yet, so mpv and its two hundred libraries are not loaded: they would
        // take longer than the rest of the start-up.
        QFile maps(QStringLiteral("/proc/%1/maps").arg(player.processId()));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY(mapped.contains("libQt6Widgets"));
        QVERIFY2(!mapped.contains("libmpv") && !mapped.contains("libavformat"),
                 "an idle player has loaded mpv");

        const QJsonObject first = home.state();
        QCOMPARE(first.value("PlayerState").toString(), QString("Idle"));
        QCOMPARE(first.value("ControlBarTitle").toString(), QString("Lumora Player Control Bar"));
        QCOMPARE(first.value("FileMode").toInt(), 1);
        QVERIFY(first.value("ControlBarVisible").toBool());
        // The movie window exists from the start, hidden, with both players at the saved level.
        const QJsonObject movie = first.value("MovieWindow").toObject();
        QVERIFY(!movie.value("Visible").toBool());
        QCOMPARE(movie.value("Title").toString(), QString("Lumora Player - "));
        QCOMPARE(first.value("Volume").toInt(), 11);
        QCOMPARE(first.value("Video").toObject().value("Volume").toInt(), 0);
        QCOMPARE(first.value("Video").toObject().value("LengthFrames").toInt(), 0);

        // A second start with a description hands it over and ends.
        const QString description = home.path("discs/My Movie.LUM");
        QDir().mkpath(home.path("discs"));
        QFile(description).open(QIODevice::WriteOnly);
        QCOMPARE(home.run({description}), 0);
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("MoviePath").toString(), description, 10000);
        QJsonObject after = home.state();
        QCOMPARE(after.value("MovieSource").toInt(), 2);
        QCOMPARE(after.value("FileMode").toInt(), 1);

        // Media files switch to FILE mode with a playlist; every name arrives whole.
        QCOMPARE(home.run({"/x/a.avi", "/x/b.avi", "/x/my \"big\" film.avi"}), 0);
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("FileMode").toInt(), 2, 10000);
        after = home.state();
        QCOMPARE(after.value("Playlist").toVariant().toStringList(),
                 QStringList({"/x/a.avi", "/x/b.avi", "/x/my \"big\" film.avi"}));
        // Playback starts at the first new file, which is not there: said once, then stopped.
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("MessageText").toString(),
                                  QString("10 Unable to load video file|a.avi|File not found"),
                                  10000);

        // A second start without arguments only ends.
        QCOMPARE(home.run({}), 0);
        QCOMPARE(home.state().value("FileMode").toInt(), 2);
        QCOMPARE(player.state(), QProcess::Running);

        QCOMPARE(home.run({"--remote", "quit"}), 0);
        QVERIFY(player.waitForFinished(20000));
        QCOMPARE(player.exitStatus(), QProcess::NormalExit);
        QCOMPARE(player.exitCode(), 0);

        // The settings file keeps what the player was told.
        const QString saved = home.settingsText();
        QVERIFY(saved.contains("MovieSource=2\r\n"));
        QVERIFY(saved.contains("MoviePath=" + description + "\r\n"));
        QVERIFY(saved.contains("FileMode=2\r\n"));
        QVERIFY(saved.contains("1=/x/a.avi\r\n"));
        QVERIFY(home.run({"--remote", "state"}) != 0);
    }

    void aNewPlayerRestartsFromTheSavedSettings() {
        PlayerHome home;
        QProcess first;
        home.start(first, {"/x/only.mp3"});
        QTRY_VERIFY_WITH_TIMEOUT(!home.state().isEmpty(), 20000);
        QCOMPARE(home.run({"--remote", "quit"}), 0);
        QVERIFY(first.waitForFinished(20000));

        QProcess second;
        home.start(second);
        QTRY_VERIFY_WITH_TIMEOUT(!home.state().isEmpty(), 20000);
        const QJsonObject state = home.state();
        QCOMPARE(state.value("FileMode").toInt(), 2);
        QCOMPARE(state.value("Playlist").toVariant().toStringList(), QStringList{"/x/only.mp3"});
        QCOMPARE(home.run({"--remote", "quit"}), 0);
        QVERIFY(second.waitForFinished(20000));
    }

    // The demo disc, played and stepped through by --remote command as a remote-control daemon
    // drives the player.
    void theDemoDiscPlaysByRemoteCommands() {
        PlayerHome home;
        QProcess player;
        home.start(player, {QStringLiteral(LUMORA_DEMO_DISC "/LUMO.INI")});
        auto command = [&](int n) { return home.run({"--remote", "command", QString::number(n)}); };
        // The disc opens in its menu: the intro, then the main page with the cursor on "Play
        // movie", which the select key chooses.
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("PlayerState").toString(), QString("Menu"),
                                  20000);
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("CurrentPage").toInt(), 2, 20000);
        QCOMPARE(home.state().value("CursorRow").toInt(), 1);
        QCOMPARE(command(33), 0);
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("PlayerState").toString(),
                                  QString("MainMovie"), 20000);
        QJsonObject state = home.state();
        QCOMPARE(state.value("Title").toString(), QString("Lumora Demo Disc"));
        QCOMPARE(state.value("CurrentItem").toInt(), 1);
        QCOMPARE(state.value("CDNumber").toInt(), 1);
        QCOMPARE(state.value("MovieLengthFrames").toInt(), 1150);
        QCOMPARE(state.value("MovieWindow").toObject().value("Title").toString(),
                 QString("Lumora Player - Opening"));
        QJsonObject display = state.value("Display").toObject();
        QCOMPARE(display.value("TimeCaption").toString(), QString("Elapsed"));
        QCOMPARE(display.value("NumberDigits").toString(), QString("001"));
        QVERIFY(display.value("Buttons").toVariant().toStringList().contains("Next"));

        QCOMPARE(command(18), 0);  // next chapter
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("CurrentItem").toInt(), 2, 10000);
        state = home.state();
        QVERIFY(state.value("CurrentMovieFrame").toInt() >= 150);
        QCOMPARE(state.value("Display").toObject().value("TitleLines").toArray().first().toString(),
                 QString("The red room"));

        QCOMPARE(command(16), 0);  // stop
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("PlayerState").toString(), QString("Idle"),
                                  10000);
        state = home.state();
        QCOMPARE(state.value("CurrentItem").toInt(), 0);
        QVERIFY(!state.value("MovieWindow").toObject().value("Visible").toBool());
        QCOMPARE(state.value("Display").toObject().value("TimeCaption").toString(),
                 QString("Clock"));
        // Stop is no command while nothing plays; Play opens the disc's menu again, and the
        // movie starts from CD 1.
        QCOMPARE(command(16), 0);
        QCOMPARE(command(1), 0);
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("CurrentPage").toInt(), 2, 20000);
        QCOMPARE(command(33), 0);
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("PlayerState").toString(),
                                  QString("MainMovie"), 20000);
        QVERIFY(home.state().value("CurrentMovieFrame").toInt() < 150);
        // Commands go by name too, letter case ignored; one the table lacks is an error.
        QCOMPARE(home.run({"--remote", "command", "pause"}), 0);
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("Video").toObject().value("PlayState").toInt(),
                                  1, 10000);
        QCOMPARE(home.run({"--remote", "command", "Pause"}), 0);
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("Video").toObject().value("PlayState").toInt(),
                                  2, 10000);
        for (const char* unknown : {"NoSuchCommand", "999", "40", "x"}) {
            QByteArray output, errors;
            QCOMPARE(home.run({"--remote", "command", unknown}, &output, &errors), 1);
            QVERIFY2(errors.contains("no player command"), errors.constData());
            QVERIFY(output.isEmpty());
        }

        QCOMPARE(home.run({"--remote", "quit"}), 0);
        QVERIFY(player.waitForFinished(20000));
        // The quit stopped the movie and remembered where it was; the first stop did too.
        const QString saved = home.settingsText();
        QVERIFY(saved.contains("ID=LumoraDemoDisc\r\n"));
        QVERIFY(saved.contains("LastPlayPosition="));
        QVERIFY(!saved.contains("LastPlayPosition=0\r\n"));
        QVERIFY(saved.contains("1=" LUMORA_DEMO_DISC "/LUMO.INI\r\n"));
    }

    // The demo disc's menu under a real pointer, in fullscreen as a disc starts by default: the
    // selection under it is reported, and clicks on the video and on a still picture run their
    // buttons.
    void theDemoMenuAnswersTheMouse() {
        PlayerHome home;
        QProcess player;
        home.start(player, {QStringLiteral(LUMORA_DEMO_DISC "/LUMO.INI")});
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("CurrentPage").toInt(), 2, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(home.state().value("Fullscreen").toBool(), 10000);
        QVERIFY(!home.state().value("ControlBarVisible").toBool());
        // A point of the menu's own 480 x 270 pixels, where the screen shows it.
        auto pointAt = [&](int x, int y) {
            const QJsonArray area = home.state().value("VideoArea").toArray();
            const int left = area[0].toInt() + x * area[2].toInt() / 480;
            const int top = area[1].toInt() + y * area[3].toInt() / 270;
            return QProcess::execute(
                "xdotool", {"mousemove", "--sync", QString::number(left), QString::number(top)});
        };
        auto click = [] { return QProcess::execute("xdotool", {"click", "1"}); };
        QCOMPARE(pointAt(335, 136), 0);  // Languages
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("PointerSelection").toInt(), 3, 5000);
        QCOMPARE(click(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("CurrentPage").toInt(), 5, 10000);
        QJsonObject state = home.state();
        QVERIFY(!state.value("MenuVideoShown").toBool());
        QCOMPARE(state.value("PlayerState").toString(), QString("Menu"));
        QCOMPARE(state.value("MenuIdleSeconds").toInt(), 0);
        // The still picture lies where the video lay.
        QCOMPARE(state.value("MenuPictureArea").toArray(), state.value("VideoArea").toArray());
        QCOMPARE(pointAt(350, 170), 0);  // Back, on the picture
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("PointerSelection").toInt(), 6, 5000);
        QCOMPARE(click(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("CurrentPage").toInt(), 2, 10000);
        QVERIFY(home.state().value("MenuVideoShown").toBool());
        QCOMPARE(home.run({"--remote", "quit"}), 0);
        QVERIFY(player.waitForFinished(20000));
    }

    // Pause, quick play, winding and frame steps of a Quick-INI movie, by --remote command.
    void theTransportRunsByRemoteCommands() {
        PlayerHome home;
        QProcess player;
        home.start(player,
                   {"/QUICKINI", "/V:" LUMORA_DEMO_DISC "/MOVIE/LUMO_CD1.AVI", "/A:", "/S:"});
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("PlayerState").toString(),
                                  QString("MainMovie"), 20000);
        auto command = [&](int n) { return home.run({"--remote", "command", QString::number(n)}); };
        auto video = [&] { return home.state().value("Video").toObject(); };
        auto mode = [&] {
            const QJsonObject state = home.state();
            return QStringLiteral("%1 %2 %3")
                .arg(state.value("ModeText").toString())
                .arg(state.value("SpeedIndicator").toInt())
                .arg(state.value("PlayRate").toDouble());
        };
        QCOMPARE(mode(), QString("PLAY 6 1"));
        // A second in, so that the 10-second steps back later have room before the first frame.
        QTRY_VERIFY_WITH_TIMEOUT(video().value("PositionFrames").toInt() > 25, 10000);
        QCOMPARE(command(15), 0);  // pause
        QCOMPARE(mode(), QString("PAUSE 4 1"));
        QCOMPARE(video().value("PlayState").toInt(), 1);
        QCOMPARE(command(15), 0);  // and on
        QCOMPARE(mode(), QString("PLAY 6 1"));
        QCOMPARE(command(31), 0);  // forward: quick
        QCOMPARE(mode(), QString("QUICK 2x 7 2"));
        QCOMPARE(video().value("Mute").toBool(), true);

        QCOMPARE(command(31), 0);                   // forward: wind 10 s a step
        QCOMPARE(mode(), QString("FFWD 10x 8 2"));  // paused at the quick rate
        QJsonObject state = home.state();
        QCOMPARE(state.value("Winding").toBool(), true);
        QCOMPARE(state.value("WindSpeed").toInt(), 10);
        const int from = video().value("PositionFrames").toInt();
        QTRY_COMPARE_WITH_TIMEOUT(video().value("PositionFrames").toInt(), from + 250, 5000);
        QCOMPARE(command(15), 0);  // pause ends winding
        QCOMPARE(home.state().value("Winding").toBool(), false);

        const int at = video().value("PositionFrames").toInt();
        QCOMPARE(command(19), 0);  // frame advance
        QTRY_COMPARE(video().value("PositionFrames").toInt(), at + 1);
        QCOMPARE(command(20), 0);  // frame reverse, twice
        QCOMPARE(command(20), 0);
        QTRY_COMPARE(video().value("PositionFrames").toInt(), at - 1);

        QCOMPARE(command(29), 0);  // rewind 5, then 10
        QCOMPARE(mode(), QString("REWIND 5x 3 1"));
        QCOMPARE(command(29), 0);
        QCOMPARE(mode(), QString("REWIND 10x 2 1"));
        QTRY_VERIFY_WITH_TIMEOUT(video().value("PositionFrames").toInt() <= at - 1 - 250, 5000);
        QCOMPARE(command(15), 0);
        QCOMPARE(mode(), QString("PAUSE 4 1"));
        QCOMPARE(home.run({"--remote", "quit"}), 0);
        QVERIFY(player.waitForFinished(20000));
    }

    // Commands sent faster than they finish (chapter steps, language changes, pause) with a
    // second language on: each runs after the one before, never inside its synchronisation
    // wait, and the movie plays on with its language in step.
    void remoteCommandsRunOneAfterAnother() {
        PlayerHome home;
        QProcess player;
        home.start(player, {QStringLiteral(LUMORA_DEMO_DISC "/LUMO.INI")});
        auto command = [&](int n) { return home.run({"--remote", "command", QString::number(n)}); };
        // Sends the commands one right after the other: each is answered before it has acted,
        // so they come faster than the synchronisation wait of a language lets them finish.
        auto burst = [&](const QList<int>& numbers) {
            for (int n : numbers) QCOMPARE(command(n), 0);
        };
        // The movie plays, the language's sound plays at the picture's place.
        auto inStep = [&](const QJsonObject& state) {
            const QJsonObject video = state.value("Video").toObject();
            const QJsonObject audio = state.value("SecondaryAudio").toObject();
            const int apart =
                audio.value("PositionFrames").toInt() - video.value("PositionFrames").toInt();
            return state.value("PlayerState").toString() == u"MainMovie" &&
                   video.value("PlayState").toInt() == 2 && audio.value("PlayState").toInt() == 2 &&
                   std::abs(apart) <= 12;
        };
        auto playsOn = [&](const char* what) {
            QTRY_VERIFY2_WITH_TIMEOUT(inStep(home.state()), what, 20000);
            const int from = home.state().value("CurrentMovieFrame").toInt();
            QTest::qWait(1000);
            const QJsonObject state = home.state();
            QVERIFY2(inStep(state), what);
            QVERIFY2(state.value("CurrentMovieFrame").toInt() > from, what);
        };
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("CurrentPage").toInt(), 2, 20000);
        QCOMPARE(command(33), 0);  // play movie
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("PlayerState").toString(),
                                  QString("MainMovie"), 20000);
        // The language commands wait for the fullscreen overlay's placement.
        QTRY_VERIFY_WITH_TIMEOUT(home.state().value("OverlayShown").toBool(), 20000);
        QCOMPARE(command(34), 0);  // German
        playsOn("German from the start");

        burst({18, 18, 18});
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("CurrentItem").toInt(), 4, 20000);
        playsOn("three chapters on");

        burst({17, 34, 15, 15});  // back a chapter, French, pause and on
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("CurrentItem").toInt(), 3, 20000);
        playsOn("back a chapter in French");
        QVERIFY(home.state()
                    .value("SecondaryAudio")
                    .toObject()
                    .value("File")
                    .toString()
                    .endsWith("french_cd1.wav"));

        burst({18, 18, 18});  // on to CD 2
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("CurrentItem").toInt(), 6, 20000);
        playsOn("on CD 2");
        QCOMPARE(home.state().value("CDNumber").toInt(), 2);

        burst({17, 17});  // back to CD 1
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("CurrentItem").toInt(), 4, 20000);
        playsOn("back on CD 1");
        QCOMPARE(home.state().value("CDNumber").toInt(), 1);
        QCOMPARE(home.run({"--remote", "quit"}), 0);
        QVERIFY(player.waitForFinished(20000));
    }

    // Players started at the same moment: one of them plays, the others hand over to it, every
    // name arriving as the one argument it was.
    void startsAtTheSameMomentLeaveOnePlayer() {
        const QStringList files{"/x/a.avi", "/x/my \"big\" film.avi", "/x/c.avi"};
        for (int round = 0; round < 3; ++round) {
            PlayerHome home;
            home.writeSettings("[MAIN]\r\nAddDroppedToPL=1\r\n");
            QProcess starts[3];
            for (int i = 0; i < 3; ++i) home.start(starts[i], {files[i]});
            QTRY_VERIFY_WITH_TIMEOUT(std::count_if(std::begin(starts), std::end(starts),
                                                   [](const QProcess& p) {
                                                       return p.state() == QProcess::NotRunning;
                                                   }) == 2,
                                     20000);
            QProcess* player = nullptr;
            for (QProcess& start : starts) {
                if (start.state() != QProcess::NotRunning)
                    player = &start;
                else
                    QCOMPARE(start.exitCode(), 0);
            }
            QVERIFY(player);
            QTRY_COMPARE_WITH_TIMEOUT(home.state().value("Playlist").toArray().size(), 3, 10000);
            QStringList playlist = home.state().value("Playlist").toVariant().toStringList();
            playlist.sort();
            QStringList expected = files;
            expected.sort();
            QCOMPARE(playlist, expected);
            QTest::qWait(300);
            QCOMPARE(player->state(), QProcess::Running);
            QCOMPARE(home.run({"--remote", "quit"}), 0);
            QVERIFY(player->waitForFinished(20000));
        }
    }

    // A player that does not answer for a while (busy, or stopped here) is waited for: the second
    // start's file reaches it, and the second start never becomes a player of its own.
    void aFrozenPlayerStillTakesTheCommandLine() {
        PlayerHome home;
        QProcess player;
        home.start(player, {"/x/first.avi"});
        QTRY_VERIFY_WITH_TIMEOUT(!home.state().isEmpty(), 20000);
        const auto pid = static_cast<pid_t>(player.processId());
        ::kill(pid, SIGSTOP);
        QProcess second;
        bool waitedForThePlayer = false;
        QTimer::singleShot(4000, [&] {
            waitedForThePlayer = second.state() == QProcess::Running;
            ::kill(pid, SIGCONT);
        });
        home.start(second, {"/x/late.avi"});
        QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 20000);
        QVERIFY(waitedForThePlayer);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(home.state().value("Playlist").toVariant().toStringList(),
                 QStringList{"/x/late.avi"});
        QCOMPARE(player.state(), QProcess::Running);
        QCOMPARE(home.run({"--remote", "quit"}), 0);
        QVERIFY(player.waitForFinished(20000));
    }

    // --help and --version answer without a player and without touching one; Qt's options are
    // Qt's; any other "--" option is a usage error that changes nothing.
    void optionsOfItsOwnAndQts() {
        PlayerHome home;
        QByteArray output;
        for (const char* option : {"--help", "--version"}) {
            QCOMPARE(home.run({option, "/x/never.avi"}, &output), 0);
            QVERIFY(output.startsWith("usage: lumop") || output.startsWith("lumop "));
        }
        QVERIFY(!QFile::exists(home.settingsFile()));

        QProcess player;
        home.start(player, {"-style", "fusion", "/x/a.avi"});
        QTRY_VERIFY_WITH_TIMEOUT(!home.state().isEmpty(), 20000);
        QCOMPARE(home.state().value("Playlist").toVariant().toStringList(),
                 QStringList{"/x/a.avi"});
        QByteArray errors;
        QCOMPARE(home.run({"--help"}), 0);
        QCOMPARE(home.run({"--bogus", "/x/b.avi"}, nullptr, &errors), 64);
        QVERIFY(errors.contains("unknown option --bogus"));
        QCOMPARE(home.state().value("Playlist").toVariant().toStringList(),
                 QStringList{"/x/a.avi"});
        QCOMPARE(home.run({"--", "--odd.avi"}, nullptr, nullptr, home.path("")), 0);
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("Playlist").toVariant().toStringList(),
                                  QStringList{home.path("--odd.avi")}, 10000);
        QCOMPARE(home.run({"--remote", "quit"}), 0);
        QVERIFY(player.waitForFinished(20000));
    }

    // The system asking the player to end saves like the exit command: the command line's choice
    // survives.
    void signalsEndThePlayerAsItsExitCommandDoes() {
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            PlayerHome home;
            QProcess player;
            home.start(player, {"/x/kept.avi"});
            QTRY_VERIFY_WITH_TIMEOUT(!home.state().isEmpty(), 20000);
            ::kill(static_cast<pid_t>(player.processId()), signal);
            QVERIFY(player.waitForFinished(20000));
            QCOMPARE(player.exitStatus(), QProcess::NormalExit);
            QCOMPARE(player.exitCode(), 0);
            const QString saved = home.settingsText();
            QVERIFY2(saved.contains("FileMode=2\r\n"), qPrintable(QString::number(signal)));
            QVERIFY(saved.contains("[PLAYLIST]\r\n1=/x/kept.avi\r\n"));
        }
    }

    // A hand-over stops the player, which hides the popup without dismissing it: its message
    // stays pending.
    void aPopupHiddenByAHandOverKeepsItsMessage() {
        PlayerHome home;
        QProcess player;
        home.start(player, {"/nowhere/list.lst"});
        QTRY_VERIFY_WITH_TIMEOUT(home.state().value("MessageVisible").toBool(), 20000);
        const QString message = home.state().value("MessageText").toString();
        QCOMPARE(message, QString("12 Unable to read|playlist file|list.lst"));
        // Quick-INI with a video that is not there plays nothing and says nothing.
        QCOMPARE(home.run({"/QUICKINI", "/V:/nowhere/film.avi"}), 0);
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("MovieSource").toInt(), 3, 10000);
        QCOMPARE(home.state().value("PlayerState").toString(), QString("Idle"));
        QVERIFY(!home.state().value("MessageVisible").toBool());
        QCOMPARE(home.state().value("MessageText").toString(), message);
        QCOMPARE(home.run({"--remote", "quit"}), 0);
        QVERIFY(player.waitForFinished(20000));
    }

    // "lumop Film.lum" typed in a folder holding it takes that file, at a first start and at a
    // second one; AlwaysOnTop keeps the control bar above other windows.
    void relativeNamesAreTakenWhereTypedAndTheBarStaysOnTop() {
        PlayerHome home;
        home.writeSettings("[MAIN]\r\nAlwaysOnTop=1\r\n");
        home.writeFile("discs/Film.lum");
        home.writeFile("lists/Party.lst", "song.mp3\r\n");
        QProcess player;
        player.setWorkingDirectory(home.path("discs"));
        home.start(player, {"Film.lum"});
        QTRY_VERIFY_WITH_TIMEOUT(!home.state().isEmpty(), 20000);
        QCOMPARE(home.state().value("MoviePath").toString(), home.path("discs/Film.lum"));

        QCOMPARE(home.run({"Party.lst"}, nullptr, nullptr, home.path("lists")), 0);
        QTRY_COMPARE_WITH_TIMEOUT(home.state().value("Playlist").toVariant().toStringList(),
                                  QStringList{home.path("lists/song.mp3")}, 10000);

        QProcess xprop;
        xprop.start("xprop", {"-name", "Lumora Player Control Bar", "_NET_WM_STATE"});
        QVERIFY(xprop.waitForFinished(10000));
        QVERIFY2(xprop.readAllStandardOutput().contains("_NET_WM_STATE_ABOVE"),
                 "the control bar is not kept on top");
        QCOMPARE(home.run({"--remote", "quit"}), 0);
        QVERIFY(player.waitForFinished(20000));
    }

    // Killed at any moment after start-up has saved, the player leaves a whole settings file,
    // and the next player starts from it.
    void killedPlayersLeaveWholeSettings() {
        PlayerHome home;
        for (int round = 0; round < 5; ++round) {
            QProcess player;
            home.start(player, {QStringLiteral("/x/round%1.avi").arg(round)});
            QTRY_VERIFY_WITH_TIMEOUT(!home.state().isEmpty(), 20000);
            ::kill(static_cast<pid_t>(player.processId()), SIGKILL);
            QVERIFY(player.waitForFinished(20000));
            const QString saved = home.settingsText();
            QVERIFY(saved.startsWith("[MAIN]\r\n"));
            QVERIFY(saved.contains("[KEYMAP]\r\n"));
            QVERIFY(saved.endsWith("\r\n"));
        }
    }
};

QTEST_GUILESS_MAIN(PlayerEndToEndTest)
#include "PlayerEndToEndTest.moc"
