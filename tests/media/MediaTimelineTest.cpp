#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "platform/media/MediaTimeline.h"

using namespace lumora;

namespace {
struct PictureFile {
    std::int64_t frames;
    int rateNum;
    int rateDen;
    double seconds;
    const char* frameRate;  // frames / seconds cut to 1/1000, as the player measures it
};

void PrintTo(const PictureFile& file, std::ostream* out) {
    *out << file.frames << " frames at " << file.rateNum << "/" << file.rateDen;
}

class PictureTimelineTest : public testing::TestWithParam<PictureFile> {};

std::vector<double> spreadOfFrames(std::int64_t frames) {
    const auto last = static_cast<double>(frames - 1);
    return {0, 1, 2, 3, 24, 25, 26, 99, 100, 101, 163, last - 1, last};
}

std::string measuredFrameRate(const MediaTimeline& timeline) {
    const double rate = std::floor(timeline.frames() / timeline.seconds() * 1000) / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", rate);
    return text;
}
}  // namespace

TEST_P(PictureTimelineTest, LengthInSecondsIsFramesAtTheVideosOwnRate) {
    const PictureFile& file = GetParam();
    const MediaTimeline timeline = MediaTimeline::picture(file.frames, file.rateNum, file.rateDen);
    EXPECT_TRUE(timeline.hasPicture());
    EXPECT_EQ(timeline.frames(), file.frames);
    EXPECT_DOUBLE_EQ(timeline.seconds(), file.seconds);
    EXPECT_EQ(measuredFrameRate(timeline), file.frameRate);
}

TEST_P(PictureTimelineTest, AFrameSeekTargetReadsBackAsThatFrame) {
    const PictureFile& file = GetParam();
    const MediaTimeline timeline = MediaTimeline::picture(file.frames, file.rateNum, file.rateDen);
    for (const double frame : spreadOfFrames(file.frames)) {
        const double target = timeline.seekSecondsForFrame(frame);
        EXPECT_EQ(timeline.frameAt(target), frame) << "frame " << frame;
        // mpv reports the time of a shown frame from the container's time stamps, which can
        // differ from ours in the last bits either way.
        EXPECT_EQ(timeline.frameAt(std::nextafter(target, 0.0)), frame) << "frame " << frame;
        EXPECT_EQ(timeline.frameAt(std::nextafter(target, 1e9)), frame) << "frame " << frame;
    }
}

TEST_P(PictureTimelineTest, PositionsStayInsideTheFile) {
    const PictureFile& file = GetParam();
    const MediaTimeline timeline = MediaTimeline::picture(file.frames, file.rateNum, file.rateDen);
    const auto last = static_cast<double>(file.frames - 1);
    EXPECT_EQ(timeline.seekSecondsForFrame(-5), 0);
    EXPECT_EQ(timeline.seekSecondsForFrame(file.frames + 10), timeline.secondsOfFrame(last));
    // At the end of the file mpv reports the end of the longer sound track.
    EXPECT_EQ(timeline.frameAt(timeline.seconds() + 0.04), last);
    EXPECT_EQ(timeline.frameAt(-0.01), 0);
}

TEST_P(PictureTimelineTest, PlaybackEndsInsideTheLastFrameOfTheRange) {
    const PictureFile& file = GetParam();
    MediaTimeline timeline = MediaTimeline::picture(file.frames, file.rateNum, file.rateDen);
    const auto last = static_cast<double>(file.frames - 1);
    EXPECT_EQ(timeline.rangeFirstFrame(), 0);
    EXPECT_EQ(timeline.rangeLastFrame(), last);
    EXPECT_EQ(timeline.frameAt(timeline.playEndSeconds()), last);
    EXPECT_GT(timeline.playEndSeconds(), timeline.secondsOfFrame(last));

    timeline.setSelection(10, 30);
    EXPECT_EQ(timeline.rangeFirstFrame(), 10);
    EXPECT_EQ(timeline.rangeLastFrame(), 30);
    // The range's last frame is shown, the next one is not.
    EXPECT_GT(timeline.playEndSeconds(), timeline.secondsOfFrame(30));
    EXPECT_LT(timeline.playEndSeconds(), timeline.secondsOfFrame(31));
    EXPECT_EQ(timeline.frameAt(timeline.playEndSeconds()), 30);

    // Outside playback the whole file is open to positioning.
    EXPECT_EQ(timeline.frameAt(timeline.fileEndSeconds()), last);

    timeline.setSelection(-1, -1);
    EXPECT_EQ(timeline.rangeLastFrame(), last);
    EXPECT_EQ(timeline.playEndSeconds(), timeline.fileEndSeconds());
}

INSTANTIATE_TEST_SUITE_P(Rates, PictureTimelineTest,
                         testing::Values(PictureFile{250, 25, 1, 10.0, "25.000"},
                                         PictureFile{240, 24000, 1001, 10.01, "23.976"},
                                         PictureFile{1799, 30000, 1001, 1800799.0 / 30000,
                                                     "29.970"},
                                         PictureFile{180000, 25, 1, 7200.0, "25.000"}));

TEST(SoundTimelineTest, CountsFramesAtTheNominalRate) {
    const MediaTimeline timeline = MediaTimeline::sound(3.030204);
    EXPECT_FALSE(timeline.hasPicture());
    EXPECT_EQ(timeline.frames(), 75);
    EXPECT_EQ(measuredFrameRate(timeline), "25.000");
}

TEST(SoundTimelineTest, PositionsCountWholeFramesPassed) {
    const MediaTimeline timeline = MediaTimeline::sound(3.030204);
    // mpv times sound in samples: a seek to 0.28 s reports 0.279999717 s.
    EXPECT_EQ(timeline.frameAt(0.279999717), 7);
    EXPECT_EQ(timeline.frameAt(0.2999), 7);
    EXPECT_EQ(timeline.frameAt(0.3001), 7);
    EXPECT_EQ(timeline.frameAt(3.03), 75);
    EXPECT_EQ(timeline.seekSecondsForFrame(7), 0.28);
    EXPECT_EQ(timeline.seekSecondsForFrame(100), 3.0);
}

TEST(SoundTimelineTest, PlaysToItsOwnEndUnlessARangeEndIsSet) {
    MediaTimeline timeline = MediaTimeline::sound(3.030204);
    EXPECT_LT(timeline.playEndSeconds(), 0);
    timeline.setSelection(10, 30);
    EXPECT_EQ(timeline.frameAt(timeline.playEndSeconds()), 30);
    EXPECT_LT(timeline.fileEndSeconds(), 0);
}

TEST(ClosedTimelineTest, HasNoLengthAndNoPosition) {
    const MediaTimeline timeline;
    EXPECT_EQ(timeline.frames(), 0);
    EXPECT_EQ(timeline.seconds(), 0);
    EXPECT_EQ(timeline.frameAt(5), 0);
    EXPECT_LT(timeline.playEndSeconds(), 0);
}

TEST(ClosedTimelineTest, UnusableCountsMakeNoTimeline) {
    EXPECT_EQ(MediaTimeline::picture(0, 25, 1).frames(), 0);
    EXPECT_EQ(MediaTimeline::picture(250, 0, 1).frames(), 0);
    EXPECT_EQ(MediaTimeline::picture(250, 25, 0).frames(), 0);
    EXPECT_EQ(MediaTimeline::sound(0).frames(), 0);
    EXPECT_EQ(MediaTimeline::sound(std::nan("")).frames(), 0);
}
