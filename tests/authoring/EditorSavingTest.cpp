// The editor never loses an author's work: a save that fails on a full disk leaves the file whole
// and the window changed; lines outside the sections are told and kept; the GUI writes the same
// bytes as "discwright --format"; and the windows show what they hold, whole and in reach.
// With LUMORA_SCREENSHOT_DIR set, pictures of the frame are left there.
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <memory>

#include "authoring/editor/DescriptionFile.h"
#include "authoring/editor/TfrmEditor.h"
#include "authoring/previews/PictureBox.h"
#include "authoring/previews/TfrmPicture.h"
#include "authoring/shell/TfrmParent.h"
#include "player/disc/DiscJson.h"
#include "player/disc/DiscReader.h"
#include "tests/authoring/FrameTestSupport.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/RecordingMessages.h"

using namespace lumora;
using namespace lumora::test;

namespace {

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    return path;
}

// The model the player builds from the file, as lumo-check --json prints it.
QByteArray PlayerModel(const QString& path) {
    auto disc = std::make_unique<DiscDescription>();
    RecordingMessages messages;
    if (!LoadDiscDescription(*disc, path, messages)) return "refused";
    return QJsonDocument(DiscDescriptionToJson(*disc)).toJson();
}

// Takes a picture of the screen while the next message box shows, then answers it with Ok and
// keeps its text. The picture is written when the ShotBox ends, so that a file size limit in
// force meanwhile does not stop it.
class ShotBox : public QObject {
  public:
    explicit ShotBox(const char* name) : name_(name) {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, timer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            timer->stop();
            text = box->text();
            QTest::qWait(300);
            shot_ = QGuiApplication::primaryScreen()->grabWindow(0);
            box->button(QMessageBox::Ok)->click();
        });
        timer->start(20);
    }
    ~ShotBox() override {
        const QByteArray dir = qgetenv("LUMORA_SCREENSHOT_DIR");
        if (!dir.isEmpty() && !shot_.isNull())
            shot_.save(QString::fromLocal8Bit(dir) + u'/' + QLatin1String(name_));
    }
    QString text;

  private:
    const char* name_;
    QPixmap shot_;
};

// The frame over the whole screen, or at size where one is given.
TfrmParent* ShownFrame(std::unique_ptr<TfrmParent>& frame, QSize size = {}) {
    frame = std::make_unique<TfrmParent>();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    frame->setGeometry(size.isEmpty() ? screen : QRect(screen.topLeft(), size));
    frame->show();
    return frame.get();
}

}  // namespace

class EditorSavingTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    // A disk that fills up during Save: told, the file whole, the changes and the mark kept.
    void aSaveOnAFullDiskLosesNothing() {
        QTemporaryDir dir;
        const QString path = CopyOfDemoDescription(dir);
        const QByteArray before = Bytes(path);
        std::unique_ptr<TfrmParent> owner;
        TfrmParent* frame = ShownFrame(owner);
        TfrmEditor* editor = frame->OpenDescription(path);
        QVERIFY(editor);
        QVERIFY(!editor->isWindowModified());
        Pane(editor, DescriptionSection::Main)->appendPlainText("Delay=2");
        QVERIFY(editor->isWindowModified());
        {
            ShotBox box("discwright-failed-save.png");
            const FileSizeLimit limit(1024);
            frame->Run(ShellCommand::Save);
            QVERIFY(box.text.contains("could not be saved"));
            QVERIFY(box.text.contains("your changes are still here"));
        }
        QCOMPARE(Bytes(path), before);
        QVERIFY(editor->modified());
        QVERIFY(editor->isWindowModified());
        QVERIFY(editor->statusLine()->text().startsWith("Not saved: "));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"LUMO.INI"});
        Shoot("discwright-after-failed-save.png");

        // With room again the same Save goes through, and says so.
        frame->Run(ShellCommand::Save);
        QVERIFY(!editor->modified());
        QVERIFY(!editor->isWindowModified());
        QVERIFY(Bytes(path).contains("\r\nDelay=2\r\n"));
        QVERIFY(editor->statusLine()->text().startsWith("Saved at "));
        QVERIFY(editor->statusLine()->text().endsWith(": the player reads it."));
    }

    // Lines outside the sections are told on opening, shown in their own tab and saved.
    void linesOutsideTheSectionsAreToldAndKept_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("misspelt header")
            << QByteArray("[Lumora Ini File]\r\n[MIAN]\r\nTitle=x\r\n[MOVIE]\r\nAVIName=a\r\n")
            << "line 2: [MIAN]\nline 3: Title=x" << QStringList{"[MIAN]", "Title=x"};
        QTest::newRow("text after a header")
            << QByteArray("[Lumora Ini File]\r\n[MAIN]x\r\nTitle=x\r\n") << "line 2: [MAIN]x"
            << QStringList{"[MAIN]x", "Title=x"};
        QTest::newRow("before the ID line")
            << QByteArray("made by hand\r\n[Lumora Ini File]\r\n[MAIN]\r\nID=1\r\n")
            << "line 1: made by hand" << QStringList{"made by hand"};
        QTest::newRow("a shopping list")
            << QByteArray("milk\r\neggs\r\n") << "line 1: milk\nline 2: eggs"
            << QStringList{"milk", "eggs"};
    }
    void linesOutsideTheSectionsAreToldAndKept() {
        QFETCH(QByteArray, file);
        QFETCH(QString, told);
        QFETCH(QStringList, kept);
        QTemporaryDir dir;
        const QString path = WriteFile(dir, "LUMO.INI", file);
        std::unique_ptr<TfrmParent> owner;
        TfrmParent* frame = ShownFrame(owner);
        ShotBox warning(QTest::currentDataTag() == QByteArray("misspelt header")
                            ? "discwright-lines-outside-sections.png"
                            : "discwright-lines-outside-sections-other.png");
        TfrmEditor* editor = frame->OpenDescription(path);
        QVERIFY(editor);
        QVERIFY2(warning.text.contains(told), qPrintable(warning.text));
        QVERIFY(warning.text.contains("kept in the TOP tab"));
        QTabWidget* tabs = editor->tabs();
        QCOMPARE(tabs->tabText(tabs->currentIndex()), QString("TOP"));
        QCOMPARE(editor->pane(kTopPane)->toPlainText(), kept.join('\n'));
        QVERIFY(!editor->modified());

        QVERIFY(editor->SaveDescription(path));
        const QByteArray saved = Bytes(path);
        QVERIFY(saved.startsWith("[Lumora Ini File]\r\n" + kept.join("\r\n").toLatin1() + "\r\n"));
    }

    // Whatever the file holds, the GUI's save writes the bytes that "--format" writes, and the
    // player builds the same model from them as from the original.
    void theGuiSavesWhatFormatWrites_data() {
        QTest::addColumn<QByteArray>("file");
        const QByteArray head = "[Lumora Ini File]\r\n[MAIN]\r\nID=X\r\nTitle=";
        const QByteArray chapters = "\r\n[CHAPTERS]\r\n1=0 Start\r\n2=25 ";
        QTest::newRow("line separator") << head + "Two\xe2\x80\xa8Lines" + chapters + "A\r\n";
        QTest::newRow("paragraph separator")
            << head + "T" + chapters + "One\xe2\x80\xa9Two\r\n3=50 x\r\n";
        QTest::newRow("no-break space, UTF-8") << head +
                                                      "A\xc2\xa0"
                                                      "B\xe2\x82\xac" +
                                                      chapters + "C\r\n";
        QTest::newRow("no-break space, Windows-1252") << head +
                                                             "Caf\xe9\xa0"
                                                             "Cr\xe8me \x80" +
                                                             chapters + "\xa0\r\n";
        QTest::newRow("byte-order mark")
            << "\xef\xbb\xbf" + head + "\xc3\xa9t\xc3\xa9" + chapters + "x\r\n";
        QTest::newRow("invalid UTF-8") << head + "bad \xc3\x28 \xff end" + chapters + "y\r\n";
        QTest::newRow("frame marks") << head +
                                            "a\xef\xb7\x90"
                                            "b\xef\xb7\x91" +
                                            chapters + "z\r\n";
        QTest::newRow("the stand-in already there")
            << head + "\xe2\x90\xa4 and \xe2\x80\xa8" + chapters + "w\r\n";
    }
    void theGuiSavesWhatFormatWrites() {
        QFETCH(QByteArray, file);
        QTemporaryDir dir;
        const QString original = WriteFile(dir, "LUMO.INI", file);
        const QString gui = dir.filePath("GUI.INI");
        const QString formatted = dir.filePath("FORMAT.INI");
        TfrmParent frame;
        TfrmEditor* editor = frame.OpenDescription(original);
        QVERIFY(editor);
        QVERIFY(editor->SaveDescription(gui));
        QVERIFY(FormatDescriptionFile(original, formatted).Written);
        QCOMPARE(Bytes(gui), Bytes(formatted));
        QCOMPARE(PlayerModel(gui), PlayerModel(original));
        QVERIFY(PlayerModel(original) != "refused");
    }

    // A picture is shown whole as soon as it is loaded, bottom right included.
    void aLargePictureShowsWholeAtOnce() {
        QTemporaryDir dir;
        QImage red(640, 400, QImage::Format_RGB32);
        red.fill(QColor(220, 0, 0));
        const QString path = dir.filePath("BIG.JPG");
        QVERIFY(red.save(path, "JPG"));
        std::unique_ptr<TfrmParent> owner;
        TfrmParent* frame = ShownFrame(owner);
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        QVERIFY(frame->picture().LoadPicture(path));
        PictureBox* box = frame->picture().pictureBox();
        QTest::qWait(500);
        const QPoint corner = box->mapToGlobal(QPoint(630, 390));
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        const QColor shown = screen.pixelColor(corner);
        QVERIFY2(shown.red() > 180 && shown.green() < 60,
                 qPrintable(QStringLiteral("shown: %1").arg(shown.name())));
    }

    // Imported lines go in at the caret; a text selected around it is kept.
    void insertingAtTheCaretDeletesNoSelection() {
        std::unique_ptr<TfrmParent> owner;
        TfrmParent* frame = ShownFrame(owner, QSize(1024, 768));
        TfrmEditor* editor = frame->NewDescription();
        QPlainTextEdit* pane = editor->pane(kPagesPane);
        pane->setPlainText("[PAGE=1]\n[PAGE=2]");
        QTextCursor cursor(pane->document());
        cursor.setPosition(8, QTextCursor::KeepAnchor);  // "[PAGE=1]" selected, the caret after it
        pane->setTextCursor(cursor);
        editor->InsertAtCaret(pane, "\r\n    JumpAtEnd=2");
        QCOMPARE(pane->toPlainText(), QString("[PAGE=1]\n    JumpAtEnd=2\n[PAGE=2]"));
    }

    // New editors open inside the frame with every tab's name whole, also in a small frame.
    void newEditorsAreWholeAndInReach() {
        std::unique_ptr<TfrmParent> owner;
        TfrmParent* frame = ShownFrame(owner, QSize(1024, 768));
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        const QRect area = frame->mdiArea()->viewport()->rect();
        for (int i = 0; i < 4; ++i) {
            TfrmEditor* editor = frame->NewDescription();
            QCoreApplication::processEvents();
            const QRect placed = editor->parentWidget()->geometry();
            QVERIFY2(area.contains(placed), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                           .arg(placed.x())
                                                           .arg(placed.y())
                                                           .arg(placed.width())
                                                           .arg(placed.height())));
            QTabBar* bar = editor->tabs()->tabBar();
            QVERIFY2(bar->sizeHint().width() <= editor->tabs()->width(),
                     qPrintable(QStringLiteral("tabs %1 in %2")
                                    .arg(bar->sizeHint().width())
                                    .arg(editor->tabs()->width())));
        }
        Shoot("discwright-new-editors.png");
    }
};

QTEST_MAIN(EditorSavingTest)
#include "EditorSavingTest.moc"
