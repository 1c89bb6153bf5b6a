// The add-bookmark popup as a user meets it: beside the pointer with the position, a title typed
// and Enter, Escape, the last title offered again all selected, and a field that takes at most 20
// characters and no ";". With LUMORA_SCREENSHOTS set to a folder, the screen is saved there.
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include "player/dialogs/TfrmAddBookmark.h"

using namespace lumora;

namespace {

// Runs the popup while typed is typed into it and key ends it; what the popup answered.
std::optional<QString> Answer(TfrmAddBookmark& popup, const QString& typed, Qt::Key key,
                              const std::function<void()>& whileOpen = {}) {
    QTimer::singleShot(0, &popup, [&popup, typed, key, whileOpen] {
        QTest::keyClicks(&popup.edtBookmarkTitle(), typed);
        if (whileOpen) whileOpen();
        QTest::keyClick(&popup.edtBookmarkTitle(), key);
    });
    return popup.AskBookmarkTitle(QStringLiteral("01:02:05"));
}

}  // namespace

class AddBookmarkPopupTest : public QObject {
    Q_OBJECT

  private slots:
    void enterGivesTheTitleEscapeNothing() {
        TfrmAddBookmark popup;
        QCursor::setPos(600, 500);
        QPoint shownAt;
        QString position;
        const auto answer = Answer(popup, "The vault", Qt::Key_Return, [&] {
            shownAt = popup.pos();
            position = popup.lblBookmarkPosition().text();
            const QString folder = qEnvironmentVariable("LUMORA_SCREENSHOTS");
            if (folder.isEmpty() || !QTest::qWaitForWindowExposed(&popup)) return;
            QTest::qWait(100);
            QGuiApplication::primaryScreen()->grabWindow(0).save(folder + "/add-bookmark.png");
        });
        QCOMPARE(answer, std::optional<QString>("The vault"));
        QCOMPARE(position, QString("01:02:05"));
        QCOMPARE(shownAt, QPoint(605, 354));  // 5 pixels right of and above the pointer
        QCOMPARE(popup.size(), QSize(281, 141));

        QCOMPARE(Answer(popup, "Other", Qt::Key_Escape), std::nullopt);
    }

    void theLastTitleComesBackAllSelected() {
        TfrmAddBookmark popup;
        QCOMPARE(Answer(popup, "Chase", Qt::Key_Return), std::optional<QString>("Chase"));
        bool selected = false;
        // Typing over the selection replaces the old title.
        const auto answer = Answer(popup, "", Qt::Key_Return, [&] {
            selected = popup.edtBookmarkTitle().selectedText() == "Chase";
        });
        QVERIFY(selected);
        QCOMPARE(answer, std::optional<QString>("Chase"));
        QCOMPARE(Answer(popup, "Car", Qt::Key_Return), std::optional<QString>("Car"));
    }

    void theFieldTakesTwentyCharactersAndNoSemicolon() {
        TfrmAddBookmark popup;
        QCOMPARE(Answer(popup, "Act 1; the long way round", Qt::Key_Return),
                 std::optional<QString>("Act 1 the long way r"));
    }

    void closingTheWindowIsNoAnswer() {
        TfrmAddBookmark popup;
        bool stillOpen = false;
        const auto answer = Answer(popup, "Kept", Qt::Key_Return, [&] {
            popup.close();
            stillOpen = popup.isVisible();
        });
        QVERIFY(stillOpen);
        QCOMPARE(answer, std::optional<QString>("Kept"));
    }
};

QTEST_MAIN(AddBookmarkPopupTest)
#include "AddBookmarkPopupTest.moc"
