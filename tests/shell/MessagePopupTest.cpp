// The message popup on a real X server: text, shape, placement, dismissal and waiting.
#include <QCursor>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include "player/dialogs/TfrmMessage.h"

using lumora::TfrmMessage;

class MessagePopupTest : public QObject {
    Q_OBJECT

  private:
    // findChild returns the popup's QLabel, so tests read the text and font the popup actually
    // shows.
    QLabel* Label(TfrmMessage& popup) { return popup.findChild<QLabel*>(); }

  private slots:
    // The leading 12 becomes the point size and each "|" becomes a line break. The centre may be
    // off by one pixel to allow for rounding.
    void showsLinesCentredAtTheGivenSize() {
        TfrmMessage popup;
        popup.ShowMessagePopup(
            "12 Unable to process INI File!|Error: Unknown Section|Line Number: 4", false);
        QVERIFY(popup.isVisible());
        QLabel* label = Label(popup);
        QCOMPARE(label->text().split('\n').size(), 3);
        QCOMPARE(label->font().pointSize(), 12);
        QVERIFY(label->font().bold());
        QVERIFY(qAbs(label->geometry().center().x() - popup.rect().center().x()) <= 1);
        QVERIFY(qAbs(label->geometry().center().y() - popup.rect().center().y()) <= 1);
        QVERIFY(popup.rect().contains(label->geometry()));

        // Showing again on the same popup replaces the text and keeps the size from the new
        // message.
        popup.ShowMessagePopup("Just one line", false);
        QCOMPARE(Label(popup)->font().pointSize(), 12);
        QCOMPARE(Label(popup)->text(), QString("Just one line"));
    }

    // Three long lines at 30 points do not fit, so the font shrinks while the label still stays
    // inside the popup.
    void tooMuchTextIsSetSmallerNotCut() {
        TfrmMessage popup;
        popup.ShowMessagePopup("30 A rather long line of text|and another long line|and a third",
                               false);
        QVERIFY(Label(popup)->font().pointSize() < 30);
        QVERIFY(popup.rect().contains(Label(popup)->geometry()));
    }

    // All four corner pixels fall outside the mask while a point three pixels down at the middle
    // of the top edge falls inside, which is the rounding of the corners.
    void shapeIsRounded() {
        TfrmMessage popup;
        popup.ShowMessagePopup("Round", false);
        const QRegion mask = popup.mask();
        QVERIFY(mask.contains(popup.rect().center()));
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(popup.width() - 1, 0), QPoint(0, popup.height() - 1),
              QPoint(popup.width() - 1, popup.height() - 1)})
            QVERIFY2(!mask.contains(corner), "a corner is inside the window shape");
        QVERIFY(mask.contains(QPoint(popup.width() / 2, 3)));
    }

    void keptOnTheScreenAtItsCorners() {
        TfrmMessage popup;
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        for (const QPoint corner :
             {screen.topLeft(), screen.bottomRight(), screen.topRight(), screen.bottomLeft()}) {
            // QTRY_COMPARE waits until the X server reports the new pointer position before the
            // popup is placed. FormClick dismisses the popup before the next corner.
            QCursor::setPos(corner);
            QTRY_COMPARE(QCursor::pos(), corner);
            popup.ShowMessagePopup("Corner", false);
            QVERIFY(screen.contains(popup.frameGeometry()));
            popup.FormClick();
        }
    }

    void aClickDismisses() {
        TfrmMessage popup;
        popup.ShowMessagePopup("Click me", false);
        // PendingMessage holds the shown message until a dismissal clears it.
        QCOMPARE(popup.PendingMessage(), QString("Click me"));
        QTest::mouseClick(&popup, Qt::LeftButton, {}, popup.rect().center());
        QVERIFY(!popup.isVisible());
        QVERIFY(popup.PendingMessage().isEmpty());
    }

    void losingActivationDismisses() {
        // A second window is shown first so that activation has somewhere to go.
        QWidget other;
        other.resize(200, 200);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        TfrmMessage popup;
        popup.ShowMessagePopup("Click elsewhere", false);
        QTRY_VERIFY(popup.isActiveWindow());
        other.activateWindow();
        QTRY_VERIFY(!popup.isVisible());
        QVERIFY(popup.PendingMessage().isEmpty());
    }

    // Stopping or shutting down hides the popup: no dismissal, so the message stays pending (the
    // insert-CD prompt tells the two apart). A caller waiting on it resumes.
    void hiddenByItsCallerItKeepsItsMessage() {
        TfrmMessage popup;
        popup.ShowMessagePopup("14 Please insert|CD 2", false);
        QTRY_VERIFY(popup.isActiveWindow());
        popup.ClosePopup();
        // The pending message surviving this wait shows that the late loss of activation is not
        // taken as a dismissal.
        QTest::qWait(200);  // the lost activation arrives
        QVERIFY(!popup.isVisible());
        QCOMPARE(popup.PendingMessage(), QString("14 Please insert|CD 2"));

        // The timer closes the popup while ShowMessagePopup waits, and the call returns with its
        // message still pending.
        QTimer::singleShot(300, &popup, [&] { popup.ClosePopup(); });
        popup.ShowMessagePopup("Waiting", true);
        QVERIFY(!popup.isVisible());
        QCOMPARE(popup.PendingMessage(), QString("Waiting"));
    }

    void aWaitingCallerResumesOnlyAfterTheDismissal() {
        TfrmMessage popup;
        bool dismissed = false;
        int ticks = 0;
        // ticks rising during the wait shows that the event loop runs while ShowMessagePopup
        // blocks. dismissed being set proves the call did not return before the click.
        QTimer ticker;  // other events keep running while the caller waits
        connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        ticker.start(10);
        QTimer::singleShot(300, &popup, [&] {
            QVERIFY(popup.isVisible());
            dismissed = true;
            QTest::mouseClick(&popup, Qt::LeftButton, {}, popup.rect().center());
        });
        popup.ShowMessagePopup("Wait for me", true);
        QVERIFY(dismissed);
        QVERIFY(!popup.isVisible());
        QVERIFY(ticks > 0);
    }

    // A picture of a three-line error for a person to look at.
    void screenshot() {
        QWidget backdrop;
        backdrop.setStyleSheet("background: #c8c8c8;");
        backdrop.setGeometry(100, 100, 500, 300);
        backdrop.show();
        QVERIFY(QTest::qWaitForWindowExposed(&backdrop));
        // The pointer is placed at the middle of the backdrop so that the popup opens over it,
        // inside the grabbed area.
        QCursor::setPos(350, 250);
        TfrmMessage popup;
        popup.ShowMessagePopup(
            "12 Unable to process INI File!|Error: Missing \",\"|in SIZE statement|Line Number: 57",
            false);
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        QTest::qWait(200);
        const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, 100, 100, 500, 300);
        const QString dir = QStringLiteral(LUMORA_BINARY_DIR) + "/screenshots";
        QDir().mkpath(dir);
        QVERIFY(shot.save(dir + "/message_popup.png"));
        // The corners of the popup show the backdrop, its middle the popup's dark face.
        const QImage image = shot.toImage();
        // Subtracting the backdrop origin turns screen coordinates into coordinates within the
        // grabbed image.
        const QPoint topLeft = popup.geometry().topLeft() - QPoint(100, 100);
        QCOMPARE(image.pixelColor(topLeft + QPoint(1, 1)), QColor(0xc8, 0xc8, 0xc8));
        QVERIFY(image.pixelColor(topLeft + QPoint(20, 70)).lightness() < 100);
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test. The .moc include is
// needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(MessagePopupTest)
#include "MessagePopupTest.moc"
