// The audio copy and delete popups as a user sees them: their texts and buttons while asking and
// while working, the answers they give, a Cancel in the middle of a copy, and their place at the
// pointer. With LUMORA_SCREENSHOTS set to a folder, the screen is saved there while each shows.
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "player/dialogs/AudioPopupForms.h"

using namespace lumora;

namespace {

// Only visible labels count, so labels hidden in the popup's current state are left out.
QStringList Texts(const QWidget& popup) {
    QStringList texts;
    for (const QLabel* label : popup.findChildren<QLabel*>())
        if (label->isVisible()) texts.append(label->text());
    return texts;
}

// Visible buttons only, in the order findChildren lists them.
QStringList Buttons(const QWidget& popup) {
    QStringList names;
    for (const QPushButton* button : popup.findChildren<QPushButton*>())
        if (button->isVisible()) names.append(button->text());
    return names;
}

// Saves the whole primary screen, not just the popup, and does nothing unless LUMORA_SCREENSHOTS
// is set.
void Screenshot(const QString& name) {
    const QString folder = qEnvironmentVariable("LUMORA_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QGuiApplication::primaryScreen()->grabWindow(0).save(folder + "/" + name);
}

// The first button with exactly this text, or null when the popup has none by that name.
QPushButton* Button(QWidget& popup, const QString& text) {
    for (QPushButton* button : popup.findChildren<QPushButton*>())
        if (button->text() == text) return button;
    return nullptr;
}

// A sound file large enough that copying it takes a while.
QString LargeFile(const QTemporaryDir& dir) {
    const QString path = dir.filePath("cd/german_cd1.mp3");
    QDir().mkpath(dir.filePath("cd"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.resize(40 * 1024 * 1024);
    return path;
}

}  // namespace

class AudioPopupFormsTest : public QObject {
    Q_OBJECT

  private slots:
    void theQuestionAnsweredNoForGood() {
        QCursor::setPos(600, 500);
        TfrmAudioCopy popup;
        QStringList texts, buttons;
        QPoint place;
        // Run blocks in its own event loop, so the looking and answering happen in a single-shot
        // timer that fires while the popup is up.
        QTimer::singleShot(200, [&] {
            texts = Texts(popup);
            buttons = Buttons(popup);
            place = popup.pos();
            Screenshot("audio-copy-question.png");
            popup.findChild<QCheckBox*>()->setChecked(true);
            Button(popup, "No")->click();
        });
        // The paths lead nowhere, because a declined question copies nothing.
        const AudioCopyAnswer answer =
            popup.Run({kAudioQuery, "German (440 Hz tone)", "/nowhere/a.mp3", "/nowhere/b.mp3"});
        // The language name is shown in capitals.
        QCOMPARE(texts, (QStringList{"Copy Audio Data for", "GERMAN (440 HZ TONE)",
                                     "to the Harddrive ?"}));
        QCOMPARE(buttons, (QStringList{"Yes", "No"}));
        // The popup's lower-left corner sits at the pointer, with no gap.
        QCOMPARE(place, QPoint(600, 500 - popup.height()));
        QCOMPARE(answer.Result, AudioCopyAnswer::Outcome::Declined);
        QVERIFY(answer.NoAskAgain);
    }

    void alwaysCopiesAndShowsItsProgress() {
        QTemporaryDir dir;
        const QString source = LargeFile(dir);
        const QString target = dir.filePath("copies/M/1/german_cd1.mp3");
        TfrmAudioCopy popup;
        QStringList texts, buttons;
        int progress = -1;
        QTimer look;
        // Polls every 10 ms but records only once, the first time the bar shows 40 or more, so the
        // texts are those of the copying state.
        connect(&look, &QTimer::timeout, [&] {
            const QProgressBar* bar = popup.findChild<QProgressBar*>();
            if (!texts.isEmpty() || !bar->isVisible() || bar->value() < 40) return;
            texts = Texts(popup);
            buttons = Buttons(popup);
            progress = bar->value();
            Screenshot("audio-copy-copying.png");
        });
        look.start(10);
        const AudioCopyAnswer answer = popup.Run({kAudioAlways, "French", source, target});
        QCOMPARE(answer.Result, AudioCopyAnswer::Outcome::Copied);
        QCOMPARE(texts, (QStringList{"Copying Audio Data for", "FRENCH", "Please wait..."}));
        QCOMPARE(buttons, QStringList{"Cancel"});
        // The bar lies strictly inside its 0-230 scale, so the reading was taken mid-copy.
        QVERIFY(progress > 0 && progress < 230);
        QCOMPARE(QFileInfo(target).size(), QFileInfo(source).size());
    }

    void cancelInTheMiddleLeavesNoFile() {
        QTemporaryDir dir;
        const QString source = LargeFile(dir);
        const QString target = dir.filePath("copies/M/1/german_cd1.mp3");
        TfrmAudioCopy popup;
        QTimer user;
        connect(&user, &QTimer::timeout, [&] {
            const QProgressBar* bar = popup.findChild<QProgressBar*>();
            // Cancel comes once the bar passes 20, after the Yes clicked at 100 ms has started the
            // copy.
            if (bar->isVisible() && bar->value() > 20) Button(popup, "Cancel")->click();
        });
        user.start(10);
        QTimer::singleShot(100, [&] { Button(popup, "Yes")->click(); });
        const AudioCopyAnswer answer = popup.Run({kAudioQuery, "French", source, target});
        QCOMPARE(answer.Result, AudioCopyAnswer::Outcome::Cancelled);
        // Hidden entries are listed too, so a leftover partial file could not escape the check.
        QCOMPARE(QDir(dir.filePath("copies/M/1"))
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{});
    }

    void theDeleteAsksThenDeletes() {
        QCursor::setPos(1200, 100);  // near the right and the top: pushed back onto the screen
        TfrmAudioDelete popup;
        QStringList texts, buttons, during;
        QPoint place;
        int deletions = 0;
        QTimer::singleShot(200, [&] {
            texts = Texts(popup);
            buttons = Buttons(popup);
            place = popup.pos();
            Screenshot("audio-delete-question.png");
            Button(popup, "Yes")->click();
        });
        // The callback runs while the popup shows its working texts, which it records in during.
        popup.Run(kAudioQuery, [&] {
            during = Texts(popup);
            ++deletions;
        });
        QCOMPARE(texts, (QStringList{"Delete Audio Data", "from the Harddrive ?"}));
        QCOMPARE(buttons, (QStringList{"Yes", "No"}));
        QCOMPARE(during, (QStringList{"Deleting Audio Data", "Please wait..."}));
        QCOMPARE(deletions, 1);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Pushed back from the right edge with a 5-pixel margin and down to y = 5.
        QCOMPARE(place, QPoint(screen.width() - popup.width() - 5, 5));

        // No deletes nothing; always deletes without asking.
        QTimer::singleShot(200, [&] { Button(popup, "No")->click(); });
        popup.Run(kAudioQuery, [&] { ++deletions; });
        QCOMPARE(deletions, 1);
        // No timer answers this run; with kAudioAlways, Run deletes and returns without waiting
        // for a click.
        popup.Run(kAudioAlways, [&] { ++deletions; });
        QCOMPARE(deletions, 2);
    }
};

QTEST_MAIN(AudioPopupFormsTest)
#include "AudioPopupFormsTest.moc"
