// The on-screen display laid out on screens of several sizes: the design itself, 1024 x 768 and
// 1280 x 1024, each value worked out by hand from the design.
#include <gtest/gtest.h>

#include <set>

#include "player/osd/OsdLayout.h"

using namespace lumora;

namespace {

// A label is two pixels higher than its font.
int LabelHeight(int fontHeight) { return fontHeight + 2; }

// Lays out the display for a w × h screen, with the label-height rule above.
OsdLayout Lay(int w, int h) { return LayOutOsd(QSize(w, h), LabelHeight); }

}  // namespace

// Each component name must be unique, each tag must lie in 1..7 and each label's font height must
// be positive. Spot checks then pin two captions and one element for each of tags 3 to 7.
TEST(OsdComponents, TableNamesEveryComponentOnceWithItsElement) {
    std::set<QString> names;
    for (const OsdComponent& c : OsdComponents()) {
        // set::insert returns false in .second for a name already seen, which fails that
        // component.
        EXPECT_TRUE(names.insert(QString::fromLatin1(c.Name)).second) << c.Name;
        EXPECT_GE(c.Tag, 1) << c.Name;
        EXPECT_LE(c.Tag, 7) << c.Name;
        if (c.Shape == OsdShape::Label) {
            EXPECT_GT(c.FontHeight, 0) << c.Name;
        }
    }
    EXPECT_STREQ(OsdComponentOf(OsdId::lblOSDRemTime).Caption, "Remaining");
    EXPECT_STREQ(OsdComponentOf(OsdId::lblOSDChap2).Caption, "Chapter");
    EXPECT_EQ(OsdComponentOf(OsdId::lblOSDChapName).Tag, 3);
    EXPECT_EQ(OsdComponentOf(OsdId::lblPosition).Tag, 4);
    EXPECT_EQ(OsdComponentOf(OsdId::Label2).Tag, 5);
    EXPECT_EQ(OsdComponentOf(OsdId::lblOSDSub1).Tag, 6);
    EXPECT_EQ(OsdComponentOf(OsdId::lblOSDRes).Tag, 7);
}

// At the design size labels keep their font and left edge. Their tops are kept too, except for
// lblPosition, which is placed from the seek bar.
TEST(OsdLayout, DesignSizeKeepsTheDesign) {
    const OsdLayout layout = Lay(kOsdDesignWidth, kOsdDesignHeight);
    for (const OsdComponent& c : OsdComponents()) {
        const OsdPlaced& placed = layout[c.Id];
        if (c.Shape == OsdShape::Label) {
            EXPECT_EQ(placed.FontHeight, c.FontHeight) << c.Name;
            EXPECT_EQ(placed.Rect.left(), c.Design.left()) << c.Name;
            if (c.Id != OsdId::lblPosition) {
                EXPECT_EQ(placed.Rect.top(), c.Design.top()) << c.Name;
            }
        } else if (c.Shape == OsdShape::VolumeBackground) {
            EXPECT_EQ(placed.Rect, c.Design);
        }
    }
    EXPECT_EQ(layout[OsdId::lblOSDTitle].Rect.height(), 20);
    // 632 div 6 × 6 = 630; the bar 6 high ends 12 above the bottom, the marker 10 above it.
    EXPECT_EQ(layout[OsdId::imgSeekBG].Rect, QRect(0, 453 - 6 - 12, 630, 6));
    EXPECT_EQ(layout[OsdId::imgSeek].Rect, QRect(0, 453 - 10 - 10, 12, 10));
    // The Position label's font of 11 gives a label 13 high, set 6 above the seek bar's top at
    // 435, which makes 416.
    EXPECT_EQ(layout[OsdId::lblPosition].Rect.top(), 435 - 13 - 6);
    // Chapter marks sit 10 above the seek bar: 435 - 10.
    EXPECT_EQ(layout.ChapterMarkTop, 425);
    // (632 div 56) - 2 = 9 labels, 632 div 9 = 70 apart, on the bottom.
    ASSERT_EQ(layout.TimeScale.size(), 9u);
    // Time-scale labels start at x = 0 and stand 12 above the bottom.
    EXPECT_EQ(layout.TimeScale[0], QPoint(0, 453 - 12));
    EXPECT_EQ(layout.TimeScale[8], QPoint(560, 453 - 12));
}

// Expected placements for one screen size. x values scale with the width; y values, heights and
// fonts scale with the height.
struct ScaleCase {
    int W, H;
    QPoint Time;      // lblOSDTime
    int TimeFont;     // 28 scaled
    QPoint Mode;      // lblOSDMode
    int TitleHeight;  // 20 scaled
    QRect SeekBG;
    int MarkerTop;
    int PositionTop;
    QRect Volume;  // shpVolumeBG
    size_t Marks;  // time-scale labels
    int MarkStep;
};

class OsdScaling : public testing::TestWithParam<ScaleCase> {};

// Scaled values are truncated, not rounded: mode's x of 440 × 1024 / 632 ≈ 712.9 becomes 712, and
// its y of 10 × 768 / 453 ≈ 16.95 becomes 16.
TEST_P(OsdScaling, ScalesByTheScreen) {
    const ScaleCase& c = GetParam();
    const OsdLayout layout = Lay(c.W, c.H);
    EXPECT_EQ(layout[OsdId::lblOSDTime].Rect.topLeft(), c.Time);
    EXPECT_EQ(layout[OsdId::lblOSDTime].FontHeight, c.TimeFont);
    EXPECT_EQ(layout[OsdId::lblOSDMode].Rect.topLeft(), c.Mode);
    EXPECT_EQ(layout[OsdId::lblOSDTitle].Rect.height(), c.TitleHeight);
    EXPECT_EQ(layout[OsdId::imgSeekBG].Rect, c.SeekBG);
    EXPECT_EQ(layout[OsdId::imgSeek].Rect.top(), c.MarkerTop);
    EXPECT_EQ(layout[OsdId::lblPosition].Rect.top(), c.PositionTop);
    EXPECT_EQ(layout.VolumeBackground(), c.Volume);
    // shpVolume is laid out over the same rectangle as the volume background.
    EXPECT_EQ(layout[OsdId::shpVolume].Rect, c.Volume);
    ASSERT_EQ(layout.TimeScale.size(), c.Marks);
    // Time-scale labels are evenly spaced from x = 0, so the last one sits at (count - 1) × step.
    EXPECT_EQ(layout.TimeScale[1].x(), c.MarkStep);
    EXPECT_EQ(layout.TimeScale.back().x(), c.MarkStep * static_cast<int>(c.Marks - 1));
    // Chapter marks stay 10 pixels above the seek bar at every scale checked.
    EXPECT_EQ(layout.ChapterMarkTop, c.SeekBG.top() - 10);
}

// 1024 x 768: fx = 1024/632, fy = 768/453. Time (12, 8) -> (19, 13), font 28 -> 47; mode
// (440, 10) -> (712, 16); title 20 -> 33; seek bar 1020 wide at 768 - 18; the "Position" label
// (font 11 -> 18, 20 high) at 750 - 20 - 6; volume (606, 110, 14, 220) -> (981, 186, 22, 372);
// 1024 div 56 - 2 = 16 labels, 64 apart.
// 1280 x 1024: time -> (24, 18), font 63; mode -> (891, 22); title 45; the label font 24;
// volume -> (1227, 248, 28, 497); 20 labels, 64 apart.
INSTANTIATE_TEST_SUITE_P(Screens, OsdScaling,
                         testing::Values(ScaleCase{1024,
                                                   768,
                                                   {19, 13},
                                                   47,
                                                   {712, 16},
                                                   33,
                                                   {0, 750, 1020, 6},
                                                   748,
                                                   724,
                                                   {981, 186, 22, 372},
                                                   16,
                                                   64},
                                         ScaleCase{1280,
                                                   1024,
                                                   {24, 18},
                                                   63,
                                                   {891, 22},
                                                   45,
                                                   {0, 1006, 1278, 6},
                                                   1004,
                                                   1006 - 26 - 6,
                                                   {1227, 248, 28, 497},
                                                   20,
                                                   64}));

// The level rectangle is trunc(level / 11 × height) high, with its bottom on the background's
// bottom at 186 + 372 = 558. Levels are clamped to 0..11.
TEST(OsdLayout, VolumeLevelStandsOnTheBottom) {
    const QRect background(981, 186, 22, 372);
    EXPECT_EQ(VolumeLevelRect(background, 11), background);
    EXPECT_EQ(VolumeLevelRect(background, 0), QRect(981, 558, 22, 0));
    // trunc(5 / 11 × 372) = 169.
    EXPECT_EQ(VolumeLevelRect(background, 5), QRect(981, 558 - 169, 22, 169));
    // Levels outside 0..11 from a damaged settings file stay inside the background.
    EXPECT_EQ(VolumeLevelRect(background, 40), background);
    EXPECT_EQ(VolumeLevelRect(background, -3).height(), 0);
}

TEST(OsdLayout, TinyScreenHasNoTimeScale) {
    const OsdLayout layout = Lay(100, 80);
    EXPECT_TRUE(layout.TimeScale.empty());  // 100 div 56 - 2 < 1
    // The seek width is still a multiple of 6: 100 div 6 × 6 = 96.
    EXPECT_EQ(layout.SeekWidth(), 96);
}
