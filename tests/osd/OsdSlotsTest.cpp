// What the on-screen display's layer draws and repaints for a scene, and what a press is on,
// measured with a type of fixed width: every character 10 pixels wide, every line 12 high.
#include <gtest/gtest.h>

#include "player/osd/OsdSlots.h"

using namespace lumora;

namespace {

// The first function gives a text's width at any size, 10 pixels per character, so "ABCDEFGHIJ"
// measures 100; the second gives a line height of 12 for any size.
const OsdTextMeasure kMeasure{
    [](int, const QString& text) { return static_cast<int>(text.size()) * 10; },
    [](int) { return 12; }};

// Only the layout is filled in. The function handed to LayOutOsd turns a font height into that
// height plus 2, and every other part of the scene keeps its default.
OsdScene SceneAt(QSize screen) {
    OsdScene scene;
    scene.Layout = LayOutOsd(screen, [](int fontHeight) { return fontHeight + 2; });
    return scene;
}

}  // namespace

// With 10 pixels per character, room 99 cannot hold all 100 pixels. Eight letters plus the
// ellipsis take 90, and nine would take 100. Room 55 holds four letters plus the ellipsis, 50
// pixels. Room 10 holds the ellipsis alone, and room 9 holds nothing at all.
TEST(OsdSlots, LabelsAreElidedAtTheLayersEdge) {
    struct Case {
        const char* text;
        int room;
        const char* shown;
    };
    const Case cases[] = {
        {"ABCDEFGHIJ", 100, "ABCDEFGHIJ"},
        {"ABCDEFGHIJ", 99, "ABCDEFGH\u2026"},
        {"ABCDEFGHIJ", 55, "ABCD\u2026"},
        {"ABCDEFGHIJ", 10, "\u2026"},
        {"ABCDEFGHIJ", 9, ""},
        {"", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ElideOsdText(QString::fromUtf8(c.text), c.room, 20, kMeasure),
                  QString::fromUtf8(c.shown))
            << c.text << " in " << c.room;

    // The label's element is switched on through its component's Tag. Its 200 characters measure
    // 2000 pixels, far wider than the 632-pixel layer that OsdSlotsOf is given.
    OsdScene scene = SceneAt(QSize(632, 453));
    scene.Elements[static_cast<size_t>(OsdComponentOf(OsdId::lblOSDChapName).Tag)] = true;
    scene.Text(OsdId::lblOSDChapName) = QString(200, u'x');
    const OsdSlot title = OsdSlotsOf(scene, 632, kMeasure)[OsdIndex(OsdId::lblOSDChapName)];
    EXPECT_EQ(title.What, OsdSlotKind::Label);
    EXPECT_TRUE(title.Text.endsWith(u'\u2026'));
    // QRect::right() is the last pixel column inside the rect, so a value of 632 or less keeps the
    // slot within the layer's width.
    EXPECT_LE(title.Rect.right(), 632) << "the label and its outline stay on the layer";
}

TEST(OsdSlots, OnlyWhatChangedIsRepainted) {
    OsdScene scene = SceneAt(QSize(632, 453));
    // Tags run from 1 to kOsdElements, so every element the scene knows is switched on before
    // drawing.
    for (int tag = 1; tag <= kOsdElements; ++tag) scene.Elements[static_cast<size_t>(tag)] = true;
    scene.Text(OsdId::lblOSDTime) = QStringLiteral("00:01:02");
    const std::vector<OsdSlot> before = OsdSlotsOf(scene, 632, kMeasure);
    // Comparing a drawing with itself yields nothing to repaint.
    EXPECT_TRUE(ChangedOsdRects(before, before).empty());

    scene.Text(OsdId::lblOSDTime) = QStringLiteral("00:01:03");
    const std::vector<OsdSlot> ticked = OsdSlotsOf(scene, 632, kMeasure);
    const QRect time = ticked[OsdIndex(OsdId::lblOSDTime)].Rect;
    // Both times have 8 characters, 80 pixels under kMeasure, so the slot's rect is the same
    // before and after. The test expects that one rect listed twice.
    EXPECT_EQ(ChangedOsdRects(before, ticked), (std::vector<QRect>{time, time}));

    // Turning every element off must leave something to repaint where the slots used to be drawn.
    scene.Elements.fill(false);
    const std::vector<OsdSlot> hidden = OsdSlotsOf(scene, 632, kMeasure);
    EXPECT_FALSE(ChangedOsdRects(ticked, hidden).empty());
}

// The fourth argument of OsdHitAt decides whether the seek marker can be hit. Only a press with it
// true lands on the marker.
TEST(OsdSlots, APressFindsMarksFirstAndTheMarkerOnlyWithTheLeftButton) {
    OsdScene scene = SceneAt(QSize(632, 453));
    for (int tag = 1; tag <= kOsdElements; ++tag) scene.Elements[static_cast<size_t>(tag)] = true;
    const QRect marker = scene.Layout[OsdId::imgSeek].Rect;
    scene.ChapterMarksShown = true;
    // The marks are not in order of position. The entry at +200 comes second in the list and has 2
    // as its first field.
    scene.ChapterMarks = {{1, marker.left() + 300, "1"}, {2, marker.left() + 200, "2"}};
    const std::vector<OsdSlot> drawn = OsdSlotsOf(scene, 632, kMeasure);
    // This press is 2 pixels right of the +200 mark and 2 pixels below the marks' top. It lies
    // where the test expects Mark to come out as 1.
    const QPoint onMark(marker.left() + 202, scene.Layout.ChapterMarkTop + 2);
    const OsdHit mark = OsdHitAt(drawn, scene, onMark, false);
    EXPECT_EQ(mark.Target, OsdTarget::Mark);
    EXPECT_EQ(mark.Mark, 1);

    const QPoint onMarker = marker.center();
    EXPECT_EQ(OsdHitAt(drawn, scene, onMarker, true).Target, OsdTarget::Marker);
    EXPECT_NE(OsdHitAt(drawn, scene, onMarker, false).Target, OsdTarget::Marker);
    // A point above and left of the layer hits nothing, even with the marker allowed.
    EXPECT_EQ(OsdHitAt(drawn, scene, QPoint(-5, -5), true).Target, OsdTarget::None);
    scene.ChapterMarksShown = false;
    // With the marks hidden, the same press no longer finds a mark, so hidden marks take no
    // presses.
    EXPECT_NE(OsdHitAt(OsdSlotsOf(scene, 632, kMeasure), scene, onMark, false).Target,
              OsdTarget::Mark);
}
