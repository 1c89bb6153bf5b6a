// The playback control on real files (tests/fixtures/make-fixtures.sh) with the real libmpv,
// drawing into its video widget on an X server of its own.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <memory>

#include "platform/media/MediaControl.h"
#include "platform/media/MediaVideoWidget.h"
#include "tests/media/NumberedPicture.h"

using namespace lumora;

namespace {
// How long a test waits for a queued event from the player before it fails.
constexpr int kEventTimeoutMs = 10000;
// A new filter chain (the post-processing) makes mpv set its picture output up again; on a
// software OpenGL of a busy machine that alone has taken ten seconds.
constexpr int kFilterChangeTimeoutMs = 30000;

// Full path of a test media file in the fixtures folder the build defines.
QString media(const char* name) { return QStringLiteral(LUMORA_MEDIA_FIXTURES "/") + name; }

QString ffprobe(const QStringList& args) {
    QProcess probe;
    // With -v error ffprobe prints only errors besides the entries asked for, and only standard
    // output is read.
    probe.start(QStringLiteral("ffprobe"), QStringList{"-v", "error"} + args);
    if (!probe.waitForFinished(60000)) return {};
    return QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
}

// The frames a decoder gets out of the file's first video stream.
double countedFrames(const QString& path) {
    // -count_frames decodes the stream, so the count is of frames actually read; csv=p=0 prints
    // the bare number.
    return ffprobe({"-count_frames", "-select_streams", "v:0", "-show_entries",
                    "stream=nb_read_frames", "-of", "csv=p=0", path})
        .toDouble();
}

double containerSeconds(const QString& path) {
    // The container's length in seconds, used to derive the length in 1/25 s steps of a file that
    // has no picture.
    return ffprobe({"-show_entries", "format=duration", "-of", "csv=p=0", path}).toDouble();
}

// frames / seconds cut to 1/1000, as the player measures the frame rate.
QString measuredFrameRate(MediaControl& control) {
    // Reads the length in both units by switching the display mode, and leaves frames mode set for
    // the caller.
    control.SetDisplayMode(MediaControl::mpFrames);
    const double frames = control.Duration();
    control.SetDisplayMode(MediaControl::mpTime);
    const double seconds = control.Duration();
    control.SetDisplayMode(MediaControl::mpFrames);
    // A file without length gives an empty string rather than a division by zero.
    if (seconds <= 0) return {};
    // Cut, not rounded: 240 frames over 10.01 s is 23.97602..., times 1000 is 23976.02, floored to
    // 23976, printed as 23.976.
    return QString::number(std::floor(frames / seconds * 1000) / 1000, 'f', 3);
}

using Change = QPair<int, int>;

QList<Change> changes(const QSignalSpy& spy) {
    QList<Change> list;
    // Each recorded signal's first two arguments as an (old, new) pair, in the order the signals
    // came.
    for (const QList<QVariant>& args : spy) list.append({args.at(0).toInt(), args.at(1).toInt()});
    return list;
}

bool hasChange(const QSignalSpy& spy, Change change) { return changes(spy).contains(change); }

// The stop that follows playing, by end, by Stop or by a range played out.
const Change kPlayingToStopped{MediaControl::mpPlaying, MediaControl::mpStopped};
const Change kStoppedToPlaying{MediaControl::mpStopped, MediaControl::mpPlaying};
}  // namespace

class MediaControlTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void lengthAndSizeAreKnownWhenTheNameIsSet_data();
    void lengthAndSizeAreKnownWhenTheNameIsSet();
    void namesAreFilesNeverProtocols();
    void unplayableFilesHaveNoLength_data();
    void unplayableFilesHaveNoLength();
    void aFrameSetIsTheFrameReadAndShown_data();
    void aFrameSetIsTheFrameReadAndShown();
    void positionsInSecondsAreFrameStarts();
    void aRangePlayedOnceStopsOnItsLastFrame_data();
    void aRangePlayedOnceStopsOnItsLastFrame();
    void aRangeLimitsPlayingOnly();
    void playbackRepeatsInsideItsRange_data();
    void playbackRepeatsInsideItsRange();
    void theEndOfTheFileStopsOnce_data();
    void theEndOfTheFileStopsOnce();
    void stopRaisesPlayingToStoppedOnce();
    void closingOrReplacingRaisesNoEnd();
    void soundWithoutPictureHasAPosition();
    void aControlWhosePictureIsNeverShownPlaysSound();
    void thePictureSurvivesWidgetChanges();
    void mouseEventsCarryButtonsShiftAndPixels_data();
    void mouseEventsCarryButtonsShiftAndPixels();
    void cursorTypeShowsHandOrArrow();
    void theOverlayDrawsOverThePicture();
    void pictureLevelsApplyAtOnceWithoutMovingThePosition();
    void levelsSetWithNoFileOpenReachTheNextFile();

  private:
    void open(const char* name);
    void showHost();
    // Reads back the frame number drawn into the test media from the widget's current picture.
    int shownFrame() const { return numberInPicture(control->VideoWidget()->GrabPicture()); }
    // The mean grey of the picture's lower half (the test media's plain dark grey).
    int lowerHalfGrey() const {
        const QImage picture = control->VideoWidget()->GrabPicture();
        if (picture.isNull()) return -1;
        qint64 sum = 0;
        // Rows from 5/8 to 7/8 of the height and columns from 1/8 to 7/8 of the width: for 320 x
        // 240 that is rows 150..209 and columns 40..279, 14400 pixels, the count the sum is
        // divided by.
        for (int y = picture.height() * 5 / 8; y < picture.height() * 7 / 8; ++y)
            for (int x = picture.width() / 8; x < picture.width() * 7 / 8; ++x)
                sum += qGray(picture.pixel(x, y));
        return int(sum / ((picture.height() / 4) * (picture.width() * 3 / 4)));
    }

    std::unique_ptr<QWidget> host;
    std::unique_ptr<MediaControl> control;
};

void MediaControlTest::init() {
    // The host is larger than the 320 x 240 video widget placed in its corner.
    host = std::make_unique<QWidget>();
    host->resize(400, 300);
    control = std::make_unique<MediaControl>(host.get());
    // Sized to the test media's picture, so mouse positions and grabbed pixels are in the
    // picture's own pixels.
    control->VideoWidget()->setGeometry(0, 0, 320, 240);
}

void MediaControlTest::cleanup() {
    // The control is destroyed before the host it was given in init.
    control.reset();
    host.reset();
}

void MediaControlTest::showHost() {
    host->show();
    // Waits until the window is on screen, so the video widget can draw and its picture can be
    // grabbed.
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
}

void MediaControlTest::open(const char* name) {
    showHost();
    control->SetFileName(media(name));
    // Opening is synchronous: the file is ready as soon as SetFileName returns, before any event.
    QCOMPARE(control->ReadyState(), MediaControl::mpReadyStateComplete);
    // Frames mode, so the tests' positions and lengths are frame numbers.
    control->SetDisplayMode(MediaControl::mpFrames);
}

void MediaControlTest::lengthAndSizeAreKnownWhenTheNameIsSet_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("frameRate");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("25 fps, MP3 sound") << "video25.avi"
                                       << "25.000" << 320 << 240;
    QTest::newRow("23.976 fps, MP3 sound") << "video23976.avi"
                                           << "23.976" << 320 << 240;
    QTest::newRow("index with an empty chunk") << "emptychunk25.avi"
                                               << "25.000" << 320 << 240;
    QTest::newRow("no sound") << "pictureonly.avi"
                              << "25.000" << 320 << 240;
    // Sound alone is measured at 25 frames a second and has no picture size.
    QTest::newRow("no picture") << "tone.mp3"
                                << "25.000" << 0 << 0;
}

void MediaControlTest::lengthAndSizeAreKnownWhenTheNameIsSet() {
    QFETCH(QString, file);
    QFETCH(QString, frameRate);
    QFETCH(int, width);
    QFETCH(int, height);
    showHost();
    QSignalSpy openStates(control.get(), &MediaControl::OpenStateChange);

    control->SetFileName(media(file.toUtf8().constData()));

    // Everything is readable before any event has been handled.
    QCOMPARE(control->ReadyState(), MediaControl::mpReadyStateComplete);
    QCOMPARE(control->ImageSourceWidth(), width);
    QCOMPARE(control->ImageSourceHeight(), height);
    QCOMPARE(measuredFrameRate(*control), frameRate);
    control->SetDisplayMode(MediaControl::mpFrames);
    // Files with a picture must match the decoded frame count; sound alone counts whole 1/25 s
    // steps of its container length.
    const double frames = width ? countedFrames(media(file.toUtf8().constData()))
                                : std::floor(containerSeconds(media("tone.mp3")) * 25);
    QCOMPARE(control->Duration(), frames);
    QCOMPARE(control->CurrentPosition(), 0.0);
    QCOMPARE(control->PlayState(), int(MediaControl::mpStopped));

    // The open-state events arrive only later, through the event loop: closed to opening, then
    // opening to open, two in all.
    QTRY_COMPARE_WITH_TIMEOUT(openStates.count(), 2, kEventTimeoutMs);
    QCOMPARE(changes(openStates), (QList<Change>{{MediaControl::nsClosed, MediaControl::nsOpening},
                                                 {MediaControl::nsOpening, MediaControl::nsOpen}}));
}

void MediaControlTest::namesAreFilesNeverProtocols() {
    // "memory://clip.avi" is also the relative path of clip.avi in a folder "memory:"; mpv
    // would take it for the bytes "clip.avi".
    QTemporaryDir dir;
    // A real folder named memory: makes the relative name an existing file in the temporary
    // folder.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("memory:")));
    QVERIFY(
        QFile::copy(media("pictureonly.avi"), dir.filePath(QStringLiteral("memory:/clip.avi"))));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    control->SetFileName(QStringLiteral("memory://clip.avi"));
    // The working folder is restored at once, and the length is read afterwards, so the control
    // must have opened the file inside SetFileName.
    QDir::setCurrent(previous);
    control->SetDisplayMode(MediaControl::mpFrames);
    // pictureonly.avi has 50 frames, the same as after a normal open.
    QCOMPARE(control->Duration(), 50.0);
    QCOMPARE(control->ImageSourceWidth(), 320);
}

void MediaControlTest::unplayableFilesHaveNoLength_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("missing") << "missing.avi";
    QTest::newRow("text named .avi") << "notavideo.avi";
}

void MediaControlTest::unplayableFilesHaveNoLength() {
    QFETCH(QString, file);
    showHost();
    QSignalSpy openStates(control.get(), &MediaControl::OpenStateChange);
    QSignalSpy playStates(control.get(), &MediaControl::PlayStateChange);

    control->SetFileName(media(file.toUtf8().constData()));

    QCOMPARE(control->FileName(), media(file.toUtf8().constData()));
    QCOMPARE(control->ReadyState(), MediaControl::mpReadyStateUninitialized);
    // The length is 0 in frames and in seconds alike.
    for (const int mode : {MediaControl::mpFrames, MediaControl::mpTime}) {
        control->SetDisplayMode(mode);
        QCOMPARE(control->Duration(), 0.0);
    }
    QCOMPARE(control->ImageSourceWidth(), 0);
    QCOMPARE(control->ImageSourceHeight(), 0);
    // Seeking and playing with nothing open leave position 0, the stopped state and no play-state
    // event.
    control->SetCurrentPosition(10);
    control->Play();
    QCOMPARE(control->CurrentPosition(), 0.0);
    QCOMPARE(control->PlayState(), int(MediaControl::mpStopped));
    // A failed open goes from opening back to closed.
    QTRY_VERIFY_WITH_TIMEOUT(
        hasChange(openStates, {MediaControl::nsOpening, MediaControl::nsClosed}), kEventTimeoutMs);
    QCOMPARE(playStates.count(), 0);

    // The control is as good as new for the next file.
    open("pictureonly.avi");
    // A good file opened after a failed one gets its full length.
    QCOMPARE(control->Duration(), 50.0);
}

void MediaControlTest::aFrameSetIsTheFrameReadAndShown_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("paused");
    for (const char* file : {"video25.avi", "video23976.avi"}) {
        QTest::addRow("%s, stopped", file) << file << false;
        QTest::addRow("%s, paused", file) << file << true;
    }
}

void MediaControlTest::aFrameSetIsTheFrameReadAndShown() {
    QFETCH(QString, file);
    QFETCH(bool, paused);
    open(file.toUtf8().constData());
    // Frames are numbered from 0, so the last is one less than the length.
    const double last = control->Duration() - 1;
    if (paused) {
        // Play then Pause at once, so the paused rows seek from the paused state instead of from
        // stopped.
        control->Play();
        control->Pause();
    }
    QSignalSpy positions(control.get(), &MediaControl::PositionChange);
    // Forwards and backwards, across key frames (every 25th), to both ends.
    for (const double frame :
         {163.0, 25.0, 0.0, last, 100.0, 1.0, 26.0, 24.0, 2.0, 99.0, last - 1, 3.0, 200.0, 7.0}) {
        positions.clear();
        // The position is checked at once, again after the event, and then on screen, since the
        // picture may follow later.
        control->SetCurrentPosition(frame);
        QCOMPARE(control->CurrentPosition(), frame);
        // Exactly one position event per seek, its second argument the frame reached.
        QVERIFY(positions.wait(kEventTimeoutMs));
        QCOMPARE(positions.count(), 1);
        QCOMPARE(positions.at(0).at(1).toDouble(), frame);
        QCOMPARE(control->CurrentPosition(), frame);
        QTRY_COMPARE_WITH_TIMEOUT(shownFrame(), int(frame), kEventTimeoutMs);
    }
    QCOMPARE(control->PlayState(),
             paused ? int(MediaControl::mpPaused) : int(MediaControl::mpStopped));
}

void MediaControlTest::positionsInSecondsAreFrameStarts() {
    open("video23976.avi");
    control->SetDisplayMode(MediaControl::mpTime);
    // 240 frames of 1001/24000 s each last 10.01 s.
    QCOMPARE(control->Duration(), 240 * 1001 / 24000.0);
    QSignalSpy positions(control.get(), &MediaControl::PositionChange);

    // 2.1 s falls into frame 50 (2.0854 s .. 2.1271 s): that frame is shown, from its start.
    control->SetCurrentPosition(2.1);
    const double frameStart = 50 * 1001 / 24000.0;
    QCOMPARE(control->CurrentPosition(), frameStart);
    QVERIFY(positions.wait(kEventTimeoutMs));
    QCOMPARE(positions.at(0).at(1).toDouble(), frameStart);
    QTRY_COMPARE_WITH_TIMEOUT(shownFrame(), 50, kEventTimeoutMs);

    control->SetDisplayMode(MediaControl::mpFrames);
    // In frames the same place is exactly frame 50.
    QCOMPARE(control->CurrentPosition(), 50.0);
}

void MediaControlTest::aRangePlayedOnceStopsOnItsLastFrame_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("25 fps") << "video25.avi";
    QTest::newRow("23.976 fps") << "video23976.avi";
    QTest::newRow("no sound") << "pictureonly.avi";
}

void MediaControlTest::aRangePlayedOnceStopsOnItsLastFrame() {
    QFETCH(QString, file);
    open(file.toUtf8().constData());
    QSignalSpy playStates(control.get(), &MediaControl::PlayStateChange);
    // One pass of the range 10..30, started from its first frame.
    control->SetPlayCount(1);
    control->SetSelectionStart(10);
    control->SetSelectionEnd(30);
    control->SetCurrentPosition(10);

    // The second Play starts from the end of the range, which starts the range again.
    for (int pass = 1; pass <= 2; ++pass) {
        control->Play();
        QCOMPARE(control->CurrentPosition(), 10.0);
        QTRY_VERIFY_WITH_TIMEOUT(changes(playStates).count(kPlayingToStopped) == pass,
                                 kEventTimeoutMs);
        QCOMPARE(control->PlayState(), int(MediaControl::mpStopped));
        // The stop lands on frame 30, the range's last frame, which is played.
        QCOMPARE(control->CurrentPosition(), 30.0);
        QTRY_COMPARE_WITH_TIMEOUT(shownFrame(), 30, kEventTimeoutMs);
    }
    // Two starts and two stops, and nothing in between.
    QCOMPARE(changes(playStates), (QList<Change>{kStoppedToPlaying, kPlayingToStopped,
                                                 kStoppedToPlaying, kPlayingToStopped}));
}

void MediaControlTest::aRangeLimitsPlayingOnly() {
    open("video25.avi");
    QSignalSpy playStates(control.get(), &MediaControl::PlayStateChange);
    QSignalSpy positions(control.get(), &MediaControl::PositionChange);
    control->SetSelectionStart(10);
    control->SetSelectionEnd(30);

    // Stopped, any frame can be set and shown.
    control->SetCurrentPosition(100);
    QVERIFY(positions.wait(kEventTimeoutMs));
    QCOMPARE(control->CurrentPosition(), 100.0);
    QTRY_COMPARE_WITH_TIMEOUT(shownFrame(), 100, kEventTimeoutMs);

    // Playing from past the range plays the range.
    control->Play();
    // Play moves the position to the range's start at once, before any event.
    QCOMPARE(control->CurrentPosition(), 10.0);
    QTRY_VERIFY_WITH_TIMEOUT(hasChange(playStates, kPlayingToStopped), kEventTimeoutMs);
    QCOMPARE(control->CurrentPosition(), 30.0);

    // Playing from the range's last frame ends at once; it does not start over.
    control->SetCurrentPosition(30);
    QVERIFY(positions.wait(kEventTimeoutMs));
    // Cleared so only the events of this Play are checked.
    playStates.clear();
    control->Play();
    QCOMPARE(control->CurrentPosition(), 30.0);
    QTRY_VERIFY_WITH_TIMEOUT(hasChange(playStates, kPlayingToStopped), kEventTimeoutMs);
    QCOMPARE(control->CurrentPosition(), 30.0);
    // Under load mpv may draw the next frame before it stops; the exact seek back to the range's
    // end follows on screen.
    QTRY_COMPARE_WITH_TIMEOUT(shownFrame(), 30, kEventTimeoutMs);
}

void MediaControlTest::playbackRepeatsInsideItsRange_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("SelectionStart");
    QTest::addColumn<double>("SelectionEnd");
    QTest::addColumn<int>("playCount");
    QTest::addColumn<int>("repeatsSeen");
    // repeatsSeen is how often the position must fall back: endless play is watched past 3
    // restarts, three passes restart twice, two passes of the whole file once.
    QTest::newRow("range, endlessly") << "video25.avi" << 40.0 << 50.0 << 0 << 3;
    QTest::newRow("range, three times") << "video25.avi" << 40.0 << 50.0 << 3 << 2;
    QTest::newRow("whole file, twice") << "pictureonly.avi" << -1.0 << -1.0 << 2 << 1;
}

void MediaControlTest::playbackRepeatsInsideItsRange() {
    QFETCH(QString, file);
    QFETCH(double, SelectionStart);
    QFETCH(double, SelectionEnd);
    QFETCH(int, playCount);
    QFETCH(int, repeatsSeen);
    open(file.toUtf8().constData());
    // A selection of -1 means none: the whole file, frames 0 to Duration - 1.
    const double first = std::max(SelectionStart, 0.0);
    const double last = SelectionEnd < 0 ? control->Duration() - 1 : SelectionEnd;
    QSignalSpy playStates(control.get(), &MediaControl::PlayStateChange);
    control->SetPlayCount(playCount);
    control->SetSelectionStart(SelectionStart);
    control->SetSelectionEnd(SelectionEnd);
    control->SetCurrentPosition(first);
    control->Play();

    // Watch the position until playback has started over often enough (or has ended).
    int repeats = 0;
    double previous = control->CurrentPosition();
    double lowest = previous;
    double highest = previous;
    QElapsedTimer watch;
    watch.start();
    // Watching ends after more restarts than expected, when playback stops by itself, or after 40
    // s.
    while (repeats <= repeatsSeen && control->PlayState() == MediaControl::mpPlaying &&
           watch.elapsed() < 4 * kEventTimeoutMs) {
        // Polls every 5 ms; any position lower than the one before counts as a restart.
        QTest::qWait(5);
        const double position = control->CurrentPosition();
        if (position < previous) ++repeats;
        lowest = std::min(lowest, position);
        highest = std::max(highest, position);
        previous = position;
    }
    // Every position seen lies inside the range.
    QVERIFY2(lowest >= first && highest <= last,
             qPrintable(QStringLiteral("played %1 to %2").arg(lowest).arg(highest)));
    // Endless play must still be running after the restarts, and the test stops it, so both
    // branches end with one playing-to-stopped change.
    if (playCount == 0) {
        QVERIFY(repeats > repeatsSeen);
        QCOMPARE(control->PlayState(), int(MediaControl::mpPlaying));
        QVERIFY(!hasChange(playStates, kPlayingToStopped));
        control->Stop();
    } else {
        // A limited count restarts playCount - 1 times and stops on the range's last frame.
        QCOMPARE(repeats, repeatsSeen);
        QCOMPARE(control->CurrentPosition(), last);
    }
    QTRY_VERIFY_WITH_TIMEOUT(hasChange(playStates, kPlayingToStopped), kEventTimeoutMs);
    QTest::qWait(200);  // nothing else may follow
    // One start and one stop only: restarting the range raises no play-state change.
    QCOMPARE(changes(playStates), (QList<Change>{kStoppedToPlaying, kPlayingToStopped}));
}

void MediaControlTest::theEndOfTheFileStopsOnce_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("lastPosition");
    QTest::newRow("picture and sound") << "video25.avi" << 249.0;
    QTest::newRow("picture only") << "pictureonly.avi" << 49.0;
    // For sound alone the end is 75, the length itself in 1/25 s steps, where a picture ends on
    // the frame before its length.
    QTest::newRow("sound only") << "tone.mp3" << 75.0;
}

void MediaControlTest::theEndOfTheFileStopsOnce() {
    QFETCH(QString, file);
    QFETCH(double, lastPosition);
    open(file.toUtf8().constData());
    QSignalSpy playStates(control.get(), &MediaControl::PlayStateChange);
    // Started 12 frames before the end, so the run to the end is short.
    control->SetCurrentPosition(lastPosition - 12);
    control->Play();
    QTRY_VERIFY_WITH_TIMEOUT(hasChange(playStates, kPlayingToStopped), kEventTimeoutMs);
    QTest::qWait(200);  // nothing else may follow
    QCOMPARE(changes(playStates), (QList<Change>{kStoppedToPlaying, kPlayingToStopped}));
    QCOMPARE(control->CurrentPosition(), lastPosition);
    // The shown frame is checked only for files with a picture.
    if (control->ImageSourceWidth()) QCOMPARE(shownFrame(), int(lastPosition));
}

void MediaControlTest::stopRaisesPlayingToStoppedOnce() {
    open("video25.avi");
    QSignalSpy playStates(control.get(), &MediaControl::PlayStateChange);
    control->Play();
    // Waits until playback has moved at least 5 frames, so Stop interrupts real playing.
    QTRY_VERIFY_WITH_TIMEOUT(control->CurrentPosition() >= 5, kEventTimeoutMs);

    control->Stop();
    QCOMPARE(control->PlayState(), int(MediaControl::mpStopped));
    const double stoppedAt = control->CurrentPosition();
    // The second Stop, already stopped, must add no event.
    control->Stop();
    QTRY_COMPARE_WITH_TIMEOUT(playStates.count(), 2, kEventTimeoutMs);
    QTest::qWait(200);  // nothing else may follow
    QCOMPARE(changes(playStates), (QList<Change>{kStoppedToPlaying, kPlayingToStopped}));
    // Stopping keeps the place and the picture.
    QVERIFY(stoppedAt >= 5);
    QCOMPARE(control->CurrentPosition(), stoppedAt);
    QTRY_COMPARE_WITH_TIMEOUT(shownFrame(), int(stoppedAt), kEventTimeoutMs);

    // Pause and stop from pause are reported as they are.
    control->Play();
    control->Pause();
    control->Stop();
    // Three more changes, each reported with its real old state, paused to stopped included.
    QTRY_COMPARE_WITH_TIMEOUT(playStates.count(), 5, kEventTimeoutMs);
    QCOMPARE(changes(playStates).mid(2),
             (QList<Change>{kStoppedToPlaying,
                            {MediaControl::mpPlaying, MediaControl::mpPaused},
                            {MediaControl::mpPaused, MediaControl::mpStopped}}));
}

void MediaControlTest::closingOrReplacingRaisesNoEnd() {
    open("video25.avi");
    QSignalSpy playStates(control.get(), &MediaControl::PlayStateChange);
    QSignalSpy openStates(control.get(), &MediaControl::OpenStateChange);
    control->Play();

    // Opening another file while playing stops at once, and the new file's 240 frames are known at
    // once.
    control->SetFileName(media("video23976.avi"));
    QCOMPARE(control->PlayState(), int(MediaControl::mpStopped));
    QCOMPARE(control->Duration(), 240.0);
    control->Play();

    // An empty name closes the file.
    control->SetFileName(QString());
    QCOMPARE(control->PlayState(), int(MediaControl::mpStopped));
    QCOMPARE(control->ReadyState(), MediaControl::mpReadyStateUninitialized);
    QCOMPARE(control->Duration(), 0.0);
    QCOMPARE(control->ImageSourceWidth(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(hasChange(openStates, {MediaControl::nsOpen, MediaControl::nsClosed}),
                             kEventTimeoutMs);
    QTest::qWait(200);
    // Only the two starts: neither replacing nor closing a playing file reports playing to
    // stopped.
    QCOMPARE(changes(playStates), (QList<Change>{kStoppedToPlaying, kStoppedToPlaying}));
}

void MediaControlTest::soundWithoutPictureHasAPosition() {
    open("tone.mp3");
    QCOMPARE(control->ImageSourceWidth(), 0);
    // The position set is readable at once, before the event.
    control->SetCurrentPosition(25);
    QCOMPARE(control->CurrentPosition(), 25.0);
    QSignalSpy positions(control.get(), &MediaControl::PositionChange);
    QVERIFY(positions.wait(kEventTimeoutMs));
    QCOMPARE(control->CurrentPosition(), 25.0);
    // In seconds sound is timed to the sample.
    control->SetDisplayMode(MediaControl::mpTime);
    // Frame 25 at 25 a second is 1.0 s; the small tolerance allows the sound's own timing.
    QVERIFY(std::abs(control->CurrentPosition() - 1.0) < 1e-4);
    control->SetDisplayMode(MediaControl::mpFrames);

    control->Play();
    // Playing moves on past frame 30 before the test pauses.
    QTRY_VERIFY_WITH_TIMEOUT(control->CurrentPosition() > 30, kEventTimeoutMs);
    control->Pause();
}

void MediaControlTest::aControlWhosePictureIsNeverShownPlaysSound() {
    // Created without a parent and never shown, so it never gets a render context.
    MediaControl sound;  // as the separate sound player: its video widget is never shown
    sound.SetFileName(media("tone.mp3"));
    sound.SetDisplayMode(MediaControl::mpFrames);
    QCOMPARE(sound.Duration(), 75.0);
    QSignalSpy playStates(&sound, &MediaControl::PlayStateChange);
    // From frame 60 there are 15 frames to the end at 75.
    sound.SetCurrentPosition(60);
    sound.Play();
    QTRY_VERIFY_WITH_TIMEOUT(hasChange(playStates, kPlayingToStopped), kEventTimeoutMs);
    QCOMPARE(sound.CurrentPosition(), 75.0);
    QCOMPARE(changes(playStates), (QList<Change>{kStoppedToPlaying, kPlayingToStopped}));
}

void MediaControlTest::thePictureSurvivesWidgetChanges() {
    // Opened before the video widget was ever shown: its render context comes later.
    control->SetFileName(media("pictureonly.avi"));
    control->SetDisplayMode(MediaControl::mpFrames);
    QCOMPARE(control->Duration(), 50.0);
    QCOMPARE(control->ImageSourceWidth(), 320);
    showHost();
    // Seeks only after the host is shown, once the widget can draw.
    control->SetCurrentPosition(17);
    QTRY_COMPARE_WITH_TIMEOUT(shownFrame(), 17, kEventTimeoutMs);

    // Moved into another window, the widget gets a new render context.
    QWidget other;
    other.resize(400, 300);
    control->VideoWidget()->setParent(&other);
    control->VideoWidget()->setGeometry(0, 0, 320, 240);
    control->VideoWidget()->show();
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    control->SetCurrentPosition(33);
    QTRY_COMPARE_WITH_TIMEOUT(shownFrame(), 33, kEventTimeoutMs);
    // Handed back to host, since other is a local and would delete the widget as its child when
    // the test ends.
    control->VideoWidget()->setParent(host.get());
}

void MediaControlTest::mouseEventsCarryButtonsShiftAndPixels_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("buttonCode");
    QTest::addColumn<int>("shiftCode");
    // Expected codes: left 1, right 2, middle 4; no key 0, shift 1, control with alt 6.
    QTest::newRow("left") << Qt::LeftButton << Qt::KeyboardModifiers() << 1 << 0;
    QTest::newRow("right with shift")
        << Qt::RightButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << 2 << 1;
    QTest::newRow("middle with control and alt")
        << Qt::MiddleButton << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier) << 4
        << 6;
}

void MediaControlTest::mouseEventsCarryButtonsShiftAndPixels() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, buttonCode);
    QFETCH(int, shiftCode);
    open("video25.avi");
    QWidget* video = control->VideoWidget();
    QSignalSpy downs(control.get(), &MediaControl::MouseDown);
    QSignalSpy moves(control.get(), &MediaControl::MouseMove);
    QSignalSpy ups(control.get(), &MediaControl::MouseUp);
    QSignalSpy enters(control.get(), &MediaControl::Enter);

    // The window is made active so the video widget takes the mouse and focus events.
    host->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(host.get()));

    // The pointer itself does not move reliably on the test's X server: the moves go to the
    // widget directly, one with no button held and one with the button held.
    for (const Qt::MouseButtons held : {Qt::MouseButtons(), Qt::MouseButtons(button)}) {
        // The event carries the widget position 12,34 and its global counterpart; the pressed
        // button itself is none.
        QMouseEvent move(QEvent::MouseMove, QPointF(12, 34), video->mapToGlobal(QPointF(12, 34)),
                         Qt::NoButton, held, modifiers);
        QCoreApplication::sendEvent(video, &move);
    }
    QCOMPARE(moves.count(), 2);
    // A move with no button held reports 0 as the button but still the key code.
    QCOMPARE(moves.at(0), (QList<QVariant>{0, shiftCode, 12, 34}));
    QCOMPARE(moves.at(1), (QList<QVariant>{buttonCode, shiftCode, 12, 34}));
    // Press and release at different points, so each event must carry its own pixel.
    QTest::mousePress(video, button, modifiers, QPoint(30, 40));
    QTest::mouseRelease(video, button, modifiers, QPoint(50, 60));
    QCOMPARE(downs.count(), 1);
    QCOMPARE(downs.at(0), (QList<QVariant>{buttonCode, shiftCode, 30, 40}));
    QCOMPARE(ups.count(), 1);
    QCOMPARE(ups.at(0), (QList<QVariant>{buttonCode, shiftCode, 50, 60}));
    // A click takes the keyboard focus.
    QCOMPARE(enters.count(), 1);
}

void MediaControlTest::cursorTypeShowsHandOrArrow() {
    QWidget* video = control->VideoWidget();
    // 1 shows the pointing hand, 0 the arrow.
    control->SetCursorType(1);
    QCOMPARE(control->CursorType(), 1);
    QCOMPARE(video->cursor().shape(), Qt::PointingHandCursor);
    control->SetCursorType(0);
    QCOMPARE(control->CursorType(), 0);
    QCOMPARE(video->cursor().shape(), Qt::ArrowCursor);
}

void MediaControlTest::theOverlayDrawsOverThePicture() {
    open("video25.avi");
    control->SetCurrentPosition(7);
    QTRY_COMPARE_WITH_TIMEOUT(shownFrame(), 7, kEventTimeoutMs);
    const QRect mark(10, 180, 40, 40);
    // A red square in the lower left, drawn by the widget over the frame.
    control->VideoWidget()->SetOverlayPainter(
        [mark](QPainter& painter) { painter.fillRect(mark, Qt::red); });

    const QImage picture = control->VideoWidget()->GrabPicture();
    // The grabbed picture holds the overlay, and the frame number under it still reads 7.
    QCOMPARE(picture.pixelColor(mark.center()), QColor(Qt::red));
    QCOMPARE(numberInPicture(picture), 7);
}

void MediaControlTest::pictureLevelsApplyAtOnceWithoutMovingThePosition() {
    open("video25.avi");
    control->SetCurrentPosition(40);
    QTRY_COMPARE_WITH_TIMEOUT(shownFrame(), 40, kFilterChangeTimeoutMs);
    const int plain = lowerHalfGrey();
    QVERIFY(plain >= 0);

    // The first level is read back as Brightness and the last as PostProcess.
    control->SetPicture({100, 50, 50, 50, 3});
    // The lower half turns more than 60 grey levels brighter.
    QTRY_VERIFY_WITH_TIMEOUT(lowerHalfGrey() > plain + 60, kFilterChangeTimeoutMs);
    // Changing the filters does not move the position.
    QCOMPARE(control->CurrentPosition(), 40.0);
    QCOMPARE(control->Picture().PostProcess, 3);

    // Default levels bring the picture back within 2 grey levels of the plain one.
    control->SetPicture({});
    QTRY_COMPARE_WITH_TIMEOUT(shownFrame(), 40, kFilterChangeTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(lowerHalfGrey() - plain) <= 2, kFilterChangeTimeoutMs);
    control->Play();
    // Playback goes on after the filter changes.
    QTRY_VERIFY_WITH_TIMEOUT(shownFrame() > 45,
                             kFilterChangeTimeoutMs);  // it plays on, filtered or not
}

void MediaControlTest::levelsSetWithNoFileOpenReachTheNextFile() {
    open("video25.avi");
    control->SetCurrentPosition(40);
    QTRY_COMPARE_WITH_TIMEOUT(shownFrame(), 40, kFilterChangeTimeoutMs);
    const int plain = lowerHalfGrey();
    QVERIFY(plain >= 0);

    // Closed first, so the levels are set with no file open and are read back at once.
    control->SetFileName(QString());
    control->SetPicture({100, 50, 50, 50, 3});
    QCOMPARE(control->Picture().Brightness, 100);
    open("video25.avi");
    control->SetCurrentPosition(40);
    // So bright that the frame number in the picture may no longer be read (mpv's own equalizer).
    QTRY_VERIFY_WITH_TIMEOUT(lowerHalfGrey() > plain + 60, kFilterChangeTimeoutMs);
    QCOMPARE(control->CurrentPosition(), 40.0);

    // Default levels set while closed also reach the next file.
    control->SetFileName(QString());
    control->SetPicture({});
    open("video25.avi");
    control->SetCurrentPosition(40);
    QTRY_COMPARE_WITH_TIMEOUT(shownFrame(), 40, kFilterChangeTimeoutMs);
    // The picture is back to plain within 2 grey levels.
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(lowerHalfGrey() - plain) <= 2, kFilterChangeTimeoutMs);
}

QTEST_MAIN(MediaControlTest)
#include "MediaControlTest.moc"
