// The engine's logic on stand-in players: a disc's movie across its two CDs, chapter jumps,
// the transport's modes and wind buttons, the menu's clicks, the playlist's order and the
// messages of files that cannot be played. The players here play nothing: the test moves
// playback on and says when a file ends, so nothing waits for media or a display.
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include "player/engine/CommandDispatch.h"
#include "player/engine/ListPopup.h"
#include "player/engine/MenuPages.h"
#include "player/engine/MovieBookmarks.h"
#include "player/engine/MoviePlayback.h"
#include "player/engine/PlayerModes.h"
#include "player/engine/PlaylistPlayback.h"
#include "player/engine/Transport.h"
#include "tests/engine/standin/StandInRig.h"

using namespace lumora;
using namespace lumora::test;

namespace {

// Folder of the demo disc, taken from the build-time macro LUMO_DEMO_DISC; tests join description
// and media paths onto it.
const QString kDemo = QStringLiteral(LUMORA_DEMO_DISC);

// The demo disc's files as the stand-in players know them.
void KnowDemoFiles(StandInRig& rig) {
    // Each entry is frame count, frame rate, width and height, as the last test's rows fill it.
    // CD1 has 612 frames (0..611), so movie frame 612 is the first frame of CD2, and 25 frames a
    // second makes frame 500 read as 00:00:20.
    rig.movie.video.Files = {{"LUMO_CD1.AVI", {612, 25, 640, 360}},
                             {"LUMO_CD2.AVI", {538, 25, 640, 360}},
                             {"MENU.AVI", {250, 25, 480, 270}}};
    // The menu music has no picture, so its width and height are 0.
    rig.movie.audio.Files = {{"music.mp3", {500, 25, 0, 0}}};
}

// Every test builds its own rig, so settings, disc state and player positions never carry over
// from one test to the next.
std::unique_ptr<StandInRig> MakeRig() {
    auto rig = std::make_unique<StandInRig>();
    KnowDemoFiles(*rig);
    return rig;
}

// Lets the players' queued events arrive.
void Settle() {
    // Several rounds let events that are posted while earlier ones are handled arrive too.
    // Anything waiting on a page timer is checked with the QTRY_ macros instead.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// The settings are written before PlayOrResume, which reads them. With skipMenu true the tests
// land straight in the main movie; with false they land in the disc's menu.
void PlayDescription(StandInRig& rig, const QString& path, bool skipMenu) {
    rig.settings->FileMode = kLumoMode;
    rig.settings->MovieSource = kSourceFile;
    rig.settings->MoviePath = path;
    rig.settings->SkipMenu = skipMenu;
    rig.engine.Modes().PlayOrResume();
    Settle();
}

// Only the file name is compared, so the checks hold wherever the demo folder lies.
QString VideoFile(StandInRig& rig) { return QFileInfo(rig.movie.video.FileName()).fileName(); }
bool Playing(StandInRig& rig) { return rig.movie.video.PlayState() == MediaPlayer::mpPlaying; }
bool Paused(StandInRig& rig) { return rig.movie.video.PlayState() == MediaPlayer::mpPaused; }
// The mode text is read from the same state report the remote channel builds, not from the bar.
QString ModeText(StandInRig& rig) { return rig.state.Build().value("ModeText").toString(); }

// The add-bookmark popup answering as a user would, one answer a showing.
class StandInBookmarkPopup : public BookmarkPopupView {
  public:
    // Records each position text shown and hands out queued answers in order. An empty queue
    // answers nullopt, which the engine treats like Escape.
    std::optional<QString> AskBookmarkTitle(const QString& positionText) override {
        Shown.append(positionText);
        return Answers.isEmpty() ? std::nullopt : Answers.takeFirst();
    }
    QList<std::optional<QString>> Answers;
    QStringList Shown;
};

// The bookmarks of the current movie as the remote channel reports them.
QStringList ReportedBookmarks(StandInRig& rig) {
    // Rows are formatted as Title@Frame, in reported order, so a whole list can be checked with
    // one comparison.
    QStringList rows;
    for (const QJsonValue& row : rig.state.Build().value("Bookmarks").toArray())
        rows.append(QStringLiteral("%1@%2")
                        .arg(row.toObject().value("Title").toString())
                        .arg(row.toObject().value("Frame").toInt()));
    return rows;
}

// The return value is whether Dispatch accepted the command; tests use false to prove a command
// was refused, such as a frame step while winding.
bool Run(StandInRig& rig, Command command) {
    const bool ran = Dispatch(rig, command);
    Settle();
    return ran;
}

}  // namespace

// Each private slot is one QtTest case, run in declaration order, each on a fresh rig.
class EngineOnStandInTest : public QObject {
    Q_OBJECT

  private slots:
    // Tracks the movie from CD1 to CD2 and on into the menu, driven only by the test ending each
    // file.
    void theMovieRunsFromCd1OnToCd2AndEnds() {
        auto rig = MakeRig();
        PlayDescription(*rig, kDemo + "/LUMO.INI", true);
        QCOMPARE(rig->session.State, PlayerState::MainMovie);
        QCOMPARE(rig->disc->CDNumber, 1);
        QCOMPARE(VideoFile(*rig), QString("LUMO_CD1.AVI"));
        QVERIFY(Playing(*rig));
        // The window is sized to the file's own 640×360 picture, which the engine passes through
        // PlaceAbove.
        QCOMPARE(rig->movie.ClientSize, QSize(640, 360));

        rig->movie.video.PlayToEnd();
        Settle();
        QCOMPARE(rig->disc->CDNumber, 2);
        QCOMPARE(VideoFile(*rig), QString("LUMO_CD2.AVI"));
        QVERIFY(Playing(*rig));
        // Movie frames count across both CDs: CD1 ends at 611, so the first frame of CD2 is 612.
        QCOMPARE(rig->engine.Movie().CurrentMovieFrame(), 612);
        QCOMPARE(rig->popup.Shows, 0);  // a disc on the hard disk needs no prompt

        // The end of the movie leads back to the disc's menu.
        rig->movie.video.PlayToEnd();
        Settle();
        QCOMPARE(rig->session.State, PlayerState::Menu);
        QCOMPARE(VideoFile(*rig), QString("MENU.AVI"));
        QVERIFY(rig->popup.Texts.isEmpty());
    }

    void chapterJumpsCrossTheCdsBothWays() {
        auto rig = MakeRig();
        // Linking the demo's MOVIE folder next to the written description lets the description
        // find the CD files.
        FolderDrive folder;  // chapters at 0, 300 and 700 (on CD 2)
        FolderDrive::WriteDescription(folder.Root() + "LUMO.INI", 1, {});
        QFile::link(kDemo + "/MOVIE", folder.Root() + "MOVIE");
        PlayDescription(*rig, folder.Root() + "LUMO.INI", true);
        QCOMPARE(rig->session.State, PlayerState::MainMovie);

        struct Step {
            Command Pressed;
            int Cd;
            int FileFrame;
        };
        // Chapter 700 lies on CD2 at file frame 700 − 612 = 88. NextChapter at the last chapter
        // stays at 88. PreviousChapter from there crosses back to CD1 at 300, then goes to 0.
        const Step steps[] = {{Command::NextChapter, 1, 300},
                              {Command::NextChapter, 2, 700 - 612},
                              {Command::NextChapter, 2, 700 - 612},  // the last chapter stays
                              {Command::PreviousChapter, 1, 300},
                              {Command::PreviousChapter, 1, 0}};
        for (const Step& step : steps) {
            QVERIFY(Run(*rig, step.Pressed));
            QCOMPARE(rig->disc->CDNumber, step.Cd);
            QCOMPARE(VideoFile(*rig), QStringLiteral("LUMO_CD%1.AVI").arg(step.Cd));
            QCOMPARE(rig->movie.video.Frame(), double(step.FileFrame));
        }
    }

    // Walks Pause, slow and quick from plain play, checking the player's state, rate and mute, the
    // mode text and the speed-ball position at each step.
    void pauseSlowAndQuickSetRateSoundAndMode() {
        auto rig = MakeRig();
        PlayDescription(*rig, kDemo + "/LUMO.INI", true);
        Transport& shuttle = rig->engine.Shuttle();
        StandInPlayer& video = rig->movie.video;
        QCOMPARE(ModeText(*rig), QString("PLAY"));

        struct Step {
            int Mode;  // a play mode, or kModePause for the Pause command
            bool Playing;
            double Rate;
            bool Mute;
            const char* Text;
            int SpeedBall;
        };
        // Pause brings the rate back to 1 each time. Pausing out of slow keeps the sound muted
        // until Pause resumes plain play, which unmutes it. Slow and quick both play muted.
        const Step steps[] = {{kModePause, false, 1.0, false, "PAUSE", 4},
                              {1, true, 0.5, true, "SLOW 0.5x", 5},
                              {kModePause, false, 1.0, true, "PAUSE", 4},
                              {kModePause, true, 1.0, false, "PLAY", 6},
                              {2, true, 2.0, true, "QUICK 2x", 7}};
        for (const Step& step : steps) {
            if (step.Mode == kModePause)
                QVERIFY(Run(*rig, Command::Pause));
            else
                shuttle.SetPlayMode(step.Mode);
            Settle();
            QVERIFY2(Playing(*rig) == step.Playing, step.Text);
            QCOMPARE(video.Rate(), step.Rate);
            QVERIFY2(video.Mute() == step.Mute, step.Text);
            QCOMPARE(ModeText(*rig), QString(step.Text));
            QCOMPARE(rig->bar.Shown.SpeedBall, step.SpeedBall);
        }
        // Once stopped, a play mode changes nothing: the rate stays at the 2.0 that quick left and
        // no wind starts.
        rig->engine.Modes().StopPlayback();
        shuttle.SetPlayMode(1);  // nothing plays: nothing changes
        QCOMPARE(video.Rate(), 2.0);
        QVERIFY(!shuttle.Winding());
    }

    // CursorLeft rewinds with the player paused, stepping −5, −10, −30 and back to −5. CursorRight
    // out of a rewind starts at QUICK 2x, then 10x, 30x, and wraps to QUICK, which plays without
    // winding.
    void theWindButtonsStepThroughTheirSpeeds() {
        auto rig = MakeRig();
        PlayDescription(*rig, kDemo + "/LUMO.INI", true);
        Transport& shuttle = rig->engine.Shuttle();
        QList<int> rewinds;
        for (int i = 0; i < 4; ++i) {
            Run(*rig, Command::CursorLeft);
            QVERIFY(shuttle.Winding());
            QVERIFY(Paused(*rig));
            rewinds.append(shuttle.WindSpeed());
        }
        QCOMPARE(rewinds, (QList<int>{-5, -10, -30, -5}));
        QVERIFY(!Run(*rig, Command::FrameAdvance));  // no frame steps while winding

        QStringList forwards;
        for (int i = 0; i < 4; ++i) {
            Run(*rig, Command::CursorRight);
            forwards.append(ModeText(*rig));
        }
        QCOMPARE(forwards, (QStringList{"QUICK 2x", "FFWD 10x", "FFWD 30x", "QUICK 2x"}));
        QVERIFY(Playing(*rig));
        QVERIFY(!shuttle.Winding());
    }

    // CD1's last frame is 611, so a second step forward stays there and the CD stays 1. Likewise
    // two steps back from frame 1 stop at 0, and the player stays paused.
    void aFrameStepNeverLeavesTheFile() {
        auto rig = MakeRig();
        PlayDescription(*rig, kDemo + "/LUMO.INI", true);
        StandInPlayer& video = rig->movie.video;
        QVERIFY(Run(*rig, Command::Pause));
        video.SetCurrentPosition(610);
        Settle();
        for (const double expected : {611.0, 611.0}) {
            QVERIFY(Run(*rig, Command::FrameAdvance));
            QCOMPARE(video.Frame(), expected);
        }
        QCOMPARE(rig->disc->CDNumber, 1);
        video.SetCurrentPosition(1);
        Settle();
        for (const double expected : {0.0, 0.0}) {
            QVERIFY(Run(*rig, Command::FrameReverse));
            QCOMPARE(video.Frame(), expected);
        }
        QVERIFY(Paused(*rig));
    }

    // Follows the menu from its intro through the main page into the movie. Page changes ride on
    // timers, so these checks use QTRY_.
    void theMenuOpensAndAClickStartsTheMovie() {
        auto rig = MakeRig();
        PlayDescription(*rig, kDemo + "/LUMO.INI", false);
        QCOMPARE(rig->session.State, PlayerState::Menu);
        QCOMPARE(VideoFile(*rig), QString("MENU.AVI"));
        QCOMPARE(QFileInfo(rig->movie.audio.FileName()).fileName(), QString("music.mp3"));
        // The menu music is loaded but has not yet completed a single play.
        QCOMPARE(rig->movie.audio.PlayCount(), 0);  // the menu's music repeats

        // The intro (frames 0-49) jumps on to the main page at its end.
        QCOMPARE(rig->session.CurrentPage, 1);
        QTRY_VERIFY(Playing(*rig));  // on the page's play timer
        rig->movie.video.PlayToEnd();
        QTRY_COMPARE(rig->session.CurrentPage, 2);  // on the page's end timer

        // "Play movie" on the main page, clicked at its centre in the video's pixels, leads
        // through the transition page 8 into the movie.
        QTRY_VERIFY(Playing(*rig));
        const QRect area = rig->movie.VideoArea;
        // The button's centre, (240, 94) in the 480×270 menu video, is scaled to the video area.
        // The multiply comes before the divide so integer division loses no more than one pixel.
        const QPoint at(240 * area.width() / 480, 94 * area.height() / 270);
        rig->movie.video.ReleaseMouse(1, at);
        Settle();
        QCOMPARE(rig->session.CurrentPage, 8);
        QTRY_VERIFY(Playing(*rig));
        rig->movie.video.PlayToEnd();
        QTRY_COMPARE(rig->session.State, PlayerState::MainMovie);
        QCOMPARE(VideoFile(*rig), QString("LUMO_CD1.AVI"));
        // The menu music is unloaded once the movie starts.
        QVERIFY(rig->movie.audio.FileName().isEmpty());
    }

    // In file mode the three files play in list order and the player goes idle after the last.
    // With repeat all, ending the third file starts the first again.
    void thePlaylistPlaysInOrderAndRepeats() {
        auto rig = MakeRig();
        const QStringList files = {kDemo + "/MOVIE/LUMO_CD1.AVI", kDemo + "/MENU/MENU.AVI",
                                   kDemo + "/MOVIE/LUMO_CD2.AVI"};
        rig->settings->FileMode = kFileMode;
        rig->engine.Playlist().ReplacePlaylist(files);
        rig->engine.Modes().PlayOrResume();
        Settle();
        QStringList played;
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(rig->session.State, PlayerState::FilePlayback);
            played.append(VideoFile(*rig));
            rig->movie.video.PlayToEnd();
            Settle();
        }
        QCOMPARE(played, (QStringList{"LUMO_CD1.AVI", "MENU.AVI", "LUMO_CD2.AVI"}));
        QCOMPARE(rig->session.State, PlayerState::Idle);

        rig->settings->FileRepeat = kRepeatAll;
        rig->engine.Modes().PlayOrResume();
        Settle();
        for (int i = 0; i < 3; ++i) {
            rig->movie.video.PlayToEnd();
            Settle();
        }
        QCOMPARE(rig->session.State, PlayerState::FilePlayback);
        QCOMPARE(VideoFile(*rig), QString("LUMO_CD1.AVI"));  // round again
    }

    // Adds bookmarks at several movie frames and checks the titles, frames and position texts
    // reported. It then jumps back to one of them through the bookmark list.
    void bookmarksAreAddedMovedAndGoneBackTo() {
        auto rig = MakeRig();
        StandInBookmarkPopup popup;
        rig->engine.Bookmarks().SetPopup(&popup);
        PlayDescription(*rig, kDemo + "/LUMO.INI", true);
        // Movie records are counted from 1, so a valid current record is at least 1.
        const int record = rig->settings->CurrentMovie;
        QVERIFY(record >= 1);
        QCOMPARE(rig->state.Build().value("CurrentRecord").toInt(), record);

        struct Step {
            int MovieFrame;  // CD 2 begins at 612
            std::optional<QString> Answer;
            const char* Position;
            QStringList Expected;
        };
        // Titles are trimmed, so "  The vault " is stored as "The vault". A blank answer or Escape
        // adds nothing. Reusing an existing title moves that bookmark, here from 500 to 50,
        // instead of adding a second one. Frame 1000 lies on CD2.
        const Step steps[] = {
            {500, QString("  The vault "), "00:00:20", {"The vault@500"}},
            {100, QString("   "), "00:00:04", {"The vault@500"}},  // blank: nothing
            {200, std::nullopt, "00:00:08", {"The vault@500"}},    // Escape: nothing
            {1000, QString("Chase"), "00:00:40", {"The vault@500", "Chase@1000"}},
            {50, QString("The vault"), "00:00:02", {"The vault@50", "Chase@1000"}},  // moved
        };
        for (const Step& step : steps) {
            rig->engine.Movie().SeekMovieFrame(step.MovieFrame);
            Settle();
            QCOMPARE(rig->engine.Movie().CurrentMovieFrame(), step.MovieFrame);
            // One answer for each press, so every popup showing gets exactly this step's reply.
            popup.Answers = {step.Answer};
            QVERIFY(Run(*rig, Command::AddBookmark));
            QCOMPARE(popup.Shown.last(), QString(step.Position));
            QCOMPARE(ReportedBookmarks(*rig), step.Expected);
            QVERIFY(!rig->state.Build().value("BookmarkPopupOpen").toBool());
        }
        // The bookmark list takes the movie back to the chosen bookmark, on its CD.
        rig->engine.List().ChooseListItem(ListKind::Bookmarks, 2);
        Settle();
        QCOMPARE(rig->engine.Movie().CurrentMovieFrame(), 1000);
        QCOMPARE(rig->disc->CDNumber, 2);
        QVERIFY(rig->bar.Shown.IsAvailable(Button::GotoBookmark));
    }

    // Fills every slot, numbered 1 to kBookmarkCapacity, by hand. A new title is then refused with
    // one message naming the limit, while an existing title still moves without any message.
    void theHundredAndFirstBookmarkIsRefusedAndTold() {
        auto rig = MakeRig();
        StandInBookmarkPopup popup;
        rig->engine.Bookmarks().SetPopup(&popup);
        PlayDescription(*rig, kDemo + "/LUMO.INI", true);
        MovieRecord& record = rig->settings->Movies[rig->settings->CurrentMovie];
        for (int i = 1; i <= kBookmarkCapacity; ++i) {
            record.BookmarkTitle[i] = QStringLiteral("B%1").arg(i);
            record.BookmarkPosition[i] = i;
        }
        record.BookmarkCount = kBookmarkCapacity;
        popup.Answers = {QString("One too many"), QString("B7")};
        Run(*rig, Command::AddBookmark);
        QCOMPARE(record.BookmarkCount, kBookmarkCapacity);
        QCOMPARE(rig->popup.Texts.size(), 1);
        QVERIFY(rig->popup.Texts[0].contains("100 bookmarks"));
        Run(*rig, Command::AddBookmark);  // an existing title still moves
        // "B7" matches bookmark 7, so only its position changes, to the current frame.
        QCOMPARE(record.BookmarkPosition[7], rig->engine.Movie().CurrentMovieFrame());
        QCOMPARE(rig->popup.Texts.size(), 1);
    }

    // With RememberLangSub on, stopping stores the current language and subtitle in the movie's
    // record. Playing the same movie again restores them.
    void aMovieSeenBeforeStartsInItsLastLanguageAndSubtitle() {
        auto rig = MakeRig();
        rig->settings->RememberLangSub = true;
        PlayDescription(*rig, kDemo + "/LUMO.INI", true);
        rig->disc->CurrentLanguage = 2;
        rig->disc->CurrentSubtitle = 1;
        rig->engine.Modes().StopPlayback();
        const MovieRecord& record = rig->settings->Movies[rig->settings->CurrentMovie];
        QCOMPARE(record.LastLang, 2);
        QCOMPARE(record.LastSub, 1);

        PlayDescription(*rig, kDemo + "/LUMO.INI", true);
        QCOMPARE(rig->disc->CurrentLanguage, 2);
        QCOMPARE(rig->disc->CurrentSubtitle, 1);
        // Language 2 brings its own sound, which plays on the audio player from the file checked
        // here.
        QCOMPARE(QFileInfo(rig->movie.audio.FileName()).fileName(), QString("french_cd1.wav"));
    }

    // A listed file with 0 frames is reported as not valid. GONE.AVI has frames, yet its message
    // says it was not found. The message fields are separated by '|'.
    void filesThatCannotPlayTellWhy_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("frames");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a video") << "LUMO_CD1.AVI" << 0
                                     << "10 Unable to load video file|LUMO_CD1.AVI|"
                                        "Not a valid A/V file";
        QTest::newRow("missing") << "GONE.AVI" << 100
                                 << "10 Unable to load video file|GONE.AVI|File not found";
    }

    // A file that fails to load leaves the player idle with one message and leaves the playlist's
    // single entry in place.
    void filesThatCannotPlayTellWhy() {
        QFETCH(QString, file);
        QFETCH(int, frames);
        QFETCH(QString, message);
        auto rig = MakeRig();
        rig->movie.video.Files[file] = {double(frames), 25, 640, 360};
        rig->settings->FileMode = kFileMode;
        rig->engine.Playlist().ReplacePlaylist({kDemo + "/MOVIE/" + file});
        rig->engine.Modes().PlayOrResume();
        Settle();
        QCOMPARE(rig->session.State, PlayerState::Idle);
        QCOMPARE(rig->popup.Texts, QStringList{message});
        QCOMPARE(rig->settings->PlaylistCount, 1);  // the list stays as it was
    }
};

// QTEST_MAIN builds the application object that the event processing and timers need. The moc
// include is required because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(EngineOnStandInTest)
#include "EngineOnStandInTest.moc"
