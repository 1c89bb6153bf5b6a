// The engine on real media: Play and Stop from a CD drive and from a description file, the movie
// across two CDs with and without the CD prompt, chapters, the prompt's cancelling, FILE mode in
// order, shuffled and repeated, Quick-INI, the disc check, and files that vanish while they play.
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "platform/media/MediaControl.h"
#include "player/engine/CommandDispatch.h"
#include "player/engine/DiscDrive.h"
#include "player/engine/DisplayRefresh.h"
#include "player/engine/ListPopup.h"
#include "player/engine/MovieClock.h"
#include "player/engine/MoviePlayback.h"
#include "player/engine/PlayerModes.h"
#include "player/engine/PlaylistPlayback.h"
#include "tests/engine/EngineRig.h"
#include "tests/support/TempDisc.h"

using namespace lumora;
using namespace lumora::test;

namespace {

// Builds a path under the media fixture folder that the build defines, by appending the name after
// a slash. The file need not exist: quickIni, droppedFiles and the missing-file cases pass names
// that are absent on purpose.
QString Fixture(const char* name) { return QStringLiteral(LUMORA_MEDIA_FIXTURES "/") + name; }

// The whole text the CD prompt must carry when CD 1 of the folder drive's movie ends. It is
// compared as one string, CR-LF breaks and quotes included, so any change to the prompt's wording
// has to be made here too.
const QString kInsertCd2 = QStringLiteral(
    "12 Please insert\r\n\"Folder Drive Movie\"\r\nCD number 2\r\nor click to cancel+stop !");

// The rig's settings for a disc in the folder drive.
void PlayFromDrive(EngineRig& rig, const FolderDrive& drive) {
    // FileMode 1 is LUMO mode (commandsRunOnlyWhenTheirButtonIsAvailable toggles it to 2 for FILE
    // mode). MovieSource 1, with CDDrive set to the folder drive's root, makes Play and the disc
    // check look in that folder.
    rig.settings->FileMode = 1;
    rig.settings->MovieSource = 1;
    rig.settings->CDDrive = drive.Root();
}

// Keeps only the file-name part of what the media control has loaded, so checks like
// "LUMO_CD2.AVI" hold wherever the drive or temporary folder lives. It is empty once nothing is
// loaded.
QString VideoFile(EngineRig& rig) { return QFileInfo(rig.movie.MPlayer().FileName()).fileName(); }

// Lets the video play up to frame (of the file), then waits for the engine to handle the end of
// CD 1: the movie near its end is sought to, so the tests need not wait for a whole CD.
void SeekNearTheEndOfCd1(EngineRig& rig) {
    // Position 600 counts frames of the loaded file, not of the whole movie. Play follows the seek
    // so that a paused control still runs on to the file's end, which is what triggers the
    // engine's end-of-CD handling.
    rig.movie.MPlayer().SetCurrentPosition(600);
    rig.movie.MPlayer().Play();
}

}  // namespace

// Each slot makes its own EngineRig on the heap, so nothing carries over from one test to the
// next. A test sets the rig's settings, drives the engine through Modes, Movie, Playlist,
// Commands, Drive or Display, and then reads the session, disc, popup, dialogs and control bar.
class EnginePlaybackTest : public QObject {
    Q_OBJECT

  private slots:
    // With CD 2 already in the drive, Play loads CD 2's file straight away instead of asking for
    // CD 1.
    void playStartsTheMovieOnTheCdInTheDrive() {
        auto rig = std::make_unique<EngineRig>();
        FolderDrive drive;
        drive.Insert(rig->drives, 2);
        PlayFromDrive(*rig, drive);
        // With AutoRetract on, the engine closes the drive's door once on Play, which DoorsClosed
        // counts below.
        rig->settings->AutoRetract = true;
        rig->engine.Modes().PlayOrResume();

        QCOMPARE(rig->session.State, PlayerState::MainMovie);
        QCOMPARE(rig->disc->CDNumber, 2);
        QCOMPARE(VideoFile(*rig), QString("LUMO_CD2.AVI"));
        // CD 2 starts at whole-movie frame 612, in chapter 2.
        QVERIFY(rig->engine.Movie().CurrentMovieFrame() >= 612);
        // CurrentItem holds the chapter, so 2 here follows from frame 612 lying in chapter 2.
        QCOMPARE(rig->session.CurrentItem, 2);
        QCOMPARE(rig->drives.DoorsClosed(drive.Root()), 1);
        QVERIFY(rig->popup.Texts.isEmpty());
        // The description joins the recent files, and the settings are saved for it.
        QCOMPARE(rig->settings->RecentCount, 1);
        QCOMPARE(rig->settings->Recent[1], drive.Root() + "LUMO.INI");
        QCOMPARE(rig->saves, 1);
        const ControlBarDisplay& shown = rig->bar.Shown;
        QCOMPARE(shown.TitleLine1, QString("Two"));
        QVERIFY(shown.IsAvailable(Button::Stop) && shown.IsAvailable(Button::Next));
        QCOMPARE(shown.FileEndMarker1, 147);
        QCOMPARE(rig->movie.windowTitle(), QString("Lumora Player - Two"));
        // Waiting until the position passes 5 proves the file really plays and is not only loaded;
        // QTRY keeps events running while it polls.
        QTRY_VERIFY_WITH_TIMEOUT(rig->movie.MPlayer().CurrentPosition() > 5, 10000);
        rig->engine.Modes().StopPlayback();
        QCOMPARE(rig->settings->RecentCount, 1);  // a second play adds nothing
    }

    // MOVIE and SUBS are symbolic links into the demo disc, so the folder drive holds real media
    // without copying it.
    void stopRemembersThePlaceAndPlayReadsTheDescriptionAgain() {
        auto rig = std::make_unique<EngineRig>();
        FolderDrive drive;
        const QString path = drive.Root() + "MOVIE.LUM";
        QFile::link(QStringLiteral(LUMORA_DEMO_DISC "/MOVIE"), drive.Root() + "MOVIE");
        // Subtitles that load: one whose file gave no cues is not remembered.
        QFile::link(QStringLiteral(LUMORA_DEMO_DISC "/SUBS"), drive.Root() + "SUBS");
        const QStringList subtitles = {"[SUBTITLES]",      "Directory=SUBS\\", "1=ONE One",
                                       "File=english.sub", "2=TWO Two",        "File=deutsch.sub"};
        // Writes the description at path and adds the given subtitle-section lines to it.
        FolderDrive::WriteDescription(path, 1, subtitles);
        rig->settings->FileMode = 1;
        rig->settings->MovieSource = 2;
        rig->settings->MoviePath = path;
        rig->engine.Modes().PlayOrResume();
        QCOMPARE(rig->session.State, PlayerState::MainMovie);
        // The subtitle is chosen directly in the disc state, so Stop has to store 2 as LastSub.
        rig->disc->CurrentSubtitle = 2;
        // The seek is waited for so that Stop stores a position near 400 and not the start.
        rig->engine.Movie().SeekMovieFrame(400);
        QTRY_VERIFY_WITH_TIMEOUT(rig->engine.Movie().CurrentMovieFrame() >= 400, 10000);
        rig->engine.Modes().StopPlayback();

        QCOMPARE(rig->session.State, PlayerState::Idle);
        // The stored record is found through CurrentMovie. Its ID comes from the description, so a
        // wrong ID would mean another record was written.
        const MovieRecord& record = rig->settings->Movies[rig->settings->CurrentMovie];
        QCOMPARE(record.ID, QString("FolderDriveMovie"));
        // The window of 60 frames allows for the playback that happens between the wait and Stop.
        QVERIFY2(record.LastPlayPosition >= 400 && record.LastPlayPosition < 460,
                 qPrintable(QString::number(record.LastPlayPosition)));
        QCOMPARE(record.LastSub, 2);
        QVERIFY(rig->disc->Title.isEmpty());  // every stop forgets the disc
        QVERIFY(!rig->movie.isVisible());
        QVERIFY(rig->movie.MPlayer().FileName().isEmpty());
        // After Stop the control bar shows a clock, not the movie's time.
        QCOMPARE(rig->bar.Shown.TimeKind, TimeCaption::Clock);

        // The file changed meanwhile: the next Play reads it again.
        QString text;
        {
            // Each QFile lives in its own scope, so the read handle is closed before the write
            // reopens and truncates the file. Latin-1 is used both ways so the description's bytes
            // come back as they were.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            text = QString::fromLatin1(file.readAll());
        }
        text.replace("Title=Folder Drive Movie", "Title=Changed Title");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(text.toLatin1());
        }
        // A title taken from the edited file proves that Play parses the description again rather
        // than reusing what it read before.
        rig->engine.Modes().PlayOrResume();
        QCOMPARE(rig->disc->Title, QString("Changed Title"));
        QCOMPARE(rig->session.State, PlayerState::MainMovie);
    }

    // The demo disc's description on the hard disk holds both CD files, so the end of CD 1 moves
    // on to CD 2 by itself.
    void theMovieGoesOnToCd2FromTheHardDisk() {
        auto rig = std::make_unique<EngineRig>();
        rig->settings->FileMode = 1;
        rig->settings->MovieSource = 2;
        rig->settings->MoviePath = QStringLiteral(LUMORA_DEMO_DISC "/LUMO.INI");
        rig->settings->SkipMenu = true;  // the demo disc's movie starts without its menu
        rig->engine.Modes().PlayOrResume();
        QCOMPARE(rig->session.State, PlayerState::MainMovie);
        QCOMPARE(rig->disc->CDNumber, 1);
        SeekNearTheEndOfCd1(*rig);
        // The switch is polled with events running, because it happens only when the media control
        // reports the end of CD 1's file.
        QTRY_COMPARE_WITH_TIMEOUT(rig->disc->CDNumber, 2, 15000);
        QCOMPARE(VideoFile(*rig), QString("LUMO_CD2.AVI"));
        // CD 2's file is loaded first and starts playing a moment later, so its play state is
        // polled.
        QTRY_VERIFY_WITH_TIMEOUT(rig->movie.MPlayer().PlayState() == MediaControl::mpPlaying, 5000);
        QCOMPARE(rig->session.State, PlayerState::MainMovie);
        QVERIFY(rig->engine.Movie().CurrentMovieFrame() >= 612);
        QVERIFY(rig->popup.Texts.isEmpty());
        QCOMPARE(rig->popup.Shows, 0);  // no prompt for a disc on the hard disk
    }

    // AutoEjectChange is the setting under which the door opens for the prompt: the doors check
    // below shows it, and thePromptEnds shows no door opening with it off.
    void theEndOfCd1AsksForCd2UntilItIsInserted() {
        auto rig = std::make_unique<EngineRig>();
        FolderDrive drive;
        drive.Insert(rig->drives, 1);
        PlayFromDrive(*rig, drive);
        rig->settings->AutoEjectChange = true;
        rig->settings->AutoPlay = true;
        rig->engine.Start();
        rig->engine.Modes().PlayOrResume();
        QCOMPARE(rig->disc->CDNumber, 1);
        // The prompt waits with events running, so the user's part is played from a timer: look
        // at the prompt, try to start things behind its back, take CD 1 out, then put CD 2 in.
        struct During {
            QString pending;
            bool open = false, visible = false, untouched = false, stillOpen = false;
            bool noPictureLeft = false;
            int doors = 0;
        } during;
        // Step 0 waits for the prompt, step 1 waits 1.2 seconds with the drive empty, and step 2
        // does nothing more.
        int step = 0;
        QElapsedTimer sinceEject;
        QTimer script;
        script.setInterval(100);
        connect(&script, &QTimer::timeout, [&] {
            // This branch runs once, on the first tick that finds the prompt visible.
            if (step == 0 && rig->popup.PopupVisible()) {
                during.pending = rig->popup.PendingMessage();
                during.open = rig->session.CdPromptOpen;
                during.visible = true;
                during.doors = rig->drives.DoorsOpened(drive.Root());
                const PlayerState state = rig->session.State;
                const int chapter = rig->session.CurrentItem;
                // Play, the disc check, next and previous are all tried while the prompt is open;
                // each must leave the state, the chapter, the open prompt and the unloaded file as
                // they were.
                rig->engine.Modes().PlayOrResume();
                rig->engine.Drive().CheckCdDrive();
                rig->engine.Movie().NextChapterOrFile();
                rig->engine.Movie().PreviousChapterOrFile();
                during.untouched = rig->session.State == state && rig->session.CdPromptOpen &&
                                   rig->session.CurrentItem == chapter &&
                                   rig->movie.MPlayer().FileName().isEmpty();
                // Nothing of the last picture stays in the window, not even a column.
                during.noPictureLeft = !rig->movie.VideoArea().isVisible();
                // Inserting disc 0 empties the drive, which stands for taking CD 1 out.
                drive.Insert(rig->drives, 0);
                sinceEject.start();
                step = 1;
            } else if (step == 1 && sinceEject.elapsed() > 1200) {
                during.stillOpen = rig->session.CdPromptOpen;
                drive.Insert(rig->drives, 2);
                step = 2;
            }
        });
        script.start();
        // The seek comes after the script starts, and the QTRY wait that follows keeps events
        // running, so the timer can play the user's part while the prompt waits.
        SeekNearTheEndOfCd1(*rig);
        QTRY_COMPARE_WITH_TIMEOUT(rig->disc->CDNumber, 2, 20000);
        QVERIFY(during.visible);
        QCOMPARE(during.pending, kInsertCd2);
        QVERIFY(during.open);
        QCOMPARE(during.doors, 1);  // one drive: its door opens
        QVERIFY(during.untouched);
        QVERIFY(during.noPictureLeft);
        QVERIFY(during.stillOpen);
        QVERIFY(!rig->session.CdPromptOpen);
        QVERIFY(!rig->popup.PopupVisible());
        QCOMPARE(rig->session.State, PlayerState::MainMovie);
        QCOMPARE(VideoFile(*rig), QString("LUMO_CD2.AVI"));
        QTRY_VERIFY_WITH_TIMEOUT(rig->movie.MPlayer().PlayState() == MediaControl::mpPlaying, 5000);
        // The movie clock runs again once CD 2 plays.
        QVERIFY(rig->engine.Clock().Running());
        // The count is still 1: putting CD 2 in does not open the door a second time.
        QCOMPARE(rig->drives.DoorsOpened(drive.Root()), 1);
    }

    // Moving from chapter 2 to chapter 3 needs CD 2 while CD 1 is in the drive, so
    // NextChapterOrFile shows the prompt. It returns only after the prompt has closed, which is
    // why the checks right after it need no polling.
    void aChapterOnCd2AsksForItAndPlaysFromItsFrame() {
        auto rig = std::make_unique<EngineRig>();
        FolderDrive drive;
        drive.Insert(rig->drives, 1);
        PlayFromDrive(*rig, drive);
        rig->engine.Modes().PlayOrResume();
        QCOMPARE(rig->session.CurrentItem, 1);
        rig->engine.Movie().NextChapterOrFile();
        QCOMPARE(rig->session.CurrentItem, 2);
        QCOMPARE(rig->disc->CDNumber, 1);
        // Runs while the prompt is waiting, because the prompt keeps events running.
        QTimer::singleShot(1500, [&] { drive.Insert(rig->drives, 2); });
        rig->engine.Movie().NextChapterOrFile();  // chapter 3 starts at frame 700, on CD 2
        QCOMPARE(rig->popup.Shows, 1);
        QCOMPARE(rig->disc->CDNumber, 2);
        QCOMPARE(rig->session.CurrentItem, 3);
        QCOMPARE(VideoFile(*rig), QString("LUMO_CD2.AVI"));
        // Whole-movie frame 700 is frame 88 of CD 2's file.
        const int frame = static_cast<int>(rig->movie.MPlayer().CurrentPosition());
        QVERIFY2(frame >= 88 && frame < 88 + 25, qPrintable(QString::number(frame)));
        // The chapter number shows as three digits, 0 0 3 for chapter 3.
        QCOMPARE(rig->bar.Shown.NumberDigits, (std::array<int, 3>{0, 0, 3}));
    }

    // Each row is one way to end the prompt; its number picks a branch in the single-shot timer of
    // thePromptEnds.
    void thePromptEnds_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("a click on the prompt") << 0;
        QTest::newRow("the Stop command") << 1;
        QTest::newRow("the EjectCD command") << 2;
        QTest::newRow("the ExitPlayer command") << 3;
        QTest::newRow("the select key (MenuClick)") << 4;
    }

    // Seeking to frame 700 needs CD 2 while CD 1 is in the drive, so the seek opens the prompt and
    // returns only once it has ended. Every row must leave the player Idle with the disc forgotten
    // and the prompt closed.
    void thePromptEnds() {
        QFETCH(int, how);
        auto rig = std::make_unique<EngineRig>();
        FolderDrive drive;
        drive.Insert(rig->drives, 1);
        PlayFromDrive(*rig, drive);
        rig->settings->AutoEjectChange = false;
        int shutDowns = 0;
        // Replaced so that the ExitPlayer row does not end the test process. It counts calls,
        // stops playback and sets ExitRequested.
        rig->context.ShutDown = [&] {
            ++shutDowns;
            rig->engine.Modes().StopPlayback();
            rig->session.ExitRequested = true;
        };
        rig->engine.Modes().PlayOrResume();
        QTimer::singleShot(1500, [&] {
            switch (how) {
                case 0:
                    rig->popup.UserClick();
                    break;
                case 1:
                    QVERIFY(rig->engine.Commands().DispatchCommand(16));
                    break;
                case 2:
                    QVERIFY(rig->engine.Commands().DispatchCommand(24));
                    break;
                case 3:
                    QVERIFY(rig->engine.Commands().DispatchCommand(27));
                    break;
                default:
                    // Confirms the prompt is on screen at this moment, so MenuClick is aimed at
                    // it.
                    QVERIFY(rig->popup.PopupVisible());
                    QVERIFY(rig->engine.Commands().DispatchCommand(33));
            }
        });
        rig->engine.Movie().SeekMovieFrame(700);
        QCOMPARE(rig->session.State, PlayerState::Idle);
        QVERIFY(!rig->session.CdPromptOpen);
        QVERIFY(!rig->popup.PopupVisible());
        QVERIFY(rig->disc->Title.isEmpty());
        // AutoEjectChange is off, so only the EjectCD row opens the door.
        QCOMPARE(rig->drives.DoorsOpened(drive.Root()), how == 2 ? 1 : 0);
        QCOMPARE(shutDowns, how == 3 ? 1 : 0);
        // Only the exit row leaves the movie clock stopped.
        QCOMPARE(rig->engine.Clock().Running(), how != 3);
    }

    // Two files in FILE mode without repeat: the second starts after the first ends, and the end
    // of the last one stops the player.
    void filesPlayInOrderThenStop() {
        auto rig = std::make_unique<EngineRig>();
        rig->settings->FileMode = 2;
        rig->engine.Playlist().ReplacePlaylist({Fixture("pictureonly.avi"), Fixture("tone.mp3")});
        rig->engine.Modes().PlayOrResume();
        QCOMPARE(rig->session.State, PlayerState::FilePlayback);
        QCOMPARE(rig->session.CurrentItem, 1);
        QCOMPARE(rig->bar.Shown.TitleLine1, QString("pictureonly.avi"));
        // In FILE mode the bar's number counts files, not chapters.
        QCOMPARE(rig->bar.Shown.NumberKind, NumberCaption::File);
        QTRY_COMPARE_WITH_TIMEOUT(rig->session.CurrentItem, 2, 10000);
        // AudioOnly is set for the second entry, an mp3 file.
        QVERIFY(rig->session.AudioOnly);
        QCOMPARE(rig->session.State, PlayerState::FilePlayback);
        QTRY_COMPARE_WITH_TIMEOUT(rig->session.State, PlayerState::Idle, 10000);
        QVERIFY(rig->popup.Texts.isEmpty());
    }

    // FileRepeat 2 repeats the whole list. The same file is listed twice so the item moves from 1
    // to 2 and then back to 1.
    void repeatAllStartsTheListAgainAndRepeatOneKeepsTheFile() {
        auto rig = std::make_unique<EngineRig>();
        rig->settings->FileMode = 2;
        rig->settings->FileRepeat = 2;
        rig->engine.Playlist().ReplacePlaylist(
            {Fixture("pictureonly.avi"), Fixture("pictureonly.avi")});
        rig->engine.Modes().PlayOrResume();
        QTRY_COMPARE_WITH_TIMEOUT(rig->session.CurrentItem, 2, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(rig->session.CurrentItem, 1, 10000);
        QCOMPARE(rig->session.State, PlayerState::FilePlayback);

        rig->engine.Playlist().CycleRepeat();  // all -> off
        rig->engine.Playlist().CycleRepeat();  // off -> one
        QCOMPARE(rig->settings->FileRepeat, 1);
        QCOMPARE(rig->movie.MPlayer().PlayCount(), 0);
        QVERIFY(rig->bar.Shown.RepeatOne);
        QSignalSpy positions(&rig->movie.MPlayer(), &MediaControl::PlayStateChange);
        // After 3 seconds the single file is still playing, so repeat-one restarted it instead of
        // stopping or moving on.
        QTest::qWait(3000);  // longer than the 2-second file
        QCOMPARE(rig->session.State, PlayerState::FilePlayback);
        QCOMPARE(rig->movie.MPlayer().PlayState(), int(MediaControl::mpPlaying));
    }

    // The shuffle order is 1-based; with one entry, both the order and the position hold 1.
    void oneShuffledFileStepsOnlyWithRepeatAll() {
        auto rig = std::make_unique<EngineRig>();
        rig->settings->FileMode = 2;
        rig->settings->FileShuffle = 1;
        rig->engine.Playlist().ReplacePlaylist({Fixture("video25.avi")});
        rig->engine.Modes().PlayOrResume();
        QCOMPARE(rig->session.ShuffleOrder[1], 1);
        QCOMPARE(rig->session.ShufflePosition, 1);
        rig->movie.MPlayer().SetCurrentPosition(100);
        // Command 18 is Next. With no repeat there is nothing after the only file, so the position
        // is left at 100 or beyond.
        QVERIFY(rig->engine.Commands().DispatchCommand(18));  // no repeat: nothing happens
        QVERIFY(rig->movie.MPlayer().CurrentPosition() >= 100);
        rig->settings->FileRepeat = 2;
        // With repeat-all, Next wraps around to the same single file and starts it again, so the
        // position drops below 50.
        QVERIFY(rig->engine.Commands().DispatchCommand(18));  // the file again, from its start
        QVERIFY(rig->movie.MPlayer().CurrentPosition() < 50);
        QCOMPARE(rig->session.CurrentItem, 1);
        QCOMPARE(rig->session.State, PlayerState::FilePlayback);
    }

    // MovieSource 3 builds the movie from the Video, Audio and subtitle settings. A missing video
    // leaves the player Idle with no message and the window hidden.
    void quickIni() {
        auto rig = std::make_unique<EngineRig>();
        rig->settings->FileMode = 1;
        rig->settings->MovieSource = 3;
        rig->settings->Video = Fixture("missing.avi");
        rig->engine.Modes().PlayOrResume();
        QCOMPARE(rig->session.State, PlayerState::Idle);
        QVERIFY(rig->popup.Texts.isEmpty());
        QVERIFY(!rig->movie.isVisible());

        // Composed in the dialogs: a video, and cancel for the sound and the subtitles.
        rig->settings->Audio = Fixture("tone.mp3");
        // The answers are used in the order the dialogs open; nullopt stands for Cancel.
        rig->dialogs.Answers = {Fixture("video25.avi"), std::nullopt, std::nullopt};
        // Command 23 opens the three file dialogs shown below and then plays what was chosen.
        QVERIFY(rig->engine.Commands().DispatchCommand(23));
        QCOMPARE(rig->dialogs.Titles,
                 QStringList({"Choose Video File", "Choose Audio File", "Choose Subtitle File"}));
        QCOMPARE(rig->settings->Video, Fixture("video25.avi"));
        // Cancelling the audio dialog clears the Audio that was set before, rather than keeping
        // it.
        QVERIFY(rig->settings->Audio.isEmpty());
        QCOMPARE(rig->session.State, PlayerState::MainMovie);
        // With no description, the disc title is the video's file name.
        QCOMPARE(rig->disc->Title, QString("video25.avi"));

        // Cancelling the video changes nothing.
        rig->dialogs.Answers = {std::nullopt};
        // Cancelling the first dialog keeps the Video, but the player, which was in MainMovie,
        // ends up Idle.
        rig->engine.Modes().ComposeQuickIni();
        QCOMPARE(rig->settings->Video, Fixture("video25.avi"));
        QCOMPARE(rig->session.State, PlayerState::Idle);
    }

    // The drive starts empty. AutoPlay and Start let the engine's own disc check find CD 1 when it
    // is inserted and play it.
    void theDiscCheckStartsAnInsertedDiscOnce() {
        auto rig = std::make_unique<EngineRig>();
        FolderDrive drive;
        PlayFromDrive(*rig, drive);
        rig->settings->AutoPlay = true;
        rig->engine.Start();
        drive.Insert(rig->drives, 1);
        QTRY_COMPARE_WITH_TIMEOUT(rig->session.State, PlayerState::MainMovie, 4000);
        QVERIFY(rig->session.DiscSeen);
        rig->engine.Modes().StopPlayback();
        QTest::qWait(3500);  // the disc stays in: it is not started again
        QCOMPARE(rig->session.State, PlayerState::Idle);

        // Out and in again, in FILE mode: only seen. Back in LUMO mode it waits for the next
        // insertion.
        drive.Insert(rig->drives, 0);
        // The check is called directly so that its result can be read at once, without waiting for
        // the engine's timer.
        rig->engine.Drive().CheckCdDrive();
        QVERIFY(!rig->session.DiscSeen);
        rig->settings->FileMode = 2;
        drive.Insert(rig->drives, 1);
        rig->engine.Drive().CheckCdDrive();
        QVERIFY(rig->session.DiscSeen);
        // Back in LUMO mode, the disc that was already seen in FILE mode is not started.
        rig->settings->FileMode = 1;
        rig->engine.Drive().CheckCdDrive();
        QCOMPARE(rig->session.State, PlayerState::Idle);
        // Without AutoPlay an inserted disc is only seen too.
        rig->settings->AutoPlay = false;
        // Empty and refill the drive, so the check sees a new insertion.
        drive.Insert(rig->drives, 0);
        rig->engine.Drive().CheckCdDrive();
        drive.Insert(rig->drives, 1);
        rig->engine.Drive().CheckCdDrive();
        QVERIFY(rig->session.DiscSeen);
        QCOMPARE(rig->session.State, PlayerState::Idle);
    }

    // A copy in a temporary folder can be truncated while it plays without touching the fixture.
    void aFileThatBecomesUnreadableEndsOnce() {
        auto rig = std::make_unique<EngineRig>();
        QTemporaryDir dir;
        const QString copy = dir.filePath("vanishing.avi");
        QVERIFY(QFile::copy(Fixture("video25.avi"), copy));
        rig->settings->FileMode = 2;
        rig->engine.Playlist().ReplacePlaylist({copy, Fixture("pictureonly.avi")});
        // The spy is made before Play so it counts the end of both files.
        QSignalSpy ended(&rig->media, &MediaAdapter::MediaEnded);
        rig->engine.Modes().PlayOrResume();
        // Waiting past frame 25 makes sure the copy is playing before it is cut to zero bytes.
        QTRY_VERIFY_WITH_TIMEOUT(rig->movie.MPlayer().CurrentPosition() > 25, 10000);
        QVERIFY(QFile::resize(copy, 0));
        // The file ends where it can no longer be read, and playback goes on with the next one.
        QTRY_COMPARE_WITH_TIMEOUT(rig->session.CurrentItem, 2, 15000);
        QCOMPARE(VideoFile(*rig), QString("pictureonly.avi"));
        QTRY_COMPARE_WITH_TIMEOUT(rig->session.State, PlayerState::Idle, 10000);
        QCOMPARE(ended.size(), 2);  // once for each file
    }

    // Each row has the lines of a description and the exact message it must produce; the lines are
    // joined with CR-LF when they are written.
    void badInputShowsItsMessageOnceAndStops_data() {
        QTest::addColumn<QStringList>("description");
        QTest::addColumn<QString>("message");
        QTest::newRow("malformed description")
            << QStringList{"[Lumora Ini File]", "[MAIN]", "Bogus=1"}
            << "12 Unable to process INI File!|Error: Unknown Statement|in this section|Line "
               "Number: 3";
        QTest::newRow("missing movie file")
            << QStringList{"[Lumora Ini File]", "[MAIN]",          "Title=T", "ID=T",
                           "[MOVIE]",           "AVIName=gone.avi"}
            << "12 Unable to load|movie AVI file,|aborting movie!";
    }

    // WhileWaiting runs while the message is waiting. Neither Play nor the disc check may start
    // anything then, so the message must appear exactly once and the player end Idle.
    void badInputShowsItsMessageOnceAndStops() {
        QFETCH(QStringList, description);
        QFETCH(QString, message);
        auto rig = std::make_unique<EngineRig>();
        QTemporaryDir dir;
        QFile file(dir.filePath("LUMO.INI"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(description.join("\r\n").toLatin1() + "\r\n");
        file.close();
        rig->settings->FileMode = 1;
        rig->settings->MovieSource = 2;
        rig->settings->MoviePath = file.fileName();
        // Play pressed again and the disc check while the message waits start nothing more.
        rig->popup.WhileWaiting = [&] {
            rig->engine.Modes().PlayOrResume();
            rig->engine.Drive().CheckCdDrive();
        };
        rig->engine.Modes().PlayOrResume();
        QCOMPARE(rig->session.State, PlayerState::Idle);
        QCOMPARE(rig->popup.Texts.last(), message);
        QCOMPARE(rig->popup.Texts.count(message), 1);
        QVERIFY(rig->disc->Title.isEmpty());
        QVERIFY(!rig->movie.isVisible());
        // A failed load keeps MoviePath, so the user can try the same description again.
        QCOMPARE(rig->settings->MoviePath, file.fileName());
    }

    // A hand-over stops the player and starts another disc while a message about the first one
    // waits: the first disc is dropped, the second one plays.
    void aStartThatWaitsGivesWayToAHandOver() {
        // The first description's movie file does not exist either, so a load that carried on
        // would fail. The check at the end proves that the first disc is dropped before that
        // happens.
        auto rig = std::make_unique<EngineRig>();
        QTemporaryDir dir;
        QFile file(dir.filePath("LUMO.INI"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The subtitle file is missing: the load goes on after its message.
        file.write(
            "[Lumora Ini File]\r\n[MAIN]\r\nTitle=First\r\nID=First\r\n[MOVIE]\r\n"
            "AVIName=none.avi\r\n[SUBTITLES]\r\nDirectory=.\r\n1=EN English\r\n"
            "File=missing.sub\r\n");
        file.close();
        rig->settings->FileMode = 1;
        rig->settings->MovieSource = 2;
        rig->settings->MoviePath = file.fileName();
        bool handedOver = false;
        // The guard makes the hand-over happen only once, so messages shown while the demo disc
        // loads do not set off another.
        rig->popup.WhileWaiting = [&] {
            if (handedOver) return;
            handedOver = true;
            rig->engine.Modes().StopPlayback();
            rig->settings->MoviePath = QStringLiteral(LUMORA_DEMO_DISC "/LUMO.INI");
            rig->engine.Modes().PlayOrResume();
        };
        rig->engine.Modes().PlayOrResume();
        QVERIFY(handedOver);
        // The demo disc opens in its menu.
        QTRY_COMPARE_WITH_TIMEOUT(rig->session.State, PlayerState::Menu, 10000);
        QCOMPARE(rig->disc->Title, QString("Lumora Demo Disc"));
        QVERIFY(!rig->popup.Texts.contains("12 Unable to load|movie AVI file,|aborting movie!"));
    }

    // A special that is no video fails with a message; a start while the message is read (a
    // hand-over, or Stop and Play) is not ended by the failed special's stop.
    void aFailuresStopLeavesALaterStartAlone() {
        // Directory points to the fixture folder, so the main movie is video25.avi and special 1
        // is notavideo.avi.
        const test::TempDisc dir;
        const QString description = dir.writeBytes(
            "LUMO.INI",
            "[Lumora Ini File]\r\n[MAIN]\r\nTitle=Broken Special\r\nID=BrokenSpecial\r\n"
            "[MOVIE]\r\nDirectory=" LUMORA_MEDIA_FIXTURES
            "/\r\nAVIName=video25.avi\r\n"
            "[SPECIALS]\r\n1=notavideo.avi Not a video\r\n");
        const QString failure = "12 Unable to load|special feature AVI file,|aborting movie!";
        struct Case {
            const char* name;
            bool handOver;  // otherwise the user presses Stop and Play on the same disc
            QString title;
            PlayerState state;
        };
        // With the hand-over, the demo disc must open in its menu. With Stop and Play on the same
        // disc, its main movie must play again after the special fails.
        const Case cases[] = {
            {"hand-over", true, "Lumora Demo Disc", PlayerState::Menu},
            {"stop and play", false, "Broken Special", PlayerState::MainMovie},
        };
        for (const Case& c : cases) {
            // A new rig for each case, so the first case's state cannot reach the second.
            auto rig = std::make_unique<EngineRig>();
            rig->settings->FileMode = 1;
            rig->settings->MovieSource = 2;
            rig->settings->MoviePath = description;
            rig->engine.Modes().PlayOrResume();
            QCOMPARE(rig->session.State, PlayerState::MainMovie);
            bool restarted = false;
            rig->popup.WhileWaiting = [&] {
                if (restarted) return;
                restarted = true;
                rig->engine.Modes().StopPlayback();
                if (c.handOver)
                    rig->settings->MoviePath = QStringLiteral(LUMORA_DEMO_DISC "/LUMO.INI");
                rig->engine.Modes().PlayOrResume();
            };
            // Choosing special 1 from the list tries to load notavideo.avi, which fails and shows
            // the failure message.
            rig->engine.List().ChooseListItem(ListKind::Specials, 1);
            QVERIFY2(restarted && rig->popup.Texts.contains(failure), c.name);
            QVERIFY2(rig->session.State == c.state, c.name);
            QCOMPARE(rig->disc->Title, c.title);
            // Stopped at the end of each case, so the rig is not torn down while the movie plays.
            rig->engine.Modes().StopPlayback();
        }
    }

    // The first entry fails to load, so the player stops with one message instead of going on to
    // tone.mp3. Both entries stay in the playlist.
    void anUnplayablePlaylistEntryStops() {
        auto rig = std::make_unique<EngineRig>();
        rig->settings->FileMode = 2;
        rig->engine.Playlist().ReplacePlaylist({Fixture("notavideo.avi"), Fixture("tone.mp3")});
        rig->engine.Modes().PlayOrResume();
        QCOMPARE(rig->session.State, PlayerState::Idle);
        QCOMPARE(rig->popup.Texts,
                 QStringList{"10 Unable to load video file|notavideo.avi|Not a valid A/V file"});
        QCOMPARE(rig->settings->PlaylistCount, 2);
    }

    // CD2Frames=0 makes the disc multi-CD while giving the movie no length in frames.
    void cdsWithoutFramesShowZeroAndStopAtTheEnd() {
        auto rig = std::make_unique<EngineRig>();
        QTemporaryDir dir;
        QFile::link(QStringLiteral(LUMORA_DEMO_DISC "/MOVIE"), dir.filePath("MOVIE"));
        QFile file(dir.filePath("LUMO.INI"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "[Lumora Ini File]\r\n[MAIN]\r\nTitle=Zero\r\nID=Zero\r\n[MOVIE]\r\n"
            "Directory=MOVIE\\\r\nAVIName=LUMO_CD1.AVI\r\nCD2Frames=0\r\n");
        file.close();
        rig->settings->FileMode = 1;
        rig->settings->MovieSource = 2;
        rig->settings->MoviePath = file.fileName();
        rig->engine.Modes().PlayOrResume();
        QVERIFY(rig->disc->MultiCd);
        QCOMPARE(rig->session.State, PlayerState::MainMovie);
        QCOMPARE(rig->engine.Movie().MovieLengthFrames(), 0);
        // Remaining time is switched on so that a length of 0 is used by the clock shown below.
        rig->engine.Display().ToggleRemainingTime();
        QTRY_VERIFY_WITH_TIMEOUT(rig->movie.MPlayer().CurrentPosition() > 30, 10000);
        // Called directly so that the bar reflects the current position when it is checked.
        rig->engine.Display().RefreshClock();
        const ControlBarDisplay& shown = rig->bar.Shown;
        // With no length, all six time digits, the bar's fill and the file-end marker stay empty.
        QCOMPARE(shown.TimeDigits, (std::array<int, 6>{}));
        QCOMPARE(shown.NavBarFill, 0);
        QCOMPARE(shown.FileEndMarker1, kNoMarker);
        // The end of CD 1 is the end of the movie: no prompt for a CD 2 that has nothing.
        SeekNearTheEndOfCd1(*rig);
        QTRY_COMPARE_WITH_TIMEOUT(rig->session.State, PlayerState::Idle, 15000);
        QCOMPARE(rig->popup.Shows, 0);
        QVERIFY(rig->popup.Texts.isEmpty());
    }

    // The special names no CD, so SpecialsCd is 0 and it plays from CD 2, the disc in the drive,
    // with no prompt.
    void aSpecialWithoutACdPlaysFromTheCdInUse() {
        auto rig = std::make_unique<EngineRig>();
        FolderDrive drive;
        drive.Insert(rig->drives, 2, {"[SPECIALS]", "1=SPECIALS\\TESTCARD.AVI Test card"});
        PlayFromDrive(*rig, drive);
        rig->engine.Modes().PlayOrResume();
        QCOMPARE(rig->disc->SpecialsCd, 0);
        QVERIFY(rig->engine.Movie().StartSpecial(1, 0));
        QCOMPARE(rig->session.State, PlayerState::Special);
        QCOMPARE(rig->session.CurrentSpecial, 1);
        QCOMPARE(VideoFile(*rig), QString("TESTCARD.AVI"));
        QCOMPARE(rig->popup.Shows, 0);
        QCOMPARE(rig->bar.Shown.TitleLine1, QString("Test card"));
        // A special's end goes back to the menu; a disc that shows none stops.
        rig->movie.MPlayer().SetCurrentPosition(rig->movie.MPlayer().Duration() - 5);
        QTRY_COMPARE_WITH_TIMEOUT(rig->session.State, PlayerState::Idle, 10000);
    }

    // One rig covers all four drops in order, so each check also depends on the state the drop
    // before it left.
    void droppedFiles() {
        auto rig = std::make_unique<EngineRig>();
        PlayerModes& modes = rig->engine.Modes();
        // A description always plays as a file on the hard disk: the demo disc opens its menu.
        modes.DropFiles(QStringLiteral(LUMORA_DEMO_DISC "/LUMO.INI"));
        QCOMPARE(rig->settings->FileMode, 1);
        QCOMPARE(rig->settings->MovieSource, 2);
        QCOMPARE(rig->session.State, PlayerState::Menu);

        // A media file goes in front of the playlist and plays.
        rig->settings->AddDroppedToPL = true;
        // The playlist is filled first, so the dropped file can be seen going in front of
        // tone.mp3.
        rig->engine.Playlist().ReplacePlaylist({Fixture("tone.mp3")});
        modes.DropFiles(Fixture("pictureonly.avi"));
        QCOMPARE(rig->settings->FileMode, 2);
        QCOMPARE(rig->settings->PlaylistCount, 2);
        QCOMPARE(rig->settings->Playlist[1], Fixture("pictureonly.avi"));
        QCOMPARE(rig->session.State, PlayerState::FilePlayback);
        QCOMPARE(rig->session.CurrentItem, 1);

        // A list that cannot be read is reported and changes nothing.
        modes.DropFiles(Fixture("gone.m3u"));
        QCOMPARE(rig->popup.Texts, QStringList{"12 Unable to read|playlist file|gone.m3u"});
        QCOMPARE(rig->settings->PlaylistCount, 2);
        QCOMPARE(rig->session.State, PlayerState::Idle);

        // Without "add dropped files" the drop becomes the playlist.
        rig->settings->AddDroppedToPL = false;
        // With AddDroppedToPL off, the single dropped file replaces the whole list.
        modes.DropFiles(Fixture("tone.mp3"));
        QCOMPARE(rig->settings->PlaylistCount, 1);
        QCOMPARE(rig->session.State, PlayerState::FilePlayback);
    }

    // RefreshButtons runs first so that availability matches an idle player. DispatchCommand
    // returns false for an unavailable button and for a number that names no command.
    void commandsRunOnlyWhenTheirButtonIsAvailable() {
        auto rig = std::make_unique<EngineRig>();
        rig->engine.Display().RefreshButtons();
        QVERIFY(!rig->engine.Commands().DispatchCommand(16));  // Stop: nothing plays
        QVERIFY(!rig->engine.Commands().DispatchCommand(18));  // Next
        QVERIFY(!rig->engine.Commands().DispatchCommand(40));  // no command
        QVERIFY(rig->engine.Commands().DispatchCommand(25));   // to FILE mode
        QCOMPARE(rig->settings->FileMode, 2);
        QVERIFY(rig->bar.Shown.IsAvailable(Button::Shuffle));
        // In FILE mode, command 13 sets FileShuffle and the bar's shuffle lamp.
        QVERIFY(rig->engine.Commands().DispatchCommand(13));
        QCOMPARE(rig->settings->FileShuffle, 1);
        QVERIFY(rig->bar.Shown.Shuffle);
        QVERIFY(rig->engine.Commands().DispatchCommand(25));  // back to LUMO mode
        // In LUMO mode the same command is refused.
        QVERIFY(!rig->engine.Commands().DispatchCommand(13));
        // Command 26 sets MovieSource to 2, which the bar shows as the hard disk.
        QVERIFY(rig->engine.Commands().DispatchCommand(26));
        QCOMPARE(rig->settings->MovieSource, 2);
        QVERIFY(rig->bar.Shown.Harddisk);
    }
};

// QTEST_MAIN makes the application object and runs each private slot in turn. The moc include is
// needed because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(EnginePlaybackTest)
#include "EnginePlaybackTest.moc"
