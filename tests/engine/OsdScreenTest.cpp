// The on-screen display over the demo disc's movie in fullscreen: the toggle walks the pages and
// their elements, volume and mode changes show their elements briefly, clicks on the volume bar,
// the seek bar and a chapter mark act, the time label follows the clock, and a picture of the
// whole display is kept for the eye.
#include <QFont>
#include <QJsonArray>
#include <QToolTip>
#include <QtTest>

#include "platform/media/MediaControl.h"
#include "player/commands/PlayerCommands.h"
#include "player/engine/CommandDispatch.h"
#include "player/engine/DisplayRefresh.h"
#include "player/engine/MediaMath.h"
#include "player/engine/MoviePlayback.h"
#include "player/engine/OnScreenDisplay.h"
#include "player/engine/OverlayPlacement.h"
#include "player/engine/PlayerModes.h"
#include "player/engine/Transport.h"
#include "player/osd/OsdTexts.h"
#include "tests/engine/EngineRig.h"

using namespace lumora;
using namespace lumora::test;

namespace {

constexpr int kFrames = 1150;  // the demo movie, both CDs
constexpr int kWait = 10000;

// The demo movie playing fullscreen with its overlay placed and the display's layer shown;
// nothing when it does not play.
std::unique_ptr<EngineRig> FullscreenMovie() {
    auto rig = std::make_unique<EngineRig>();
    rig->settings->TransparentInUse = true;
    rig->settings->OSDDisplayTime = 1;
    PlayDemoDisc(*rig);
    // Native, double, fullscreen.
    for (int zoom = 0; zoom < 3 && !rig->session.Fullscreen; ++zoom) Dispatch(*rig, Command::Zoom);
    // The start has played on (the video and its sound begin together after a short wait) and
    // the overlay's countdown has run out.
    const bool playing = QTest::qWaitFor(
        [&] {
            return rig->session.OverlayState == kOverlayShown &&
                   rig->engine.Overlay().OverlayShown() &&
                   rig->movie.MPlayer().PlayState() == MediaControl::mpPlaying &&
                   rig->engine.Movie().CurrentMovieFrame() > 10;
        },
        kWait);
    return playing ? std::move(rig) : nullptr;
}

QJsonArray Visible(const EngineRig& rig) { return rig.state.Build().value("OsdVisible").toArray(); }

int Page(const EngineRig& rig) { return rig.state.Build().value("OsdPage").toInt(); }

QWidget& Layer(EngineRig& rig) { return *rig.movie.findChild<QWidget*>("OsdLayer"); }

const OsdLayout& LayoutOf(EngineRig& rig) { return rig.engine.Osd().Scene().Layout; }

// Pauses the movie at frame (on CD 1; a seek on a movie of several CDs plays on).
void PauseAt(EngineRig& rig, int frame) {
    MediaControl& video = rig.movie.MPlayer();
    if (video.PlayState() == MediaControl::mpPlaying) rig.engine.Shuttle().SetPlayMode(kModePause);
    video.SetCurrentPosition(frame);
}

}  // namespace

class OsdScreenTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QFont::insertSubstitution(QStringLiteral("OCR A Extended"), QStringLiteral("OCRA"));
    }

    void toggleWalksThePagesAndShowsTheirElements() {
        auto rig = FullscreenMovie();
        QVERIFY(rig);
        QCOMPARE(rig->session.State, PlayerState::MainMovie);
        QVERIFY(rig->session.Fullscreen);
        QTRY_COMPARE_WITH_TIMEOUT(rig->movie.size(), QSize(1280, 1024), kWait);
        QVERIFY(Layer(*rig).isVisible());
        QCOMPARE(Page(*rig), 0);
        QCOMPARE(Visible(*rig), QJsonArray{});

        // The defaults: all seven on page 1, time, mode and chapter on page 2.
        const QJsonArray all{1, 2, 3, 4, 5, 6, 7};
        QVERIFY(Dispatch(*rig, Command::ToggleOSD));
        QCOMPARE(Page(*rig), 1);
        QCOMPARE(Visible(*rig), all);
        QVERIFY(rig->engine.Osd().Scene().ChapterMarksShown);
        QCOMPARE(rig->engine.Osd().Scene().ChapterMarks.size(), size_t{6});
        QVERIFY(Dispatch(*rig, Command::ToggleOSD));
        QCOMPARE(Page(*rig), 2);
        QCOMPARE(Visible(*rig), (QJsonArray{1, 2, 3}));
        QVERIFY(!rig->engine.Osd().Scene().ChapterMarksShown);
        QVERIFY(Dispatch(*rig, Command::ToggleOSD));
        QCOMPARE(Page(*rig), 0);
        QCOMPARE(Visible(*rig), QJsonArray{});

        // Without mode 2 the toggle goes between off and page 1; a page follows the settings.
        rig->settings->UseMode2 = false;
        rig->settings->Display[kOsdTagVolume][1] = false;
        QVERIFY(Dispatch(*rig, Command::ToggleOSD));
        QCOMPARE(Visible(*rig), (QJsonArray{1, 2, 3, 4, 6, 7}));
        QVERIFY(Dispatch(*rig, Command::ToggleOSD));
        QCOMPARE(Page(*rig), 0);

        // While the overlay is being placed the toggle waits.
        rig->session.OverlayState = 2;
        rig->engine.Osd().ToggleOsdPage();
        QCOMPARE(Page(*rig), 0);
        rig->session.OverlayState = 3;

        // A stop takes the display off.
        QVERIFY(Dispatch(*rig, Command::ToggleOSD));
        QCOMPARE(Page(*rig), 1);
        rig->engine.Modes().StopPlayback();
        QCOMPARE(Page(*rig), 0);
        QCOMPARE(Visible(*rig), QJsonArray{});
    }

    void volumeShowsBrieflyAndStaysOnItsPage() {
        auto rig = FullscreenMovie();
        QVERIFY(rig);
        rig->settings->TempVolume = true;
        rig->settings->Volume = 0;
        QVERIFY(Dispatch(*rig, Command::VolumeUp));
        QCOMPARE(rig->settings->Volume, 1);
        QCOMPARE(Visible(*rig), QJsonArray{5});
        QCOMPARE(rig->engine.Osd().Scene().VolumeLevel, 1);
        QTRY_COMPARE_WITH_TIMEOUT(Visible(*rig), QJsonArray{}, kWait);

        // At its end the level stays and the bar still shows.
        QVERIFY(Dispatch(*rig, Command::VolumeDown));
        QVERIFY(Dispatch(*rig, Command::VolumeDown));
        QCOMPARE(rig->settings->Volume, 0);
        QCOMPARE(Visible(*rig), QJsonArray{5});
        QTRY_COMPARE_WITH_TIMEOUT(Visible(*rig), QJsonArray{}, kWait);

        // On page 1, which includes the bar, it stays when its time is up; page 2 lets it go.
        QVERIFY(Dispatch(*rig, Command::ToggleOSD));
        QVERIFY(Dispatch(*rig, Command::VolumeUp));
        QTest::qWait(2500);  // well past the display time of one second
        QVERIFY(Visible(*rig).contains(5));
        QVERIFY(Dispatch(*rig, Command::ToggleOSD));
        QVERIFY(Dispatch(*rig, Command::VolumeUp));
        QVERIFY(Visible(*rig).contains(5));
        QTRY_COMPARE_WITH_TIMEOUT(Visible(*rig), (QJsonArray{1, 2, 3}), kWait);

        // Without the option nothing flashes; nor without the placed overlay.
        QVERIFY(Dispatch(*rig, Command::ToggleOSD));
        rig->settings->TempVolume = false;
        QVERIFY(Dispatch(*rig, Command::VolumeUp));
        QCOMPARE(Visible(*rig), QJsonArray{});
        rig->settings->TempVolume = true;
        rig->session.OverlayState = 2;
        QVERIFY(Dispatch(*rig, Command::VolumeUp));
        QCOMPARE(Visible(*rig), QJsonArray{});
        rig->settings->Volume = 0;
    }

    void modeShowsBrieflyOnPauseAndPlay() {
        auto rig = FullscreenMovie();
        QVERIFY(rig);
        rig->settings->TempMode = true;
        QCOMPARE(rig->engine.Osd().Scene().Text(OsdId::lblOSDMode), QString("PLAY"));
        QVERIFY(Dispatch(*rig, Command::Pause));
        QCOMPARE(rig->engine.Osd().Scene().Text(OsdId::lblOSDMode), QString("PAUSE"));
        QCOMPARE(Visible(*rig), QJsonArray{2});
        QTRY_COMPARE_WITH_TIMEOUT(Visible(*rig), QJsonArray{}, kWait);
        QVERIFY(Dispatch(*rig, Command::Pause));
        QCOMPARE(rig->engine.Osd().Scene().Text(OsdId::lblOSDMode), QString("PLAY"));
        QCOMPARE(Visible(*rig), QJsonArray{2});
        rig->engine.Shuttle().SetPlayMode(30);
        QCOMPARE(rig->engine.Osd().Scene().Text(OsdId::lblOSDMode), QString("FFWD 30x"));
    }

    void volumeBarClickSetsTheLevel() {
        auto rig = FullscreenMovie();
        QVERIFY(rig);
        QVERIFY(Dispatch(*rig, Command::ToggleOSD));
        const QRect bar = LayoutOf(*rig).VolumeBackground();
        QVERIFY(bar.height() >= 12);
        const int step = bar.height() / 12;
        struct Click {
            int Y;
            int Level;
        };
        // The top step is 11, each step down one less, the bottom 0.
        for (const Click& click :
             {Click{0, 11}, Click{step * 6, 5}, Click{bar.height() - 1, 0}, Click{step, 10}}) {
            QTest::mouseClick(&Layer(*rig), Qt::LeftButton, {},
                              QPoint(bar.center().x(), bar.top() + click.Y));
            QCOMPARE(rig->settings->Volume, click.Level);
            QCOMPARE(rig->bar.Shown.VolumeLevel, click.Level);
            QCOMPARE(rig->engine.Osd().Scene().VolumeLevel, click.Level);
            QCOMPARE(rig->movie.MPlayer().Volume(), VolumeForLevel(click.Level));
        }
        rig->settings->Volume = 0;
    }

    void seekBarAndChapterMarksSeek() {
        auto rig = FullscreenMovie();
        QVERIFY(rig);
        QVERIFY(Dispatch(*rig, Command::ToggleOSD));
        QCOMPARE(rig->engine.Movie().MovieLengthFrames(), kFrames);
        PauseAt(*rig, 100);
        QTRY_COMPARE_WITH_TIMEOUT(rig->engine.Movie().CurrentMovieFrame(), 100, kWait);
        const QRect bar = LayoutOf(*rig)[OsdId::imgSeekBG].Rect;
        const int span = bar.width() - 12;
        const int y = bar.center().y();

        // Within 6 pixels of either end a click does nothing.
        QTest::mouseClick(&Layer(*rig), Qt::LeftButton, {}, QPoint(3, y));
        QTest::mouseClick(&Layer(*rig), Qt::LeftButton, {}, QPoint(bar.width() - 3, y));
        QTest::qWait(300);
        QCOMPARE(rig->engine.Movie().CurrentMovieFrame(), 100);
        // Halfway along the bar is halfway into the movie (which plays on from there).
        QTest::mouseClick(&Layer(*rig), Qt::LeftButton, {}, QPoint(6 + span / 2, y));
        const int half = static_cast<int>(static_cast<long long>(kFrames) * (span / 2) / span);
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(rig->engine.Movie().CurrentMovieFrame() - half) < 25,
                                 kWait);

        // The time label reads the clock; the remaining time comes with its caption.
        PauseAt(*rig, 500);
        QTRY_COMPARE_WITH_TIMEOUT(rig->engine.Movie().CurrentMovieFrame(), 500, kWait);
        QTRY_COMPARE_WITH_TIMEOUT(rig->engine.Osd().Scene().Text(OsdId::lblOSDTime),
                                  QString("00:00:20"), kWait);
        QVERIFY(!rig->engine.Osd().Scene().RemainingCaption);
        QVERIFY(Dispatch(*rig, Command::ToggleTimeDisplay));
        QCOMPARE(rig->engine.Osd().Scene().Text(OsdId::lblOSDTime), QString("00:00:26"));
        QVERIFY(rig->engine.Osd().Scene().RemainingCaption);
        // The marker stands where the position is.
        QCOMPARE(rig->engine.Osd().Scene().SeekMarkerLeft,
                 static_cast<int>(500LL * span / kFrames));

        // A chapter mark takes the movie to its chapter and shows it.
        const auto& marks = rig->engine.Osd().Scene().ChapterMarks;
        QCOMPARE(marks[2].Chapter, 3);
        QCOMPARE(marks[2].Left, static_cast<int>(325LL * span / kFrames) + 2);
        QVERIFY(marks[2].Hint.startsWith("Chapter 3\n"));
        const QPoint mark(marks[2].Left + 4, LayoutOf(*rig).ChapterMarkTop + 4);
        QHelpEvent help(QEvent::ToolTip, mark, Layer(*rig).mapToGlobal(mark));
        QApplication::sendEvent(&Layer(*rig), &help);
        QTRY_COMPARE_WITH_TIMEOUT(QToolTip::text(), marks[2].Hint, kWait);
        QTest::mouseClick(&Layer(*rig), Qt::LeftButton, {}, mark);
        QTRY_COMPARE_WITH_TIMEOUT(rig->session.CurrentItem, 3, kWait);
        QCOMPARE(rig->engine.Osd().Scene().Text(OsdId::lblOSDChapNum), QString("003"));
        QCOMPARE(rig->engine.Osd().Scene().Text(OsdId::lblOSDChap2), QString("Chapter"));
        QCOMPARE(rig->engine.Osd().Scene().Text(OsdId::lblOSDChapName),
                 rig->disc->Chapters[3].Title);

        // A click away from the bars is the window's.
        int clicks = 0;
        rig->engine.Osd().BackgroundClicked = [&clicks] { ++clicks; };
        QTest::mouseClick(&Layer(*rig), Qt::LeftButton, {}, QPoint(640, 500));
        QCOMPARE(clicks, 1);
    }

    void draggingTheMarkerSeeksAndPlaysOnAfterwards() {
        auto rig = FullscreenMovie();
        QVERIFY(rig);
        QVERIFY(Dispatch(*rig, Command::ToggleOSD));
        PauseAt(*rig, 0);
        QTRY_COMPARE_WITH_TIMEOUT(rig->engine.Osd().Scene().SeekMarkerLeft, 0, kWait);
        rig->engine.Modes().PlayOrResume();
        const QRect marker = LayoutOf(*rig)[OsdId::imgSeek].Rect.translated(
            rig->engine.Osd().Scene().SeekMarkerLeft, 0);
        const int span = LayoutOf(*rig).SeekWidth() - 12;
        QWidget& layer = Layer(*rig);
        const QPoint grab = marker.center();
        QTest::mousePress(&layer, Qt::LeftButton, {}, grab);
        QCOMPARE(rig->movie.MPlayer().PlayState(), MediaControl::mpPaused);
        const int left = rig->engine.Osd().Scene().SeekMarkerLeft;
        QMouseEvent move(QEvent::MouseMove, grab + QPoint(span / 4, 0),
                         layer.mapToGlobal(grab + QPoint(span / 4, 0)), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(&layer, &move);
        const int target =
            static_cast<int>(static_cast<long long>(kFrames) * (left + span / 4) / span);
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(rig->engine.Movie().CurrentMovieFrame() - target) <= 1,
                                 kWait);
        // Past the right end the drag does nothing.
        QMouseEvent past(QEvent::MouseMove, grab + QPoint(span + 40, 0),
                         layer.mapToGlobal(grab + QPoint(span + 40, 0)), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(&layer, &past);
        QTest::mouseRelease(&layer, Qt::LeftButton, {}, grab + QPoint(span + 40, 0));
        QTRY_COMPARE_WITH_TIMEOUT(rig->movie.MPlayer().PlayState(), MediaControl::mpPlaying, kWait);
        QVERIFY(rig->engine.Movie().CurrentMovieFrame() < kFrames - 50);
    }

    void pictureOfTheWholeDisplay() {
        auto rig = FullscreenMovie();
        QVERIFY(rig);
        rig->settings->Volume = 7;
        rig->engine.Display().RefreshVolume();
        QVERIFY(Dispatch(*rig, Command::NextSubtitle));
        QVERIFY(Dispatch(*rig, Command::ToggleOSD));
        QCOMPARE(Visible(*rig), (QJsonArray{1, 2, 3, 4, 5, 6, 7}));
        rig->engine.Movie().SeekMovieFrame(340);
        QTRY_COMPARE_WITH_TIMEOUT(rig->session.CurrentItem, 3, kWait);
        QTest::qWait(500);
        const QImage picture = rig->movie.grab().toImage();
        rig->settings->Volume = 0;
        const QString path = QStringLiteral(LUMORA_BINARY_DIR "/osd-screenshot.png");
        QVERIFY(picture.save(path));
        QCOMPARE(picture.size(), QSize(1280, 1024));
        // The layer draws in lime: the time label's place holds lime pixels.
        const QRect time = LayoutOf(*rig)[OsdId::lblOSDTime].Rect;
        bool lime = false;
        for (int x = time.left(); x < time.left() + 200 && !lime; ++x)
            for (int y = time.top(); y < time.top() + 40 && !lime; ++y)
                lime = picture.pixelColor(x, y) == QColor(0, 255, 0);
        QVERIFY(lime);
    }
};

QTEST_MAIN(OsdScreenTest)
#include "OsdScreenTest.moc"
