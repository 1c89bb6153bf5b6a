// Secondary languages on real media: the audio file of each CD in step with the video, language
// changes during the movie at the same frame and back to the primary, the language commands,
// discs whose languages are whole video files, and the hard-disk copies with their popups
// (always, cancelled, declined for good, failed), their deletion and hostile disc IDs.
#include <QtTest>

#include "platform/media/MediaControl.h"
#include "player/dialogs/AudioPopupForms.h"
#include "player/engine/CommandDispatch.h"
#include "player/engine/MoviePlayback.h"
#include "player/engine/PlayerModes.h"
#include "player/engine/SecondaryAudio.h"
#include "player/engine/Transport.h"
#include "tests/engine/AudioSyncProbe.h"
#include "tests/engine/EngineRig.h"
#include "tests/support/FileTree.h"

using namespace lumora;
using namespace lumora::test;

namespace {

constexpr int kSelectLanguage = 11, kNextLanguage = 34;

const QStringList kTwoLanguages = {
    "[LANGUAGES]",
    "Directory=AUDIO\\",
    "Primary=ENG English",
    "1=GER German",
    "File=german_cd1.mp3 german_cd2.mp3",
    "2=FRE French",
    "File=french_cd1.wav french_cd2.wav",
};

// The folder drive with the demo disc's audio beside its movie.
void AddAudio(const FolderDrive& drive) {
    QFile::link(QStringLiteral(LUMORA_DEMO_DISC "/AUDIO"), drive.Root() + "AUDIO");
}

// The movie from the folder as a description on the hard disk, in language 1 from the start.
std::unique_ptr<EngineRig> PlayFromFolder(const FolderDrive& drive) {
    auto rig = std::make_unique<EngineRig>();
    rig->settings->FileMode = 1;
    rig->settings->MovieSource = 2;
    rig->settings->MoviePath = drive.Root() + "LUMO.INI";
    rig->settings->BeginSecLang = true;
    rig->engine.Modes().PlayOrResume();
    return rig;
}

std::unique_ptr<EngineRig> PlayFromDrive(FolderDrive& drive, const QString& audioDir,
                                         int audioCopy) {
    auto rig = std::make_unique<EngineRig>();
    rig->settings->FileMode = 1;
    rig->settings->MovieSource = 1;
    rig->settings->CDDrive = drive.Root();
    rig->settings->BeginSecLang = true;
    rig->settings->AudioDir = audioDir;
    rig->settings->AudioCopy = audioCopy;
    drive.Insert(rig->drives, 1, kTwoLanguages);
    return rig;
}

QString AudioFile(EngineRig& rig) { return QFileInfo(rig.movie.APlayer().FileName()).fileName(); }
QString VideoFile(EngineRig& rig) { return QFileInfo(rig.movie.MPlayer().FileName()).fileName(); }

bool BothPlay(EngineRig& rig) {
    return rig.movie.MPlayer().PlayState() == MediaControl::mpPlaying &&
           rig.movie.APlayer().PlayState() == MediaControl::mpPlaying;
}

// The median distance of audio from video over 1.5 s of play, in seconds. How close the two are
// is measured by bench_audio_sync (5 to 40 ms here); the tests only tell sound in step from sound
// that is not (a wrong file position is seconds off), and allow a busy machine 100 ms.
constexpr double kInStep = 0.100;
double AudioOffset(EngineRig& rig) {
    return Median(AudioOffsets(rig.movie.MPlayer(), rig.movie.APlayer(), 1500));
}

// Answers the popups as a test tells it and notes what it was asked.
class StandInAudioPopups : public AudioPopupsView {
  public:
    AudioCopyAnswer RunAudioCopy(const AudioCopyRequest& request) override {
        Requests.append(request);
        if (Answer.Result != AudioCopyAnswer::Outcome::Copied) return Answer;
        const bool copied =
            CopyAudioFile(request.Source, request.Target, {}) == AudioCopyResult::Copied;
        return {copied ? AudioCopyAnswer::Outcome::Copied : AudioCopyAnswer::Outcome::Failed,
                false};
    }
    void RunAudioDelete(int mode, const std::function<void()>& deleteCopies) override {
        DeleteModes.append(mode);
        if (During) During();
        deleteCopies();
    }
    AudioCopyAnswer Answer;
    QList<AudioCopyRequest> Requests;
    QList<int> DeleteModes;
    std::function<void()> During;
};

}  // namespace

class EngineLanguageTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        drive_ = std::make_unique<FolderDrive>();
        AddAudio(*drive_);
        drive_->Insert(drives_, 1, kTwoLanguages);
    }

    void theLanguagePlaysInStepAndChangesAtTheSameFrame() {
        auto rig = PlayFromFolder(*drive_);
        QCOMPARE(rig->session.State, PlayerState::MainMovie);
        QCOMPARE(rig->disc->CurrentLanguage, 1);
        QCOMPARE(AudioFile(*rig), QString("german_cd1.mp3"));
        QVERIFY(rig->movie.MPlayer().Mute());  // the video's own sound is the primary language
        QVERIFY(!rig->movie.APlayer().Mute());
        QVERIFY(BothPlay(*rig));
        QCOMPARE(rig->bar.Shown.LanguageLabel, QString("GER"));
        const double offset = AudioOffset(*rig);
        QVERIFY2(std::abs(offset) < kInStep, qPrintable(QString::number(offset)));

        // The next language, from a pause: both go on from the frame where the video stood.
        rig->engine.Shuttle().SetPlayMode(kModePause);
        const double at = PositionSeconds(rig->movie.MPlayer());
        QVERIFY(rig->engine.Commands().DispatchCommand(kNextLanguage));
        QCOMPARE(rig->disc->CurrentLanguage, 2);
        QCOMPARE(AudioFile(*rig), QString("french_cd1.wav"));
        QCOMPARE(rig->bar.Shown.LanguageLabel, QString("FRE"));
        QVERIFY(BothPlay(*rig));
        QVERIFY(PositionSeconds(rig->movie.MPlayer()) - at < 0.5);
        QVERIFY(PositionSeconds(rig->movie.APlayer()) - at < 0.5);
        QVERIFY(std::abs(AudioOffset(*rig)) < kInStep);

        // After the last language, the primary: no audio file, the video's sound back.
        const double before = PositionSeconds(rig->movie.MPlayer());
        rig->engine.Commands().DispatchCommand(kNextLanguage);
        QCOMPARE(rig->disc->CurrentLanguage, 0);
        QCOMPARE(AudioFile(*rig), QString());
        QVERIFY(!rig->movie.MPlayer().Mute());
        QCOMPARE(rig->bar.Shown.LanguageLabel, QString("ENG"));
        QTRY_VERIFY(rig->movie.MPlayer().PlayState() == MediaControl::mpPlaying);
        QVERIFY(PositionSeconds(rig->movie.MPlayer()) - before < 0.5);
        // With two languages the language command waits for the list.
        rig->engine.Commands().DispatchCommand(kSelectLanguage);
        QCOMPARE(rig->disc->CurrentLanguage, 0);
    }

    void eachCdPlaysItsOwnAudioFile() {
        auto rig = PlayFromFolder(*drive_);
        QCOMPARE(AudioFile(*rig), QString("german_cd1.mp3"));
        rig->engine.Movie().SeekMovieFrame(800);
        QCOMPARE(rig->disc->CDNumber, 2);
        QCOMPARE(AudioFile(*rig), QString("german_cd2.mp3"));
        QTRY_VERIFY(BothPlay(*rig));
        // CD 2 frame 188 is 7.52 s into its audio file.
        QVERIFY(std::abs(AudioOffset(*rig)) < kInStep);
        QVERIFY(PositionSeconds(rig->movie.APlayer()) >= 7.5);
        // The state tells the sound's place in frames of the video; both play on between the two
        // readings, so they may lie a few frames apart.
        const QJsonObject audio = rig->state.Build().value("SecondaryAudio").toObject();
        QVERIFY(audio.value("File").toString().endsWith("german_cd2.mp3"));
        QVERIFY(std::abs(audio.value("PositionFrames").toInt() -
                         qRound(rig->movie.MPlayer().CurrentPosition())) <= 5);
    }

    // A drag on the position bar moves the paused picture; its release starts both in step.
    void aDragStartsTheLanguageAtItsRelease() {
        auto rig = PlayFromFolder(*drive_);
        Transport& shuttle = rig->engine.Shuttle();
        QTRY_VERIFY(BothPlay(*rig));
        shuttle.BarPressed(20, 230);
        shuttle.BarMoved(60, 230);
        QTRY_COMPARE(rig->engine.Movie().CurrentMovieFrame(), 300);
        QCOMPARE(rig->movie.MPlayer().PlayState(), int(MediaControl::mpPaused));
        // (The sound follows the picture's pause when its event arrives.)
        QTRY_COMPARE(rig->movie.APlayer().PlayState(), int(MediaControl::mpPaused));
        QTest::qWait(300);
        QCOMPARE(rig->movie.APlayer().PlayState(), int(MediaControl::mpPaused));
        QCOMPARE(rig->movie.MPlayer().PlayState(), int(MediaControl::mpPaused));
        shuttle.BarReleased();
        QVERIFY(BothPlay(*rig));
        QVERIFY(std::abs(PositionSeconds(rig->movie.APlayer()) - 12.0) < 0.5);
        QVERIFY(std::abs(AudioOffset(*rig)) < kInStep);
    }

    void oneLanguageToggles() {
        drive_->Insert(drives_, 1, kTwoLanguages.mid(0, 5));
        auto rig = PlayFromFolder(*drive_);
        QCOMPARE(rig->disc->LanguageCount, 1);
        QCOMPARE(rig->disc->CurrentLanguage, 1);
        rig->engine.Commands().DispatchCommand(kSelectLanguage);
        QCOMPARE(rig->disc->CurrentLanguage, 0);
        rig->engine.Commands().DispatchCommand(kSelectLanguage);
        QCOMPARE(rig->disc->CurrentLanguage, 1);
        QCOMPARE(AudioFile(*rig), QString("german_cd1.mp3"));
    }

    // A language whose sound file is missing or no sound: chosen, it stops the movie and is not
    // remembered; remembered from before, the next start plays in the primary language.
    void aLanguageThatDoesNotLoadIsNotRemembered() {
        struct Case {
            const char* name;
            const char* file;
            QString reason;
        };
        const Case cases[] = {
            {"missing", "gone.mp3", "File not found"},
            {"no sound", "LUMO.INI", "Not a valid A/V file"},
        };
        for (const Case& c : cases) {
            drive_->Insert(
                drives_, 1,
                kTwoLanguages +
                    QStringList{"3=BAD Broken", QStringLiteral("File=../%1 ../%1").arg(c.file)});
            auto rig = PlayFromFolder(*drive_);
            QCOMPARE(rig->disc->CurrentLanguage, 1);
            const int movie = rig->settings->CurrentMovie;
            QVERIFY(movie >= 1);
            MovieRecord& record = rig->settings->Movies[static_cast<size_t>(movie)];
            const QString failure = QStringLiteral("10 Unable to load audio file|%1|%2")
                                        .arg(QFileInfo(c.file).fileName(), c.reason);

            rig->engine.Audio().ChangeLanguage(3);
            QVERIFY2(rig->session.State == PlayerState::Idle, c.name);
            QVERIFY2(rig->popup.Texts.contains(failure), qPrintable(rig->popup.Texts.join("; ")));
            QCOMPARE(record.LastLang, 1);

            // Remembered by an older player: the start falls back to the primary language.
            record.LastLang = 3;
            rig->popup.Texts.clear();
            rig->engine.Modes().PlayOrResume();
            QVERIFY2(rig->session.State == PlayerState::MainMovie, c.name);
            QCOMPARE(rig->disc->CurrentLanguage, 0);
            QCOMPARE(rig->popup.Texts, QStringList{failure});
            QVERIFY(rig->movie.APlayer().FileName().isEmpty());
            QVERIFY(!rig->movie.MPlayer().Mute());
            rig->engine.Modes().StopPlayback();
            QCOMPARE(record.LastLang, 0);
        }
    }

    // Languages that are whole video files: a change loads that language's file at the frame.
    void aLanguageOfItsOwnVideoReloadsTheMovieAtTheFrame() {
        drive_->Insert(drives_, 1,
                       {"[LANGUAGES]", "Directory=MOVIE\\", "MultipleAudioAVI=1",
                        "Primary=ENG English", "1=REV Reversed", "File=LUMO_CD2.AVI LUMO_CD1.AVI"});
        auto rig = PlayFromFolder(*drive_);
        rig->settings->BeginSecLang = false;
        QCOMPARE(VideoFile(*rig), QString("LUMO_CD2.AVI"));  // language 1 from the start
        rig->engine.Audio().ChangeLanguage(0);
        QCOMPARE(VideoFile(*rig), QString("LUMO_CD1.AVI"));
        rig->engine.Shuttle().SetPlayMode(kModePause);
        rig->movie.MPlayer().SetCurrentPosition(300);
        rig->engine.Audio().ChangeLanguage(1);
        QCOMPARE(VideoFile(*rig), QString("LUMO_CD2.AVI"));
        QVERIFY(rig->engine.Movie().CurrentMovieFrame() >= 300);
        QVERIFY(rig->engine.Movie().CurrentMovieFrame() < 325);
        QCOMPARE(AudioFile(*rig), QString());
        QVERIFY(!rig->movie.MPlayer().Mute());
    }

    // Always copying: CD 1's file at the start, CD 2's when CD 2 loads; the copies are played.
    void alwaysCopiesEachCdsFileWhenItLoads() {
        QTemporaryDir scratch;
        const QString audioDir = scratch.path() + "/copies";  // no trailing separator
        auto rig = PlayFromDrive(*drive_, audioDir, kAudioAlways);
        AudioPopupForms forms;
        rig->engine.Audio().SetPopups(&forms);
        rig->engine.Modes().PlayOrResume();
        QCOMPARE(rig->session.State, PlayerState::MainMovie);
        const QString cd1 = audioDir + "/FolderDriveMovie/1/german_cd1.mp3";
        QVERIFY(QFileInfo(cd1).isFile());
        QCOMPARE(QFileInfo(cd1).size(), QFileInfo(drive_->Root() + "AUDIO/german_cd1.mp3").size());
        QCOMPARE(rig->movie.APlayer().FileName(), cd1);
        QCOMPARE(Tree(audioDir), (QStringList{"FolderDriveMovie", "FolderDriveMovie/1",
                                              "FolderDriveMovie/1/german_cd1.mp3"}));

        QTimer::singleShot(1500, [&] { drive_->Insert(rig->drives, 2, kTwoLanguages); });
        rig->engine.Movie().SeekMovieFrame(800);
        QCOMPARE(rig->disc->CDNumber, 2);
        const QString cd2 = audioDir + "/FolderDriveMovie/2/german_cd2.mp3";
        QVERIFY(QFileInfo(cd2).isFile());
        QCOMPARE(rig->movie.APlayer().FileName(), cd2);
        QTRY_VERIFY(BothPlay(*rig));
    }

    void aCancelledCopyLeavesNoFileAndPlaysTheCd() {
        QTemporaryDir scratch;
        const QString audioDir = scratch.path() + "/copies/";
        auto rig = PlayFromDrive(*drive_, audioDir, kAudioAlways);
        AudioPopupForms forms;
        rig->engine.Audio().SetPopups(&forms);
        // The user's Cancel, as soon as the copy runs.
        QTimer cancel;
        connect(&cancel, &QTimer::timeout, [&] { forms.frmAudioCopy.cmdCancelClick(); });
        cancel.start(0);
        rig->engine.Modes().PlayOrResume();
        cancel.stop();
        QCOMPARE(rig->session.State, PlayerState::MainMovie);
        QCOMPARE(rig->movie.APlayer().FileName(), drive_->Root() + "AUDIO/german_cd1.mp3");
        QCOMPARE(Tree(audioDir + "FolderDriveMovie/1"), QStringList{});
        QVERIFY(rig->popup.Texts.isEmpty());
    }

    void aFailedCopyIsReportedAndPlaysTheCd() {
        QTemporaryDir scratch;
        const QString audioDir = scratch.path() + "/copies";
        QFile blocker(audioDir);  // a file where the folder should be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        auto rig = PlayFromDrive(*drive_, audioDir, kAudioAlways);
        StandInAudioPopups popups;
        popups.Answer.Result = AudioCopyAnswer::Outcome::Failed;
        rig->engine.Audio().SetPopups(&popups);
        rig->engine.Modes().PlayOrResume();
        QCOMPARE(rig->session.State, PlayerState::MainMovie);
        QCOMPARE(rig->popup.Texts,
                 QStringList{"12 Unable to create|temp audio file.|Check your temp audio|"
                             "directory! Playing from CD."});
        QCOMPARE(rig->movie.APlayer().FileName(), drive_->Root() + "AUDIO/german_cd1.mp3");
    }

    void noWithDontAskAgainIsNotAskedAgain() {
        QTemporaryDir scratch;
        auto rig = PlayFromDrive(*drive_, scratch.path(), kAudioQuery);
        StandInAudioPopups popups;
        popups.Answer = {AudioCopyAnswer::Outcome::Declined, true};
        rig->engine.Audio().SetPopups(&popups);
        rig->engine.Modes().PlayOrResume();
        QCOMPARE(popups.Requests.size(), 1);
        QCOMPARE(popups.Requests[0].Mode, kAudioQuery);
        QCOMPARE(popups.Requests[0].LanguageName, QString("German"));
        QCOMPARE(popups.Requests[0].Target, scratch.path() + "/FolderDriveMovie/1/german_cd1.mp3");
        rig->engine.Modes().StopPlayback();
        rig->engine.Modes().PlayOrResume();
        QCOMPARE(rig->session.State, PlayerState::MainMovie);
        QCOMPARE(popups.Requests.size(), 1);
        QCOMPARE(AudioFile(*rig), QString("german_cd1.mp3"));
    }

    // The stop offers the delete once the description is gone; nothing starts meanwhile.
    void theDeleteComesAfterTheDescriptionIsCleared() {
        QTemporaryDir scratch;
        auto rig = PlayFromDrive(*drive_, scratch.path(), kAudioAlways);
        rig->settings->AudioDelete = kAudioQuery;
        StandInAudioPopups popups;
        popups.Answer.Result = AudioCopyAnswer::Outcome::Copied;
        rig->engine.Audio().SetPopups(&popups);
        // A copy as an earlier run left it.
        const QString copy = scratch.path() + "/FolderDriveMovie/1/german_cd1.mp3";
        QDir().mkpath(QFileInfo(copy).path());
        QVERIFY(QFile::copy(drive_->Root() + "AUDIO/german_cd1.mp3", copy));
        rig->engine.Modes().PlayOrResume();
        QCOMPARE(popups.Requests.size(), 0);  // the copy is used without asking
        QCOMPARE(rig->movie.APlayer().FileName(), copy);
        struct {
            QString id;
            PlayerState state = PlayerState::MainMovie;
            bool open = false;
        } during;
        popups.During = [&] {
            during.id = rig->disc->ID;
            during.open = rig->session.AudioPopupOpen;
            rig->engine.Modes().PlayOrResume();
            during.state = rig->session.State;
        };
        rig->engine.Modes().StopPlayback();
        QCOMPARE(popups.DeleteModes, QList<int>{kAudioQuery});
        QCOMPARE(during.id, QString());
        QVERIFY(during.open);
        QCOMPARE(during.state, PlayerState::Idle);
        QVERIFY(!rig->session.AudioPopupOpen);
        QCOMPARE(Tree(scratch.path()), QStringList{});
    }

    // IDs that name other folders copy and delete inside AudioDir alone.
    void hostileIdsStayInsideAudioDir_data() {
        QTest::addColumn<QString>("id");
        QTest::newRow("parent") << "../..";
        QTest::newRow("absolute") << "/etc";
        QTest::newRow("separator") << "a/b";
        QTest::newRow("backslashes") << "..\\..\\x";
    }
    void hostileIdsStayInsideAudioDir() {
        QFETCH(QString, id);
        QTemporaryDir scratch;
        const QString audioDir = scratch.path() + "/deep/down/audio";
        QDir().mkpath(audioDir);
        // Neighbours a careless copy or delete would touch.
        QDir().mkpath(scratch.path() + "/deep/1");
        QDir().mkpath(scratch.path() + "/deep/down/1");
        const QStringList outside = Tree(scratch.path());
        auto rig = PlayFromDrive(*drive_, audioDir, kAudioAlways);
        rig->settings->AudioDelete = kAudioAlways;
        drive_->Insert(rig->drives, 1, QStringList{"[MAIN]", "ID=" + id} + kTwoLanguages);
        StandInAudioPopups popups;
        popups.Answer.Result = AudioCopyAnswer::Outcome::Copied;
        rig->engine.Audio().SetPopups(&popups);
        rig->engine.Modes().PlayOrResume();
        QCOMPARE(rig->session.State, PlayerState::MainMovie);
        QCOMPARE(popups.Requests.size(), 1);
        const QString target = popups.Requests[0].Target;
        QVERIFY2(target.startsWith(audioDir + "/") && !target.contains("/../") &&
                     target.count(u'/') == audioDir.count(u'/') + 3,
                 qPrintable(target));
        QCOMPARE(rig->movie.APlayer().FileName(), target);
        rig->engine.Modes().StopPlayback();
        QCOMPARE(popups.DeleteModes.size(), 1);
        QCOMPARE(Tree(scratch.path()), outside);
        QCOMPARE(Tree(audioDir), QStringList{});
    }

  private:
    FolderDrives drives_;
    std::unique_ptr<FolderDrive> drive_;
};

QTEST_MAIN(EngineLanguageTest)
#include "EngineLanguageTest.moc"
