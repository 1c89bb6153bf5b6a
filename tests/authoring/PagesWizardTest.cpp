// The page and selection wizards started from an editor, as an author uses them: a still page
// with its picture chosen, a selection whose area is drawn on that picture, both written into the
// PAGES pane in order and shown in the page list at once; frames and areas taken from the video
// preview; a number that exists is asked about, a wrong one refused, and closing an unfinished
// wizard asks first; help buttons show their entries.
// With LUMORA_SCREENSHOT_DIR set, pictures of both wizards are left there.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "authoring/previews/PictureBox.h"
#include "authoring/previews/TfrmPicture.h"
#include "authoring/previews/TfrmVideo.h"
#include "authoring/shell/TfrmChooseFile.h"
#include "authoring/shell/TfrmParent.h"
#include "authoring/shell/TfrmWizardHelp.h"
#include "authoring/wizard/PagesWizardLauncher.h"
#include "authoring/wizard/PagesWizardWidgets.h"
#include "platform/media/MediaControl.h"
#include "platform/media/MediaVideoWidget.h"
#include "tests/authoring/FrameTestSupport.h"

using namespace lumora;
using namespace lumora::test;

namespace {

const char* const kDescription =
    "[Lumora Ini File]\r\n"
    "[MAIN]\r\nTitle=Wizard\r\nID=WIZ1\r\n"
    "[MOVIE]\r\nDirectory=.\r\nAVIName=movie.avi\r\n"
    "[MENU]\r\nDirectory=\\MENU\\\r\nAVIName=menu.avi\r\nStartPage=1\r\n"
    "[PAGE=1]         ; Main\r\n    BackgroundMode=2\r\n    PictureFile=Main.jpg\r\n"
    "    SelectionAvailable=1\r\n\r\n"
    "[PAGE=5]\r\n    BackgroundMode=1\r\n    VideoLoop=1\r\n    VideoRange=0-99\r\n";

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void Drag(QWidget* widget, QPoint from, QPoint to) {
    SendMouse(widget, QEvent::MouseButtonPress, from);
    SendMouse(widget, QEvent::MouseMove, to);
    SendMouse(widget, QEvent::MouseButtonRelease, to);
    QCoreApplication::processEvents();
}

template <typename T>
T* In(QWidget* window, const char* name) {
    T* child = window->findChild<T*>(QLatin1String(name));
    if (!child) qFatal("no %s", name);
    return child;
}

void Click(QWidget* window, const char* name) { In<QPushButton>(window, name)->click(); }

QWidget* StartWizard(TfrmEditor* editor, const char* caption) {
    editor->paneAction(DescriptionSection::Page, QLatin1String(caption))->trigger();
    QCoreApplication::processEvents();
    QList<QWidget*> windows = editor->findChildren<QWidget*>(QStringLiteral("frmPagesWizard"));
    return windows.isEmpty() ? nullptr : windows.constLast();
}

// The panel fits the description wizard's window, which hosts it too.
bool FitsTheWizardWindow(QWidget* window) {
    const QSize needed = window->layout()->minimumSize();
    return window->size() == QSize(478, 486) && needed.width() <= 478 && needed.height() <= 486;
}

void ShootWindow(QWidget* window, const char* name) {
    const QByteArray dir = qgetenv("LUMORA_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    QTest::qWait(200);
    window->grab().save(QString::fromLocal8Bit(dir) + u'/' + QLatin1String(name));
}

QString PagesText(TfrmEditor* editor) {
    return Pane(editor, DescriptionSection::Page)->toPlainText();
}

}  // namespace

class PagesWizardTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        QVERIFY(dir_.isValid());
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("MENU")));
        for (const char* name : {"MENU/Main.jpg", "MENU/chapters.jpg"}) {
            QImage picture(320, 240, QImage::Format_RGB32);
            picture.fill(Qt::darkBlue);
            QVERIFY(picture.save(dir_.filePath(QLatin1String(name)), "JPG"));
        }
        QFile file(dir_.filePath(QStringLiteral("LUMO.INI")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kDescription);
        file.close();
        frame_ = std::make_unique<TfrmParent>();
        frame_->resize(1200, 900);
        frame_->show();
        editor_ = frame_->OpenDescription(dir_.filePath(QStringLiteral("LUMO.INI")));
        QVERIFY(editor_);
    }

    void cleanup() {
        if (editor_) editor_->SaveDescription(editor_->filePath());  // nothing to ask on closing
        frame_.reset();
    }

    // A still page 3 with its picture chosen from the menu folder goes between pages 1 and 5;
    // a selection drawn on that picture goes into page 3; the page list shows page 3 at once.
    void pageAndSelectionGoWhereTheyBelong() {
        QWidget* wizard = StartWizard(editor_, "New PAGE Wizard");
        QVERIFY(wizard);
        QVERIFY(wizard->isVisible());
        QCOMPARE(wizard->parentWidget(), editor_);
        QCOMPARE(wizard->windowTitle(), QStringLiteral("INI File Wizard"));
        QVERIFY(FitsTheWizardWindow(wizard));
        QVERIFY(!In<QPushButton>(wizard, "cmdNEXT")->isEnabled());
        QVERIFY(!In<QPushButton>(wizard, "cmdBACK")->isEnabled());
        QVERIFY(!In<QLineEdit>(wizard, "edtPage5")->isEnabled());
        QVERIFY(!In<QLineEdit>(wizard, "edtPage14")->isEnabled());
        QVERIFY(In<QLineEdit>(wizard, "edtPage7")->isEnabled());
        ShootWindow(wizard, "page-wizard.png");

        In<QLineEdit>(wizard, "edtPage1")->setText(QStringLiteral("3"));
        In<QLineEdit>(wizard, "edtPage15")->setText(QStringLiteral("Chapters"));
        In<QComboBox>(wizard, "cmbPage3")->setCurrentIndex(1);  // Still Image
        QVERIFY(In<QLineEdit>(wizard, "edtPage5")->isEnabled());
        QVERIFY(!In<QLineEdit>(wizard, "edtPage7")->isEnabled());
        QString chooserFolder;
        {
            OnNextModal<TfrmChooseFile> choose([&](TfrmChooseFile* chooser) {
                auto* files = chooser->findChild<QListWidget*>();
                chooserFolder = QString::number(files->count());
                const QList<QListWidgetItem*> found =
                    files->findItems(QStringLiteral("chapters.jpg"), Qt::MatchExactly);
                if (!found.isEmpty()) files->setCurrentItem(found.constFirst());
                chooser->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            });
            Click(wizard, "cmdPictureFile");
        }
        QCOMPARE(chooserFolder, QStringLiteral("2"));  // the menu folder's two pictures
        QCOMPARE(In<QLineEdit>(wizard, "edtPage5")->text(), QStringLiteral("chapters.jpg"));
        In<QLineEdit>(wizard, "edtPage6")->setText(QStringLiteral("30"));
        In<QCheckBox>(wizard, "chkPage11")->setChecked(true);
        QVERIFY(In<QLineEdit>(wizard, "edtPage14")->isEnabled());
        In<QLineEdit>(wizard, "edtPage14")->setText(QStringLiteral("1"));
        ShootWindow(wizard, "page-wizard-still.png");
        QVERIFY(!editor_->modified());
        QPointer<QWidget> closing(wizard);
        Click(wizard, "cmdFINISH");
        QTRY_VERIFY(!closing);  // closed without a question
        QVERIFY(editor_->modified());
        QVERIFY(PagesText(editor_).contains(
            "    SelectionAvailable=1\n    \n"  // the editor indents the page's empty line
            "[PAGE=3]         ; Chapters\n    BackgroundMode=2\n    PictureFile=chapters.jpg\n"
            "    PictureDuration=30\n    SelectionAvailable=1\n    SelectionOrdering=1\n"
            "    DefaultSelection=1\n\n[PAGE=5]\n"));
        QCOMPARE(editor_->pageList()->count(), 3);
        QCOMPARE(editor_->pageList()->item(1)->text(), QStringLiteral("3: Chapters"));

        // The selection wizard shows page 3's picture; an area drawn on it is acquired.
        QWidget* selection = StartWizard(editor_, "New SELECTION Wizard");
        QVERIFY(selection);
        QVERIFY(FitsTheWizardWindow(selection));
        QVERIFY(In<QCheckBox>(selection, "chkSelectionKeepOpen")->isChecked());
        In<QLineEdit>(selection, "edtSel1")->setText(QStringLiteral("2"));
        In<QLineEdit>(selection, "edtSel3")->setText(QStringLiteral("3"));
        In<QLineEdit>(selection, "edtSel4")->setText(QStringLiteral("Chapter 5"));
        TfrmPicture& picture = frame_->picture();
        picture.pictureBox()->setPicture(QImage(64, 48, QImage::Format_RGB32));
        Click(selection, "cmdLoadPagePicture");
        QCOMPARE(picture.pictureBox()->picture().size(), QSize(320, 240));
        Drag(picture.pictureBox(), QPoint(40, 30), QPoint(120, 70));
        Click(selection, "cmdAreaFromPicture");
        QCOMPARE(In<QLineEdit>(selection, "edtSel5")->text(), QStringLiteral("40,30-120,70"));
        In<QComboBox>(selection, "cmbSel6")->setCurrentIndex(2);  // Start movie at chapter
        In<QLineEdit>(selection, "edtSel7")->setText(QStringLiteral("5"));
        ShootWindow(selection, "selection-wizard.png");
        Click(selection, "cmdFINISH");
        QVERIFY(selection->isVisible());  // kept open for the next selection
        In<QLineEdit>(selection, "edtSel1")->setText(QStringLiteral("1"));
        In<QLineEdit>(selection, "edtSel4")->clear();
        In<QCheckBox>(selection, "chkSelectionKeepOpen")->setChecked(false);
        QPointer<QWidget> selectionClosing(selection);
        Click(selection, "cmdFINISH");
        QTRY_VERIFY(!selectionClosing);
        QVERIFY(PagesText(editor_).contains(
            "    DefaultSelection=1\n"
            "    [SELECTION=1]\n        Area=40,30-120,70\n        Action=3\n"
            "        Parameter=5\n"
            "    [SELECTION=2]         ; Chapter 5\n        Area=40,30-120,70\n"
            "        Action=3\n        Parameter=5\n\n[PAGE=5]\n"));
    }

    // A page that exists is asked about and left alone on No; a wrong number is refused; the
    // pane stays as it was.
    void existingAndWrongNumbersChangeNothing() {
        const QString before = PagesText(editor_);
        QWidget* wizard = StartWizard(editor_, "New PAGE Wizard");
        QVERIFY(wizard);
        In<QLineEdit>(wizard, "edtPage1")->setText(QStringLiteral("5"));
        {
            BoxAnswer no(QMessageBox::No);
            Click(wizard, "cmdFINISH");
            QCOMPARE(no.text, QStringLiteral("Page 5 already exists. Insert a second page 5 "
                                             "before it?"));
        }
        In<QLineEdit>(wizard, "edtPage1")->setText(QStringLiteral("501"));
        {
            BoxAnswer ok(QMessageBox::Ok);
            Click(wizard, "cmdFINISH");
            QCOMPARE(ok.text, QStringLiteral("ERROR: Illegal page number!"));
            QCOMPARE(ok.title, QStringLiteral("INI File Wizard"));
        }
        QVERIFY(wizard->isVisible());
        QCOMPARE(PagesText(editor_), before);
        QVERIFY(!editor_->modified());

        // Yes writes the second page 5 before the first.
        In<QLineEdit>(wizard, "edtPage1")->setText(QStringLiteral("5"));
        {
            BoxAnswer yes(QMessageBox::Yes);
            Click(wizard, "cmdFINISH");
        }
        QTRY_VERIFY(
            PagesText(editor_).contains("\n    \n[PAGE=5]\n    BackgroundMode=1\n"
                                        "    VideoLoop=0\n    VideoRange=\n"
                                        "    SelectionAvailable=0\n\n[PAGE=5]\n"));
    }

    // Closing before FINISH asks; No keeps the wizard, Yes closes it.
    void closingUnfinishedAsks() {
        QWidget* wizard = StartWizard(editor_, "New SELECTION Wizard");
        QVERIFY(wizard);
        {
            BoxAnswer no(QMessageBox::No);
            Click(wizard, "cmdCANCEL");
            QCOMPARE(no.text, QStringLiteral("Really close and abort Wizard?"));
        }
        QVERIFY(wizard->isVisible());
        QPointer<QWidget> closing(wizard);
        {
            BoxAnswer yes(QMessageBox::Yes);
            Click(wizard, "cmdCANCEL");
        }
        QTRY_VERIFY(!closing);
    }

    // Closing the editor closes its unfinished wizard first, asking about it: No keeps both,
    // Yes closes both.
    void closingTheEditorAsksItsWizardFirst() {
        QPointer<QWidget> wizard = StartWizard(editor_, "New PAGE Wizard");
        QVERIFY(wizard);
        QWidget* editorWindow = editor_->parentWidget();  // the frame's window of the editor
        {
            BoxAnswer no(QMessageBox::No);
            QVERIFY(!editorWindow->close());
            QCOMPARE(no.text, QStringLiteral("Really close and abort Wizard?"));
        }
        QVERIFY(wizard && wizard->isVisible());
        QVERIFY(editor_ && editor_->isVisible());
        {
            BoxAnswer yes(QMessageBox::Yes);
            QVERIFY(editorWindow->close());
        }
        QTRY_VERIFY(!wizard);
        QTRY_VERIFY(!editor_);
    }

    // A block goes before the line named, or after the last line whether or not the pane ends
    // with a line break; the pane's lines are read as the wizards count them.
    void blocksGoBeforeTheirLine() {
        struct Case {
            const char* pane;
            int line;
            const char* after;
        };
        for (const Case& c :
             {Case{"", 0, "[PAGE=1]\n\n"}, Case{"A\nB", 2, "A\nB\n[PAGE=1]\n\n"},
              Case{"A\nB\n", 2, "A\nB\n[PAGE=1]\n\n"}, Case{"A\nB\n", 1, "A\n[PAGE=1]\n\nB\n"},
              Case{"A\n\n", 1, "A\n[PAGE=1]\n\n\n"}}) {
            QPlainTextEdit pane;
            pane.setPlainText(QLatin1String(c.pane));
            QCOMPARE(PaneLinesOf(pane), PaneLines(QLatin1String(c.pane)));
            PagesWizardTarget target;
            target.Pages = &pane;
            target.InsertAtCaret = [&pane](const QString& text) { pane.insertPlainText(text); };
            InsertPaneBlock(target, c.line, {QStringLiteral("[PAGE=1]"), QString()});
            QCOMPARE(pane.toPlainText(), QLatin1String(c.after));
        }
    }

    // Help buttons and the action information buttons show their entry in the help window.
    void helpShowsTheFieldsEntry() {
        struct Case {
            const char* wizard;
            const char* button;
            const char* title;
        };
        for (const Case& c : {Case{"New PAGE Wizard", "help43", "Page - CopyFrom"},
                              Case{"New PAGE Wizard", "help68", "Page - SelectionOrdering"},
                              Case{"New SELECTION Wizard", "help56", "Selection - Area"},
                              Case{"New SELECTION Wizard", "cmdAction3", "Selection - Action 3"},
                              Case{"New SELECTION Wizard", "cmdActionAdditional",
                                   "Selection - Action Additional Info"}}) {
            QWidget* wizard = StartWizard(editor_, c.wizard);
            QVERIFY(wizard);
            QString title, text;
            {
                OnNextModal<TfrmWizardHelp> read([&](TfrmWizardHelp* help) {
                    title = help->findChild<QLabel*>()->text();
                    text = help->findChild<QPlainTextEdit*>()->toPlainText();
                    help->accept();
                });
                In<QAbstractButton>(wizard, c.button)->click();
            }
            QCOMPARE(title, QLatin1String(c.title));
            QVERIFY(text.size() > 40);
            wizard->deleteLater();
        }
    }

    // The menu video of the demo disc: the page wizard's VideoRange takes the frames the video
    // preview shows, the selection wizard the area drawn on it.
    void framesAndAreasFromTheVideoPreview() {
        TfrmEditor* demo = frame_->OpenDescription(kDemo + QStringLiteral("/LUMO.INI"));
        QVERIFY(demo);
        QWidget* wizard = StartWizard(demo, "New PAGE Wizard");
        QVERIFY(wizard);
        TfrmVideo& video = frame_->video();
        Click(wizard, "cmdLoadMenuVideo");
        QCOMPARE(video.VideoSizeText(), QStringLiteral("480,270"));
        auto jumpTo = [this, &video](const char* frame) {
            QTest::keyClicks(frame_->jumpField(), QLatin1String(frame));
            QTest::keyClick(frame_->jumpField(), Qt::Key_Return);
            QTRY_COMPARE(video.CurrentFrame(), QByteArray(frame).toLongLong());
        };
        jumpTo("60");
        Click(wizard, "cmdStartFrame");
        QCOMPARE(In<QLineEdit>(wizard, "edtPage7")->text(), QStringLiteral("60-"));
        jumpTo("120");
        Click(wizard, "cmdEndFrame");
        QCOMPARE(In<QLineEdit>(wizard, "edtPage7")->text(), QStringLiteral("60-120"));

        QWidget* selection = StartWizard(demo, "New SELECTION Wizard");
        QVERIFY(selection);
        Click(selection, "cmdAreaFromVideo");  // nothing drawn yet: nothing taken
        QCOMPARE(In<QLineEdit>(selection, "edtSel5")->text(), QString());
        Drag(video.wmpVideo().VideoWidget(), QPoint(100, 100), QPoint(50, 120));
        Click(selection, "cmdAreaFromVideo");
        QCOMPARE(In<QLineEdit>(selection, "edtSel5")->text(), QStringLiteral("50,100-100,120"));
        QVERIFY(!demo->modified());
    }

    // "Load Page Picture" tells what it cannot find.
    void pagePictureFaultsAreTold() {
        QWidget* wizard = StartWizard(editor_, "New SELECTION Wizard");
        QVERIFY(wizard);
        struct Case {
            const char* page;
            const char* message;
        };
        for (const Case& c :
             {Case{"x", "ERROR: Illegal page number!"}, Case{"4", "ERROR: Page number not found!"},
              Case{"5", "ERROR: No PictureFile entry found!"}}) {
            In<QLineEdit>(wizard, "edtSel3")->setText(QLatin1String(c.page));
            BoxAnswer ok(QMessageBox::Ok);
            Click(wizard, "cmdLoadPagePicture");
            QCOMPARE(ok.text, QLatin1String(c.message));
        }
        QFile::remove(dir_.filePath(QStringLiteral("MENU/Main.jpg")));
        In<QLineEdit>(wizard, "edtSel3")->setText(QStringLiteral("1"));
        BoxAnswer ok(QMessageBox::Ok);
        Click(wizard, "cmdLoadPagePicture");
        QCOMPARE(ok.text, QStringLiteral("ERROR: Unable to load picture file!"));
    }

  private:
    QTemporaryDir dir_;
    std::unique_ptr<TfrmParent> frame_;
    QPointer<TfrmEditor> editor_;
};

QTEST_MAIN(PagesWizardTest)
#include "PagesWizardTest.moc"
