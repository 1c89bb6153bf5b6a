// The control bar as a widget: presses and releases on its buttons and ring give the right
// commands only while the buttons are shown, the shuttle acts on the press, pressed pictures
// show while held, and the bar draws the skin's pictures at the layout's places.
#include <QHelpEvent>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

#include "player/controlbar/DefaultSkin.h"
#include "player/controlbar/TfrmControls.h"

namespace lumora {

// Drives a real TfrmControls widget with QTest mouse and help events, then checks the signals it
// emits, the pixels of its grabbed image, its tooltips and its mask.
class ControlBarWidgetTest : public QObject {
    Q_OBJECT
  private:
    // A display for file playback whose availability comes from AvailableButtons, the same as the
    // "file" case of the display test; it therefore includes Stop, Back, Next, Menu and Repeat
    // among others.
    static ControlBarDisplay Playing() {
        ControlBarDisplay display;
        ButtonInputs in;
        in.State = 3;
        in.FileMode = 2;
        in.PlaylistCount = 2;
        display.Available = AvailableButtons(in);
        display.SpeedBall = 6;
        return display;
    }
    // ButtonCommand carries the command as an int, so expected lists are built through this cast.
    static int Command(Command command) { return static_cast<int>(command); }

    // The commands a left click at each point runs, in order.
    static QList<int> Clicks(TfrmControls& bar, const QList<QPoint>& points) {
        // The spy is created before the clicks, so it records only these clicks. A point with no
        // shown button emits nothing, which means the result can be shorter than the list of
        // points.
        QSignalSpy commands(&bar, &TfrmControls::ButtonCommand);
        for (const QPoint& point : points) QTest::mouseClick(&bar, Qt::LeftButton, {}, point);
        QList<int> run;
        for (const QList<QVariant>& call : commands) run.append(call.first().toInt());
        return run;
    }

  private slots:
    // Titles split as the display says; a line wider than its place ends in "…" and keeps its
    // start.
    void TitleLinesFitTheirPlace() {
        TfrmControls bar;
        const struct {
            const char* title;
            QString first, second;
        } cases[] = {
            {"The red room", "The red room", ""},
            {"A long chapter title that runs on", "A long chapter title that", "runs on"},
            {"Averylongchaptertitlewithoutanyblankatall", "", "Averylong"},
        };
        // The widget keeps the last display it received, so after the loop it still shows the
        // title with no blank: SplitTitle puts all of it on line two, and the widget elides it to
        // start with "Averylong".
        for (const auto& c : cases) {
            ControlBarDisplay display = Playing();
            const TitleLines lines = SplitTitle(c.title);
            display.TitleLine1 = lines.First;
            display.TitleLine2 = lines.Second;
            bar.DisplayChanged(display);
            const QStringList shown = bar.ShownTitleLines();
            auto begins = [](const QString& line, const QString& start) {
                return start.isEmpty() ? line.isEmpty() : line.startsWith(start);
            };
            QVERIFY2(begins(shown[0], c.first), c.title);
            QVERIFY2(begins(shown[1], c.second), c.title);
            // Both lines are measured in 11-pixel Arial against kTitleLine2's width.
            QFont font(QStringLiteral("Arial"));
            font.setPixelSize(11);
            for (const QString& line : shown)
                QVERIFY2(QFontMetrics(font).horizontalAdvance(line) <= kTitleLine2.width(),
                         qPrintable(line));
        }
        QVERIFY(bar.ShownTitleLines()[1].endsWith(QChar(0x2026)));
    }

    void RingAndButtonsRunTheirCommandsWhileShown() {
        TfrmControls bar;
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // The points are the ring centre, below it, above it, left of it and right of it, followed
        // by three volume points, in the same order as the expected commands in the second Clicks
        // call.
        const QList<QPoint> points = {{544, 51}, {544, 80}, {544, 26}, {520, 51},
                                      {568, 51}, {259, 43}, {258, 54}, {259, 65}};
        // Idle: only play and the volume buttons.
        QCOMPARE(Clicks(bar, points),
                 (QList<int>{Command(Command::Play), Command(Command::VolumeUp),
                             Command(Command::ToggleMute), Command(Command::VolumeDown)}));
        bar.DisplayChanged(Playing());
        QCOMPARE(Clicks(bar, points),
                 (QList<int>{Command(Command::Play), Command(Command::Stop),
                             Command(Command::Pause), Command(Command::PreviousChapter),
                             Command(Command::NextChapter), Command(Command::VolumeUp),
                             Command(Command::ToggleMute), Command(Command::VolumeDown)}));
        // The advanced buttons only with the hatch open.
        bar.ShowHatch(true);
        // As the expected lists show, these two points run MenuOrPlaylist and ToggleRepeat only
        // after ShowHatch(false); after ShowHatch(true) they run nothing.
        QCOMPARE(Clicks(bar, {{320, 55}, {355, 75}}), QList<int>{});
        bar.ShowHatch(false);
        QCOMPARE(Clicks(bar, {{320, 55}, {355, 75}}),
                 (QList<int>{Command(Command::MenuOrPlaylist), Command(Command::ToggleRepeat)}));
        // A right click does nothing; a release elsewhere still runs the pressed button.
        QTest::mouseClick(&bar, Qt::RightButton, {}, QPoint(544, 51));
        // The spy is created after the right click, so it counts only this pair of events.
        // Pressing on volume up and releasing at (100, 20) still emits VolumeUp once, so the
        // command follows the pressed button, not the release point.
        QSignalSpy commands(&bar, &TfrmControls::ButtonCommand);
        QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(259, 43));
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(100, 20));
        QCOMPARE(commands.size(), 1);
        QCOMPARE(commands.first().first().toInt(), Command(Command::VolumeUp));
    }

    void ShuttleActsOnThePress() {
        TfrmControls bar;
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        bar.DisplayChanged(Playing());
        QSignalSpy shuttle(&bar, &TfrmControls::ShuttlePressed);
        QSignalSpy commands(&bar, &TfrmControls::ButtonCommand);
        QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(581, 40));
        // ShuttlePressed fires on the press itself with the value 30; the release adds no shuttle
        // signal and no ButtonCommand.
        QCOMPARE(shuttle.size(), 1);
        QCOMPARE(shuttle.first().first().toInt(), 30);
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(581, 40));
        QCOMPARE(shuttle.size(), 1);
        QCOMPARE(commands.size(), 0);
    }

    void PressedPictureShowsWhileHeld() {
        TfrmControls bar;
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        bar.DisplayChanged(Playing());
        const QImage up = bar.grab().toImage();
        QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(544, 80));
        const QImage held = bar.grab().toImage();
        const QImage pressed = DefaultSkin()[Picture::StopPressed];
        // The held region at (517, 61) must equal the default skin's StopPressed picture once
        // converted to its format. It must also differ from the same region before the press, so
        // the test cannot pass on an unchanged image.
        QCOMPARE(
            held.copy(QRect(QPoint(517, 61), pressed.size())).convertToFormat(pressed.format()),
            pressed);
        QVERIFY(up.copy(QRect(QPoint(517, 61), pressed.size())) !=
                held.copy(QRect(QPoint(517, 61), pressed.size())));
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(544, 80));
        // After the release the whole face equals the grab taken before the press, so the pressed
        // picture leaves no trace.
        QCOMPARE(bar.grab().toImage(), up);
    }

    void HintsOnlyWhenTooltipsAreOn() {
        TfrmControls bar;
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        auto hintAt = [&bar](QPoint point) {
            // The hint before goes first (it fades out a moment after it is taken away).
            QToolTip::hideText();
            // Waits at most 100 × 20 ms = 2 s for the earlier hint to fade out; it then sends a
            // ToolTip help event and returns an empty string when no hint appears.
            for (int wait = 0; wait < 100 && QToolTip::isVisible(); ++wait) QTest::qWait(20);
            QHelpEvent help(QEvent::ToolTip, point, bar.mapToGlobal(point));
            QApplication::sendEvent(&bar, &help);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        // Tooltips are off by default, so even the play point shows no hint.
        QCOMPARE(hintAt(QPoint(544, 51)), QString());
        bar.SetTooltips(true);
        QCOMPARE(hintAt(QPoint(544, 51)), QString("Play (SPACE)"));
        QCOMPARE(hintAt(QPoint(80, 50)), QString("Active language is shown here"));
        // The stop image is not shown while idle, so its hint is not either.
        QCOMPARE(hintAt(QPoint(540, 70)), QString());
        QCOMPARE(hintAt(QPoint(369, 47)), QString("Show/hide advanced buttons"));
    }

    void DigitsAndBarsDrawnFromTheSkin() {
        TfrmControls bar;
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        ControlBarDisplay display = Playing();
        display.TimeShown = true;
        // Digits 0 to 5 put a different digit in each place, so the picture expected at place i is
        // DigitPicture(i).
        display.TimeDigits = {0, 1, 2, 3, 4, 5};
        display.VolumeLevel = 11;
        bar.DisplayChanged(display);
        const QImage face = bar.grab().toImage();
        const SkinPictures& skin = DefaultSkin();
        for (int i = 0; i < 6; ++i) {
            const QImage digit = skin[DigitPicture(i)];
            QCOMPARE(face.copy(QRect(QPoint(kTimeDigitLeft[static_cast<size_t>(i)], kDigitTop),
                                     digit.size()))
                         .convertToFormat(digit.format()),
                     digit);
        }
        // VolumeLevel 11 must show the VolumeBar11 picture at (221, 15).
        const QImage bar11 = skin[Picture::VolumeBar11];
        QCOMPARE(face.copy(QRect(QPoint(221, 15), bar11.size())).convertToFormat(bar11.format()),
                 bar11);
        // The default skin's mask rounds the corners off the window.
        QVERIFY(!bar.mask().contains(QPoint(0, 0)));
        QVERIFY(bar.mask().contains(QPoint(300, 45)));
    }
};

}  // namespace lumora

// QTEST_MAIN creates a full QApplication, which the widget, window exposure and tooltips need.
QTEST_MAIN(lumora::ControlBarWidgetTest)
#include "ControlBarWidgetTest.moc"
