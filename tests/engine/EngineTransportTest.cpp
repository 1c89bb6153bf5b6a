// The transport on real media: pause, slow and quick play, the rewind and forward buttons,
// winding on the wind timer within the file of the CD in use, exact frame steps both ways,
// the position bar (with its drag across a CD change) and the way to the tray and back.
#include <QtTest>

#include "platform/media/MediaControl.h"
#include "player/engine/CommandDispatch.h"
#include "player/engine/MoviePlayback.h"
#include "player/engine/PlayerModes.h"
#include "player/engine/PlaylistPlayback.h"
#include "player/engine/Transport.h"
#include "player/engine/WindowGeometry.h"
#include "player/engine/WindowZoom.h"
#include "tests/engine/EngineRig.h"

using namespace lumora;
using namespace lumora::test;

namespace {

// Command numbers, as keys and the remote control send them.
constexpr int kPause = 15, kFrameAdvance = 19, kFrameReverse = 20, kCursorLeft = 29,
              kCursorRight = 31;

class StandInTray : public TrayView {
  public:
    void HideToTray() override { InTray = true; }
    void ShowFromTray(bool) override { InTray = false; }
    bool InTray = false;
};

// The two-CD movie from a folder on the hard disk (no CD prompt), playing on CD 1.
std::unique_ptr<EngineRig> PlayTwoCdMovie(const FolderDrive& folder) {
    auto rig = std::make_unique<EngineRig>();
    rig->settings->FileMode = 1;
    rig->settings->MovieSource = 2;
    rig->settings->MoviePath = folder.Root() + "LUMO.INI";
    rig->engine.Modes().PlayOrResume();
    return rig;
}

int Position(EngineRig& rig) { return qRound(rig.movie.MPlayer().CurrentPosition()); }
bool Paused(EngineRig& rig) { return rig.movie.MPlayer().PlayState() == MediaControl::mpPaused; }
bool Playing(EngineRig& rig) { return rig.movie.MPlayer().PlayState() == MediaControl::mpPlaying; }
QString ModeText(EngineRig& rig) { return rig.state.Build().value("ModeText").toString(); }

// Pauses the movie at frame of the file in use.
void PauseAt(EngineRig& rig, int frame) {
    if (!Paused(rig)) rig.engine.Shuttle().SetPlayMode(kModePause);
    rig.movie.MPlayer().SetCurrentPosition(frame);
}

}  // namespace

class EngineTransportTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        drive_ = std::make_unique<FolderDrive>();
        drive_->Insert(drives_, 1);
    }

    void pauseSlowQuickAndContinue() {
        auto rig = PlayTwoCdMovie(*drive_);
        QCOMPARE(rig->session.State, PlayerState::MainMovie);
        Transport& shuttle = rig->engine.Shuttle();
        MediaControl& video = rig->movie.MPlayer();
        QCOMPARE(ModeText(*rig), QString("PLAY"));

        QVERIFY(rig->engine.Commands().DispatchCommand(kPause));
        QVERIFY(Paused(*rig));
        QCOMPARE(ModeText(*rig), QString("PAUSE"));
        QCOMPARE(rig->bar.Shown.SpeedBall, 4);

        shuttle.SetPlayMode(1);
        QVERIFY(Playing(*rig));
        QCOMPARE(video.Rate(), 0.5);
        QVERIFY(video.Mute());
        QCOMPARE(ModeText(*rig), QString("SLOW 0.5x"));
        QCOMPARE(rig->bar.Shown.SpeedBall, 5);

        // Pause in slow motion: normal rate, still silent; the next Pause plays with sound.
        rig->engine.Commands().DispatchCommand(kPause);
        QVERIFY(Paused(*rig));
        QCOMPARE(video.Rate(), 1.0);
        QVERIFY(video.Mute());
        rig->engine.Commands().DispatchCommand(kPause);
        QVERIFY(Playing(*rig));
        QVERIFY(!video.Mute());
        QCOMPARE(rig->bar.Shown.SpeedBall, 6);

        shuttle.SetPlayMode(2);
        QCOMPARE(video.Rate(), 2.0);
        QVERIFY(video.Mute());
        QCOMPARE(ModeText(*rig), QString("QUICK 2x"));
        QCOMPARE(rig->bar.Shown.SpeedBall, 7);
        // A speed the transport does not know changes nothing.
        shuttle.SetPlayMode(7);
        QCOMPARE(video.Rate(), 2.0);
        rig->engine.Modes().StopPlayback();
        shuttle.SetPlayMode(1);  // nothing plays: nothing happens
        QCOMPARE(video.Rate(), 2.0);
        QVERIFY(!shuttle.Winding());
    }

    void theButtonsStepThroughTheirSpeeds() {
        auto rig = PlayTwoCdMovie(*drive_);
        Transport& shuttle = rig->engine.Shuttle();
        QList<int> rewinds;
        for (int i = 0; i < 4; ++i) {
            rig->engine.Commands().DispatchCommand(kCursorLeft);
            QVERIFY(shuttle.Winding());
            QVERIFY(Paused(*rig));
            rewinds.append(shuttle.WindSpeed());
        }
        QCOMPARE(rewinds, (QList<int>{-5, -10, -30, -5}));
        QCOMPARE(ModeText(*rig), QString("REWIND 5x"));
        QCOMPARE(rig->bar.Shown.SpeedBall, 3);
        // Frame steps are not offered while winding.
        QVERIFY(!rig->engine.Commands().DispatchCommand(kFrameAdvance));

        // From rewinding, forward is quick play; then 10, 30 and quick again.
        QStringList forwards;
        for (int i = 0; i < 4; ++i) {
            rig->engine.Commands().DispatchCommand(kCursorRight);
            forwards.append(ModeText(*rig));
        }
        QCOMPARE(forwards, (QStringList{"QUICK 2x", "FFWD 10x", "FFWD 30x", "QUICK 2x"}));
        QVERIFY(!shuttle.Winding());
        QVERIFY(Playing(*rig));
        rig->engine.Commands().DispatchCommand(kCursorRight);
        QCOMPARE(shuttle.WindSpeed(), 10);
        QCOMPARE(rig->bar.Shown.SpeedBall, 8);
        // Pause ends winding; the stop ends it too and forgets the speed.
        rig->engine.Commands().DispatchCommand(kPause);
        QVERIFY(!shuttle.Winding());
        QVERIFY(Paused(*rig));
        rig->engine.Commands().DispatchCommand(kCursorLeft);
        rig->engine.Modes().StopPlayback();
        QVERIFY(!shuttle.Winding());
        QCOMPARE(shuttle.WindSpeed(), 0);
    }

    // MinDelay 2: each tick of the wind timer moves 10 s on, one every 2 s.
    void windingForwardByTenMovesTenSecondsEveryTwo() {
        auto rig = PlayTwoCdMovie(*drive_);
        rig->settings->MinDelay = 2;
        PauseAt(*rig, 0);
        Transport& shuttle = rig->engine.Shuttle();
        shuttle.SetPlayMode(10);
        // The steps are the wind timer's, at the user's delay; each one moves exactly 10 s.
        QCOMPARE(shuttle.WindIntervalMs(), 2000);
        QTRY_COMPARE_WITH_TIMEOUT(Position(*rig), 250, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(Position(*rig), 500, 5000);
        QVERIFY(Paused(*rig));
        QCOMPARE(rig->disc->CDNumber, 1);
        QCOMPARE(rig->state.Build().value("Winding").toBool(), true);
        QCOMPARE(rig->state.Build().value("WindSpeed").toInt(), 10);
    }

    // CD 1 has frames 0..611 (24.48 s): a step that would leave it is not made.
    void windingStopsAtTheEndsOfTheCdInUse() {
        auto rig = PlayTwoCdMovie(*drive_);
        Transport& shuttle = rig->engine.Shuttle();
        PauseAt(*rig, 300);
        shuttle.SetPlayMode(10);
        shuttle.tmrWindTimer();
        QTRY_COMPARE(Position(*rig), 550);
        shuttle.tmrWindTimer();
        QTest::qWait(300);
        QCOMPARE(Position(*rig), 550);
        shuttle.SetPlayMode(30);
        shuttle.tmrWindTimer();
        QTest::qWait(300);
        QCOMPARE(Position(*rig), 550);
        QCOMPARE(rig->disc->CDNumber, 1);
        QCOMPARE(QFileInfo(rig->movie.MPlayer().FileName()).fileName(), QString("LUMO_CD1.AVI"));
        QVERIFY(shuttle.Winding());  // the timer goes on
        // Backwards the same: 550 - 30 s is before the start.
        shuttle.SetPlayMode(-30);
        shuttle.tmrWindTimer();
        QTest::qWait(300);
        QCOMPARE(Position(*rig), 550);
        shuttle.SetPlayMode(-10);
        shuttle.tmrWindTimer();
        QTRY_COMPARE(Position(*rig), 300);
    }

    void frameStepsMoveExactlyOneFrame() {
        auto rig = PlayTwoCdMovie(*drive_);
        PauseAt(*rig, 100);
        QTRY_COMPARE(Position(*rig), 100);
        for (const int expected : {101, 102, 103}) {
            QVERIFY(rig->engine.Commands().DispatchCommand(kFrameAdvance));
            QCOMPARE(Position(*rig), expected);
            QVERIFY(Paused(*rig));
        }
        for (const int expected : {102, 101, 100, 99}) {
            QVERIFY(rig->engine.Commands().DispatchCommand(kFrameReverse));
            QCOMPARE(Position(*rig), expected);
            QVERIFY(Paused(*rig));
        }
        // At the ends of the file the steps do nothing.
        PauseAt(*rig, 0);
        QTRY_COMPARE(Position(*rig), 0);
        rig->engine.Commands().DispatchCommand(kFrameReverse);
        QCOMPARE(Position(*rig), 0);
        rig->movie.MPlayer().SetCurrentPosition(611);
        rig->engine.Commands().DispatchCommand(kFrameAdvance);
        QCOMPARE(Position(*rig), 611);
        QCOMPARE(rig->disc->CDNumber, 1);
        // Not offered while playing.
        rig->movie.MPlayer().SetCurrentPosition(100);
        rig->engine.Commands().DispatchCommand(kPause);
        QVERIFY(Playing(*rig));
        QVERIFY(!rig->engine.Commands().DispatchCommand(kFrameAdvance));
    }

    void frameStepsInAFile() {
        auto rig = std::make_unique<EngineRig>();
        rig->settings->FileMode = 2;
        rig->engine.Playlist().ReplacePlaylist(
            {QStringLiteral(LUMORA_DEMO_DISC "/MOVIE/LUMO_CD2.AVI")});
        rig->engine.Modes().PlayOrResume();
        QCOMPARE(rig->session.State, PlayerState::FilePlayback);
        PauseAt(*rig, 40);
        QTRY_COMPARE(Position(*rig), 40);
        rig->engine.Commands().DispatchCommand(kFrameAdvance);
        QCOMPARE(Position(*rig), 41);
        rig->engine.Commands().DispatchCommand(kFrameReverse);
        rig->engine.Commands().DispatchCommand(kFrameReverse);
        QCOMPARE(Position(*rig), 39);
    }

    void thePositionBarSeeksAndItsDragEndsAtACdChange() {
        auto rig = PlayTwoCdMovie(*drive_);
        Transport& shuttle = rig->engine.Shuttle();
        constexpr int kWidth = 230;  // 5 frames a pixel for the 1150 frames of the movie
        QTRY_VERIFY(Playing(*rig));
        // The picture follows the pointer, paused.
        shuttle.BarPressed(20, kWidth);
        QVERIFY(shuttle.Dragging());
        QTRY_COMPARE(rig->engine.Movie().CurrentMovieFrame(), 100);
        shuttle.BarMoved(60, kWidth);
        QTRY_COMPARE(rig->engine.Movie().CurrentMovieFrame(), 300);
        QVERIFY(Paused(*rig));
        shuttle.BarMoved(231, kWidth);  // beyond the bar: nothing
        shuttle.BarMoved(-1, kWidth);
        QTest::qWait(200);
        QCOMPARE(rig->engine.Movie().CurrentMovieFrame(), 300);
        // Across the end of CD 1: the drag is over and CD 2 plays.
        shuttle.BarMoved(160, kWidth);
        QCOMPARE(rig->disc->CDNumber, 2);
        QVERIFY(!shuttle.Dragging());
        QTRY_VERIFY(Playing(*rig));
        QVERIFY(rig->engine.Movie().CurrentMovieFrame() >= 800);
        shuttle.BarMoved(20, kWidth);  // the drag is over: no going back to CD 1
        QCOMPARE(rig->disc->CDNumber, 2);

        // A release ends a drag and plays on.
        shuttle.BarPressed(180, kWidth);
        QTRY_COMPARE(rig->engine.Movie().CurrentMovieFrame(), 900);
        QVERIFY(Paused(*rig));
        shuttle.BarReleased();
        QVERIFY(!shuttle.Dragging());
        QTRY_VERIFY(Playing(*rig));
    }

    void minimisingPausesAVideoUnlessNoPauseAndLeavesFullscreen() {
        for (const bool noPause : {false, true}) {
            auto rig = PlayTwoCdMovie(*drive_);
            StandInTray tray;
            rig->engine.Shuttle().SetTray(&tray);
            rig->settings->NoPause = noPause;
            QVERIFY(rig->movie.isVisible());
            rig->engine.Zoom().CycleZoom(ZoomRequest::Fullscreen);
            QVERIFY(rig->session.Fullscreen);
            rig->engine.Shuttle().MinimiseToTray();
            QVERIFY(!rig->session.Fullscreen);
            QVERIFY(!rig->movie.isFullScreen());
            QVERIFY(tray.InTray);
            QVERIFY(!rig->movie.isVisible());
            QCOMPARE(Playing(*rig), noPause);
            rig->engine.Shuttle().RestoreFromTray();
            QVERIFY(!tray.InTray);
            QVERIFY(rig->movie.isVisible());
            QCOMPARE(Playing(*rig), noPause);  // the double click does not continue
        }
    }

    void minimisingNeverPausesSoundAlone() {
        auto rig = std::make_unique<EngineRig>();
        StandInTray tray;
        rig->engine.Shuttle().SetTray(&tray);
        rig->settings->FileMode = 2;
        rig->engine.Playlist().ReplacePlaylist(
            {QStringLiteral(LUMORA_DEMO_DISC "/MENU/music.mp3")});
        rig->engine.Modes().PlayOrResume();
        QVERIFY(rig->session.AudioOnly);
        rig->engine.Shuttle().MinimiseToTray();
        QVERIFY(tray.InTray);
        QVERIFY(Playing(*rig));
        rig->engine.Modes().StopPlayback();
        rig->engine.Shuttle().RestoreFromTray();
        QVERIFY(!rig->movie.isVisible());  // nothing plays: the movie window stays hidden
    }

  private:
    FolderDrives drives_;
    std::unique_ptr<FolderDrive> drive_;
};

QTEST_MAIN(EngineTransportTest)
#include "EngineTransportTest.moc"
