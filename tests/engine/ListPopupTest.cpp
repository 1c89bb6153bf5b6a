// The list popup over the demo disc's movie, with the real popup window: the chapter list opens
// with the chapter titles and a click, typed digits with Enter, the digit commands and the
// cursor commands choose; Escape and numbers outside the list choose nothing; the specials,
// language, subtitle and bookmark lists hand their items on; and a choice that a stop overtakes
// acts on nothing.
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "player/dialogs/TfrmChapterlist.h"
#include "player/engine/CommandDispatch.h"
#include "player/engine/ListPopup.h"
#include "player/engine/MoviePlayback.h"
#include "player/engine/PlayerModes.h"
#include "player/engine/PlaylistPlayback.h"
#include "tests/engine/EngineRig.h"

using namespace lumora;
using namespace lumora::test;

namespace {

QString Fixture(const char* name) { return QStringLiteral(LUMORA_MEDIA_FIXTURES "/") + name; }

constexpr int kChapterList = 7;
constexpr int kSpecialsList = 8;
constexpr int kSelectLanguage = 11;
constexpr int kSelectSubtitle = 12;
constexpr int kChapterListReturn = 28;
constexpr int kCursorUp = 30;
constexpr int kCursorDown = 32;
constexpr int kMenuClick = 33;
constexpr int kDigit0 = 48;

struct ListRig {
    // The demo disc's movie plays; without playDisc the player is idle.
    explicit ListRig(bool playDisc = true) {
        rig->engine.List().SetView(&form);
        if (playDisc) PlayDemoDisc(*rig);
    }
    ~ListRig() { rig->engine.List().SetView(nullptr); }

    QJsonObject State() const { return rig->state.Build(); }
    bool Visible() const { return State().value("ListPopupVisible").toBool(); }
    bool Dispatch(int n) { return rig->engine.Commands().DispatchCommand(n); }
    // Releases the mouse over item k, as a click on it ends.
    void Click(int k) {
        QLabel* item = form.ItemLabel(k);
        QTest::mouseRelease(&form, Qt::LeftButton, {}, item->geometry().center());
    }
    void Type(Qt::Key key) { QTest::keyClick(form.findChild<QLineEdit*>("edtChoice"), key); }
    int Chapter() const { return rig->session.CurrentItem; }
    bool AtChapter(int k) const {
        const int frame = rig->engine.Movie().CurrentMovieFrame();
        return Chapter() == k && frame >= rig->disc->Chapters[k].StartFrame &&
               (k == rig->disc->ChapterCount || frame < rig->disc->Chapters[k + 1].StartFrame);
    }

    std::unique_ptr<EngineRig> rig = std::make_unique<EngineRig>();
    TfrmChapterlist form;
};

}  // namespace

class ListPopupTest : public QObject {
    Q_OBJECT

  private slots:
    void chapterListShowsTheTitlesAndAClickSeeks() {
        ListRig list;
        QCOMPARE(list.rig->session.State, PlayerState::MainMovie);
        const DiscDescription& disc = *list.rig->disc;
        QCOMPARE(disc.ChapterCount, 6);
        // The popup comes up with its bottom left corner at the pointer, here on the movie.
        const QPoint pointer = list.rig->movie.geometry().center() - QPoint(120, 0);
        QCursor::setPos(pointer);
        QVERIFY(list.Dispatch(kChapterList));
        QCOMPARE(list.form.geometry().bottomLeft() + QPoint(0, 1), pointer);
        QVERIFY(list.Visible());
        QCOMPARE(list.State().value("ListKind").toString(), QString("Chapters"));
        QStringList expected;
        for (int k = 1; k <= 6; ++k)
            expected << QStringLiteral("%1 - %2").arg(k).arg(disc.Chapters[k].Title);
        QCOMPARE(list.State().value("ListItems").toVariant().toStringList(), expected);
        QCOMPARE(list.form.findChild<QLabel*>("lblTitle")->text(), QString("Chapters"));
        QVERIFY(list.form.ItemLabel(6)->isVisible());
        QVERIFY(!list.form.ItemLabel(7)->isVisible());
        // Opening points at the first item, which is drawn yellow.
        QCOMPARE(list.State().value("ListItem").toInt(), 1);
        QCOMPARE(list.form.HighlightedItem(), 1);
        if (const QString dir = qEnvironmentVariable("LUMORA_SCREENSHOT_DIR"); !dir.isEmpty()) {
            QTest::qWait(500);
            QGuiApplication::primaryScreen()->grabWindow(0).save(dir + "/list-popup.png");
        }

        list.Click(3);
        QVERIFY(!list.Visible());
        QTRY_VERIFY_WITH_TIMEOUT(list.AtChapter(3), 10000);
        // Closing empties the items.
        QVERIFY(list.form.ItemLabel(1)->text().isEmpty());
    }

    // A disc of 150 chapters: the hundred items the list holds stand in two columns on the
    // screen, the number entry below them, and titles too long for their column end in "…".
    void aLongListStaysOnTheScreen() {
        QTemporaryDir dir;
        QFile description(dir.filePath("LUMO.INI"));
        QVERIFY(description.open(QIODevice::WriteOnly));
        QByteArray text =
            "[Lumora Ini File]\r\n[MAIN]\r\nTitle=Many\r\nID=Many\r\n[MOVIE]\r\n"
            "Directory=" LUMORA_DEMO_DISC
            "/MOVIE/\r\nAVIName=LUMO_CD1.AVI\r\n"
            "[CHAPTERS]\r\n";
        for (int k = 1; k <= 150; ++k)
            text += QByteArray::number(k) + "=" + QByteArray::number(k * 4) +
                    (k % 10 == 0 ? " A chapter title far too long to stand in one column\r\n"
                                 : " Short\r\n");
        description.write(text);
        description.close();
        ListRig list(false);
        list.rig->settings->FileMode = 1;
        list.rig->settings->MovieSource = 2;
        list.rig->settings->MoviePath = description.fileName();
        list.rig->engine.Modes().PlayOrResume();
        QCOMPARE(list.rig->session.State, PlayerState::MainMovie);
        QCursor::setPos(640, 1000);
        QVERIFY(list.Dispatch(kChapterList));
        QCOMPARE(list.State().value("ListItems").toArray().size(), 100);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QVERIFY2(screen.contains(list.form.geometry()),
                 qPrintable(QString::number(list.form.height())));
        const QRect inside = list.form.rect();
        for (int k : {1, 50, 51, 75, 100}) {
            QLabel* item = list.form.ItemLabel(k);
            QVERIFY2(item->isVisible() && inside.contains(item->geometry()),
                     qPrintable(item->text()));
        }
        QVERIFY(inside.contains(list.form.findChild<QLineEdit*>("edtChoice")->geometry()));
        QLabel* longOne = list.form.ItemLabel(10);
        QVERIFY2(longOne->text().endsWith(QChar(0x2026)), qPrintable(longOne->text()));
        QVERIFY(longOne->fontMetrics().horizontalAdvance(longOne->text()) <= longOne->width());
        QVERIFY(longOne->toolTip().endsWith("one column"));
        QTest::mouseMove(&list.form, longOne->geometry().center());
        QTRY_COMPARE(list.form.toolTip(), longOne->toolTip());
        if (const QString shots = qEnvironmentVariable("LUMORA_SCREENSHOT_DIR"); !shots.isEmpty()) {
            QTest::qWait(500);
            QGuiApplication::primaryScreen()->grabWindow(0).save(shots + "/long-list-popup.png");
        }
        list.Click(75);
        QTRY_COMPARE_WITH_TIMEOUT(list.Chapter(), 75, 10000);
    }

    void numberEntryChoosesOnlyItemsOfTheList() {
        ListRig list;
        // Typed digits and Enter.
        QVERIFY(list.Dispatch(kChapterList));
        list.Type(Qt::Key_5);
        list.Type(Qt::Key_A);  // dropped
        QCOMPARE(list.form.EntryText(), QString("5"));
        list.Type(Qt::Key_Return);
        QVERIFY(!list.Visible());
        QTRY_VERIFY_WITH_TIMEOUT(list.AtChapter(5), 10000);

        // 0, a number above the count, and Escape close without a choice.
        for (const QList<Qt::Key>& keys :
             {QList<Qt::Key>{Qt::Key_0, Qt::Key_Return},
              {Qt::Key_7, Qt::Key_Return},
              {Qt::Key_2, Qt::Key_Escape},
              {Qt::Key_1, Qt::Key_2, Qt::Key_Backspace, Qt::Key_Escape}}) {
            QVERIFY(list.Dispatch(kChapterList));
            for (Qt::Key key : keys) list.Type(key);
            QVERIFY(!list.Visible());
            QTest::qWait(300);
            QVERIFY(list.AtChapter(5));
        }

        // The digit commands open the list with the digit in its entry; the return command
        // chooses it, and is refused while the list is closed.
        QVERIFY(!list.Dispatch(kChapterListReturn));
        QVERIFY(list.Dispatch(kDigit0 + 2));
        QVERIFY(list.Visible());
        QCOMPARE(list.form.EntryText(), QString("2"));
        for (int digit : {1, 2, 3}) QVERIFY(list.Dispatch(kDigit0 + digit));
        QCOMPARE(list.form.EntryText(), QString("212"));  // three characters at most
        list.form.SetEntryText(QString("2"));
        QVERIFY(list.Dispatch(kChapterListReturn));
        QVERIFY(!list.Visible());
        QTRY_VERIFY_WITH_TIMEOUT(list.AtChapter(2), 10000);
    }

    void cursorCommandsMoveAndChoose() {
        ListRig list;
        QVERIFY(list.Dispatch(kChapterList));
        const auto item = [&list] { return list.State().value("ListItem").toInt(); };
        QVERIFY(list.Dispatch(kCursorUp));
        QCOMPARE(item(), 1);
        for (int k = 0; k < 10; ++k) QVERIFY(list.Dispatch(kCursorDown));
        QCOMPARE(item(), 6);
        QVERIFY(list.Dispatch(kCursorUp));
        QVERIFY(list.Dispatch(kCursorUp));
        QCOMPARE(item(), 4);
        QCOMPARE(list.form.HighlightedItem(), 4);
        // The pointer sits on the item the cursor points at.
        const QPoint pointer = list.form.mapFromGlobal(QCursor::pos());
        QVERIFY(list.form.ItemLabel(4)->geometry().contains(pointer));
        QVERIFY(list.Dispatch(kMenuClick));
        QVERIFY(!list.Visible());
        QTRY_VERIFY_WITH_TIMEOUT(list.AtChapter(4), 10000);
    }

    void inFileModeTheChapterListIsThePlaylist() {
        ListRig list(false);
        list.rig->settings->FileMode = kFileMode;
        list.rig->engine.Playlist().ReplacePlaylist(
            {Fixture("video25.avi"), Fixture("pictureonly.avi"), Fixture("tone.mp3")});
        list.rig->engine.Start();
        // From idle the chosen file starts.
        QVERIFY(list.Dispatch(kChapterList));
        QCOMPARE(list.State().value("ListKind").toString(), QString("Playlist"));
        QCOMPARE(list.State().value("ListItems").toVariant().toStringList(),
                 QStringList({"1 - video25.avi", "2 - pictureonly.avi", "3 - tone.mp3"}));
        list.Click(2);
        QTRY_COMPARE_WITH_TIMEOUT(list.rig->session.State, PlayerState::FilePlayback, 10000);
        QCOMPARE(list.rig->session.CurrentItem, 2);
        // While a file plays, another one takes its place.
        QVERIFY(list.Dispatch(kChapterList));
        list.Click(1);
        QTRY_COMPARE_WITH_TIMEOUT(list.rig->session.CurrentItem, 1, 10000);
        QCOMPARE(list.rig->session.State, PlayerState::FilePlayback);
        QTRY_COMPARE_WITH_TIMEOUT(list.rig->bar.Shown.TitleLine1, QString("video25.avi"), 10000);
    }

    void theChaptersButtonOpensTheList() {
        ListRig list;
        list.rig->engine.Commands().RunButton(kChapterList);
        QVERIFY(list.Visible());
        QCOMPARE(list.State().value("ListKind").toString(), QString("Chapters"));
        // The item under the pointer is yellow and shows the hand; the pictures show neither.
        QTest::mouseMove(&list.form, list.form.ItemLabel(5)->geometry().center());
        QTRY_COMPARE(list.form.HighlightedItem(), 5);
        QCOMPARE(list.form.cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseMove(&list.form, QPoint(200, 10));
        QTRY_COMPARE(list.form.HighlightedItem(), 0);
        QCOMPARE(list.form.cursor().shape(), Qt::ArrowCursor);
        // The title bar drags the popup.
        const QPoint before = list.form.pos();
        QTest::mousePress(&list.form, Qt::LeftButton, {}, QPoint(200, 10));
        QTest::mouseMove(&list.form, QPoint(250, 30));
        QTest::mouseRelease(&list.form, Qt::LeftButton, {}, QPoint(250, 30));
        QTRY_COMPARE(list.form.pos(), before + QPoint(50, 20));
        QVERIFY(list.Visible());
    }

    void specialsLanguagesAndSubtitles() {
        ListRig list;
        DiscDescription& disc = *list.rig->disc;

        QVERIFY(list.Dispatch(kSelectLanguage));
        QCOMPARE(list.State().value("ListKind").toString(), QString("Languages"));
        QCOMPARE(list.State().value("ListItems").toArray().size(), disc.LanguageCount + 1);
        list.Click(2);
        QTRY_COMPARE_WITH_TIMEOUT(disc.CurrentLanguage, 1, 10000);
        QCOMPARE(list.rig->bar.Shown.LanguageLabel, disc.Languages[1].ShortName);

        QVERIFY(list.Dispatch(kSelectSubtitle));
        QCOMPARE(list.State().value("ListKind").toString(), QString("Subtitles"));
        const QJsonArray subtitles = list.State().value("ListItems").toArray();
        QCOMPARE(subtitles.size(), 3);
        QCOMPARE(subtitles.last().toString(), QString("3 - --None--"));
        list.Click(2);
        QTRY_COMPARE_WITH_TIMEOUT(disc.CurrentSubtitle, 2, 10000);
        QVERIFY(list.Dispatch(kSelectSubtitle));
        list.Click(3);  // the last item turns subtitles off
        QTRY_COMPARE_WITH_TIMEOUT(disc.CurrentSubtitle, 0, 10000);
        QVERIFY(list.rig->bar.Shown.SubtitleLabel.isEmpty());

        // The specials are offered from the menu.
        QVERIFY(!list.Dispatch(kSpecialsList));
        list.rig->engine.Movie().MenuButton();
        QTRY_COMPARE_WITH_TIMEOUT(list.rig->session.State, PlayerState::Menu, 10000);
        QVERIFY(list.Dispatch(kSpecialsList));
        QCOMPARE(list.State().value("ListKind").toString(), QString("Special Features"));
        QCOMPARE(list.State().value("ListItems").toArray().size(), disc.SpecialCount);
        list.Click(2);
        QTRY_COMPARE_WITH_TIMEOUT(list.rig->session.State, PlayerState::Special, 10000);
        QCOMPARE(list.rig->session.CurrentSpecial, 2);
    }

    void bookmarkListNeedsBookmarks() {
        ListRig list;
        LumoraSettings& settings = *list.rig->settings;
        QVERIFY(settings.CurrentMovie > 0);
        MovieRecord& record = settings.Movies[static_cast<size_t>(settings.CurrentMovie)];
        record.BookmarkCount = 0;
        list.rig->engine.List().OpenBookmarkList();
        QVERIFY(!list.Visible());
        // A stored count beyond the table lists the table only.
        record.BookmarkCount = 1000;
        record.BookmarkTitle[1] = "Into chapter five";
        record.BookmarkPosition[1] = list.rig->disc->Chapters[5].StartFrame + 5;
        list.rig->engine.List().OpenBookmarkList();
        QVERIFY(list.Visible());
        QCOMPARE(list.State().value("ListItems").toArray().size(), kMaxListItems);
        QCOMPARE(list.State().value("ListItems").toArray().first().toString(),
                 QString("1 - Into chapter five"));
        list.Click(1);
        QTRY_VERIFY_WITH_TIMEOUT(list.AtChapter(5), 10000);
    }

    void otherKeysGoToThePlayer() {
        ListRig list;
        int passed = 0;
        list.form.KeyPassed = [&passed](int, bool, bool) { ++passed; };
        QVERIFY(list.Dispatch(kChapterList));
        list.Type(Qt::Key_3);
        QCOMPARE(passed, 0);
        list.Type(Qt::Key_M);
        QCOMPARE(passed, 1);
        QVERIFY(list.Visible());
        QCOMPARE(list.form.EntryText(), QString("3"));
        // Escape and Enter are the entry's own, on their release too.
        list.Type(Qt::Key_Escape);
        QVERIFY(!list.Visible());
        QVERIFY(list.Dispatch(kChapterList));
        list.Type(Qt::Key_Enter);
        QVERIFY(!list.Visible());
        QCOMPARE(passed, 1);
    }

    void aChoiceOvertakenByAStopDoesNothing() {
        ListRig list;
        QVERIFY(list.Dispatch(kChapterList));
        // The stop runs among the events the choice lets run before it acts.
        QTimer::singleShot(0, &list.form, [&list] { list.rig->engine.Modes().StopPlayback(); });
        list.Click(3);
        QCOMPARE(list.rig->session.State, PlayerState::Idle);
        QTest::qWait(300);
        QCOMPARE(list.rig->session.State, PlayerState::Idle);
        // Items asked for with nothing loaded choose nothing either.
        for (int kind = 1; kind <= 6; ++kind)
            for (int n : {-1, 0, 1, 3, 101})
                list.rig->engine.List().ChooseListItem(static_cast<ListKind>(kind), n);
        QCOMPARE(list.rig->session.State, PlayerState::Idle);
    }
};

QTEST_MAIN(ListPopupTest)
#include "ListPopupTest.moc"
