// The menu on real media: the demo disc opening in its menu, transitions ended by themselves and
// by a click, still pages with their time and music, selections clicked at any size, the cursor
// keys with the pointer following, prohibited frames, the idle start, actions on untrusted
// parameters, the menu's failures, and the way from the movie to the menu and back.
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/media/MediaControl.h"
#include "player/engine/CommandDispatch.h"
#include "player/engine/MenuPages.h"
#include "player/engine/MenuPictureWidget.h"
#include "player/engine/MenuSelections.h"
#include "player/engine/MoviePlayback.h"
#include "player/engine/PlayerModes.h"
#include "player/engine/RemoteActions.h"
#include "tests/engine/EngineRig.h"

using namespace lumora;
using namespace lumora::test;

namespace {

// Folder of the demo disc, given to the build as a string macro; every demo path below lies under
// it.
const QString kDemo = QStringLiteral(LUMORA_DEMO_DISC);

// A selection's area in menu pixels.
struct Area {
    // Edges in the menu's own pixels, in the order the Area keys give them: left,top-right,bottom.
    int Left, Top, Right, Bottom;
    // The midpoint is scaled before truncating, so kLanguages at scale 2 gives (335*2, 136*2) =
    // (670, 272), the same spot on a window twice the menu's size.
    QPoint Centre(double scale = 1) const {
        return QPoint(static_cast<int>((Left + Right) / 2.0 * scale),
                      static_cast<int>((Top + Bottom) / 2.0 * scale));
    }
};

// The demo disc's main page (see scripts/make-demo-disc.sh).
const Area kPlayMovie{60, 78, 420, 110};
const Area kChapters{60, 120, 230, 152};
const Area kLanguages{250, 120, 420, 152};
const Area kAbout{250, 204, 420, 236};
const Area kChapter1{20, 66, 160, 180};  // page 3
const Area kBack{260, 154, 440, 186};    // pages 5 and 6

// Points the settings at one description file and plays it; the tests read the session right
// after, so the first menu page is expected to be active when PlayOrResume returns.
void PlayDescription(EngineRig& rig, const QString& path) {
    rig.settings->FileMode = 1;
    rig.settings->MovieSource = 2;
    rig.settings->MoviePath = path;
    rig.engine.Modes().PlayOrResume();
}

void OpenDemoMenu(EngineRig& rig) { PlayDescription(rig, kDemo + "/LUMO.INI"); }

// ClickVideo clicks the video widget and ClickPicture the still-picture widget, each at a point in
// that widget's own coordinates.
void ClickVideo(EngineRig& rig, QPoint at) {
    QTest::mouseClick(&rig.movie.VideoArea(), Qt::LeftButton, {}, at);
}

void ClickPicture(EngineRig& rig, QPoint at) {
    QTest::mouseClick(&rig.movie.imgMenu(), Qt::LeftButton, {}, at);
}

// The video's position truncated to a whole number; the tests compare it with frame numbers from
// VideoRange and from the selections' allowed frames.
int VideoFrame(EngineRig& rig) { return static_cast<int>(rig.movie.MPlayer().CurrentPosition()); }

// A disc made of the demo disc's files with menu pages of a test's own: seven chapters over the
// two CDs, one special, two subtitles, a secondary language, the demo menu video and music.
class MenuDisc {
  public:
    // Builds the description as INI lines joined by CRLF and encoded as Latin-1, writes it as
    // MENU.LUM in the temporary folder and returns that path.
    QString Write(const QStringList& pages, const QStringList& menu = {}) {
        QStringList lines = {"[Lumora Ini File]",
                             "[MAIN]",
                             "Title=Menu Fixture",
                             "ID=MenuFixture",
                             "[MOVIE]",
                             "Directory=" + kDemo + "/MOVIE/",
                             "AVIName=LUMO_CD1.AVI",
                             "AVI2Name=LUMO_CD2.AVI",
                             "CD1Frames=612",
                             "CD2Frames=538",
                             "[CHAPTERS]"};
        // Chapter i+1 starts at frame i*150: chapter 1 at 0, 3 at 300, 7 at 900, which the resume
        // test at the end relies on.
        for (int i = 0; i < 7; ++i)
            lines << QStringLiteral("%1=%2 Part %1").arg(i + 1).arg(i * 150);
        lines << "[SPECIALS]"
              << "1=SPECIALS/MAKINGOF.AVI Making of"
              << "[SUBTITLES]"
              << "Directory=" + kDemo + "/SUBS/"
              << "1=ENG English"
              << "File=english.sub"
              << "2=GER Deutsch"
              << "File=deutsch.sub"
              << "[LANGUAGES]"
              << "Directory=" + kDemo + "/AUDIO/"
              << "Primary=ENG English"
              << "1=GER German"
              << "File=german_cd1.mp3 german_cd2.mp3"
              << "[MENU]"
              << "Directory=" + kDemo + "/MENU/";
        // An empty menu list gives the default menu keys; any other list takes their place wholly,
        // so a test can leave out the video, the music or the size.
        lines << (menu.isEmpty() ? QStringList{"AVIName=MENU.AVI", "AudioName=music.mp3",
                                               "StartPage=1", "MenuPage=2"}
                                 : menu);
        lines << pages;
        const QString path = dir_.filePath("MENU.LUM");
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(lines.join("\r\n").toLatin1() + "\r\n");
        return path;
    }
    QString Folder() const { return dir_.path(); }

  private:
    // The folder and the written file are removed when the MenuDisc is destroyed, so it is kept
    // alive for the whole test.
    QTemporaryDir dir_;
};

// A looping video page 2 with one selection over the demo's "Play movie" button.
QStringList MainPageWith(const QString& action, const QString& parameter) {
    // The page plays frames 50 to 149 over and over; its only selection covers kPlayMovie, so a
    // click at kPlayMovie.Centre() runs the given action and parameter.
    return {"[PAGE=2]",           "BackgroundMode=1",     "VideoRange=50-149",
            "VideoLoop=1",        "SelectionAvailable=1", "[SELECTION=1]",
            "Area=60,78-420,110", "Action=" + action,     "Parameter=" + parameter};
}

// The lines in more follow the page's header, so its keys and any [SELECTION] sections written
// after them belong to this page.
QStringList StillPage(int n, const QString& picture, const QStringList& more = {}) {
    return QStringList{QStringLiteral("[PAGE=%1]").arg(n), "BackgroundMode=2",
                       "PictureFile=" + picture} +
           more;
}

}  // namespace

class EngineMenuTest : public QObject {
    Q_OBJECT

  private slots:
    // The demo disc opens on page 1, its intro video, at a menu size of 480 by 270; the intro's
    // end is expected to move to page 2 within 15 seconds.
    void theDemoDiscOpensInItsMenuAndTheIntroEndsInTheMainPage() {
        auto rig = std::make_unique<EngineRig>();
        OpenDemoMenu(*rig);
        QCOMPARE(rig->session.State, PlayerState::Menu);
        QCOMPARE(rig->session.CurrentPage, 1);
        QVERIFY(rig->session.MenuVideoShown);
        QCOMPARE(rig->disc->MenuWidth, 480);
        QCOMPARE(rig->disc->MenuHeight, 270);
        QCOMPARE(rig->movie.MenuPictureRect().size(), QSize(480, 270));
        QCOMPARE(rig->state.Build().value("CurrentPage").toInt(), 1);
        // The intro has no loop and jumps to +1 at its end.
        QTRY_COMPARE_WITH_TIMEOUT(rig->session.CurrentPage, 2, 15000);
        // The video has moved on to the main page's frames rather than starting the intro again.
        QVERIFY(VideoFrame(*rig) >= 50);
        QTRY_COMPARE_WITH_TIMEOUT(rig->movie.MPlayer().PlayState(), int(MediaControl::mpPlaying),
                                  5000);
        // The main page's default selection is under the pointer.
        QCOMPARE(rig->state.Build().value("PointerSelection").toInt(), 1);
        QVERIFY(rig->popup.Texts.isEmpty());
    }

    // The lambda records only the first change from playing to stopped, and it is connected before
    // the disc opens so that change is not missed.
    void aClickDuringTheIntroSkipsIt() {
        auto rig = std::make_unique<EngineRig>();
        int stoppedAt = -1;
        connect(&rig->movie.MPlayer(), &MediaControl::PlayStateChange, this, [&](int from, int to) {
            if (from == MediaControl::mpPlaying && to == MediaControl::mpStopped && stoppedAt < 0)
                stoppedAt = VideoFrame(*rig);
        });
        OpenDemoMenu(*rig);
        QTRY_COMPARE_WITH_TIMEOUT(rig->movie.MPlayer().PlayState(), int(MediaControl::mpPlaying),
                                  5000);
        ClickVideo(*rig, QPoint(240, 135));
        QTRY_COMPARE_WITH_TIMEOUT(rig->session.CurrentPage, 2, 5000);
        // The stop has to come before frame 45, so it was the click and not the intro's own end
        // that moved to page 2.
        QVERIFY2(stoppedAt >= 0 && stoppedAt < 45, qPrintable(QString::number(stoppedAt)));
    }

    // Each row turns on one skip setting; page 0 stands for the movie starting instead of the
    // menu.
    void skipSettingsChooseTheFirstPage_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("page");
        QTest::newRow("SkipIntro") << "SkipIntro" << 2;
        QTest::newRow("SkipTransitions") << "SkipTransitions" << 2;
        QTest::newRow("SkipMenu") << "SkipMenu" << 0;
    }

    void skipSettingsChooseTheFirstPage() {
        QFETCH(QString, setting);
        QFETCH(int, page);
        auto rig = std::make_unique<EngineRig>();
        // Each flag compares with the row's name, so exactly one of the three is true per row.
        rig->settings->SkipIntro = setting == "SkipIntro";
        rig->settings->SkipTransitions = setting == "SkipTransitions";
        rig->settings->SkipMenu = setting == "SkipMenu";
        OpenDemoMenu(*rig);
        if (page == 0) {
            // The movie starts at once, without the menu's music.
            QCOMPARE(rig->session.State, PlayerState::MainMovie);
            QCOMPARE(rig->session.CurrentItem, 1);
            QVERIFY(rig->movie.APlayer().FileName().isEmpty());
            return;
        }
        QCOMPARE(rig->session.State, PlayerState::Menu);
        QCOMPARE(rig->session.CurrentPage, page);
    }

    // The row's end key comes after JumpAtEnd=3. In the first row the later JumpAtEnd=+1 counts
    // from page 1 to page 2; in the second, action 2 runs first and starts the movie, so the jump
    // never shows.
    void aStillPageEndsAfterItsTime_data() {
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("movie");
        QTest::newRow("JumpAtEnd +1") << "JumpAtEnd=+1" << false;
        QTest::newRow("ActionAtEnd 2, before a jump") << "ActionAtEnd=2#" << true;
    }

    void aStillPageEndsAfterItsTime() {
        QFETCH(QString, end);
        QFETCH(bool, movie);
        auto rig = std::make_unique<EngineRig>();
        MenuDisc disc;
        PlayDescription(
            *rig,
            disc.Write(StillPage(1, "languages.jpg", {"PictureDuration=1", "JumpAtEnd=3", end}) +
                       StillPage(2, "subtitles.jpg") + StillPage(3, "credits.jpg")));
        QCOMPARE(rig->session.CurrentPage, 1);
        // A still page shows no video, only its picture at the menu's 480 by 270 size.
        QVERIFY(!rig->session.MenuVideoShown);
        QVERIFY(rig->movie.imgMenu().isVisible());
        QCOMPARE(rig->movie.imgMenu().Picture().size(), QSize(480, 270));
        // Still pages have their music.
        QTRY_COMPARE_WITH_TIMEOUT(rig->movie.APlayer().PlayState(), int(MediaControl::mpPlaying),
                                  5000);
        if (movie) {
            QTRY_COMPARE_WITH_TIMEOUT(rig->session.State, PlayerState::MainMovie, 10000);
            QCOMPARE(rig->session.CurrentItem, 1);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(rig->session.CurrentPage, 2, 10000);
            QCOMPARE(rig->session.State, PlayerState::Menu);
        }
    }

    // Page 1 is still and leads to page 2, the looping video page, whose selection leads to page
    // 3, still again.
    void theMusicPausesOnVideoPagesAndGoesOnWhereItStopped() {
        auto rig = std::make_unique<EngineRig>();
        MenuDisc disc;
        const QStringList toVideo = {"SelectionAvailable=1", "[SELECTION=1]", "Area=40,70-220,102",
                                     "Action=1", "Parameter=2"};
        PlayDescription(*rig, disc.Write(StillPage(1, "languages.jpg", toVideo) +
                                         MainPageWith("1", "3") + StillPage(3, "credits.jpg")));
        MediaControl& music = rig->movie.APlayer();
        // In frame mode the music's position is a count of frames, so the thresholds of 30 and 2
        // below are frames.
        music.SetDisplayMode(MediaControl::mpFrames);
        // The music plays for a while first, so a restart from zero on page 3 would show.
        QTRY_VERIFY_WITH_TIMEOUT(music.CurrentPosition() > 30, 10000);
        ClickPicture(*rig, Area{40, 70, 220, 102}.Centre());
        QCOMPARE(rig->session.CurrentPage, 2);
        // Entering a video page pauses the music rather than stopping it.
        QTRY_COMPARE_WITH_TIMEOUT(music.PlayState(), int(MediaControl::mpPaused), 5000);
        const double pausedAt = music.CurrentPosition();
        QVERIFY(pausedAt > 30);
        ClickVideo(*rig, kPlayMovie.Centre());
        QCOMPARE(rig->session.CurrentPage, 3);
        QTRY_COMPARE_WITH_TIMEOUT(music.PlayState(), int(MediaControl::mpPlaying), 5000);
        // Back on a still page the music goes on from the paused position, with two frames allowed
        // for timing.
        QVERIFY(music.CurrentPosition() >= pausedAt - 2);
    }

    // A stale timer of the page before never ends the page shown now.
    void aStillPageLeftEarlyDoesNotEndThePageAfterIt() {
        // Page 1 would jump to page 3 after one second; the click leaves it early for page 2,
        // which has an end jump but no time of its own.
        auto rig = std::make_unique<EngineRig>();
        MenuDisc disc;
        PlayDescription(
            *rig,
            disc.Write(
                StillPage(1, "languages.jpg",
                          {"PictureDuration=1", "JumpAtEnd=3", "SelectionAvailable=1",
                           "[SELECTION=1]", "Area=40,70-220,102", "Action=1", "Parameter=2"}) +
                StillPage(2, "subtitles.jpg", {"JumpAtEnd=3"}) + StillPage(3, "credits.jpg")));
        ClickPicture(*rig, Area{40, 70, 220, 102}.Centre());
        QCOMPARE(rig->session.CurrentPage, 2);
        // 1.5 seconds outlasts page 1's one-second timer, so a timer left running would have fired
        // by now.
        QTest::qWait(1500);
        QCOMPARE(rig->session.CurrentPage, 2);
    }

    // The end of the video page before, reported late, never ends a still page shown now.
    void aStillPageIgnoresALateEndOfTheVideoBefore() {
        // StartPage=2 makes the video page the first; page 3 is still and should jump to page 4
        // only on an end of its own.
        auto rig = std::make_unique<EngineRig>();
        MenuDisc disc;
        PlayDescription(
            *rig, disc.Write(MainPageWith("1", "3") +
                                 StillPage(3, "subtitles.jpg", {"VideoLoop=0", "JumpAtEnd=4"}) +
                                 StillPage(4, "credits.jpg"),
                             {"AVIName=MENU.AVI", "StartPage=2"}));
        QCOMPARE(rig->session.CurrentPage, 2);
        ClickVideo(*rig, kPlayMovie.Centre());
        QCOMPARE(rig->session.CurrentPage, 3);
        // Calling EndOfMenuMedia directly reports the end of page 2's video after page 3 is
        // already shown.
        rig->context.Parts.Pages->EndOfMenuMedia();
        QTest::qWait(1000);
        QCOMPARE(rig->session.CurrentPage, 3);
        QCOMPARE(rig->session.State, PlayerState::Menu);
    }

    // Actions and parameters are lists joined by '#' and paired from the left; the fixture has
    // seven chapters, one special, two subtitles and one secondary language, and the rows go
    // inside and outside those counts.
    void aClickOnASelectionRunsItsActions_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("subtitle");
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("messages");
        const QStringList none;
        // Action 7 with 2 picks subtitle 2, then action 1 with 5 shows page 5.
        QTest::newRow("7#1 with 2#5") << "7#1"
                                      << "2#5"
                                      << "Menu" << 5 << 2 << 0 << none;
        // Action 6 with 1 picks language 1, then action 1 with +3 counts from page 2 to page 5.
        QTest::newRow("6#1 with 1#+3") << "6#1"
                                       << "1#+3"
                                       << "Menu" << 5 << 0 << 1 << none;
        // Subtitle 3 and language 2 do not exist and -1 and x are not valid, so all four pairs are
        // ignored and page 2 stays.
        QTest::newRow("languages and subtitles out of range") << "7#6#7#6"
                                                              << "3#2#-1#x"
                                                              << "Menu" << 2 << 0 << 0 << none;
        // The action x and the parameters x, one and next are not numbers, so no pair runs.
        QTest::newRow("not numbers") << "3#5#1#x"
                                     << "x#one#next#4"
                                     << "Menu" << 2 << 0 << 0 << none;
        // Chapter 8 lies past the seventh and special 2 past the only one; both are skipped.
        QTest::newRow("chapter and special out of range") << "3#5"
                                                          << "8#2"
                                                          << "Menu" << 2 << 0 << 0 << none;
        QTest::newRow("a message, then a page")
            << "4#1"
            << "12 Hello|there#5"
            << "Menu" << 5 << 0 << 0 << QStringList{"12 Hello|there"};
        // The stop after a missing page drops the special that follows. Every page number the
        // disc does not have, however large, is reported alike.
        const QStringList undefined{
            "12 The requested menu page|was not defined. Check your|INI File! Aborting movie."};
        // Page 99 stops playback, so the special paired after it never runs.
        QTest::newRow("a missing page ends the list") << "1#5"
                                                      << "99#1"
                                                      << "Idle" << 0 << 0 << 0 << undefined;
        // Each string, including ones beyond the range of an int, gives the same message as page
        // 99.
        for (const char* page : {"777", "-5", "-2147483648", "+2147483647", "99999999999"})
            QTest::newRow(qPrintable(QStringLiteral("page %1").arg(page)))
                << "1" << page << "Idle" << 0 << 0 << 0 << undefined;
        // Chapter 3 starts the movie and the page action after it is not run.
        QTest::newRow("the movie at chapter 3, the rest dropped")
            << "3#1"
            << "3#5"
            << "MainMovie" << 2 << 0 << 0 << none;
        QTest::newRow("a special") << "5"
                                   << "1"
                                   << "Special" << 2 << 0 << 0 << none;
        // Action 8 with an empty parameter has no effect while no movie was left for the menu, so
        // page 5 follows.
        QTest::newRow("back to a movie never left") << "8#1"
                                                    << "#5"
                                                    << "Menu" << 5 << 0 << 0 << none;
    }

    void aClickOnASelectionRunsItsActions() {
        QFETCH(QString, action);
        QFETCH(QString, parameter);
        QFETCH(QString, state);
        QFETCH(int, page);
        QFETCH(int, subtitle);
        QFETCH(int, language);
        QFETCH(QStringList, messages);
        auto rig = std::make_unique<EngineRig>();
        MenuDisc disc;
        // StartPage=2 opens on the video page, where the click runs the row's list.
        PlayDescription(
            *rig,
            disc.Write(StillPage(1, "credits.jpg", {"JumpAtEnd=2"}) +
                           MainPageWith(action, parameter) + StillPage(5, "languages.jpg"),
                       {"AVIName=MENU.AVI", "AudioName=music.mp3", "StartPage=2", "MenuPage=2"}));
        QCOMPARE(rig->session.CurrentPage, 2);
        ClickVideo(*rig, kPlayMovie.Centre());
        // The names follow the order of the PlayerState values and are indexed by the cast, so the
        // comparison reads the right name only while that order holds.
        const char* const names[] = {"Idle", "Menu", "MainMovie", "FilePlayback", "Special"};
        QCOMPARE(QString(names[static_cast<int>(rig->session.State)]), state);
        QCOMPARE(rig->popup.Texts, messages);
        // After a stop only the state and the messages are checked.
        if (state == "Idle") return;
        QCOMPARE(rig->disc->CurrentSubtitle, subtitle);
        QCOMPARE(rig->disc->CurrentLanguage, language);
        if (state == "Menu") QCOMPARE(rig->session.CurrentPage, page);
        if (state == "MainMovie") QCOMPARE(rig->session.CurrentItem, 3);
        if (state == "Special") QCOMPARE(rig->session.CurrentSpecial, 1);
    }

    // The main page's seven selections sit in a grid of one cell on row 1 and two cells on rows 2
    // to 4.
    void theCursorKeysWalkTheGridAndThePointerFollows() {
        auto rig = std::make_unique<EngineRig>();
        rig->settings->SkipIntro = true;
        OpenDemoMenu(*rig);
        QCOMPARE(rig->session.CurrentPage, 2);
        // Each step gives a key and the row, column and selection after it; the first Right stays
        // at row 1, column 1 since that row has one cell, and the second Down on row 4 stays
        // there.
        const struct {
            Command Key;
            int Row, Column, Selection;
        } steps[] = {
            {Command::CursorRight, 1, 1, 1}, {Command::CursorDown, 2, 1, 2},
            {Command::CursorRight, 2, 2, 3}, {Command::CursorDown, 3, 2, 5},
            {Command::CursorDown, 4, 2, 7},  {Command::CursorDown, 4, 2, 7},
            {Command::CursorLeft, 4, 1, 6},  {Command::CursorUp, 3, 1, 4},
            {Command::CursorUp, 2, 1, 2},    {Command::CursorRight, 2, 2, 3},
        };
        // Selection n's area is at index n-1; the pointer has to end within two pixels (Manhattan
        // distance) of its centre.
        const Area areas[] = {
            kPlayMovie,           kChapters,           kLanguages, {60, 162, 230, 194},
            {250, 162, 420, 194}, {60, 204, 230, 236}, kAbout};
        for (const auto& step : steps) {
            QVERIFY(rig->engine.Commands().DispatchCommand(static_cast<int>(step.Key)));
            QCOMPARE(rig->session.CursorRow, step.Row);
            QCOMPARE(rig->session.CursorColumn, step.Column);
            QTRY_COMPARE(rig->state.Build().value("PointerSelection").toInt(), step.Selection);
            const QPoint centre = areas[step.Selection - 1].Centre();
            QTRY_VERIFY((rig->movie.PointerPosition() - centre).manhattanLength() <= 2);
        }
        // The select key runs the selection under the cursor: the languages page, whose cursor
        // starts at the top left with the pointer on it.
        QVERIFY(rig->engine.Commands().DispatchCommand(static_cast<int>(Command::MenuClick)));
        // Selection 3, Languages, opens page 5.
        QCOMPARE(rig->session.CurrentPage, 5);
        QCOMPARE(rig->session.CursorRow, 1);
        QCOMPARE(rig->session.CursorColumn, 1);
        QTRY_COMPARE(rig->state.Build().value("PointerSelection").toInt(), 1);
        // Back (bottom right) to the main page, from whose first cell right does nothing.
        for (Command key : {Command::CursorRight, Command::CursorDown, Command::CursorDown})
            rig->engine.Commands().DispatchCommand(static_cast<int>(key));
        // Selection 6 of page 5 is Back at kBack; clicking it returns to the main page with the
        // cursor on its first row.
        QTRY_COMPARE(rig->state.Build().value("PointerSelection").toInt(), 6);
        rig->engine.Commands().DispatchCommand(static_cast<int>(Command::MenuClick));
        QCOMPARE(rig->session.CurrentPage, 2);
        QCOMPARE(rig->session.CursorRow, 1);
    }

    // The remote's packets through its receiver to the menu cursor: the receiver alone holds
    // the repeat lock, so the first press of a cursor key moves at once.
    void aHeldRemoteKeyMovesOnceThenRepeatsAfterTheDelay() {
        auto rig = std::make_unique<EngineRig>();
        rig->settings->SkipIntro = true;
        OpenDemoMenu(*rig);
        RemoteActions actions(rig->context);
        RemoteReceiver receiver(actions);
        // The repeat delay counts from the first packet of a held key, in the same unit as the
        // packet times below.
        receiver.SetDelay(300);
        auto packet = [&receiver](int code, qint64 at) {
            // Each packet is a fixed leading byte followed by the key code twice; the lambda's
            // second argument is its arrival time.
            const char bytes[] = {char(131), char(code), char(code)};
            receiver.OnRemoteData(QByteArrayView(bytes, 3), at);
        };
        packet(147, 0);  // down
        QCOMPARE(rig->session.CursorRow, 2);
        packet(147, 100);  // held: the repeats wait
        packet(147, 200);
        QCOMPARE(rig->session.CursorRow, 2);
        // At 300 the delay since the press at 0 is over, so this packet moves one more row.
        packet(147, 300);  // the delay is over: it repeats
        QCOMPARE(rig->session.CursorRow, 3);
        packet(143, 600);  // let go, then up: at once
        QCOMPARE(rig->session.CursorRow, 2);
        packet(146, 900);  // activate
        // Activate runs the selection under the cursor, row 2 column 1, Chapters, which opens page
        // 3.
        QCOMPARE(rig->session.CurrentPage, 3);
    }

    // Page 3's selections can run only from frame 160; the first click moves the video to that
    // frame instead of running, and the second runs chapter 1.
    void selectionsBeforeTheirFrameJumpThereInsteadOfRunning() {
        auto rig = std::make_unique<EngineRig>();
        rig->settings->SkipIntro = true;
        OpenDemoMenu(*rig);
        rig->engine.Pages().ActivatePage(3);  // chapters 1-3, selections from frame 160
        QVERIFY(VideoFrame(*rig) < 160);
        // Cursor type 0 is the arrow shown while the page's selections cannot run yet.
        QCOMPARE(rig->movie.MPlayer().CursorType(), 0);
        ClickVideo(*rig, kChapter1.Centre());
        QCOMPARE(rig->session.State, PlayerState::Menu);
        QVERIFY(VideoFrame(*rig) >= 160);
        ClickVideo(*rig, kChapter1.Centre());
        QCOMPARE(rig->session.State, PlayerState::MainMovie);
        QCOMPARE(rig->session.CurrentItem, 1);
    }

    void clicksHitAtAnyWindowSize() {
        auto rig = std::make_unique<EngineRig>();
        rig->settings->SkipIntro = true;
        OpenDemoMenu(*rig);
        // Double size: the video area is twice the menu's pixels.
        rig->movie.resize(960, 540);
        rig->movie.SetVideoArea(QRect(0, 0, 960, 540));
        rig->movie.SetMenuPictureSize(QSize(960, 540));
        // (670, 272) maps back to (335, 136) in menu pixels, inside the Languages button.
        ClickVideo(*rig, kLanguages.Centre(2));
        QCOMPARE(rig->session.CurrentPage, 5);
        // A picture at a full screen's width.
        const double scale = 1280.0 / 480;
        rig->movie.setGeometry(0, 0, 1280, 720);  // on the screen, for the pointer's moves
        rig->movie.SetMenuPictureSize(QSize(1280, 720));
        QTest::mouseMove(&rig->movie.imgMenu(), kBack.Centre(scale));
        // The hand appears over Back and goes away at (5, 5), outside every selection.
        QTRY_VERIFY(rig->movie.imgMenu().Hand());
        QTest::mouseMove(&rig->movie.imgMenu(), QPoint(5, 5));
        QTRY_VERIFY(!rig->movie.imgMenu().Hand());
        ClickPicture(*rig, kBack.Centre(scale));
        QCOMPARE(rig->session.CurrentPage, 2);
        // Just outside a button at double size: nothing runs.
        rig->movie.SetVideoArea(QRect(0, 0, 960, 540));
        // (464, 308) maps back to (232, 154), two pixels right of and below Chapters and inside no
        // button.
        ClickVideo(*rig, QPoint(kChapters.Right * 2 + 4, kChapters.Bottom * 2 + 4));
        QCOMPARE(rig->session.CurrentPage, 2);
    }

    void theHandShowsOverSelectionsThatCanRunNow() {
        auto rig = std::make_unique<EngineRig>();
        rig->settings->SkipIntro = true;
        OpenDemoMenu(*rig);
        MediaControl& video = rig->movie.MPlayer();
        QTest::mouseMove(&rig->movie.VideoArea(), kChapters.Centre());
        QTRY_COMPARE(video.CursorType(), 1);
        QTest::mouseMove(&rig->movie.VideoArea(), QPoint(5, 5));
        QTRY_COMPARE(video.CursorType(), 0);
        // Over a button of a page whose selections are not allowed yet: the arrow.
        rig->engine.Pages().ActivatePage(3);
        QTRY_COMPARE(video.PlayState(), int(MediaControl::mpPlaying));
        video.Pause();
        video.SetCurrentPosition(150);
        QTest::mouseMove(&rig->movie.VideoArea(), kChapter1.Centre());
        QTest::qWait(100);
        QCOMPARE(video.CursorType(), 0);
        // The selection under the pointer is still tracked though it cannot run.
        QCOMPARE(rig->state.Build().value("PointerSelection").toInt(), 1);
    }

    // A menu of still pictures: the window takes the menu's size; a video page on it has
    // nothing to play and stays until a click.
    void aMenuWithoutVideoShowsItsPicturesAtItsSize() {
        auto rig = std::make_unique<EngineRig>();
        MenuDisc disc;
        const QStringList toPage2 = {"SelectionAvailable=1", "[SELECTION=1]", "Area=40,70-220,102",
                                     "Action=1", "Parameter=2"};
        // Size gives the menu its size without a video; page 2 is a video page in a menu with no
        // AVIName.
        PlayDescription(*rig, disc.Write(StillPage(1, "languages.jpg", toPage2) +
                                             QStringList{"[PAGE=2]", "BackgroundMode=1",
                                                         "VideoRange=0-10", "VideoLoop=0"},
                                         {"Size=480,270", "StartPage=1", "MenuPage=1"}));
        QCOMPARE(rig->session.State, PlayerState::Menu);
        QVERIFY(rig->movie.isVisible());
        QCOMPARE(rig->movie.size(), QSize(480, 270));
        QVERIFY(rig->movie.imgMenu().isVisible());
        QVERIFY(!rig->movie.imgMenu().Picture().isNull());
        // No video file was loaded for the menu.
        QVERIFY(rig->movie.MPlayer().FileName().isEmpty());
        ClickPicture(*rig, Area{40, 70, 220, 102}.Centre());
        QCOMPARE(rig->session.CurrentPage, 2);
        // Half a second passes without page 2 ending, as it has nothing to play.
        QTest::qWait(500);
        QCOMPARE(rig->session.CurrentPage, 2);
        QCOMPARE(rig->session.State, PlayerState::Menu);
        QVERIFY(rig->popup.Texts.isEmpty());
    }

    // With AutoStartMovieSec=3 the movie is expected to start after three idle seconds in the
    // menu; the engine is started before the disc opens.
    void theMovieStartsByItselfAfterTheIdleTimeWhateverTheMouseDoes() {
        auto rig = std::make_unique<EngineRig>();
        rig->settings->SkipIntro = true;
        rig->settings->AutoStartMovie = true;
        rig->settings->AutoStartMovieSec = 3;
        rig->engine.Start();
        OpenDemoMenu(*rig);
        // A click beside the buttons sets the count back.
        QTRY_VERIFY_WITH_TIMEOUT(rig->session.MenuIdleSeconds >= 1, 5000);
        ClickVideo(*rig, QPoint(5, 5));
        // The click at (5, 5) hits no button but still resets the count and shows the bar.
        QCOMPARE(rig->session.MenuIdleSeconds, 0);
        QVERIFY(rig->bar.Visible);
        // Moves do not.
        int most = 0;
        QTimer mover;
        int step = 0;
        // Every 150 ms the pointer moves between seven spots on row 120, and the highest count
        // seen while in the menu is kept.
        connect(&mover, &QTimer::timeout, this, [&] {
            if (rig->session.State != PlayerState::Menu) return;
            most = std::max(most, rig->session.MenuIdleSeconds);
            QTest::mouseMove(&rig->movie.VideoArea(), QPoint(100 + (step++ % 7) * 40, 120));
        });
        mover.start(150);
        QTRY_COMPARE_WITH_TIMEOUT(rig->session.State, PlayerState::MainMovie, 15000);
        // A count of at least 2 during the moves shows they never reset it.
        QVERIFY2(most >= 2, qPrintable(QString::number(most)));
        QCOMPARE(rig->session.CurrentItem, 1);
    }

    void theSelectKeyClosesAMessageBeforeAnythingElse() {
        auto rig = std::make_unique<EngineRig>();
        rig->settings->SkipIntro = true;
        OpenDemoMenu(*rig);
        ClickVideo(*rig, kAbout.Centre());  // 4#1: a message, then the credits page
        // Page 9 is already shown while the message stays open.
        QCOMPARE(rig->session.CurrentPage, 9);
        QVERIFY(rig->popup.PopupVisible());
        QCOMPARE(rig->popup.PendingMessage(), QString("14 Welcome to the|Lumora demo disc"));
        // The select key closes the popup instead of running the selection under the cursor, so
        // the page stays 9.
        rig->engine.Commands().DispatchCommand(static_cast<int>(Command::MenuClick));
        QVERIFY(!rig->popup.PopupVisible());
        QVERIFY(rig->popup.PendingMessage().isEmpty());
        QCOMPARE(rig->session.CurrentPage, 9);
    }

    void aPictureThatCannotBeShownLeavesABlackPageThatStillWorks() {
        auto rig = std::make_unique<EngineRig>();
        MenuDisc disc;
        // A file in the fixture folder, given by full path, whose few bytes cannot be decoded as a
        // picture.
        const QString broken = disc.Folder() + "/broken.jpg";
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("\xFF\xD8\xFF\xC0\x00\x11\x08\xFF\xFF\xFF\xFF", 11));
        file.close();
        PlayDescription(*rig,
                        disc.Write(StillPage(1, broken,
                                             {"SelectionAvailable=1", "[SELECTION=1]",
                                              "Area=40,70-220,102", "Action=1", "Parameter=2"}) +
                                   StillPage(2, "subtitles.jpg")));
        QCOMPARE(rig->session.State, PlayerState::Menu);
        QCOMPARE(rig->session.CurrentPage, 1);
        QVERIFY(rig->movie.imgMenu().Picture().isNull());
        QCOMPARE(rig->popup.Texts.size(), 1);
        // Only the start is checked: the message names the file by name alone, and the rest is not
        // fixed by this test.
        QVERIFY2(rig->popup.Texts.first().startsWith("12 Unable to show|menu picture|broken.jpg|"),
                 qPrintable(rig->popup.Texts.first()));
        // The black page's selection still works and the next page shows its picture.
        ClickPicture(*rig, Area{40, 70, 220, 102}.Centre());
        QCOMPARE(rig->session.CurrentPage, 2);
        QVERIFY(!rig->movie.imgMenu().Picture().isNull());
    }

    // Each row takes the place of the whole set of menu keys; the first four fail on the page or
    // the size, the last two on a file that cannot load.
    void menuFailuresStopWithTheirMessage_data() {
        QTest::addColumn<QStringList>("menu");
        QTest::addColumn<QString>("message");
        QTest::newRow("page 0") << QStringList{"AVIName=MENU.AVI", "StartPage=0"}
                                << "14 The movie tried to|activate page 0.|Check your INI "
                                   "file!|Aborting movie.";
        QTest::newRow("a page never defined")
            << QStringList{"AVIName=MENU.AVI", "StartPage=7"}
            << "12 The requested menu page|was not defined. Check your|INI File! Aborting movie.";
        // Neither a size nor a video is given, so the menu has no size.
        QTest::newRow("no size") << QStringList{"StartPage=1"}
                                 << "10 Nav menu width and/or height not set.|Check your INI "
                                    "file!|Aborting movie!";
        // A size no screen shows is refused with the same message as no size.
        QTest::newRow("a size no screen shows")
            << QStringList{"Size=65535,65535", "StartPage=1"}
            << "10 Nav menu width and/or height not set.|Check your INI file!|Aborting movie!";
        QTest::newRow("no menu video") << QStringList{"AVIName=missing.avi", "StartPage=1"}
                                       << "12 Unable to load|menu AVI file,|aborting movie!";
        QTest::newRow("no menu audio")
            << QStringList{"AVIName=MENU.AVI", "AudioName=missing.mp3", "StartPage=1"}
            << "12 Unable to load|menu Audio file,|aborting movie!";
    }

    void menuFailuresStopWithTheirMessage() {
        QFETCH(QStringList, menu);
        QFETCH(QString, message);
        auto rig = std::make_unique<EngineRig>();
        MenuDisc disc;
        PlayDescription(*rig, disc.Write(StillPage(1, "credits.jpg"), menu));
        // Each failure leaves playback idle with its message last and the player window hidden.
        QCOMPARE(rig->session.State, PlayerState::Idle);
        QVERIFY(!rig->popup.Texts.isEmpty());
        QCOMPARE(rig->popup.Texts.last(), message);
        QVERIFY(rig->popup.PopupVisible());  // the stop does not take the message away
        QVERIFY(!rig->movie.isVisible());
    }

    void aSpecialLeftForTheMenuAndItsEndShowTheSpecialsPage() {
        auto rig = std::make_unique<EngineRig>();
        rig->settings->SkipIntro = true;
        OpenDemoMenu(*rig);
        // Selection 5 of the main page opens the specials page, 7.
        ClickVideo(*rig, Area{250, 162, 420, 194}.Centre());  // Specials
        QCOMPARE(rig->session.CurrentPage, 7);
        ClickPicture(*rig, Area{30, 66, 225, 180}.Centre());  // Making of
        QCOMPARE(rig->session.State, PlayerState::Special);
        // The Menu command during the special shows the specials page, and again resumes it.
        QTRY_VERIFY_WITH_TIMEOUT(VideoFrame(*rig) >= 20, 10000);
        const int menu = static_cast<int>(Command::MenuOrPlaylist);
        QVERIFY(rig->engine.Commands().DispatchCommand(menu));
        QCOMPARE(rig->session.State, PlayerState::Menu);
        QCOMPARE(rig->session.CurrentPage, 7);
        // ResumeFrame holds where the special was left.
        const int left = rig->session.ResumeFrame;
        QVERIFY(rig->engine.Commands().DispatchCommand(menu));
        QCOMPARE(rig->session.State, PlayerState::Special);
        QCOMPARE(rig->session.CurrentSpecial, 1);
        // The special resumes within two frames of where it was left.
        QVERIFY(VideoFrame(*rig) >= left && VideoFrame(*rig) <= left + 2);
        // From frame 140 the special is expected to end within the wait and return to page 7, a
        // still page whose music plays.
        rig->movie.MPlayer().SetCurrentPosition(140);
        QTRY_COMPARE_WITH_TIMEOUT(rig->session.State, PlayerState::Menu, 10000);
        QCOMPARE(rig->session.CurrentPage, 7);
        QVERIFY(!rig->session.MenuVideoShown);
        QTRY_COMPARE_WITH_TIMEOUT(rig->movie.APlayer().PlayState(), int(MediaControl::mpPlaying),
                                  5000);
    }

    void theMainPageLoopsTowardsTheChaptersPage() {
        auto rig = std::make_unique<EngineRig>();
        rig->settings->SkipIntro = true;
        rig->settings->JumpToChap = true;
        // With one loop allowed the main page plays once and then goes to page 3.
        rig->settings->JumpToChapLoops = 1;
        OpenDemoMenu(*rig);
        QCOMPARE(rig->session.CurrentPage, 2);
        QCOMPARE(rig->movie.MPlayer().PlayCount(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(rig->session.CurrentPage, 3, 15000);
        QCOMPARE(rig->movie.MPlayer().PlayCount(), 1);  // the chapters page has no loop
    }

    void theMenuDuringChapter7AndBackResumesAtTheSameFrame() {
        auto rig = std::make_unique<EngineRig>();
        MenuDisc disc;
        PlayDescription(
            *rig, disc.Write(MainPageWith("3", "7"), {"AVIName=MENU.AVI", "AudioName=music.mp3",
                                                      "StartPage=2", "MenuPage=2"}));
        // Subtitle and language set before the movie have to survive the trip to the menu and
        // back.
        rig->disc->CurrentSubtitle = 2;
        rig->disc->CurrentLanguage = 1;
        QTRY_COMPARE_WITH_TIMEOUT(rig->movie.MPlayer().PlayState(), int(MediaControl::mpPlaying),
                                  5000);
        ClickVideo(*rig, kPlayMovie.Centre());
        QCOMPARE(rig->session.State, PlayerState::MainMovie);
        QCOMPARE(rig->session.CurrentItem, 7);
        // Chapter 7 starts at frame 900, so 920 means twenty frames into it.
        QTRY_VERIFY_WITH_TIMEOUT(rig->engine.Movie().CurrentMovieFrame() >= 920, 10000);

        const int menu = static_cast<int>(Command::MenuOrPlaylist);
        QVERIFY(rig->engine.Commands().DispatchCommand(menu));
        QCOMPARE(rig->session.State, PlayerState::Menu);
        QCOMPARE(rig->session.CurrentPage, 2);
        const int left = rig->session.ResumeFrame;
        QVERIFY(left >= 920);
        // In the menu the bar shows the disc's title.
        QCOMPARE(rig->bar.Shown.TitleLine1, QString("Menu Fixture"));
        QTRY_COMPARE_WITH_TIMEOUT(rig->movie.MPlayer().PlayState(), int(MediaControl::mpPlaying),
                                  5000);

        QVERIFY(rig->engine.Commands().DispatchCommand(menu));
        QCOMPARE(rig->session.State, PlayerState::MainMovie);
        const int back = rig->engine.Movie().CurrentMovieFrame();
        // Back in the movie, playback resumes within two frames of ResumeFrame.
        QVERIFY2(back >= left && back <= left + 2,
                 qPrintable(QStringLiteral("%1 %2").arg(left).arg(back)));
        QCOMPARE(rig->disc->CurrentSubtitle, 2);
        QCOMPARE(rig->disc->CurrentLanguage, 1);
        QCOMPARE(rig->session.CurrentItem, 7);
    }
};

QTEST_MAIN(EngineMenuTest)
#include "EngineMenuTest.moc"
