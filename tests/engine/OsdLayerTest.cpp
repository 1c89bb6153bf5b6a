// The on-screen display's layer on its own: it repaints only what a new scene changed, shows
// nothing of hidden elements, edges its lime texts in black so that they read over a white
// picture, and reports the mouse on its bars in the bars' own pixels.
#include <QFont>
#include <QPaintEvent>
#include <QtTest>

#include "player/engine/OsdLayer.h"

using namespace lumora;

namespace {

// The region of every paint the layer gets, added up.
class PaintRecorder : public QObject {
  public:
    // The union of every paint region the layer receives; the tests reset it to an empty QRegion
    // so that each step is measured on its own.
    QRegion Painted;
    bool eventFilter(QObject*, QEvent* event) override {
        // Only paint events are recorded, and returning false lets the layer still handle them, so
        // the filter only watches.
        if (event->type() == QEvent::Paint) Painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// A shown 1024x768 window with the layer as its child, plus the scene the layer was given; the
// tests change fields of this kept scene and hand it back with ShowScene.
struct Screen {
    QWidget window;
    // The window member must come before this one, because members are built in declaration order
    // and the layer needs the window as its parent.
    OsdLayer* layer = new OsdLayer(&window);
    OsdScene scene;

    Screen() {
        window.resize(1024, 768);
        window.show();
        // The layout is computed for the window's size, with the layer's own label height for each
        // font passed as a callback, so the rectangles the tests read match what the layer draws.
        scene.Layout = LayOutOsd(QSize(1024, 768), [this](int f) { return layer->LabelHeight(f); });
        for (const OsdComponent& c : OsdComponents())
            scene.Text(c.Id) = c.Caption ? QString::fromLatin1(c.Caption) : QStringLiteral("Text");
        scene.Elements.fill(true);
        scene.ChapterMarksShown = true;
        // The second mark sits at left 400, which is why a click at x 404 is expected to report
        // chapter 2.
        scene.ChapterMarks = {{1, 2, "Chapter 1\nOne"}, {2, 400, "Chapter 2\nTwo"}};
        scene.VolumeLevel = 5;
        layer->ShowScene(scene);
        // The scene is set before the layer is shown, so the first paint already draws it.
        layer->ShowLayer(true);
    }
};

}  // namespace

class OsdLayerTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // Any font request for this family is served by OCRA instead.
        QFont::insertSubstitution(QStringLiteral("OCR A Extended"), QStringLiteral("OCRA"));
    }

    void repaintsOnlyWhatChanged() {
        Screen screen;
        QVERIFY(QTest::qWaitForWindowExposed(&screen.window));
        QCOMPARE(screen.layer->geometry(), screen.window.rect());
        PaintRecorder recorder;
        // The recorder is installed only after the first exposure, so the paints from showing the
        // window are not counted.
        screen.layer->installEventFilter(&recorder);
        const OsdLayout& layout = screen.scene.Layout;

        // A new time repaints the time label's place and nothing far from it.
        screen.scene.Text(OsdId::lblOSDTime) = QStringLiteral("00:00:01");
        screen.layer->ShowScene(screen.scene);
        // Paints arrive later from the event loop, so the check polls for up to five seconds
        // instead of looking at once.
        QTRY_VERIFY_WITH_TIMEOUT(!recorder.Painted.isEmpty(), 5000);
        const QRect time = layout[OsdId::lblOSDTime].Rect;
        QVERIFY(recorder.Painted.boundingRect().contains(QRect(time.topLeft(), QSize(40, 20))));
        // Together with the next check, this keeps the repaint near the time label: it stays off
        // the seek bar and above the chapter name.
        QVERIFY(!recorder.Painted.intersects(layout[OsdId::imgSeekBG].Rect));
        QVERIFY(recorder.Painted.boundingRect().bottom() <
                layout[OsdId::lblOSDChapName].Rect.top());

        // The same scene again repaints nothing.
        recorder.Painted = QRegion();
        screen.layer->ShowScene(screen.scene);
        QTest::qWait(200);
        // After 200 ms with an unchanged scene, no paint has arrived.
        QVERIFY(recorder.Painted.isEmpty());

        // The marker moving repaints where it was and where it is, on the bar.
        screen.scene.SeekMarkerLeft = 300;
        screen.layer->ShowScene(screen.scene);
        QTRY_VERIFY_WITH_TIMEOUT(!recorder.Painted.isEmpty(), 5000);
        const QRect marker = layout[OsdId::imgSeek].Rect;
        QVERIFY(recorder.Painted.contains(marker.topLeft()));
        QVERIFY(recorder.Painted.contains(marker.translated(300, 0).center()));
        // Halfway between the old place (offset 0) and the new one (offset 300), nothing is
        // painted, so the repaint is two separate areas and not the whole stretch.
        QVERIFY(!recorder.Painted.contains(marker.translated(150, 0).center()));

        // Hiding an element repaints its place; the volume bar goes with its caption.
        recorder.Painted = QRegion();
        screen.scene.Elements[kOsdTagVolume] = false;
        screen.layer->ShowScene(screen.scene);
        // The volume bar is drawn under the same element tag as its caption, so hiding the tag
        // must repaint the bar's background.
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Painted.contains(layout.VolumeBackground()), 5000);
        QVERIFY(!recorder.Painted.contains(time.topLeft()));
    }

    void textsHaveABlackEdgeOverAWhitePicture() {
        Screen screen;
        // The time label: its top left, and room for its text.
        const OsdPlaced& placed = screen.scene.Layout[OsdId::lblOSDTime];
        const QRect time(placed.Rect.topLeft(), QSize(200, placed.FontHeight));
        QImage picture(screen.layer->size(), QImage::Format_RGB32);
        picture.fill(Qt::white);
        // Rendering onto a white-filled image makes every transparent part of the layer read as
        // white.
        screen.layer->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
        int lime = 0, black = 0;
        for (int y = time.top(); y <= time.bottom(); ++y)
            for (int x = time.left(); x <= time.right(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                lime += c.green() > 200 && c.red() < 100 && c.blue() < 100;
                // A dark pixel here is one whose grey level is below 48.
                black += qGray(c.rgb()) < 48;
            }
        QVERIFY(lime > 0);
        // The failure message prints the lime and black counts.
        QVERIFY2(black > lime / 2, qPrintable(QStringLiteral("%1 %2").arg(lime).arg(black)));
    }

    void reportsTheMouseOnItsBars() {
        Screen screen;
        QVERIFY(QTest::qWaitForWindowExposed(&screen.window));
        QList<QString> events;
        OsdMouse mouse;
        // Each callback appends a line, so the final comparison checks both the order of the calls
        // and their arguments.
        mouse.MarkerPressed = [&](int x) { events << QString("marker %1").arg(x); };
        mouse.MarkerMoved = [&](int x) { events << QString("move %1").arg(x); };
        mouse.MarkerReleased = [&] { events << "marker up"; };
        mouse.SeekBackgroundPressed = [&](int x) { events << QString("seek %1").arg(x); };
        mouse.ChapterMarkReleased = [&](int n) { events << QString("chapter %1").arg(n); };
        mouse.VolumePressed = [&](int y) { events << QString("volume %1").arg(y); };
        mouse.BackgroundReleased = [&] { events << "background"; };
        screen.layer->SetMouse(mouse);
        OsdLayer* layer = screen.layer;
        const OsdLayout& layout = screen.scene.Layout;

        const QRect marker = layout[OsdId::imgSeek].Rect;
        QTest::mousePress(layer, Qt::LeftButton, {}, marker.center());
        // The move is built by hand so that it carries the held left button while being a move and
        // not a press.
        QMouseEvent move(QEvent::MouseMove, marker.center() + QPoint(50, 0),
                         layer->mapToGlobal(marker.center() + QPoint(50, 0)), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(layer, &move);
        QTest::mouseRelease(layer, Qt::LeftButton, {}, marker.center() + QPoint(50, 0));
        const QRect bar = layout[OsdId::imgSeekBG].Rect;
        QTest::mouseClick(layer, Qt::LeftButton, {}, QPoint(500, bar.center().y()));
        const QRect volume = layout.VolumeBackground();
        // Because y is measured from the bar's top, volume.top() + 7 is expected to report 7.
        QTest::mouseClick(layer, Qt::LeftButton, {}, QPoint(volume.center().x(), volume.top() + 7));
        // The level's red part is the bar too.
        QTest::mouseClick(layer, Qt::LeftButton, {},
                          QPoint(volume.center().x(), volume.bottom() - 2));
        QTest::mouseClick(layer, Qt::LeftButton, {}, QPoint(404, layout.ChapterMarkTop + 3));
        // A right click away from the bars goes to BackgroundReleased.
        QTest::mouseClick(layer, Qt::RightButton, {}, QPoint(500, 300));
        const int mx = marker.center().x();
        QCOMPARE(events, (QList<QString>{QString("marker %1").arg(mx),
                                         QString("move %1").arg(mx + 50), "marker up", "seek 500",
                                         "volume 7", QString("volume %1").arg(volume.height() - 3),
                                         "chapter 2", "background"}));

        // Hidden bars take no clicks: they are the window's.
        events.clear();
        screen.scene.Elements[kOsdTagSeekBar] = false;
        screen.scene.Elements[kOsdTagVolume] = false;
        screen.scene.ChapterMarksShown = false;
        layer->ShowScene(screen.scene);
        // With the bars hidden, each of these three points is expected to report "background".
        QTest::mouseClick(layer, Qt::LeftButton, {}, QPoint(500, bar.center().y()));
        QTest::mouseClick(layer, Qt::LeftButton, {}, volume.center());
        QTest::mouseClick(layer, Qt::LeftButton, {}, QPoint(404, layout.ChapterMarkTop + 3));
        QCOMPARE(events, (QList<QString>{"background", "background", "background"}));
    }
};

QTEST_MAIN(OsdLayerTest)
#include "OsdLayerTest.moc"
