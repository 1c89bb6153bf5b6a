#include <gtest/gtest.h>

#include <memory>

#include "player/engine/MediaMath.h"

namespace lumora {
namespace {

TEST(MediaMath, VolumeLevelsInHundredthsOfADecibel) {
    const int expected[] = {-10000, -4000, -3600, -3200, -2800, -2400,
                            -2000,  -1600, -1200, -800,  -400,  0};
    for (int level = 0; level <= 11; ++level) EXPECT_EQ(VolumeForLevel(level), expected[level]);
    EXPECT_EQ(VolumeForLevel(-3), -10000);
    EXPECT_EQ(VolumeForLevel(40), 0);
}

TEST(MediaMath, MovieLengthSpansTheCds) {
    DiscDescription disc;
    disc.CdFrames = {0, 612, 538, 0};
    EXPECT_EQ(MovieLengthFrames(disc, PlayerState::MainMovie, 612), 612);  // one CD: the video
    disc.MultiCd = true;
    EXPECT_EQ(MovieLengthFrames(disc, PlayerState::MainMovie, 612), 1150);
    EXPECT_EQ(MovieLengthFrames(disc, PlayerState::Menu, 275), 1150);
    EXPECT_EQ(MovieLengthFrames(disc, PlayerState::Special, 150.9), 150);
}

TEST(MediaMath, TimeMarks) {
    // 2 hours at 25 fps over 20 marks: one every 360 s.
    const QStringList marks = TimeMarkLabels(20, 2 * 3600 * 25, 25.0);
    ASSERT_EQ(marks.size(), 20);
    EXPECT_EQ(marks[0], "000'00");
    EXPECT_EQ(marks[1], "006'00");
    EXPECT_EQ(marks[19], "114'00");
    // 1150 frames at 25 fps = 46 s over 4 marks: 11 s apart, tens of seconds shown.
    EXPECT_EQ(TimeMarkLabels(4, 1150, 25.0), (QStringList{"000'00", "000'10", "000'20", "000'30"}));
    EXPECT_TRUE(TimeMarkLabels(0, 1000, 25.0).isEmpty());
    EXPECT_EQ(TimeMarkLabels(2, 1000, 0), (QStringList{"000'00", "000'00"}));
    EXPECT_EQ(TimeMarkCount(1280), 20);
    EXPECT_EQ(TimeMarkCount(1024), 16);
}

TEST(MediaMath, MovieWindowSitsCentredOnTheControlBar) {
    const QRect bar(327, 932, 626, 90);
    const QRect screen(0, 0, 1280, 1024);
    EXPECT_EQ(MovieWindowFrame(bar, {480, 270}, {8, 26}, screen), QRect(396, 636, 488, 296));
    EXPECT_EQ(MovieWindowFrame(bar, {320, 240}, {0, 0}, screen), QRect(480, 692, 320, 240));
    // Wider than the bar: the window reaches out on both sides.
    EXPECT_EQ(MovieWindowFrame(bar, {1000, 500}, {0, 0}, screen), QRect(140, 432, 1000, 500));
    // An odd difference is cut toward zero.
    EXPECT_EQ(MovieWindowFrame(QRect(0, 600, 626, 90), {621, 10}, {0, 0}, screen).left(), 2);
}

TEST(MediaMath, MovieWindowStaysOnTheScreen) {
    const QRect screen(0, 0, 1280, 1024);
    const struct {
        QRect bar;
        QSize picture;
        QPoint topLeft;
    } cases[] = {
        {{39, 932, 626, 90}, {960, 540}, {0, 392}},     // double size near the left edge
        {{640, 932, 626, 90}, {960, 540}, {320, 392}},  // near the right edge
        {{327, 100, 626, 90}, {960, 540}, {160, 0}},    // the bar near the top
        {{327, 932, 626, 90}, {1600, 1200}, {0, 0}},    // larger than the screen
    };
    for (const auto& c : cases)
        EXPECT_EQ(MovieWindowFrame(c.bar, c.picture, {0, 0}, screen).topLeft(), c.topLeft)
            << c.bar.x() << "," << c.bar.y();
    // A second screen to the right of the first.
    EXPECT_EQ(
        MovieWindowFrame({1300, 932, 626, 90}, {960, 540}, {0, 0}, {1280, 0, 1280, 1024}).topLeft(),
        QPoint(1280, 392));
}

TEST(MediaMath, WholeMovieFramesAcrossCds) {
    auto disc = std::make_unique<DiscDescription>();
    disc->MultiCd = true;
    disc->CdFrames = {0, 900, 800, 700};
    struct Case {
        int frame, cd;
    };
    for (const Case& c : {Case{0, 1}, Case{899, 1}, Case{900, 2}, Case{1699, 2}, Case{1700, 3},
                          Case{2399, 3}, Case{99999, 3}})
        EXPECT_EQ(CdOfFrame(*disc, c.frame), c.cd) << c.frame;
    EXPECT_EQ(CdOffset(*disc, 2), 900);
    EXPECT_EQ(CdOffset(*disc, 3), 1700);

    // Frames past two CDs stay on CD 2; CDs that hold no frames at all play CD 1.
    disc->CdFrames = {0, 900, 800, 0};
    EXPECT_EQ(CdOfFrame(*disc, 5000), 2);
    disc->CdFrames = {0, 0, 0, 0};
    EXPECT_EQ(CdOfFrame(*disc, 0), 1);
    EXPECT_EQ(CdOfFrame(*disc, 50), 1);
    disc->MultiCd = false;
    disc->CdFrames = {0, 900, 800, 0};
    EXPECT_EQ(CdOfFrame(*disc, 1200), 1);
}

TEST(MediaMath, CurrentMovieFrameAddsTheOffsetOfTheCdInUse) {
    auto disc = std::make_unique<DiscDescription>();
    disc->MultiCd = true;
    disc->CdFrames = {0, 612, 538, 0};
    disc->CDNumber = 2;
    EXPECT_EQ(MovieFrameOf(*disc, PlayerState::MainMovie, 50.7), 662);
    // A special feature and other states count the video's own frames.
    EXPECT_EQ(MovieFrameOf(*disc, PlayerState::Special, 50.7), 50);
    EXPECT_EQ(MovieFrameOf(*disc, PlayerState::FilePlayback, 50.7), 50);
    EXPECT_EQ(FirstFrameOfCdInUse(*disc), 612);
    // A CD number the disc cannot have gives 0, and a position is never negative.
    disc->CDNumber = 0;
    EXPECT_EQ(MovieFrameOf(*disc, PlayerState::MainMovie, 50), 0);
    disc->CDNumber = 4;
    EXPECT_EQ(MovieFrameOf(*disc, PlayerState::MainMovie, 50), 0);
    disc->CDNumber = 1;
    EXPECT_EQ(MovieFrameOf(*disc, PlayerState::MainMovie, -3), 0);
}

TEST(MediaMath, TheChapterIsTheHighestStartedOne) {
    auto disc = std::make_unique<DiscDescription>();
    disc->ChapterCount = 3;
    disc->Chapters[1].StartFrame = 0;
    disc->Chapters[2].StartFrame = 300;
    disc->Chapters[3].StartFrame = 700;
    EXPECT_EQ(ChapterAtFrame(*disc, 0), 1);
    EXPECT_EQ(ChapterAtFrame(*disc, 299), 1);
    EXPECT_EQ(ChapterAtFrame(*disc, 300), 2);
    EXPECT_EQ(ChapterAtFrame(*disc, 5000), 3);
    disc->Chapters[1].StartFrame = 100;
    EXPECT_EQ(ChapterAtFrame(*disc, 50), 0);
}

TEST(MediaMath, APositionShowsTheWholeSecondsPassed) {
    struct Case {
        int Frame;
        double Rate;
        const char* Text;
    };
    const Case cases[] = {
        {0, 25, "00:00:00"},         {93125, 25, "01:02:05"},      // 3725 s
        {89311, 23.976, "01:02:05"}, {89310, 23.976, "01:02:04"},  // 3725.0 s and just before
        {111639, 29.97, "01:02:05"}, {111638, 29.97, "01:02:04"}, {24, 25, "00:00:00"},
        {500, 0, "00:00:00"},        {-25, 25, "00:00:00"},  // no rate; before the start
    };
    for (const Case& c : cases)
        EXPECT_EQ(FramePositionText(c.Frame, c.Rate).toStdString(), c.Text)
            << c.Frame << " at " << c.Rate;
}

}  // namespace
}  // namespace lumora
