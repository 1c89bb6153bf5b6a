// The movie window and the media operations on real files made by ffmpeg: frame rates, the four
// load failures, audio-only files, volume and mute, the end of a play range, and a picture of the
// demo movie playing.
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "platform/media/MediaControl.h"
#include "player/engine/MediaAdapter.h"
#include "player/engine/MenuPictureWidget.h"
#include "player/engine/TfrmMovie.h"
#include "tests/support/RecordingMessages.h"

using namespace lumora;

namespace {

// The build supplies LUMORA_MEDIA_FIXTURES as a string literal, so it joins "/" at compile time
// before name is appended.
QString Fixture(const char* name) { return QStringLiteral(LUMORA_MEDIA_FIXTURES "/") + name; }

// The movie window is placed against this rectangle; its frame must end just above the top at 900.
const QRect kControlBar(327, 900, 626, 90);

// One movie window with its media operations, as the player holds them.
struct Rig {
    // Level 11 is the top volume level (VolumeForLevel(11) = 0), so the players start at full
    // volume. controlBarFrame is replaced so the adapter places the window against kControlBar
    // instead of a real control bar.
    Rig() {
        settings.Volume = 11;
        media.controlBarFrame = [] { return kControlBar; };
    }
    PlayerSession session;
    LumoraSettings settings;
    DiscDescription disc;
    TfrmMovie movie;
    test::RecordingMessages messages;
    // Members are built in declaration order, so media comes last, after every object it is handed
    // a reference to; moving it above them would pass references to objects not yet constructed.
    MediaAdapter media{session, settings, disc, movie, messages};
};

}  // namespace

class MovieWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void measuresFrameRatesAndSizes_data() {
        // Each row gives a fixture and the frame rate LoadVideo must report; all three are
        // expected to be 320 x 240.
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("rate");
        QTest::newRow("25 fps with MP3") << Fixture("video25.avi") << 25.0;
        QTest::newRow("24000/1001 fps") << Fixture("video23976.avi") << 23.976;
        QTest::newRow("picture only") << Fixture("pictureonly.avi") << 25.0;
    }

    void measuresFrameRatesAndSizes() {
        QFETCH(QString, file);
        QFETCH(double, rate);
        auto rig = std::make_unique<Rig>();
        // required is true, so a file without a picture would fail to load.
        QVERIFY(rig->media.LoadVideo(file, true, false));
        QVERIFY2(rig->messages.texts.isEmpty(), qPrintable(rig->messages.texts.join('\n')));
        QCOMPARE(rig->session.FrameRate, rate);
        QVERIFY(!rig->session.AudioOnly);
        QCOMPARE(rig->media.Info().ResolutionText, QString("320 x 240"));
        QVERIFY(rig->movie.isVisible());
        QCOMPARE(rig->movie.VideoArea().geometry(), QRect(0, 0, 320, 240));
        QVERIFY(rig->movie.VideoArea().isVisible());
        // Attached above the control bar, centred on it.
        QCOMPARE(rig->movie.frameGeometry().bottom() + 1, kControlBar.top());
        // A tolerance of one pixel allows for an odd width difference being cut when the window is
        // centred.
        QVERIFY(qAbs(rig->movie.frameGeometry().center().x() - kControlBar.center().x()) <= 1);
        QVERIFY(!rig->media.Info().TimeMarks.isEmpty());
        QCOMPARE(rig->media.Info().TimeMarks.first(), QString("000'00"));
    }

    // In file playback an MP3 loaded with no picture required counts as audio only: the window
    // stays hidden, and the position must advance within 10 s after Play.
    void audioOnlyFilesPlayWithoutAWindow() {
        Rig rig;
        rig.session.State = PlayerState::FilePlayback;
        QVERIFY(rig.media.LoadVideo(Fixture("tone.mp3"), false, false));
        QVERIFY(rig.messages.texts.isEmpty());
        QVERIFY(rig.session.AudioOnly);
        QVERIFY(!rig.movie.isVisible());
        MediaControl& player = rig.movie.MPlayer();
        QVERIFY(player.Duration() > 0);
        player.Play();
        QTRY_VERIFY_WITH_TIMEOUT(player.CurrentPosition() > 0, 10000);
        player.Stop();
    }

    void loadFailures_data() {
        // Each row gives a file, whether a picture is required, the one message expected with its
        // lines separated by '|', and whether the player keeps the file name after the failure.
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("required");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("staysAssigned");
        QTest::newRow("missing") << Fixture("missing.avi") << true
                                 << "10 Unable to load video file|missing.avi|File not found"
                                 << false;
        QTest::newRow("text renamed .avi")
            << Fixture("notavideo.avi") << false
            << "10 Unable to load video file|notavideo.avi|Not a valid A/V file" << true;
        QTest::newRow("sound where a picture is required")
            << Fixture("tone.mp3") << true
            << "10 Unable to load video file|tone.mp3|Unable to find or display|required video "
               "stream|(codec not installed?)"
            << false;
    }

    void loadFailures() {
        QFETCH(QString, file);
        QFETCH(bool, required);
        QFETCH(QString, message);
        QFETCH(bool, staysAssigned);
        Rig rig;
        QVERIFY(!rig.media.LoadVideo(file, required, false));
        QCOMPARE(rig.messages.texts, QStringList{message});
        QCOMPARE(!rig.movie.MPlayer().FileName().isEmpty(), staysAssigned);
        // Nothing half-loaded: a good file loads right after.
        rig.messages.texts.clear();
        QVERIFY(rig.media.LoadVideo(Fixture("video25.avi"), true, false));
        QVERIFY(rig.messages.texts.isEmpty());
        QCOMPARE(rig.session.FrameRate, 25.0);
    }

    // LoadAudioFile fills APlayer. A missing file and an invalid file each give one message, in
    // the order tried, and UnloadAudio clears the file name.
    void audioFiles() {
        Rig rig;
        QVERIFY(rig.media.LoadAudioFile(Fixture("tone.mp3")));
        QVERIFY(rig.movie.APlayer().Duration() > 0);
        QVERIFY(!rig.media.LoadAudioFile(Fixture("gone.mp3")));
        QVERIFY(!rig.media.LoadAudioFile(Fixture("notavideo.avi")));
        QCOMPARE(rig.messages.texts,
                 QStringList({"10 Unable to load audio file|gone.mp3|File not found",
                              "10 Unable to load audio file|notavideo.avi|Not a valid A/V file"}));
        rig.media.UnloadAudio();
        QVERIFY(rig.movie.APlayer().FileName().isEmpty());
    }

    void volumeSteps() {
        Rig rig;
        // The spy counts VolumeLevelShown. Trace: VolumeUp at 11 keeps 11, which is 0 on the
        // player, yet still emits once. Ten VolumeDown calls reach level 1, which is -4000 on both
        // players. Two more stop at level 0, which is -10000. One VolumeUp goes back to level 1,
        // -4000.
        QSignalSpy shown(&rig.media, &MediaAdapter::VolumeLevelShown);
        rig.media.VolumeUp();  // at 11 already: no change, still shown
        QCOMPARE(rig.settings.Volume, 11);
        QCOMPARE(rig.movie.MPlayer().Volume(), 0);
        QCOMPARE(shown.size(), 1);
        for (int i = 0; i < 10; ++i) rig.media.VolumeDown();
        QCOMPARE(rig.settings.Volume, 1);
        QCOMPARE(rig.movie.MPlayer().Volume(), -4000);
        QCOMPARE(rig.movie.APlayer().Volume(), -4000);
        rig.media.VolumeDown();
        rig.media.VolumeDown();
        QCOMPARE(rig.settings.Volume, 0);
        QCOMPARE(rig.movie.MPlayer().Volume(), -10000);
        rig.media.VolumeUp();
        QCOMPARE(rig.movie.APlayer().Volume(), -4000);
    }

    void muteFollowsTheRules() {
        Rig rig;
        QVERIFY(rig.media.LoadVideo(Fixture("video25.avi"), true, false));
        MediaControl& video = rig.movie.MPlayer();
        rig.media.ToggleMute();
        QVERIFY(rig.settings.Mute);
        QVERIFY(video.Mute() && rig.movie.APlayer().Mute());
        // At another speed the change waits for normal play.
        video.SetRate(2);
        rig.media.ToggleMute();
        QVERIFY(!rig.settings.Mute);
        QVERIFY(video.Mute());
        video.SetRate(1);
        rig.media.ApplyMute(MuteMode::Setting);
        QVERIFY(!video.Mute());
        // While a secondary language plays, the video's own sound stays as it is.
        rig.disc.CurrentLanguage = 1;
        rig.media.ApplyMute(MuteMode::On);
        QVERIFY(!video.Mute());
        QVERIFY(rig.movie.APlayer().Mute());
    }

    void theEndOfAPlayRangeIsReportedOnce() {
        Rig rig;
        QVERIFY(rig.media.LoadVideo(Fixture("video25.avi"), true, false));
        QSignalSpy ended(&rig.media, &MediaAdapter::MediaEnded);
        MediaControl& video = rig.movie.MPlayer();
        // A range of frames 100 to 110 played once must raise MediaEnded within 15 s.
        video.SetSelectionStart(100);
        video.SetSelectionEnd(110);
        video.SetPlayCount(1);
        video.SetCurrentPosition(100);
        video.Play();
        QVERIFY(ended.wait(15000));
        // The 300 ms wait gives a second emission time to arrive before the spy is checked for
        // exactly one.
        QTest::qWait(300);
        QCOMPARE(ended.size(), 1);
        QCOMPARE(video.PlayState(), int(MediaControl::mpStopped));
    }

    void pausingTheVideoPausesItsSeparateSound() {
        Rig rig;
        QVERIFY(rig.media.LoadVideo(Fixture("video25.avi"), true, false));
        QVERIFY(rig.media.LoadAudioFile(Fixture("tone.mp3")));
        MediaControl& video = rig.movie.MPlayer();
        MediaControl& audio = rig.movie.APlayer();
        video.Play();
        audio.Play();
        QTRY_COMPARE_WITH_TIMEOUT(audio.PlayState(), int(MediaControl::mpPlaying), 10000);
        // Only the video is paused; the separate sound player must follow it to paused on its own.
        video.Pause();
        QTRY_COMPARE_WITH_TIMEOUT(audio.PlayState(), int(MediaControl::mpPaused), 10000);
    }

    void showMovieContentKinds() {
        Rig rig;
        // MenuPicture shows the window with the menu image, Video swaps the image for the video
        // area, and None hides the whole window.
        rig.media.ShowMovieContent(MovieContent::MenuPicture);
        QVERIFY(rig.movie.isVisible());
        QVERIFY(rig.movie.imgMenu().isVisible());
        QVERIFY(!rig.movie.VideoArea().isVisible());
        rig.media.ShowMovieContent(MovieContent::Video);
        QVERIFY(!rig.movie.imgMenu().isVisible());
        QVERIFY(rig.movie.VideoArea().isVisible());
        rig.media.ShowMovieContent(MovieContent::None);
        QVERIFY(!rig.movie.isVisible());
    }

    void theUserCannotCloseTheMovieWindow() {
        Rig rig;
        rig.movie.show();
        // close() is refused and the window stays up until AllowClose is called.
        QVERIFY(!rig.movie.close());
        QVERIFY(rig.movie.isVisible());
        rig.movie.AllowClose();
        QVERIFY(rig.movie.close());
    }

    // A picture of the demo movie playing, for a person to look at.
    void screenshotOfTheDemoMovie() {
        Rig rig;
        rig.movie.SetCaptionText("Lumora Demo Disc");
        // The caption text is set before loading, and the window title must then carry it behind
        // the player's name.
        QVERIFY(rig.media.LoadVideo(QStringLiteral(LUMORA_DEMO_DISC "/MOVIE/LUMO_CD1.AVI"), true,
                                    false));
        QCOMPARE(rig.movie.windowTitle(), QString("Lumora Player - Lumora Demo Disc"));
        MediaControl& video = rig.movie.MPlayer();
        // Seek to frame 180 and play until past frame 200. Then pause and wait 300 ms so the shown
        // picture settles before it is grabbed and saved under the build directory.
        video.SetCurrentPosition(180);
        video.Play();
        QTRY_VERIFY_WITH_TIMEOUT(video.CurrentPosition() > 200, 15000);
        video.Pause();
        QTest::qWait(300);
        const QImage shot = rig.movie.VideoArea().grab().toImage();
        const QString dir = QStringLiteral(LUMORA_BINARY_DIR) + "/screenshots";
        QDir().mkpath(dir);
        QVERIFY(shot.save(dir + "/movie_window.png"));
        QCOMPARE(shot.size(), QSize(480, 270));
        // The picture is not black: the chapter colour fills it.
        int lit = 0;
        // Every tenth pixel each way is sampled on the 480 x 270 grab, giving 48 x 27 = 1296
        // samples. More than 100 of them must have an HSV value above 40.
        for (int y = 0; y < shot.height(); y += 10)
            for (int x = 0; x < shot.width(); x += 10) lit += shot.pixelColor(x, y).value() > 40;
        QVERIFY(lit > 100);
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed because this Q_OBJECT class is declared
// in a .cpp file.
QTEST_MAIN(MovieWindowTest)
#include "MovieWindowTest.moc"
