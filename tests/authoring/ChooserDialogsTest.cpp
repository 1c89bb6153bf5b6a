// The directory chooser, the file chooser and the wizard help, shown modally as the wizards
// will show them.
#include <QDialogButtonBox>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "authoring/shell/TfrmChooseFile.h"
#include "authoring/shell/TfrmWizardHelp.h"
#include "player/dialogs/TfrmChooseDir.h"

using namespace lumora;

namespace {

// Runs act on the first modal widget of type T once it shows.
template <typename T>
void WhenShown(std::function<void(T*)> act) {
    // Polls every 20 ms because exec blocks the caller. Ticks are ignored until the active modal
    // widget is a T; then the timer is stopped and scheduled for deletion before act runs, so act
    // runs once even if it opens another modal. It must be armed before the exec or click that
    // shows the widget.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto* widget = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!widget) return;
        timer->stop();
        timer->deleteLater();
        act(widget);
    });
    timer->start(20);
}

// Matches the caption with "&" mnemonics removed. Returns nullptr when nothing matches, and
// callers click the result directly.
QPushButton* Button(QWidget* dialog, const QString& text) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text().remove(u'&') == text) return button;
    return nullptr;
}

}  // namespace

class ChooserDialogsTest : public QObject {
    Q_OBJECT

  private slots:
    void fileChooserHandsBackTheChosenFile() {
        QTemporaryDir dir;
        // Two empty files for the chooser to list.
        for (const char* name : {"b.avi", "a.jpg"})
            QFile(dir.filePath(name)).open(QIODevice::WriteOnly);
        TfrmChooseFile chooser;
        QCOMPARE(chooser.windowTitle(), QString("Choose File"));
        chooser.ChooserPath = dir.path();
        WhenShown<TfrmChooseFile>([](TfrmChooseFile* shown) {
            auto* list = shown->findChild<QListWidget*>();
            QCOMPARE(list->count(), 2);
            // The list is sorted by name, so row 1 is b.avi.
            list->setCurrentRow(1);  // sorted by name: b.avi
            shown->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        QCOMPARE(chooser.exec(), int(QDialog::Accepted));
        QCOMPARE(chooser.ChooserPath, dir.filePath("b.avi"));

        // A second show empties ChooserPath, and rejecting it leaves it empty.
        chooser.ChooserPath = dir.path();
        WhenShown<TfrmChooseFile>([](TfrmChooseFile* shown) { shown->reject(); });
        chooser.exec();
        QCOMPARE(chooser.ChooserPath, QString());  // emptied on show, nothing chosen
    }

    void directoryChooserAsksForNewFoldersAndTellsFailures() {
        QTemporaryDir dir;
        TfrmChooseDir chooser;
        QCOMPARE(chooser.windowTitle(), QString("Choose Directory"));
        // Cancel gives nullopt.
        WhenShown<TfrmChooseDir>([](TfrmChooseDir* shown) { Button(shown, "Cancel")->click(); });
        QCOMPARE(chooser.ChooseDirectory(dir.path()), std::nullopt);

        const QString made = dir.filePath("NEW");
        WhenShown<TfrmChooseDir>([&](TfrmChooseDir* shown) {
            // Armed before "Make Dir" opens the input dialog, which starts with the chooser's
            // directory.
            WhenShown<QInputDialog>([&](QInputDialog* input) {
                QCOMPARE(input->labelText(), QString("Make New Directory:"));
                QCOMPARE(input->textValue(), dir.path());
                input->setTextValue(made);
                input->accept();
            });
            Button(shown, "Make Dir")->click();
            // Clicking "Make Dir" runs the input dialog to its end first, so "OK" sees the new
            // folder.
            Button(shown, "OK")->click();
        });
        QCOMPARE(chooser.ChooseDirectory(dir.path()), std::optional<QString>(made));
        QVERIFY(QDir(made).exists());

        // Making a folder that already exists shows an error box; the chooser is then cancelled,
        // giving nullopt.
        WhenShown<TfrmChooseDir>([&](TfrmChooseDir* shown) {
            WhenShown<QInputDialog>([&](QInputDialog* input) {
                input->setTextValue(made);  // exists already
                // Armed before accept, which runs the failing creation and shows the box.
                WhenShown<QMessageBox>([](QMessageBox* box) {
                    QCOMPARE(box->windowTitle(), QString("Lumora Player"));
                    QCOMPARE(box->text(), QString("Error creating directory!"));
                    box->accept();
                });
                input->accept();
            });
            Button(shown, "Make Dir")->click();
            Button(shown, "Cancel")->click();
        });
        QCOMPARE(chooser.ChooseDirectory(dir.path()), std::nullopt);
    }

    void wizardHelpShowsTitleAndText() {
        TfrmWizardHelp help;
        help.setHelp("Step 1", "Choose the movie folder.");
        QCOMPARE(help.windowTitle(), QString("Discwright Wizard Help"));
        QCOMPARE(help.findChild<QLabel*>()->text(), QString("Step 1"));
        QVERIFY(help.findChild<QLabel*>()->font().bold());
        QCOMPARE(help.findChild<QPlainTextEdit*>()->toPlainText(),
                 QString("Choose the movie folder."));
        QVERIFY(help.findChild<QPlainTextEdit*>()->isReadOnly());
        // Escape closes the help dialog so that exec returns.
        WhenShown<TfrmWizardHelp>(
            [](TfrmWizardHelp* shown) { QTest::keyClick(shown, Qt::Key_Escape); });
        help.exec();
    }
};

QTEST_MAIN(ChooserDialogsTest)
#include "ChooserDialogsTest.moc"
