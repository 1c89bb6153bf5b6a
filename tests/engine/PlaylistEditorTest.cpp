// The playlist editor as a user works it: files added from the browser (list files opened),
// an M3U of another player imported, entries moved and removed, export, files dropped from a file
// manager, OK and Cancel. With LUMORA_SCREENSHOTS set to a folder, the screen is saved there.
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include "player/dialogs/TfrmPlaylist.h"
#include "tests/support/TempDisc.h"

using namespace lumora;

namespace {

// Runs the editor on entries while steps act on it; its answer.
std::optional<QStringList> Edit(TfrmPlaylist& editor, const QStringList& entries,
                                const std::function<void()>& steps) {
    // The zero-delay timer puts steps on the event queue, so they run only once EditPlaylist has
    // loaded the entries and is processing events, and they must end by pressing OK or Cancel to
    // let it return.
    QTimer::singleShot(0, &editor, steps);
    return editor.EditPlaylist(entries);
}

// Does nothing unless LUMORA_SCREENSHOTS names a folder and the window was exposed; after 300 ms
// for painting to settle, it grabs the whole primary screen, not just the editor.
void Screenshot(TfrmPlaylist& editor, const QString& name) {
    const QString folder = qEnvironmentVariable("LUMORA_SCREENSHOTS");
    if (folder.isEmpty() || !QTest::qWaitForWindowExposed(&editor)) return;
    QTest::qWait(300);
    QGuiApplication::primaryScreen()->grabWindow(0).save(folder + "/" + name);
}

}  // namespace

class PlaylistEditorTest : public QObject {
    Q_OBJECT

  private slots:
    void addImportMoveRemoveAndOk() {
        const test::TempDisc dir;
        // b.MP3 and notes.txt are written but never selected, so neither may appear after the add.
        for (const char* name : {"a.avi", "b.MP3", "c.wav", "notes.txt"}) dir.writeBytes(name, "x");
        const QString list = dir.write("more.lst", {"# two more", "d.avi", "e.avi"});
        const QString m3u = dir.writeBytes(
            "other/Mix.m3u",
            QStringLiteral("#EXTM3U\n#EXTINF:61,Ärger\nÄrger.mp3\n#EXTINF:5,Two\nsub/two.avi\n")
                .toUtf8());
        // The expected paths are built as f + "a.avi", so the folder text already ends in a
        // separator.
        const QString f = dir.folder();
        TfrmPlaylist editor;
        QStringList afterAdd, afterImport, afterMoves;
        // Traced: the add appends after /kept.avi in the folder's name order, not the selection's
        // order, and expands more.lst into d.avi and e.avi while its # line is dropped. The import
        // replaces every entry with the M3U's two files, resolved against its folder, and its #EXT
        // lines are dropped.
        const auto answer = Edit(editor, {"/kept.avi"}, [&] {
            editor.ShowFolder(dir.folder());
            QTRY_VERIFY(editor.ShownFolder() == QDir::cleanPath(dir.folder()));
            QTest::qWait(200);  // the file list reads the folder in the background
            editor.SelectFiles({"c.wav", "a.avi", "more.lst"});
            editor.cmdAddClick();
            afterAdd = editor.Entries();

            // chooseImportFile supplies the path that cmdImportClick reads, here the M3U written
            // above.
            editor.chooseImportFile = [&](const QString&) { return m3u; };
            editor.cmdImportClick();
            afterImport = editor.Entries();

            // Row 0 is Ärger.mp3; one move down swaps it with two.avi, and the second, now on the
            // last row, leaves the order as it is.
            editor.lstPlaylist().setCurrentRow(0);
            editor.cmdMoveDownClick();  // Ärger below two.avi
            editor.cmdMoveDownClick();  // the last stays
            editor.lstPlaylist().setCurrentRow(-1);
            editor.cmdMoveUpClick();  // no entry focused: nothing
            afterMoves = editor.Entries();
            editor.cmdOKClick();
        });
        QCOMPARE(afterAdd,
                 (QStringList{"/kept.avi", f + "a.avi", f + "c.wav", f + "d.avi", f + "e.avi"}));
        QCOMPARE(afterImport, (QStringList{f + "other/Ärger.mp3", f + "other/sub/two.avi"}));
        QCOMPARE(afterMoves, (QStringList{f + "other/sub/two.avi", f + "other/Ärger.mp3"}));
        QCOMPARE(answer, afterMoves);
    }

    // Cancel answers nullopt even after the list was cleared, and the cleared copy must not leak
    // into the next call.
    void cancelAfterChangesGivesNothing() {
        TfrmPlaylist editor;
        const auto answer = Edit(editor, {"/a.avi", "/b.avi"}, [&] {
            editor.cmdClearClick();
            editor.cmdCancelClick();
        });
        QCOMPARE(answer, std::nullopt);
        // The next showing starts from the playlist again, not from the cancelled copy.
        QStringList shown;
        Edit(editor, {"/a.avi"}, [&] {
            shown = editor.Entries();
            editor.cmdCancelClick();
        });
        QCOMPARE(shown, QStringList{"/a.avi"});
    }

    // A missing import file gives a note that names it, and an export into a folder that does not
    // exist fails without creating it; neither changes the entries.
    void anUnreadableImportAndAFailedExportTellAndChangeNothing() {
        const test::TempDisc dir;
        TfrmPlaylist editor;
        QString importNote, exportNote;
        QStringList entries;
        Edit(editor, {"/a.avi"}, [&] {
            editor.chooseImportFile = [&](const QString&) { return dir.path("gone.m3u"); };
            editor.cmdImportClick();
            importNote = editor.lblNote().text();
            editor.chooseExportFile = [&](const QString&) { return dir.path("no/folder/x.lst"); };
            editor.cmdExportClick();
            exportNote = editor.lblNote().text();
            entries = editor.Entries();
            editor.cmdCancelClick();
        });
        QVERIFY2(importNote.contains("gone.m3u"), qPrintable(importNote));
        QVERIFY2(exportNote.startsWith("The playlist could not be exported"),
                 qPrintable(exportNote));
        QCOMPARE(entries, QStringList{"/a.avi"});
        QVERIFY(!QFile::exists(dir.path("no/folder/x.lst")));
    }

    // The drag-enter and drop go to the viewport, where the list view receives mouse events.
    // sendEvent delivers them synchronously, so the mime data can be deleted at once. The dropped
    // files are appended in URL order and keep their spaces.
    void filesDroppedOnTheListAreAdded() {
        TfrmPlaylist editor;
        QStringList entries;
        Edit(editor, {"/a.avi"}, [&] {
            auto* data = new QMimeData;
            data->setUrls(
                {QUrl::fromLocalFile("/x/dropped one.avi"), QUrl::fromLocalFile("/x/two.mp3")});
            QWidget* target = editor.lstPlaylist().viewport();
            QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data, Qt::LeftButton, {});
            QCoreApplication::sendEvent(target, &enter);
            QDropEvent drop(QPointF(10, 10), Qt::CopyAction, data, Qt::LeftButton, {});
            QCoreApplication::sendEvent(target, &drop);
            delete data;
            entries = editor.Entries();
            editor.cmdCancelClick();
        });
        QCOMPARE(entries, (QStringList{"/a.avi", "/x/dropped one.avi", "/x/two.mp3"}));
    }

    void aDozenEntriesShowReadably() {
        QStringList dozen;
        for (int i = 1; i <= 12; ++i)
            dozen.append(
                QStringLiteral("/home/ann/Videos/Holiday %1/clip%2.avi").arg(2010 + i).arg(i));
        TfrmPlaylist editor;
        // With the pointer at (300, 700) and a 420 × 560 editor, the expected position is (300,
        // 140): left edge at the pointer's x and 140 + 560 = 700 puts the bottom edge at its y.
        QCursor::setPos(300, 700);
        QPoint at;
        const auto answer = Edit(editor, dozen, [&] {
            at = editor.pos();
            Screenshot(editor, "playlist-editor.png");
            editor.cmdOKClick();
        });
        QCOMPARE(answer, dozen);
        QCOMPARE(at, QPoint(300, 140));  // its bottom at the pointer
        QCOMPARE(editor.size(), QSize(420, 560));
    }
};

QTEST_MAIN(PlaylistEditorTest)
#include "PlaylistEditorTest.moc"
