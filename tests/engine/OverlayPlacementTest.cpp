// The overlay over the fullscreen picture on the demo disc: the transparent overlay's countdown
// and what it holds back, a zoom that cancels it, the opaque overlay without one, a placed
// overlay kept over a stop, the automatic fullscreen starts, FILE-mode files started during a
// countdown, the clicks on the window and the black cover.
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QtTest>

#include "platform/media/MediaControl.h"
#include "platform/system/WindowStacking.h"
#include "player/engine/BlackCover.h"
#include "player/engine/CommandDispatch.h"
#include "player/engine/MoviePlayback.h"
#include "player/engine/OsdView.h"
#include "player/engine/OverlayPlacement.h"
#include "player/engine/PlayerModes.h"
#include "player/engine/PlaylistPlayback.h"
#include "player/engine/SubtitleView.h"
#include "tests/engine/EngineRig.h"

using namespace lumora;
using namespace lumora::test;

namespace {

QJsonObject State(const EngineRig& rig) { return rig.state.Build(); }

bool SubtitleShown(const EngineRig& rig) {
    return !State(rig).value("SubtitleLines").toArray().isEmpty();
}

// Zooms until the window is fullscreen.
void GoFullscreen(EngineRig& rig) {
    for (int i = 0; i < 2 && !rig.session.Fullscreen; ++i) QVERIFY(Dispatch(rig, Command::Zoom));
    QVERIFY(rig.session.Fullscreen);
}

// The pixels darker than mid-grey when label is drawn over a white picture.
int DarkPixelsOverWhite(QLabel& label) {
    QImage image(label.size() + QSize(8, 8), QImage::Format_RGB32);
    image.fill(Qt::white);
    label.render(&image, QPoint(4, 4), QRegion(), QWidget::DrawChildren);
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}

}  // namespace

class OverlayPlacementTest : public QObject {
    Q_OBJECT

  private slots:
    void theTransparentOverlayCountsDownThenShowsTheSubtitles() {
        auto rig = std::make_unique<EngineRig>();
        rig->settings->TransparentInUse = true;
        PlayDemoDisc(*rig);
        QVERIFY(Dispatch(*rig, Command::NextSubtitle));
        rig->engine.Movie().SeekMovieFrame(30);
        // In a window the subtitles need no placement.
        QTRY_VERIFY_WITH_TIMEOUT(SubtitleShown(*rig), 5000);

        GoFullscreen(*rig);
        // The demo disc's delay is 1 s, as is the least delay: three seconds of countdown.
        QCOMPARE(rig->session.OverlayState, kOverlayCountingDown);
        QCOMPARE(State(*rig).value("Countdown").toInt(), 3);
        QCOMPARE(rig->movie.CountdownSeconds().text(), QString("3"));
        QVERIFY(rig->movie.CountdownText().text().startsWith("Initializing Overlay."));
        QVERIFY(rig->movie.CountdownText().isVisible());
        // Over a white picture the white text still shows: it has a dark edge.
        for (QLabel* label : {&rig->movie.CountdownText(), &rig->movie.CountdownSeconds()})
            QVERIFY2(DarkPixelsOverWhite(*label) > 0, qPrintable(label->text()));
        QVERIFY(!rig->bar.Visible);
        QVERIFY(rig->bar.Topmost);
        QVERIFY(StaysOnTop(rig->movie));
        QVERIFY(!SubtitleShown(*rig));
        // Nothing that opens a list runs during the countdown, and a click leaves the bar hidden.
        QVERIFY(!Dispatch(*rig, Command::SelectSubtitle));
        rig->engine.Overlay().WindowClicked(false);
        QVERIFY(!rig->bar.Visible);
        // Every second the number goes down and the bar is hidden again.
        rig->bar.Visible = true;
        QTRY_COMPARE_WITH_TIMEOUT(rig->movie.CountdownSeconds().text(), QString("2"), 3000);
        QVERIFY(!rig->bar.Visible);

        QTRY_COMPARE_WITH_TIMEOUT(rig->session.OverlayState, kOverlayShown, 6000);
        QVERIFY(!rig->movie.CountdownText().isVisible());
        QCOMPARE(State(*rig).value("Countdown").toInt(), -1);
        QVERIFY(State(*rig).value("OverlayShown").toBool());
        rig->engine.Movie().SeekMovieFrame(30);
        QTRY_VERIFY_WITH_TIMEOUT(SubtitleShown(*rig), 5000);

        // Placed, the overlay takes the clicks: one beside its controls shows the bar and puts
        // it on top, the next hides it.
        auto& layer = dynamic_cast<QWidget&>(rig->movie.OsdLayer());
        QVERIFY(layer.isVisible());
        rig->bar.Topmost = false;
        QTest::mouseClick(&layer, Qt::LeftButton, {}, QPoint(640, 500));
        QVERIFY(rig->bar.Visible);
        QVERIFY(rig->bar.Topmost);
        QTest::mouseClick(&layer, Qt::LeftButton, {}, QPoint(640, 500));
        QVERIFY(!rig->bar.Visible);
        rig->engine.Overlay().WindowClicked(false);
        QVERIFY(rig->bar.Visible);

        // Back in a window the bar is back and no window stays on top.
        QVERIFY(Dispatch(*rig, Command::Zoom));
        QVERIFY(rig->bar.Visible);
        QVERIFY(!rig->bar.Topmost);
        QVERIFY(!StaysOnTop(rig->movie));
        QCOMPARE(rig->session.OverlayState, kOverlayShown);
        // Fullscreen again: the overlay was placed once, it shows at once.
        GoFullscreen(*rig);
        QCOMPARE(State(*rig).value("Countdown").toInt(), -1);
        QVERIFY(State(*rig).value("OverlayShown").toBool());
        rig->engine.Modes().StopPlayback();
        QCOMPARE(rig->session.OverlayState, kOverlayReady);
        // A second stop (a hand-over after the user's Stop) keeps it placed: the next disc in
        // fullscreen shows it at once.
        rig->engine.Modes().StopPlayback();
        QCOMPARE(rig->session.OverlayState, kOverlayReady);
        rig->engine.Modes().PlayOrResume();
        GoFullscreen(*rig);
        QCOMPARE(State(*rig).value("Countdown").toInt(), -1);
        QVERIFY(State(*rig).value("OverlayShown").toBool());
        rig->engine.Modes().StopPlayback();
    }

    // The first fullscreen of a run says how to leave it; a click on the hint turns it off for
    // good (the settings are saved), and a player with it off shows none.
    void theFirstFullscreenShowsHowToLeaveIt() {
        auto rig = std::make_unique<EngineRig>();
        PlayDemoDisc(*rig);
        QLabel& hint = rig->movie.Hint();
        QVERIFY(!hint.isVisible());
        GoFullscreen(*rig);
        QVERIFY(hint.isVisible());
        QVERIFY2(hint.text().startsWith("Tab: leave fullscreen"), qPrintable(hint.text()));
        QVERIFY(hint.geometry().top() >= 0 && rig->movie.rect().contains(hint.geometry()));
        // Back in a window it goes, and it is not shown twice.
        QVERIFY(Dispatch(*rig, Command::Zoom));
        QVERIFY(!hint.isVisible());
        GoFullscreen(*rig);
        QVERIFY(!hint.isVisible());
        rig->engine.Modes().StopPlayback();

        // With the transparent overlay placed, the hint stays above its layers and takes the
        // click.
        auto second = std::make_unique<EngineRig>();
        second->settings->TransparentInUse = true;
        PlayDemoDisc(*second);
        GoFullscreen(*second);
        QLabel& shown = second->movie.Hint();
        QTRY_COMPARE_WITH_TIMEOUT(second->session.OverlayState, kOverlayShown, 6000);
        QVERIFY(shown.isVisible());
        QTRY_COMPARE(QApplication::widgetAt(shown.mapToGlobal(shown.rect().center())),
                     static_cast<QWidget*>(&shown));
        const int saves = second->saves;
        QTest::mouseClick(&shown, Qt::LeftButton);
        QVERIFY(!shown.isVisible());
        QVERIFY(!second->settings->FullscreenHint);
        QCOMPARE(second->saves, saves + 1);
        second->engine.Modes().StopPlayback();

        auto off = std::make_unique<EngineRig>();
        off->settings->FullscreenHint = false;
        PlayDemoDisc(*off);
        GoFullscreen(*off);
        QVERIFY(!off->movie.Hint().isVisible());
        off->engine.Modes().StopPlayback();
    }

    void aZoomDuringTheCountdownCancelsIt() {
        auto rig = std::make_unique<EngineRig>();
        rig->settings->TransparentInUse = true;
        PlayDemoDisc(*rig);
        GoFullscreen(*rig);
        QCOMPARE(rig->session.OverlayState, kOverlayCountingDown);
        QVERIFY(Dispatch(*rig, Command::Zoom));
        QCOMPARE(rig->session.OverlayState, kOverlayNotPlaced);
        QVERIFY(!rig->engine.Overlay().InProgress());
        QVERIFY(!rig->movie.CountdownText().isVisible());
        QVERIFY(rig->bar.Visible);
        // The countdown's ticks are gone with it: the bar stays.
        QTest::qWait(1500);
        QVERIFY(rig->bar.Visible);
        QCOMPARE(rig->session.OverlayState, kOverlayNotPlaced);
        rig->engine.Modes().StopPlayback();
    }

    void theOpaqueOverlayNeedsNoCountdownAndAPlacedOneOutlivesAStop() {
        auto rig = std::make_unique<EngineRig>();
        rig->settings->AutoFullscreenStartMain = true;
        PlayDemoDisc(*rig);
        // The start went to fullscreen by itself and hid the bar.
        QVERIFY(rig->session.Fullscreen);
        QVERIFY(!rig->bar.Visible);
        QCOMPARE(rig->session.OverlayState, kOverlayReady);
        QCOMPARE(State(*rig).value("Countdown").toInt(), -1);
        QTRY_COMPARE_WITH_TIMEOUT(rig->session.OverlayState, kOverlayShown, 2000);

        // The menu hides the overlay; the return to the movie shows it again at once.
        QVERIFY(Dispatch(*rig, Command::MenuOrPlaylist));
        QCOMPARE(rig->session.State, PlayerState::Menu);
        QVERIFY(!State(*rig).value("OverlayShown").toBool());
        QVERIFY(!rig->movie.SubtitleLayer().LayerShown());
        QVERIFY(Dispatch(*rig, Command::MenuOrPlaylist));
        QCOMPARE(rig->session.State, PlayerState::MainMovie);
        QCOMPARE(rig->session.OverlayState, kOverlayShown);
        QVERIFY(State(*rig).value("OverlayShown").toBool());

        rig->engine.Modes().StopPlayback();
        QVERIFY(!rig->session.Fullscreen);
        QVERIFY(rig->bar.Visible);
        QCOMPARE(rig->session.OverlayState, kOverlayReady);
        // The next start in fullscreen shows the overlay without placing it again.
        rig->settings->TransparentInUse = true;
        rig->engine.Modes().PlayOrResume();
        QVERIFY(rig->session.Fullscreen);
        QCOMPARE(rig->session.OverlayState, kOverlayShown);
        QVERIFY(!rig->engine.Overlay().InProgress());
        rig->engine.Modes().StopPlayback();
    }

    void aFileStartedDuringTheCountdownEndsIt() {
        auto rig = std::make_unique<EngineRig>();
        rig->settings->TransparentInUse = true;
        rig->settings->FileMode = kFileMode;
        rig->settings->AutoFullscreenStartFile = true;
        rig->engine.Playlist().ReplacePlaylist(
            {QStringLiteral(LUMORA_DEMO_DISC "/MOVIE/LUMO_CD1.AVI"),
             QStringLiteral(LUMORA_DEMO_DISC "/MOVIE/LUMO_CD2.AVI")});
        rig->engine.Start();
        rig->engine.Modes().PlayOrResume();
        QCOMPARE(rig->session.State, PlayerState::FilePlayback);
        QVERIFY(rig->session.Fullscreen);
        QCOMPARE(rig->session.OverlayState, kOverlayCountingDown);

        // The next file in fullscreen brings the overlay at once, and the countdown is over.
        QVERIFY(Dispatch(*rig, Command::NextChapter));
        QCOMPARE(rig->session.CurrentItem, 2);
        QCOMPARE(rig->session.OverlayState, kOverlayShown);
        QVERIFY(!rig->engine.Overlay().InProgress());
        QVERIFY(!rig->movie.CountdownText().isVisible());
        rig->bar.Visible = true;
        QTest::qWait(1500);
        QVERIFY(rig->bar.Visible);
        rig->engine.Modes().StopPlayback();
    }

    void clicksInAWindowBringTheBarAndAClickOnTheVideoIsNoSelection() {
        auto rig = std::make_unique<EngineRig>();
        PlayDemoDisc(*rig);
        QCOMPARE(rig->session.State, PlayerState::MainMovie);
        rig->bar.Visible = false;
        rig->engine.Overlay().WindowClicked(false);
        QVERIFY(rig->bar.Visible);
        // A left click on the playing movie is a click on the window.
        rig->bar.Visible = false;
        emit rig->movie.MPlayer().MouseUp(1, 0, 10, 10);
        QVERIFY(rig->bar.Visible);
        // Other buttons are not.
        rig->bar.Visible = false;
        emit rig->movie.MPlayer().MouseUp(2, 0, 10, 10);
        QVERIFY(!rig->bar.Visible);
        rig->engine.Modes().StopPlayback();
    }

    void theBlackCoverCoversTheMovieWindowForAMoment() {
        auto rig = std::make_unique<EngineRig>();
        rig->settings->BlackWindow = true;
        QList<QRect> covers;
        QWidget& black = rig->movie.BlackCover();
        struct Watch : QObject {
            QWidget* window = nullptr;
            QList<QRect>* seen = nullptr;
            bool eventFilter(QObject*, QEvent* event) override {
                if (event->type() == QEvent::Show) seen->append(window->geometry());
                return false;
            }
        } watch;
        watch.window = &black;
        watch.seen = &covers;
        black.installEventFilter(&watch);
        PlayDemoDisc(*rig);
        QVERIFY(rig->engine.Black().Running());
        QTRY_COMPARE_WITH_TIMEOUT(covers.size(), 1, 3000);
        QCOMPARE(covers.first(), rig->movie.frameGeometry());
        QTRY_VERIFY_WITH_TIMEOUT(!black.isVisible(), 2000);
        QVERIFY(!rig->engine.Black().Running());
        QTest::qWait(700);
        QCOMPARE(covers.size(), 1);
        rig->engine.Modes().StopPlayback();
    }
};

QTEST_MAIN(OverlayPlacementTest)
#include "OverlayPlacementTest.moc"
