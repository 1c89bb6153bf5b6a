// The on-screen display's rules: which elements a page shows, the toggle, the brief display's
// end, the seek bar's and the volume bar's mouse arithmetic, and its own texts.
#include <gtest/gtest.h>

#include "player/osd/OsdBars.h"
#include "player/osd/OsdComponents.h"
#include "player/osd/OsdPages.h"
#include "player/osd/OsdTexts.h"

using namespace lumora;

namespace {

// The defaults: all seven on page 1; time, mode and chapter on page 2.
OsdDisplayTable DefaultDisplay() {
    // Indexed as [tag][page]. Row 0 and the page-0 column stay false, so tags count from 1 and
    // page 0 has nothing chosen.
    OsdDisplayTable d{};
    for (int tag = 1; tag <= 7; ++tag) {
        d[static_cast<size_t>(tag)][1] = true;
        d[static_cast<size_t>(tag)][2] = tag <= 3;
    }
    return d;
}

// Lists the tags, in ascending order, whose element the page shows, for comparing with a case's
// list.
std::vector<int> Shown(const OsdPageVisibility& v) {
    std::vector<int> tags;
    for (int tag = 1; tag <= 7; ++tag)
        if (v.Elements[static_cast<size_t>(tag)]) tags.push_back(tag);
    return tags;
}

}  // namespace

TEST(OsdPages, ToggleGoesThroughThePagesInUse) {
    struct Case {
        int Page;
        bool UseMode2;
        int Next;
    };
    // With mode 2 the toggle cycles 0 → 1 → 2 → 0; without it the toggle goes 0 → 1 → 0.
    for (const Case& c : {Case{0, true, 1}, Case{1, true, 2}, Case{2, true, 0}, Case{0, false, 1},
                          Case{1, false, 0},
                          // A page 2 left from before mode 2 was turned off still goes off.
                          Case{2, false, 0}})
        EXPECT_EQ(NextOsdPage(c.Page, c.UseMode2), c.Next) << c.Page << " " << c.UseMode2;
}

TEST(OsdPages, PagesShowTheirElementsByWhatPlays) {
    const OsdDisplayTable display = DefaultDisplay();
    struct Case {
        const char* What;
        OsdPageInputs In;
        std::vector<int> Tags;
        std::optional<bool> Marks;
    };
    // Builds the inputs for one case. Display points at the local table, which outlives every call
    // below.
    const auto in = [&](int page, bool file, bool movie, bool special, bool chapters) {
        OsdPageInputs i;
        i.Page = page;
        i.Display = &display;
        i.FileMode = file;
        i.MainMovie = movie;
        i.Special = special;
        i.HasChapters = chapters;
        return i;
    };
    // Tag 3 is the chapter element, and tag 6 drops out in FILE mode. A ChapterMarks of nullopt
    // means the marks are left as they were rather than set.
    const std::vector<Case> cases{
        {"off hides everything", in(0, false, true, false, true), {}, false},
        {"movie with chapters", in(1, false, true, false, true), {1, 2, 3, 4, 5, 6, 7}, true},
        {"movie without chapters: no chapter element, no marks",
         in(1, false, true, false, false),
         {1, 2, 4, 5, 6, 7},
         false},
        {"page 2 hides the seek bar and its marks",
         in(2, false, true, false, true),
         {1, 2, 3},
         false},
        {"a special has its chapter element; marks stay as they are",
         in(1, false, false, true, false),
         {1, 2, 3, 4, 5, 6, 7},
         std::nullopt},
        {"FILE mode: the chapter element without chapters, no movie information",
         in(1, true, false, false, false),
         {1, 2, 3, 4, 5, 7},
         std::nullopt},
    };
    for (const Case& c : cases) {
        const OsdPageVisibility v = PageVisibility(c.In);
        EXPECT_EQ(Shown(v), c.Tags) << c.What;
        EXPECT_EQ(v.ChapterMarks, c.Marks) << c.What;
    }
}

TEST(OsdPages, RemainingCaptionFollowsTheClockNotItsElement) {
    // With no element chosen on any page, the Remaining caption still shows on page 1 while the
    // remaining-time clock is on. It does not show on page 0 or with the clock off.
    OsdDisplayTable display{};  // nothing chosen for any page
    OsdPageInputs in;
    in.Display = &display;
    in.MainMovie = true;
    in.RemainingTime = true;
    in.Page = 1;
    EXPECT_TRUE(PageVisibility(in).RemainingCaption);
    in.Page = 0;
    EXPECT_FALSE(PageVisibility(in).RemainingCaption);
    in.Page = 1;
    in.RemainingTime = false;
    EXPECT_FALSE(PageVisibility(in).RemainingCaption);
}

TEST(OsdPages, FlashedElementStaysOnlyOnAPageThatShowsIt) {
    const OsdDisplayTable display = DefaultDisplay();
    struct Case {
        int Tag, Page;
        bool Stays;
    };
    // A flashed element stays where the default table shows it. Tag 5 stays on page 1 but not on
    // page 2 or 0, tags 2 and 3 stay on their pages, and tag 9, outside 1..7, stays nowhere.
    for (const Case& c : {Case{5, 0, false}, Case{5, 1, true}, Case{5, 2, false}, Case{2, 2, true},
                          Case{3, 1, true}, Case{9, 1, false}})
        EXPECT_EQ(StaysAfterFlash(c.Tag, c.Page, display), c.Stays) << c.Tag << "/" << c.Page;
}

TEST(OsdSeekBar, MarkerAndChapterMarksFollowTheFrame) {
    // A bar 1278 wide runs the marker over 1266 pixels.
    EXPECT_EQ(SeekMarkerLeft(0, 1000, 1278), 0);
    // Marker travel is width - 12 = 1266, and the marker's left edge is frame × 1266 / length: 500
    // × 1266 / 1000 = 633.
    EXPECT_EQ(SeekMarkerLeft(500, 1000, 1278), 633);
    EXPECT_EQ(SeekMarkerLeft(1000, 1000, 1278), 1266);
    EXPECT_EQ(SeekMarkerLeft(1500, 1000, 1278), 1266);  // never past the end
    EXPECT_EQ(SeekMarkerLeft(10, 0, 1278), 0);          // nothing loaded
    EXPECT_EQ(ChapterMarkLeft(0, 1150, 1278), 2);
    // Chapter marks add 2: 300 × 1266 / 1150 truncates to 330, giving 332. With no length there is
    // no mark.
    EXPECT_EQ(ChapterMarkLeft(300, 1150, 1278), 2 + 300 * 1266 / 1150);
    EXPECT_EQ(ChapterMarkLeft(99999, 1150, 1278), 2 + 1266);  // past the end: at the end
    EXPECT_EQ(ChapterMarkLeft(300, 0, 1278), std::nullopt);
    EXPECT_EQ(ChapterMarkHint(3, "Three"), QString("Chapter 3\nThree"));
    // DraggedMarkerLeft(400, 105, 100) gives 400 - (105 - 100) = 395.
    EXPECT_EQ(DraggedMarkerLeft(400, 105, 100), 395);
}

TEST(OsdSeekBar, DragAndClickAskForFramesInsideTheBarOnly) {
    struct Case {
        const char* What;
        bool Drag;  // else a click on the background
        int X, Length, Width;
        std::optional<int> Frame;
    };
    // Drags map x in 0..1266 to x × length / 1266. Clicks on the background first subtract 6, half
    // the marker, so 639 → 633 → frame 500. Both give nullopt outside that span, with no length,
    // or when the travel is not positive.
    const std::vector<Case> cases{
        {"drag to the start", true, 0, 1000, 1278, 0},
        {"drag to the end", true, 1266, 1000, 1278, 1000},
        {"drag to the middle", true, 633, 1000, 1278, 500},
        {"drag past the left end", true, -1, 1000, 1278, std::nullopt},
        {"drag past the right end", true, 1267, 1000, 1278, std::nullopt},
        {"drag with nothing loaded", true, 100, 0, 1278, std::nullopt},
        {"drag on a bar narrower than the marker", true, 0, 1000, 10, std::nullopt},
        {"click at 6", false, 6, 1000, 1278, 0},
        {"click at width - 6", false, 1272, 1000, 1278, 1000},
        {"click in the middle", false, 639, 1000, 1278, 500},
        {"click within 6 of the left end", false, 5, 1000, 1278, std::nullopt},
        {"click within 6 of the right end", false, 1273, 1000, 1278, std::nullopt},
        {"click with nothing loaded", false, 639, 0, 1278, std::nullopt},
        {"click on a bar 12 wide", false, 6, 1000, 12, std::nullopt},
        {"a long movie does not overflow", false, 1272, 2000000000, 1278, 2000000000},
    };
    for (const Case& c : cases) {
        const auto frame = c.Drag ? DragFrame(c.X, c.Length, c.Width)
                                  : SeekBackgroundFrame(c.X, c.Length, c.Width);
        EXPECT_EQ(frame, c.Frame) << c.What;
    }
}

// The level is 11 - y / step, where step = height div 12, clamped to 0..11: 186 / 31 = 6 gives 5.
// A height under 12 uses a step of 1, so y 3 in 11 gives 8 and y 5 in 0 gives 6.
TEST(OsdVolumeBar, ClickSetsALevelInsideTheRange) {
    struct Case {
        int Y, Height, Level;
    };
    // A background 372 high has steps of 31 pixels.
    for (const Case& c : {Case{0, 372, 11}, Case{30, 372, 11}, Case{31, 372, 10}, Case{186, 372, 5},
                          Case{341, 372, 0}, Case{371, 372, 0},
                          // Outside the background (a click on the level's edge) stays in range.
                          Case{400, 372, 0}, Case{-5, 372, 11},
                          // Bars under 12 pixels count one level per pixel.
                          Case{0, 11, 11}, Case{3, 11, 8}, Case{10, 11, 1}, Case{5, 0, 6}})
        EXPECT_EQ(VolumeLevelAt(c.Y, c.Height), c.Level) << c.Y << " in " << c.Height;
}

TEST(OsdTexts, TimeNumberAndFormat) {
    // Times print as zero-padded hh:mm:ss. Hours can grow past two digits, and negative times
    // print as 00:00:00.
    EXPECT_EQ(OsdTimeText(0), "00:00:00");
    EXPECT_EQ(OsdTimeText(3 * 3600 + 7 * 60 + 9), "03:07:09");
    EXPECT_EQ(OsdTimeText(-4), "00:00:00");
    EXPECT_EQ(OsdTimeText(100 * 3600), "100:00:00");
    // Numbers pad to three digits.
    EXPECT_EQ(OsdNumberText(7), "007");
    EXPECT_EQ(OsdNumberText(123), "123");
    const char* formats[] = {"Original Size", "Pan+Scan 1,85 : 1", "Pan+Scan 16 : 9",
                             "Fullscreen 4 : 3"};
    for (int n = 0; n < 4; ++n) EXPECT_EQ(PictureFormatText(n), formats[n]);
    // A format index outside 0..3 falls back to Original Size.
    EXPECT_EQ(PictureFormatText(9), "Original Size");
}
