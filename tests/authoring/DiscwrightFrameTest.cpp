// discwright's frame and editor on a real X server: opening, editing, saving and reopening the
// demo disc's description, the close checks, quitting, the previews' areas and the insert commands.
// With LUMORA_SCREENSHOT_DIR set, pictures of the frame are left there.
#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "authoring/editor/TfrmEditor.h"
#include "authoring/previews/PictureBox.h"
#include "authoring/previews/TfrmPicture.h"
#include "authoring/previews/TfrmVideo.h"
#include "authoring/shell/TfrmParent.h"
#include "platform/media/MediaControl.h"
#include "platform/media/MediaVideoWidget.h"
#include "player/disc/DiscReader.h"
#include "tests/authoring/FrameTestSupport.h"
#include "tests/support/RecordingMessages.h"

using namespace lumora;
using namespace lumora::test;

namespace {

// The whole demo disc, its media included; returns its description.
QString CopyOfDemoDisc(const QTemporaryDir& dir) {
    // Walks every file below the demo folder, subfolders included.
    QDirIterator it(kDemo, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // The part after the demo root, starting with '/', is the relative path, so the copy keeps
        // the same layout.
        const QString target = dir.path() + file.mid(kDemo.size());
        // QFile::copy does not create folders, so each target's folder is made first.
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(file, target);
    }
    return dir.filePath("LUMO.INI");
}

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button) {
    // A real mouse reports the button as held during press and move and as released by the time of
    // the release event.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Press, one move halfway, one move to the end, then release, so the widget sees a real drag and
// not a click.
void Drag(QWidget* widget, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
    SendMouse(widget, QEvent::MouseButtonPress, from, button);
    SendMouse(widget, QEvent::MouseMove, (from + to) / 2, button);
    SendMouse(widget, QEvent::MouseMove, to, button);
    SendMouse(widget, QEvent::MouseButtonRelease, to, button);
    // Lets any updates queued by the drag run before the caller checks the result.
    QCoreApplication::processEvents();
}

}  // namespace

// QTEST_MAIN runs each private slot as one test, initTestCase before all others.
class DiscwrightFrameTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt's own file dialog, which a test can fill in, whatever the desktop offers.
    void initTestCase() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    void opensEditsSavesAndReopensTheDemoDisc() {
        QTemporaryDir dir;
        const QString path = CopyOfDemoDescription(dir);
        TfrmParent frame;
        frame.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        frame.show();
        TfrmEditor* editor = frame.OpenDescription(path);
        QVERIFY(editor);
        QCOMPARE(editor->filePath(), path);
        QVERIFY(!editor->modified());
        QVERIFY(Pane(editor, DescriptionSection::Main)->toPlainText().startsWith("Title=Lumora"));
        QVERIFY(Pane(editor, DescriptionSection::Page)
                    ->toPlainText()
                    .contains(
                        "\n    [SELECTION=1]         ; Play movie: through the transition page 8\n"
                        "        Area=60,78-420,110\n"));
        QCOMPARE(editor->pageList()->item(0)->text(), QString("1: intro, a transition"));
        QCOMPARE(editor->movies()->count(), 3);  // CD 1, CD 2 and the menu video
        QVERIFY(editor->movies()->itemText(0).endsWith("/MOVIE/lumo_cd1.avi"));
        Shoot("discwright-editor.png");

        QPlainTextEdit* main = Pane(editor, DescriptionSection::Main);
        main->setFocus();
        main->moveCursor(QTextCursor::Start);
        // Typed at the very start, so with the Return below it becomes a new first line and the
        // old Title moves down.
        QTest::keyClicks(main, "Title=Edited");
        QTest::keyClick(main, Qt::Key_Return);
        QVERIFY(editor->modified());
        frame.Run(ShellCommand::Save);
        QVERIFY(!editor->modified());

        TfrmEditor* reopened = frame.OpenDescription(path);
        QVERIFY(reopened);
        // The reopened editor holds the same panes as the one that saved, so the save and the load
        // together lose nothing.
        QCOMPARE(reopened->paneTexts(), editor->paneTexts());
        // The player reads what the editor wrote, with the later Title winning.
        auto disc = std::make_unique<DiscDescription>();
        test::RecordingMessages messages;
        QVERIFY(LoadDiscDescription(*disc, path, messages));
        QCOMPARE(disc->Title, QString("Lumora Demo Disc"));
        QVERIFY(QFile(path).open(QIODevice::ReadOnly));
    }

    void aVideoIsNeverTakenForADescription() {
        QTemporaryDir dir;
        const QString video = dir.filePath("MENU.AVI");
        QFile::copy(kDemo + "/MENU/MENU.AVI", video);
        const QByteArray before = [&] {
            QFile f(video);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        TfrmParent frame;
        // Answers the next message box with Ok; its text is then checked.
        BoxAnswer ok(QMessageBox::Ok);
        // Opening a video must return no editor, tell that it is no text file and leave the
        // video's bytes as they were.
        QCOMPARE(frame.OpenDescription(video), nullptr);
        QVERIFY(ok.text.contains("not a text file"));
        QVERIFY(frame.Editors().isEmpty());
        QFile f(video);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }

    void picturesThatSavingWouldMoveAreToldOfOnOpening() {
        QTemporaryDir dir;
        const QString path = dir.filePath("P.INI");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A picture named on a page before the menu's Directory, the order that is told on
        // opening.
        file.write(
            "[Lumora Ini File]\r\n[PAGE=1]\r\nPictureFile=a.jpg\r\n[MENU]\r\nDirectory=M\r\n");
        file.close();
        TfrmParent frame;
        BoxAnswer ok(QMessageBox::Ok);
        // Opening still succeeds; the notice is only a message box.
        QVERIFY(frame.OpenDescription(path));
        QVERIFY(ok.text.contains("the player will look for these pictures in the menu folder"));
    }

    void aFailedSaveKeepsTitleFolderAndChanges() {
        QTemporaryDir dir;
        const QString path = CopyOfDemoDescription(dir);
        TfrmParent frame;
        TfrmEditor* editor = frame.OpenDescription(path);
        QVERIFY(editor);
        Pane(editor, DescriptionSection::Main)->appendPlainText("Delay=2");
        BoxAnswer ok(QMessageBox::Ok);
        // The target folder does not exist, so the save fails and a box says why.
        QVERIFY(!editor->SaveDescription(dir.filePath("missing/LUMO.INI")));
        QVERIFY(!ok.text.isEmpty());
        // The editor keeps its old path, folder and changes, so nothing the author did is lost.
        QCOMPARE(editor->filePath(), path);
        QCOMPARE(editor->descriptionFolder(), dir.path() + '/');
        QVERIFY(editor->modified());
    }

    void closeWithChangesAsks() {
        TfrmParent frame;
        frame.show();
        TfrmEditor* editor = frame.NewDescription();
        QPointer<QMdiSubWindow> window = frame.mdiArea()->activeSubWindow();
        QVERIFY(!editor->modified());  // the default entries are no change
        Pane(editor, DescriptionSection::Main)->appendPlainText("x");
        {
            // Cancel on the "save before quitting" question keeps the window open.
            BoxAnswer cancel(QMessageBox::Cancel);
            frame.Run(ShellCommand::Close);
            QCOMPARE(cancel.text, QString("File has changed. Save before quitting?"));
        }
        QVERIFY(window && window->isVisible());
        {
            BoxAnswer no(QMessageBox::No);
            frame.Run(ShellCommand::Close);
            QVERIFY(!no.text.isEmpty());
        }
        // No closes without saving; the window is deleted later, so the check waits until the
        // QPointer turns null.
        QTRY_VERIFY(!window);

        frame.NewDescription();
        window = frame.mdiArea()->activeSubWindow();
        frame.Run(ShellCommand::Close);  // nothing changed: closes without a question
        QTRY_VERIFY(!window);
    }

    void aCancelledSaveAsKeepsTheWindowOpen() {
        TfrmParent frame;
        frame.show();
        TfrmEditor* editor = frame.NewDescription();
        QPointer<QMdiSubWindow> window = frame.mdiArea()->activeSubWindow();
        Pane(editor, DescriptionSection::Main)->appendPlainText("x");
        // Rejects the Save As dialog when it opens, as an author cancelling it would.
        OnNextModal<QFileDialog> cancelSaveAs([](QFileDialog* dialog) { dialog->reject(); });
        BoxAnswer yes(QMessageBox::Yes);
        frame.Run(ShellCommand::Close);
        QVERIFY(!yes.text.isEmpty());
        // Runs pending deletions now, so a window wrongly scheduled for closing would already be
        // gone at the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window && window->isVisible());
        QVERIFY(editor->modified());

        // Yes on a window with a file saves it and closes.
        QTemporaryDir dir;
        const QString path = dir.filePath("NEW.INI");
        // Now the editor has a file, so Yes on closing saves straight to it without asking for a
        // name.
        QVERIFY(editor->SaveDescription(path));
        Pane(editor, DescriptionSection::Main)->appendPlainText("Delay=3");
        BoxAnswer yesAgain(QMessageBox::Yes);
        frame.Run(ShellCommand::Close);
        QTRY_VERIFY(!window);
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The appended line must be in the saved file, with CR LF around it.
        QVERIFY(saved.readAll().contains("\r\nDelay=3\r\n"));
    }

    void quitCancelledByOneEditorKeepsTheFrameOpen() {
        TfrmParent frame;
        frame.show();
        TfrmEditor* changed = frame.NewDescription();
        frame.NewDescription();
        Pane(changed, DescriptionSection::Main)->appendPlainText("x");
        {
            BoxAnswer cancel(QMessageBox::Cancel);
            // Cancel on the changed editor ends the quit: the unchanged editor has already closed
            // and the frame stays.
            frame.Run(ShellCommand::Quit);
            QVERIFY(!cancel.text.isEmpty());
        }
        QVERIFY(frame.isVisible());
        QCOMPARE(frame.Editors(), QList<TfrmEditor*>{changed});
        {
            BoxAnswer no(QMessageBox::No);
            // No lets the changed editor close unsaved and the quit completes, hiding the frame.
            frame.Run(ShellCommand::Quit);
        }
        QVERIFY(!frame.isVisible());
    }

    void paneShortcutsAndInsertCommands() {
        TfrmParent frame;
        frame.show();
        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        TfrmEditor* editor = frame.NewDescription();
        // Set before the inserts, to check that they do not go through the clipboard.
        QApplication::clipboard()->setText("copied by the author");
        QPlainTextEdit* main = Pane(editor, DescriptionSection::Main);
        main->setFocus();
        QTRY_VERIFY(main->hasFocus());
        QTest::keyClick(main, Qt::Key_C, Qt::ControlModifier);  // Clear Section, not Copy
        QCOMPARE(main->toPlainText(), QString());
        QTest::keyClick(main, Qt::Key_D, Qt::ControlModifier);
        // The default MAIN entries, one per line, with no values filled in.
        QCOMPARE(main->toPlainText(), QString("Title=\nID=\nCDNumber=\nDelay="));
        QTest::keyClick(main, Qt::Key_I, Qt::ControlModifier);
        // Eight upper-case hex digits are appended after "Delay=".
        QVERIFY(main->toPlainText().contains(QRegularExpression("Delay=[0-9A-F]{8}$")));

        QPlainTextEdit* pages = Pane(editor, DescriptionSection::Page);
        // Shows the pages pane and gives it focus, which the shortcuts below need.
        editor->ShowPane(kPagesPane);
        QTRY_VERIFY(pages->hasFocus());
        QTest::keyClick(pages, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(pages, Qt::Key_E, Qt::ControlModifier);
        QTest::keyClick(pages, Qt::Key_F4, Qt::ControlModifier);
        // Together the three shortcuts give a page template at the start and a selection template,
        // indented below it, at the end.
        QVERIFY(pages->toPlainText().startsWith("[PAGE=]\n    CopyFrom=\n"));
        QVERIFY(
            pages->toPlainText().endsWith("    [SELECTION=]\n        CopyFrom=\n        Area=\n"
                                          "        Action=\n        Parameter=4"));
        // The inserts leave what the author copied on the clipboard.
        QCOMPARE(QApplication::clipboard()->text(), QString("copied by the author"));

        // Without a saved file there is no folder to insert files from.
        BoxAnswer ok(QMessageBox::Ok);
        editor->paneAction(DescriptionSection::Movie, "Insert Video File")->trigger();
        // The message is compared word for word as the editor shows it.
        QCOMPARE(ok.text, QString("INI File must be saved\nbefore using this funtion!"));
    }

    void insertingAVideoFileSetsTheFolderAsTheAuthorWritesIt() {
        QTemporaryDir dir;
        TfrmParent frame;
        frame.show();
        TfrmEditor* editor = frame.OpenDescription(CopyOfDemoDisc(dir));
        QVERIFY(editor);
        QPlainTextEdit* movie = Pane(editor, DescriptionSection::Movie);
        // A folder written with a trailing backslash and an empty AVIName, with the caret then put
        // at the very end.
        movie->setPlainText("Directory=OLD\\\nAVIName=");
        QTextCursor caret = movie->textCursor();
        caret.movePosition(QTextCursor::End);
        movie->setTextCursor(caret);
        const QString chosen = dir.filePath("MOVIE/SPECIALS/TESTCARD.AVI");
        QString startedIn;
        OnNextModal<QFileDialog> choose([&](QFileDialog* dialog) {
            startedIn = dialog->directory().absolutePath();
            // As an author types the path into the name field and presses Open.
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(chosen);
            // Queued so that accept runs after this callback returns, inside the dialog's own
            // event loop.
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        });
        editor->paneAction(DescriptionSection::Movie, "Insert Video File")->trigger();
        QCOMPARE(startedIn, dir.filePath("MOVIE"));  // the movie folder of the last Parse
        // The chosen file's folder, relative to the description and written with backslashes,
        // replaces OLD, and its name fills the empty AVIName.
        QCOMPARE(movie->toPlainText(), QString("Directory=MOVIE\\SPECIALS\nAVIName=TESTCARD.AVI"));
        QCOMPARE(movie->textCursor().position(), movie->toPlainText().size());
        // The inserted file is also loaded into the video preview, and the movie list below is
        // parsed again.
        QCOMPARE(frame.video().wmpVideo().FileName(), chosen);
        QVERIFY(editor->movies()->itemText(0).endsWith("/MOVIE/SPECIALS/TESTCARD.AVI"));
    }

    void tileArrangesSideBySideOrAboveEachOther() {
        TfrmParent frame;
        frame.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        frame.show();
        QWidget* first = frame.NewDescription()->parentWidget();
        QWidget* second = frame.NewDescription()->parentWidget();
        // A checkable action; triggering it flips its checked state.
        frame.action(ShellCommand::TileVertically)->trigger();
        QVERIFY(frame.action(ShellCommand::TileVertically)->isChecked());
        frame.Run(ShellCommand::Tile);
        // Checked, Tile puts the two windows side by side at the same height; unchecked, above
        // each other in one column.
        QCOMPARE(first->y(), second->y());
        QVERIFY(first->x() != second->x());
        frame.action(ShellCommand::TileVertically)->trigger();
        frame.Run(ShellCommand::Tile);
        QCOMPARE(first->x(), second->x());
        QVERIFY(first->y() != second->y());
    }

    void pageListFindsItsPage() {
        QTemporaryDir dir;
        TfrmParent frame;
        frame.show();
        TfrmEditor* editor = frame.OpenDescription(CopyOfDemoDescription(dir));
        QVERIFY(editor);
        QListWidget* list = editor->pageList();
        QListWidgetItem* last = list->item(list->count() - 1);
        QVERIFY(last);
        // Emits the list's signal directly, as a click on the last entry would.
        list->itemClicked(last);
        QPlainTextEdit* pages = Pane(editor, DescriptionSection::Page);
        // The page number is the text before the first colon of the entry.
        const QString number = last->text().section(':', 0, 0);
        // The caret must sit at the start of that page's header.
        QCOMPARE(pages->textCursor().position(),
                 pages->toPlainText().indexOf("[PAGE=" + number + "]"));
    }

    void previewsMeasureAndAreasAreInserted() {
        TfrmParent frame;
        frame.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QTemporaryDir dir;
        TfrmEditor* editor = frame.OpenDescription(CopyOfDemoDisc(dir));
        QVERIFY(editor);
        editor->parentWidget()->move(0, 320);  // below the previews, for the picture
        editor->ShowPane(kPagesPane);

        TfrmVideo& video = frame.video();
        video.OpenVideo(kDemo + "/MENU/MENU.AVI");
        QCOMPARE(video.FrameRate(), 25.0);
        QCOMPARE(video.VideoSizeText(), QString("480,270"));
        MediaVideoWidget* picture = video.wmpVideo().VideoWidget();
        QCOMPARE(picture->size(), QSize(480, 270));
        // Dragged from (100,100) to (50,120); the area text orders the corners, so left 50, top
        // 100, right 100, bottom 120 give "50,100-100,120".
        Drag(picture, QPoint(100, 100), QPoint(50, 120));
        QCOMPARE(video.drawing().AreaText(), QString("50,100-100,120"));
        // The area is outlined over the picture, both edges included.
        const QImage shown = picture->GrabPicture();
        // The left edge at x 50, the right edge at x 100 and the bottom edge at y 120 are all
        // drawn in yellow.
        QCOMPARE(shown.pixelColor(50, 110), QColor(Qt::yellow));
        QCOMPARE(shown.pixelColor(100, 110), QColor(Qt::yellow));
        QCOMPARE(shown.pixelColor(75, 120), QColor(Qt::yellow));
        frame.Tick();
        // Tick copies the video's area into the frame's area field.
        QCOMPARE(frame.areaField()->text(), QString("50,100-100,120"));
        QTest::keyClicks(frame.jumpField(), "6x0");  // letters have no effect
        QCOMPARE(frame.jumpField()->text(), QString("60"));
        // Return jumps to the typed frame and clears the field.
        QTest::keyClick(frame.jumpField(), Qt::Key_Return);
        QCOMPARE(frame.jumpField()->text(), QString());
        QTRY_COMPARE(video.CurrentFrame(), 60LL);
        frame.Tick();
        QCOMPARE(frame.frameField()->text(), QString("60"));
        // At 25 frames a second, frame 60 is 2.4 seconds, shown as 2sec.
        QCOMPARE(frame.timeField()->text(), QString("0h 0min 2sec"));

        TfrmPicture& still = frame.picture();
        QVERIFY(still.LoadPicture(kDemo + "/MENU/credits.jpg"));
        QCOMPARE(still.PictureSizeText(), QString("480,270"));
        {
            BoxAnswer ok(QMessageBox::Ok);  // no picture: reported, the last one stays
            QVERIFY(!still.LoadPicture(kDemo + "/LUMO.INI"));
            QVERIFY(!ok.text.isEmpty());
        }
        QCOMPARE(still.PictureSizeText(), QString("480,270"));
        Drag(still.pictureBox(), QPoint(200, 150), QPoint(120, 60));
        // Dragged up and to the left; the corners are ordered again, giving "120,60-200,150".
        QCOMPARE(still.AreaText(), QString("120,60-200,150"));

        QPlainTextEdit* pages = Pane(editor, DescriptionSection::Page);
        pages->moveCursor(QTextCursor::End);
        // Each acquire inserts its area at the caret, so the video area, a space and the picture
        // area end up at the end of the pane.
        editor->paneAction(DescriptionSection::Page, "Aquire Area from &Video")->trigger();
        pages->insertPlainText(" ");
        editor->paneAction(DescriptionSection::Page, "A&quire Area from Picture")->trigger();
        QVERIFY(pages->toPlainText().endsWith("50,100-100,120 120,60-200,150"));
        Shoot("discwright-previews.png");

        // The drop-downs open their files in the previews.
        editor->movies()->activated(1);
        QVERIFY(video.wmpVideo().FileName().endsWith("MOVIE/LUMO_CD2.AVI"));
        editor->pictures()->activated(0);
        QCOMPARE(still.PictureSizeText(), QString("480,270"));

        // Closing a preview only minimises it; the video is unloaded.
        video.parentWidget()->close();
        QVERIFY(video.parentWidget()->isMinimized());
        QCOMPARE(video.wmpVideo().FileName(), QString());
        still.parentWidget()->close();
        QVERIFY(still.parentWidget()->isMinimized());

        // A right click takes the rectangle away; acquiring then inserts nothing.
        Drag(still.pictureBox(), QPoint(10, 10), QPoint(10, 10), Qt::RightButton);
        QCOMPARE(still.AreaText(), std::nullopt);
        const QString text = pages->toPlainText();
        editor->paneAction(DescriptionSection::Page, "A&quire Area from Picture")->trigger();
        // With no rectangle, acquiring leaves the pane text unchanged.
        QCOMPARE(pages->toPlainText(), text);
    }
};

// QTEST_MAIN makes the application object and runs the slots; the moc include is needed because
// the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(DiscwrightFrameTest)
#include "DiscwrightFrameTest.moc"
