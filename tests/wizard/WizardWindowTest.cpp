// The description wizard in the frame, driven as an author drives it: a two-CD movie with
// chapters from a DVD, a language and a subtitle from start to FINISH, the saved description
// read by lumo-check; cancelled choosers, folders outside the root, a failed save, closing, the
// folder of videos and a page from outside. With LUMORA_SCREENSHOT_DIR set, pictures of the
// pages are left there.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>
#include <memory>

#include "authoring/previews/TfrmVideo.h"
#include "authoring/shell/TfrmChooseFile.h"
#include "authoring/shell/TfrmParent.h"
#include "authoring/shell/TfrmWizardHelp.h"
#include "authoring/wizard/TfrmWizard.h"
#include "player/dialogs/TfrmChooseDir.h"
#include "tests/authoring/FrameTestSupport.h"
#include "tests/support/FileSizeLimit.h"

using namespace lumora;
using namespace lumora::test;

namespace {

// The media and DVD fixture folders come from compile definitions; the tests only copy from them
// into temporary directories and write their own files there.
const QString kMedia = QStringLiteral(LUMORA_MEDIA_FIXTURES);
const QString kDvd = QStringLiteral(LUMORA_DVD_FIXTURES);

// The next directory chooser answers path with OK.
struct ChooseDir : OnNextModal<TfrmChooseDir> {
    // The path is captured by value because the handler runs later, when the chooser opens, after
    // the constructor argument has gone. It types into the dialog's edtDir field and presses
    // cmdOK, so the path takes the same route an author's typed path would.
    explicit ChooseDir(const QString& path)
        : OnNextModal<TfrmChooseDir>([path](TfrmChooseDir* dialog) {
              dialog->findChild<QLineEdit*>("edtDir")->setText(path);
              dialog->findChild<QPushButton*>("cmdOK")->click();
          }) {}
};

// The next file chooser answers the file name with OK.
struct ChooseFile : OnNextModal<TfrmChooseFile> {
    // If the name is not in the chooser's list, no item is selected and OK is still pressed, so
    // the answer is whatever item the chooser already had current. The match is exact and
    // case-sensitive.
    explicit ChooseFile(const QString& name)
        : OnNextModal<TfrmChooseFile>([name](TfrmChooseFile* dialog) {
              auto* list = dialog->findChild<QListWidget*>();
              const QList<QListWidgetItem*> items = list->findItems(name, Qt::MatchExactly);
              if (!items.isEmpty()) list->setCurrentItem(items.first());
              dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
          }) {}
};

// The next dialog of type T is cancelled.
template <typename T>
struct CancelNext : OnNextModal<T> {
    // reject() closes the dialog with the Rejected result, just as its Cancel button would.
    CancelNext() : OnNextModal<T>([](T* dialog) { dialog->reject(); }) {}
};

// The next file dialog answers path, as an author types it into the name field and presses
// Open or Save.
struct ChoosePath : OnNextModal<QFileDialog> {
    // This needs the Qt file dialog set up in initTestCase, because only that dialog has a child
    // line edit named fileNameEdit.
    explicit ChoosePath(const QString& path)
        : OnNextModal<QFileDialog>([path](QFileDialog* dialog) {
              dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
              // The accept is queued, so it runs from the event loop after this handler has
              // returned rather than inside it.
              QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
          }) {}
};

// Accepts the next input dialog with whatever value it already holds, without typing anything.
struct AcceptInput : OnNextModal<QInputDialog> {
    AcceptInput() : OnNextModal<QInputDialog>([](QInputDialog* dialog) { dialog->accept(); }) {}
};

// Parent folders are made first because QFile::copy creates none, and it refuses to overwrite an
// existing target. A failing QVERIFY2 returns only from this helper; the failure is recorded, but
// the calling test goes on.
void Copy(const QString& from, const QString& to) {
    QDir().mkpath(QFileInfo(to).absolutePath());
    QVERIFY2(QFile::copy(from, to), qPrintable(from + " -> " + to));
}

// The file is opened without QIODevice::Text, so the bytes, including any "\r\n", are written
// exactly as given.
void Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Only the files directly inside from are copied; subfolders are skipped.
void CopyTree(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::Files))
        Copy(entry.filePath(), to + u'/' + entry.fileName());
}

// One subtitle cue from second 1 to second 2 reading "Hello", with the CRLF line ends kept.
const QByteArray kSrt = "1\r\n00:00:01,000 --> 00:00:02,000\r\nHello\r\n\r\n";

// status stays -1 only until Run fills it from the process.
struct ProcessRun {
    int status = -1;
    QByteArray out;
};

// Starts lumo-check from its build path and waits up to 60 seconds. Only standard output is kept,
// so a clean check is an exit code of 0 with empty output.
ProcessRun Run(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(LUMO_CHECK_PATH), arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), process.readAllStandardOutput()};
}

// Pictures are taken only when LUMORA_SCREENSHOT_DIR is set. The short wait lets pending paint
// events run before grab(). For example, the name "1-main" gives <dir>/wizard-1-main.png.
void Shot(TfrmWizard* wizard, const QString& name) {
    const QByteArray dir = qgetenv("LUMORA_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QTest::qWait(50);
    wizard->grab().save(QString::fromLocal8Bit(dir) + "/wizard-" + name + ".png");
}

// findChild searches every page of the wizard, not only the one shown, so fields of hidden pages
// can be typed into and read. When nothing matches, the warning names the widget before the caller
// uses the null result.
template <typename T = QWidget>
T* Child(TfrmWizard* wizard, const char* name) {
    T* child = wizard->findChild<T*>(QLatin1String(name));
    if (!child) qWarning("no %s", name);
    return child;
}

// Going through QAbstractButton lets the same helper press push buttons, check boxes and radio
// buttons; click() also toggles the checkable ones.
void Click(TfrmWizard* wizard, const char* name) { Child<QAbstractButton>(wizard, name)->click(); }

// setText emits textChanged but not textEdited, so the wizard sees only the first signal.
void Type(TfrmWizard* wizard, const char* name, const QString& text) {
    Child<QLineEdit>(wizard, name)->setText(text);
}

QString Text(TfrmWizard* wizard, const char* name) {
    return Child<QLineEdit>(wizard, name)->text();
}

// The texts come back in the list's row order, ready to compare with an expected QStringList.
QStringList Entries(TfrmWizard* wizard, const char* name) {
    QStringList entries;
    auto* list = Child<QListWidget>(wizard, name);
    for (int i = 0; i < list->count(); ++i) entries.append(list->item(i)->text());
    return entries;
}

}  // namespace

// Every test builds its own frame through Frame(), and cleanup() tears it down after each one, so
// no wizard or editor carries over from one test to the next.
class WizardWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TfrmParent> frame_;

    // Any earlier frame is destroyed when frame_ is replaced. The frame fills the screen's
    // available area, so the sub-windows, and the pictures of them, get their full size.
    TfrmParent* Frame() {
        frame_ = std::make_unique<TfrmParent>();
        frame_->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        frame_->show();
        return frame_.get();
    }

    // A wizard on page 1 with title, ID and root given.
    TfrmWizard* AtMainPage(const QString& root) {
        // OpenWizard starts on the welcome page (page 0), so one Next is needed to reach page 1.
        // cmdGenerate fills the ID, and each chooser handler lives only in its inner block, for
        // just the one click.
        TfrmWizard* wizard = Frame()->OpenWizard();
        wizard->Next();
        Type(wizard, "edtMain1", "Film");
        Click(wizard, "cmdGenerate");
        {
            ChooseDir choose(root);
            Click(wizard, "edtMainRootChoose");
        }
        return wizard;
    }

  private slots:
    // Non-native dialogs are needed so that QFileDialog is a Qt widget whose fileNameEdit field
    // ChoosePath can fill.
    void initTestCase() {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        const QByteArray dir = qgetenv("LUMORA_SCREENSHOT_DIR");
        if (!dir.isEmpty()) QDir().mkpath(QString::fromLocal8Bit(dir));
    }
    // Runs after every test. Each wizard's close is confirmed with Yes and each editor's close is
    // answered No, with one BoxAnswer per close, and then the frame itself is destroyed.
    void cleanup() {
        if (!frame_) return;
        for (QMdiSubWindow* window : frame_->mdiArea()->subWindowList())
            if (qobject_cast<TfrmWizard*>(window->widget())) {
                BoxAnswer yes(QMessageBox::Yes);
                window->close();
            }
        for (TfrmEditor* editor : frame_->Editors()) {
            BoxAnswer no(QMessageBox::No);
            editor->parentWidget()->close();
        }
        frame_.reset();
    }

    // The copied tree gives two AVIs for the two CDs, three MP3s (one with a blank in its name),
    // one SRT and a PAL VIDEO_TS folder for the chapter import.
    void aTwoCdMovieFromStartToFinish() {
        QTemporaryDir dir;
        const QString root = dir.filePath("disc");
        Copy(kMedia + "/video25.avi", root + "/movie/cd1.avi");
        Copy(kMedia + "/video23976.avi", root + "/movie/cd2.avi");
        Copy(kMedia + "/tone.mp3", root + "/audio/eng1.mp3");
        Copy(kMedia + "/tone.mp3", root + "/audio/eng2.mp3");
        Copy(kMedia + "/tone.mp3", root + "/audio/eng two.mp3");
        Write(root + "/subs/film.srt", kSrt);
        CopyTree(kDvd + "/pal/VIDEO_TS", root + "/VIDEO_TS");

        TfrmParent* frame = Frame();
        frame->Run(ShellCommand::Wizard);
        // Run(ShellCommand::Wizard) leaves the new wizard as the active sub-window, so its widget
        // is the TfrmWizard.
        auto* wizard = qobject_cast<TfrmWizard*>(frame->mdiArea()->activeSubWindow()->widget());
        QVERIFY(wizard);
        QCOMPARE(wizard->windowTitle(), "INI File Wizard");
        // On the welcome page only NEXT is on.
        QVERIFY(!wizard->backButton()->isEnabled());
        QVERIFY(wizard->nextButton()->isEnabled());
        QVERIFY(!wizard->finishButton()->isEnabled());
        Shot(wizard, "0-welcome");
        Shoot("wizard-in-frame.png");
        wizard->nextButton()->click();
        QCOMPARE(wizard->currentPage(), 1);

        // Page 1: nothing given tells of the title first.
        {
            // Nothing is typed yet, so the title is the first field reported.
            BoxAnswer box(QMessageBox::Ok);
            wizard->nextButton()->click();
            QCOMPARE(box.text, "ERROR: \"Title\" may not be empty!");
            QCOMPARE(box.title, "INI File Wizard");
        }
        Type(wizard, "edtMain1", "Film");
        Click(wizard, "cmdGenerate");
        // The generated ID is eight uppercase hexadecimal digits.
        QVERIFY(QRegularExpression("^[0-9A-F]{8}$").match(Text(wizard, "edtMain2")).hasMatch());
        {
            ChooseDir choose(root);
            Click(wizard, "edtMainRootChoose");
        }
        QCOMPARE(Text(wizard, "edtMainRoot"), root);
        // Checking two CDs enables the field for the second part, edtMain3.
        Click(wizard, "chkTwoCD");
        QVERIFY(Child(wizard, "edtMain3")->isEnabled());
        Shot(wizard, "1-main");
        wizard->nextButton()->click();
        QCOMPARE(wizard->currentPage(), 2);

        // Page 2: the movie folder, both files and their frames from the preview.
        {
            ChooseDir choose(root + "/movie");
            Click(wizard, "edtMovie1Choose");
        }
        // The movie folder is kept relative to the root: <root>/movie is shown as "movie".
        QCOMPARE(Text(wizard, "edtMovie1"), "movie");
        {
            BoxAnswer box(QMessageBox::Ok);
            wizard->nextButton()->click();
            // With the folder set but no first file, NEXT is refused and the wizard stays on page
            // 2.
            QCOMPARE(box.text, "ERROR: AVI file 1 not found!");
        }
        // The three arrays are paired by index, one CD per index. Button names are built from the
        // field names, for example "edtMovie2" + "Choose" gives "edtMovie2Choose" and "edtMovie4"
        // + "Aquire" gives "edtMovie4Aquire".
        const char* files[] = {"edtMovie2", "edtMovie3"};
        const char* names[] = {"cd1.avi", "cd2.avi"};
        const char* frames[] = {"edtMovie4", "edtMovie5"};
        for (int cd = 0; cd < 2; ++cd) {
            {
                ChooseFile choose(names[cd]);
                Click(wizard, (QByteArray(files[cd]) + "Choose").constData());
            }
            QCOMPARE(Text(wizard, files[cd]), names[cd]);
            // Load opens the chosen file in the frame's preview, and Aquire copies that preview's
            // frame count into the CD's frame field. That is why the expected value is read from
            // frame->video() straight after.
            Click(wizard, (QByteArray(files[cd]) + "Load").constData());
            Click(wizard, (QByteArray(frames[cd]) + "Aquire").constData());
            QVERIFY(frame->video().FrameCount() > 0);
            QCOMPARE(Text(wizard, frames[cd]), QString::number(frame->video().FrameCount()));
        }
        // The 25 fps fixture for CD 1 has 250 frames. The second CD's count is only compared with
        // the preview, not with a fixed number.
        QCOMPARE(Text(wizard, "edtMovie4"), "250");
        Shot(wizard, "2-movie");
        wizard->nextButton()->click();

        // Page 3: chapters, languages and subtitles.
        Click(wizard, "chkChapters");
        Click(wizard, "chkLanguages");
        Click(wizard, "chkSubtitles");
        Shot(wizard, "3-features");
        wizard->nextButton()->click();
        // With chapters, languages and subtitles chosen, NEXT goes from page 3 to 4, from 4 to 6
        // (skipping specials) and from 7 to 9 (skipping the menu).
        QCOMPARE(wizard->currentPage(), 4);

        // Page 4: the DVD's chapters, then one on CD 2 from the preview.
        {
            // Import asks first for the IFO file through a file dialog and then through an input
            // dialog, which is accepted as it stands. The PAL fixture gives chapters at frames 0,
            // 75 and 150.
            ChoosePath open(root + "/VIDEO_TS/VIDEO_TS.IFO");
            AcceptInput title;
            Click(wizard, "cmdImport");
        }
        QCOMPARE(Entries(wizard, "lstChapters"),
                 (QStringList{"0 Chapter 1", "75 Chapter 2", "150 Chapter 3"}));
        // With CD 2 in the preview, edtChaptersFrame reads 250, the same number as CD 1's frame
        // count from page 2, and that is the frame the new chapter gets.
        Click(wizard, "cmdLoadMovie2");
        Click(wizard, "chkAddCD1");
        Click(wizard, "cmdAquire");
        QCOMPARE(Text(wizard, "edtChaptersFrame"), "250");
        // A title with a ";" would come back cut: it is refused, and the list stays as it was.
        Type(wizard, "edtChaptersTitle", "CD 2; the rest");
        {
            BoxAnswer box(QMessageBox::Ok);
            Click(wizard, "lstChaptersAdd");
            QCOMPARE(box.text,
                     "ERROR: \"Title\" may not contain a \";\": it starts a comment "
                     "in the description!");
        }
        QCOMPARE(Entries(wizard, "lstChapters").size(), 3);
        Type(wizard, "edtChaptersTitle", "The second CD");
        // Row 2 is the last of the three rows, and the added chapter still ends up last in the
        // list.
        Child<QListWidget>(wizard, "lstChapters")->setCurrentRow(2);
        Click(wizard, "lstChaptersAdd");
        QCOMPARE(Entries(wizard, "lstChapters").last(), "250 The second CD");
        Shot(wizard, "4-chapters");
        wizard->nextButton()->click();
        // Page 5 (specials) is skipped because it was not chosen on page 3.
        QCOMPARE(wizard->currentPage(), 6);

        // Page 6: a name with a blank is refused; the language of both CDs is added.
        {
            ChooseDir choose(root + "/audio");
            Click(wizard, "edtLang1Choose");
        }
        // The list entry takes its codes from edtLangShort and edtLangLong; the GER and German
        // typed here do not appear in it.
        Type(wizard, "edtLang3", "GER");
        Type(wizard, "edtLang4", "German");
        Type(wizard, "edtLangShort", "ENG");
        Type(wizard, "edtLangLong", "English");
        {
            ChooseFile choose("eng two.mp3");
            BoxAnswer box(QMessageBox::Ok);
            Click(wizard, "edtLangFile1Choose");
            // The file with a blank is refused and the field is left empty; the next choice is
            // then taken.
            QVERIFY(box.text.startsWith("ERROR: The name \"eng two.mp3\" holds a blank"));
        }
        QCOMPARE(Text(wizard, "edtLangFile1"), "");
        {
            ChooseFile choose("eng1.mp3");
            Click(wizard, "edtLangFile1Choose");
        }
        {
            ChooseFile choose("eng2.mp3");
            Click(wizard, "edtLangFile2Choose");
        }
        Click(wizard, "lstLanguagesAdd");
        // An entry is "file1 file2,SHORT Long": one file per CD, then a comma, then the two
        // language names.
        QCOMPARE(Entries(wizard, "lstLanguages"), QStringList{"eng1.mp3 eng2.mp3,ENG English"});
        Shot(wizard, "6-languages");
        wizard->nextButton()->click();
        QCOMPARE(wizard->currentPage(), 7);

        // Page 7: the subtitle.
        {
            ChooseDir choose(root + "/subs");
            Click(wizard, "edtSub1Choose");
        }
        // The folder proposal test expects this same index for an .srt file.
        Child<QComboBox>(wizard, "cmbSub2")->setCurrentIndex(2);
        {
            ChooseFile choose("film.srt");
            Click(wizard, "edtSubFileChoose");
        }
        Type(wizard, "edtSubShort", "ENG");
        Type(wizard, "edtSubLong", "English");
        Click(wizard, "lstSubtitlesAdd");
        Shot(wizard, "7-subtitles");
        wizard->nextButton()->click();
        // Page 8 (menu) is skipped. On the last page FINISH is on and NEXT is off, and BACK jumps
        // back over the skipped page 8 to 7.
        QCOMPARE(wizard->currentPage(), 9);
        QVERIFY(wizard->finishButton()->isEnabled());
        QVERIFY(!wizard->nextButton()->isEnabled());
        wizard->backButton()->click();
        QCOMPARE(wizard->currentPage(), 7);
        wizard->nextButton()->click();
        Shot(wizard, "9-finish");

        // FINISH with "Save and open INI file".
        const QString saved = root + "/LUMO.INI";
        {
            // The default finish choice saves through the file dialog, closes the wizard and opens
            // the saved file in an editor.
            ChoosePath save(saved);
            wizard->finishButton()->click();
        }
        QTest::qWait(50);
        // The wait lets the deferred close of the sub-window happen before the wizard is looked
        // for.
        QVERIFY(!frame->mdiArea()->findChild<TfrmWizard*>());
        QCOMPARE(frame->Editors().size(), 1);
        TfrmEditor* editor = frame->Editors().first();
        QCOMPARE(editor->filePath(), saved);
        // The editor shows the file as saved: it has the saved path and is not marked as changed.
        QVERIFY(!editor->modified());
        QCOMPARE(editor->movies()->count() > 0, true);

        // Plain mode reports nothing for a valid description; --json prints a summary object.
        const ProcessRun check = Run({saved});
        QCOMPARE(check.status, 0);
        QCOMPARE(check.out, QByteArray());
        const ProcessRun json = Run({"--json", saved});
        QCOMPARE(json.status, 0);
        const QJsonObject disc = QJsonDocument::fromJson(json.out).object();
        QCOMPARE(disc["MultiCd"].toBool(), true);
        // Four chapters: the three imported from the DVD and the one added from CD 2.
        QCOMPARE(disc["ChapterCount"].toInt(), 4);
        QCOMPARE(disc["LanguageCount"].toInt(), 1);
        QCOMPARE(disc["SubtitleCount"].toInt(), 1);
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // The saved file uses CRLF line ends; the language's names line comes directly before its
        // File line.
        QVERIFY(text.contains("\r\n1=ENG English\r\nFile=eng1.mp3 eng2.mp3\r\n"));
        QVERIFY(text.contains("\r\n4=250 The second CD\r\n"));
        QVERIFY(text.contains("\r\nCD1Frames=250\r\n"));
    }

    // Cancel in a chooser acts on nothing; a folder beside the root is not under it.
    void cancelledChoosersAndFoldersOutsideTheRootChangeNothing() {
        QTemporaryDir dir;
        const QString root = dir.filePath("disc");
        QDir().mkpath(root + "/movie");
        // "disc2" begins with the same letters as the root "disc", so a bare string-prefix test
        // would take it for a folder under the root.
        QDir().mkpath(dir.filePath("disc2/movie"));
        TfrmWizard* wizard = AtMainPage(root);
        // Goes from page 1 to page 2, the movie page.
        wizard->Next();
        {
            ChooseDir choose(root + "/movie");
            Click(wizard, "edtMovie1Choose");
        }
        {
            CancelNext<TfrmChooseDir> cancel;
            Click(wizard, "edtMovie1Choose");
        }
        QCOMPARE(Text(wizard, "edtMovie1"), "movie");
        {
            ChooseDir choose(dir.filePath("disc2/movie"));
            BoxAnswer box(QMessageBox::Ok);
            Click(wizard, "edtMovie1Choose");
            QCOMPARE(box.text, "ERROR: The chosen directory is not\r\na subdir of the movie root!");
        }
        QCOMPARE(Text(wizard, "edtMovie1"), "movie");
        {
            CancelNext<TfrmChooseFile> cancel;
            Click(wizard, "edtMovie2Choose");
        }
        QCOMPARE(Text(wizard, "edtMovie2"), "");
        // edtMenu4 lies on the menu page but is reachable from here, so the picture chooser's
        // cancel can be checked against a known value.
        Type(wizard, "edtMenu4", "320,240");
        {
            CancelNext<TfrmChooseFile> cancel;
            Click(wizard, "cmdSizeFromPicture");
        }
        QCOMPARE(Text(wizard, "edtMenu4"), "320,240");
        {
            CancelNext<TfrmChooseDir> cancel;
            Click(wizard, "edtMainRootChoose");
        }
        QCOMPARE(Text(wizard, "edtMainRoot"), root);
        // Cancel in the frame rate box of a converted IFO text imports nothing.
        Write(root + "/chapters.ini",
              "vts_pgc_pgmap_prog_entry_cell1=1\r\nvts_pgc_pgmap_prog_entry_cell2=2\r\n"
              "vts_pgc_c_pbit_cell001_pbtm=000130C0\r\nvts_pgc_c_pbit_cell002_pbtm=00010000\r\n");
        {
            // The input dialog that follows the file choice asks for a frame rate; cancelling it
            // must leave the chapter list empty.
            ChoosePath open(root + "/chapters.ini");
            CancelNext<QInputDialog> cancel;
            Click(wizard, "cmdImport");
        }
        QCOMPARE(Entries(wizard, "lstChapters"), QStringList());
        {
            ChoosePath open(root + "/chapters.ini");
            // The rate goes in as the text "25000", and with it the same file gives two chapters,
            // the second at frame 2250.
            OnNextModal<QInputDialog> rate([](QInputDialog* box) {
                box->setTextValue("25000");
                box->accept();
            });
            // The second cell's frame byte 00 is below C0: the author is told it counts 0.
            BoxAnswer note(QMessageBox::Ok);
            Click(wizard, "cmdImport");
            // QTRY_COMPARE polls until the note's text matches, because the note may only come
            // after the import has finished in the event loop.
            QTRY_COMPARE(note.text, "Line 4: a frame byte below C0 was counted as 0 frames.");
        }
        QCOMPARE(Entries(wizard, "lstChapters"), (QStringList{"0 Chapter 1", "2250 Chapter 2"}));
    }

    // A save that fails keeps the editor open with everything in it, and leaves no file.
    void aFailedSaveKeepsTheEditorWithItsLines() {
        QTemporaryDir dir;
        const QString root = dir.filePath("disc");
        Copy(kMedia + "/video25.avi", root + "/film.avi");
        TfrmWizard* wizard = AtMainPage(root);
        // The AVI lies directly in the root, so no movie folder is chosen. Two NEXTs then reach
        // page 9, because page 3 chooses no features.
        wizard->Next();
        {
            ChooseFile choose("film.avi");
            Click(wizard, "edtMovie2Choose");
        }
        wizard->Next();
        wizard->Next();
        QCOMPARE(wizard->currentPage(), 9);
        Click(wizard, "optSave");
        const QString saved = dir.filePath("LUMO.INI");
        {
            ChoosePath save(saved);
            BoxAnswer box(QMessageBox::Ok);
            // The limit object lives only for this block, so just the FINISH click's save runs
            // under it.
            const FileSizeLimit limit(16);
            wizard->finishButton()->click();
            QVERIFY(box.text.contains("could not be saved"));
        }
        QVERIFY(!QFile::exists(saved));
        // No file is left in the temporary directory at all, neither the description nor anything
        // else.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
        QCOMPARE(frame_->Editors().size(), 1);
        TfrmEditor* editor = frame_->Editors().first();
        // The editor that stays open is untitled and marked as changed, and its movie pane still
        // holds the chosen AVI.
        QVERIFY(editor->modified());
        QCOMPARE(editor->filePath(), "");
        QVERIFY(
            Pane(editor, DescriptionSection::Movie)->toPlainText().contains("AVIName=film.avi"));
    }

    // "Save INI file" leaves no editor; "Open INI file in edit window" an untitled, changed one.
    void theSaveChoices() {
        QTemporaryDir dir;
        const QString root = dir.filePath("disc");
        Copy(kMedia + "/video25.avi", root + "/film.avi");
        // One wizard is run per choice. Each round's ChoosePath lives through its FINISH click and
        // the wait; the results are only checked after both rounds.
        for (const char* choice : {"optSave", "optOpen"}) {
            TfrmWizard* wizard = AtMainPage(root);
            wizard->Next();
            {
                ChooseFile choose("film.avi");
                Click(wizard, "edtMovie2Choose");
            }
            wizard->Next();
            wizard->Next();
            Click(wizard, choice);
            ChoosePath save(root + "/LUMO.INI");
            wizard->finishButton()->click();
            QTest::qWait(50);
        }
        // The file exists and checks clean after both rounds, and only one editor exists, so the
        // optSave round opened none.
        QVERIFY(QFile::exists(root + "/LUMO.INI"));
        QCOMPARE(Run({root + "/LUMO.INI"}).status, 0);
        QCOMPARE(frame_->Editors().size(), 1);
        QCOMPARE(frame_->Editors().first()->filePath(), "");
        QVERIFY(frame_->Editors().first()->modified());
    }

    // Closing asks first; No keeps the wizard.
    void closingAsksFirst() {
        // The wizard is still on its welcome page; closing is asked about on any page.
        TfrmWizard* wizard = Frame()->OpenWizard();
        {
            BoxAnswer no(QMessageBox::No);
            wizard->cancelButton()->click();
            QCOMPARE(no.text, "Really close and abort Wizard?");
        }
        // The wait gives a deferred close the chance to happen, so finding the wizard afterwards
        // shows that No really kept it.
        QTest::qWait(50);
        QVERIFY(frame_->mdiArea()->findChild<TfrmWizard*>());
        // Quitting asks the wizard too, and a kept wizard keeps the frame.
        {
            BoxAnswer no(QMessageBox::No);
            // Quit asks the same question as the cancel button, and answering No leaves the frame
            // visible.
            frame_->Run(ShellCommand::Quit);
            QCOMPARE(no.text, "Really close and abort Wizard?");
        }
        QVERIFY(frame_->isVisible());
        {
            // Yes closes the wizard, and the wait lets the sub-window go before the final check.
            BoxAnswer yes(QMessageBox::Yes);
            wizard->cancelButton()->click();
        }
        QTest::qWait(50);
        QVERIFY(!frame_->mdiArea()->findChild<TfrmWizard*>());
    }

    // The videos of a folder fill in the movie, frames, chapters, language and subtitle.
    void aFolderOfVideosIsProposed() {
        QTemporaryDir dir;
        // The root folder is named "Film", and the proposed title is that name; nothing is typed
        // into edtMain1 in this test.
        const QString root = dir.filePath("Film");
        Copy(kMedia + "/video25.avi", root + "/film_cd1.avi");
        Copy(kMedia + "/video23976.avi", root + "/film_cd2.avi");
        Copy(kMedia + "/tone.mp3", root + "/film_cd1_german.mp3");
        Copy(kMedia + "/tone.mp3", root + "/film_cd2_german.mp3");
        Write(root + "/film.eng.srt", kSrt);
        CopyTree(kDvd + "/pal/VIDEO_TS", root + "/VIDEO_TS");
        TfrmParent* frame = Frame();
        TfrmWizard* wizard = frame->OpenWizard();
        wizard->Next();
        {
            ChooseDir choose(root);
            Click(wizard, "edtMainRootChoose");
        }
        {
            BoxAnswer box(QMessageBox::Ok);
            // cmdFromFolder fills every page from the file names in the root, then tells the
            // author to check every page.
            Click(wizard, "cmdFromFolder");
            QVERIFY(box.text.contains("Please check every page"));
        }
        Shot(wizard, "1-from-folder");
        QCOMPARE(Text(wizard, "edtMain1"), "Film");
        QVERIFY(Child<QCheckBox>(wizard, "chkTwoCD")->isChecked());
        QCOMPARE(Text(wizard, "edtMovie2"), "film_cd1.avi");
        QCOMPARE(Text(wizard, "edtMovie3"), "film_cd2.avi");
        QCOMPARE(Text(wizard, "edtMovie4"), "250");
        // The second CD's frame count is not fixed in the test, so the preview opens it and its
        // count is compared with edtMovie5.
        frame->video().OpenVideo(root + "/film_cd2.avi");
        QVERIFY(frame->video().FrameCount() > 0);
        QCOMPARE(Text(wizard, "edtMovie5"), QString::number(frame->video().FrameCount()));
        QCOMPARE(Entries(wizard, "lstChapters"),
                 (QStringList{"0 Chapter 1", "75 Chapter 2", "150 Chapter 3"}));
        // The _cd1 and _cd2 MP3s become one German entry with one file per CD; film.eng.srt
        // becomes an English subtitle.
        QCOMPARE(Entries(wizard, "lstLanguages"),
                 QStringList{"film_cd1_german.mp3 film_cd2_german.mp3,GER German"});
        QCOMPARE(Entries(wizard, "lstSubtitles"), QStringList{"film.eng.srt ENG English"});
        QCOMPARE(Child<QComboBox>(wizard, "cmbSub2")->currentIndex(), 2);
        for (const char* box : {"chkChapters", "chkLanguages", "chkSubtitles"})
            QVERIFY(Child<QCheckBox>(wizard, box)->isChecked());
    }

    // With every feature chosen NEXT shows every page; a help button shows its entry.
    void everyPageAndItsHelp() {
        QTemporaryDir dir;
        const QString root = dir.filePath("disc");
        Copy(kMedia + "/video25.avi", root + "/film.avi");
        TfrmWizard* wizard = AtMainPage(root);
        wizard->Next();
        {
            ChooseFile choose("film.avi");
            Click(wizard, "edtMovie2Choose");
        }
        wizard->Next();
        // Every feature is checked, so NEXT goes through pages 4 to 8 with none skipped.
        for (const char* box :
             {"chkChapters", "chkSpecials", "chkLanguages", "chkSubtitles", "chkMenu"})
            Click(wizard, box);
        const char* shots[] = {"4-chapters-empty", "5-specials", "6-languages-empty",
                               "7-subtitles-empty"};
        // shots is indexed by page - 4, so page 4 takes "4-chapters-empty" and page 7 takes
        // "7-subtitles-empty".
        for (int page = 4; page <= 7; ++page) {
            wizard->Next();
            QCOMPARE(wizard->currentPage(), page);
            Shot(wizard, shots[page - 4]);
        }
        wizard->Next();
        QCOMPARE(wizard->currentPage(), 8);
        Shot(wizard, "8-menu");
        QString title, body;
        {
            // title and body are captured by reference and filled from the first QLabel and
            // QPlainTextEdit found in the help window before it is accepted.
            OnNextModal<TfrmWizardHelp> help([&](TfrmWizardHelp* window) {
                title = window->findChild<QLabel*>()->text();
                body = window->findChild<QPlainTextEdit*>()->toPlainText();
                window->accept();
            });
            // help36 is the button for the Menu - Size entry.
            Click(wizard, "help36");
        }
        QCOMPARE(title, "Menu - Size");
        QVERIFY(body.startsWith("Required if your menu only has still pictures."));
        {
            BoxAnswer box(QMessageBox::Ok);
            wizard->Next();
            // NEXT from page 8 is refused until the menu has an AVI file, or until the boxes below
            // change what the page needs.
            QCOMPARE(box.text, "ERROR: Menu AVI file not found!");
        }
        Click(wizard, "chkMenu2");
        // Checking chkMenu2 disables edtMenu2; with chkMenu3 checked as well, NEXT reaches page 9.
        QVERIFY(!Child(wizard, "edtMenu2")->isEnabled());
        Click(wizard, "chkMenu3");
        wizard->Next();
        QCOMPARE(wizard->currentPage(), 9);
    }

    // A page from outside: NEXT and BACK off, FINISH calls back and closes on true.
    void aPageFromOutside() {
        TfrmParent* frame = Frame();
        int calls = 0;
        auto* page = new QLabel("a page from outside");
        // The callback returns false on its first call (calls becomes 1) and true from the second
        // on (calls becomes 2), so the first FINISH must keep the wizard and the second must close
        // it.
        TfrmWizard* wizard = TfrmWizard::ForPage(frame->wizardServices(), 10, page,
                                                 [&calls] { return ++calls > 1; });
        frame->mdiArea()->addSubWindow(wizard)->show();
        QCOMPARE(wizard->currentPage(), 10);
        QVERIFY(page->isVisible());
        QVERIFY(!wizard->nextButton()->isEnabled());
        QVERIFY(!wizard->backButton()->isEnabled());
        QVERIFY(wizard->finishButton()->isEnabled());
        QLabel notAWizardPage;
        // SetPage refuses page 3 for this widget and leaves it without a parent. That matters
        // because the label lives on the stack: a parent would delete it a second time.
        QVERIFY(!wizard->SetPage(3, &notAWizardPage));
        QVERIFY(!notAWizardPage.parent());
        wizard->finishButton()->click();
        QCOMPARE(calls, 1);
        // The waits let a deferred close happen before each check; the first FINISH must leave the
        // wizard in place, the second must remove it.
        QTest::qWait(50);
        QVERIFY(frame->mdiArea()->findChild<TfrmWizard*>());
        wizard->finishButton()->click();
        QCOMPARE(calls, 2);
        QTest::qWait(50);
        QVERIFY(!frame->mdiArea()->findChild<TfrmWizard*>());
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(WizardWindowTest)
#include "WizardWindowTest.moc"
