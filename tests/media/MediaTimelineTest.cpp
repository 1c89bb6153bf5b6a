/*
 * Checks MediaTimeline, which converts between the seconds the player reports and frame numbers.
 * Picture timelines are built from a frame count and a rate given as numerator and denominator.
 * Each picture test runs over four files with whole and fractional rates, up to two hours long.
 * Sound timelines are built from a length in seconds and counted at 25 frames per second. The
 * tests cover the round trip from a frame's seek target back to that frame, clamping to the file,
 * where playback of a range stops, and the empty timeline that zero counts or a NaN length give.
 */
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
    // Expected length is frames × rateDen / rateNum; for 1799 frames at 30000/1001 that is 1800799
    // / 30000 ≈ 60.027 s.
    double seconds;
    const char* frameRate;  // frames / seconds cut to 1/1000, as the player measures it
};

void PrintTo(const PictureFile& file, std::ostream* out) {
    *out << file.frames << " frames at " << file.rateNum << "/" << file.rateDen;
}

class PictureTimelineTest : public testing::TestWithParam<PictureFile> {};

// Frames to probe: the first four, each side of frames 25 and 100, frame 163 and the last two;
// every file in the suite has more than 164 frames, so all of them lie inside it.
std::vector<double> spreadOfFrames(std::int64_t frames) {
    const auto last = static_cast<double>(frames - 1);
    return {0, 1, 2, 3, 24, 25, 26, 99, 100, 101, 163, last - 1, last};
}

std::string measuredFrameRate(const MediaTimeline& timeline) {
    // The rate is truncated, not rounded, to 1/1000: 240 frames over 10.01 s is 23.97602…, which
    // prints as 23.976.
    const double rate = std::floor(timeline.Frames() / timeline.Seconds() * 1000) / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", rate);
    return text;
}
}  // namespace

TEST_P(PictureTimelineTest, LengthInSecondsIsFramesAtTheVideosOwnRate) {
    const PictureFile& file = GetParam();
    const MediaTimeline timeline = MediaTimeline::Picture(file.frames, file.rateNum, file.rateDen);
    EXPECT_TRUE(timeline.HasPicture());
    EXPECT_EQ(timeline.Frames(), file.frames);
    EXPECT_DOUBLE_EQ(timeline.Seconds(), file.seconds);
    EXPECT_EQ(measuredFrameRate(timeline), file.frameRate);
}

TEST_P(PictureTimelineTest, AFrameSeekTargetReadsBackAsThatFrame) {
    const PictureFile& file = GetParam();
    const MediaTimeline timeline = MediaTimeline::Picture(file.frames, file.rateNum, file.rateDen);
    for (const double frame : spreadOfFrames(file.frames)) {
        const double target = timeline.SeekSecondsForFrame(frame);
        EXPECT_EQ(timeline.FrameAt(target), frame) << "frame " << frame;
        // mpv reports the time of a shown frame from the container's time stamps, which can
        // differ from ours in the last bits either way.
        EXPECT_EQ(timeline.FrameAt(std::nextafter(target, 0.0)), frame) << "frame " << frame;
        EXPECT_EQ(timeline.FrameAt(std::nextafter(target, 1e9)), frame) << "frame " << frame;
    }
}

TEST_P(PictureTimelineTest, PositionsStayInsideTheFile) {
    const PictureFile& file = GetParam();
    const MediaTimeline timeline = MediaTimeline::Picture(file.frames, file.rateNum, file.rateDen);
    const auto last = static_cast<double>(file.frames - 1);
    // Targets before frame 0 clamp to 0 s, and targets past the end clamp to the start of the last
    // frame, not to the file's length.
    EXPECT_EQ(timeline.SeekSecondsForFrame(-5), 0);
    EXPECT_EQ(timeline.SeekSecondsForFrame(file.frames + 10), timeline.SecondsOfFrame(last));
    // At the end of the file mpv reports the end of the longer sound track.
    EXPECT_EQ(timeline.FrameAt(timeline.Seconds() + 0.04), last);
    // A slightly negative position maps to frame 0 rather than below it.
    EXPECT_EQ(timeline.FrameAt(-0.01), 0);
}

TEST_P(PictureTimelineTest, PlaybackEndsInsideTheLastFrameOfTheRange) {
    const PictureFile& file = GetParam();
    MediaTimeline timeline = MediaTimeline::Picture(file.frames, file.rateNum, file.rateDen);
    const auto last = static_cast<double>(file.frames - 1);
    EXPECT_EQ(timeline.RangeFirstFrame(), 0);
    EXPECT_EQ(timeline.RangeLastFrame(), last);
    EXPECT_EQ(timeline.FrameAt(timeline.PlayEndSeconds()), last);
    // With no selection, playback ends inside the last frame: after its start, and FrameAt still
    // reads it as the last frame.
    EXPECT_GT(timeline.PlayEndSeconds(), timeline.SecondsOfFrame(last));

    timeline.SetSelection(10, 30);
    EXPECT_EQ(timeline.RangeFirstFrame(), 10);
    EXPECT_EQ(timeline.RangeLastFrame(), 30);
    // The range's last frame is shown, the next one is not.
    EXPECT_GT(timeline.PlayEndSeconds(), timeline.SecondsOfFrame(30));
    EXPECT_LT(timeline.PlayEndSeconds(), timeline.SecondsOfFrame(31));
    EXPECT_EQ(timeline.FrameAt(timeline.PlayEndSeconds()), 30);

    // Outside playback the whole file is open to positioning.
    EXPECT_EQ(timeline.FrameAt(timeline.FileEndSeconds()), last);

    // Passing -1, -1 clears the selection, so the range and the play end fall back to the whole
    // file.
    timeline.SetSelection(-1, -1);
    EXPECT_EQ(timeline.RangeLastFrame(), last);
    EXPECT_EQ(timeline.PlayEndSeconds(), timeline.FileEndSeconds());
}

INSTANTIATE_TEST_SUITE_P(Rates, PictureTimelineTest,
                         testing::Values(PictureFile{250, 25, 1, 10.0, "25.000"},
                                         PictureFile{240, 24000, 1001, 10.01, "23.976"},
                                         PictureFile{1799, 30000, 1001, 1800799.0 / 30000,
                                                     "29.970"},
                                         PictureFile{180000, 25, 1, 7200.0, "25.000"}));

TEST(SoundTimelineTest, CountsFramesAtTheNominalRate) {
    // 3.030204 s at 25 fps is 75.755 frames, counted as 75 whole frames; a measured 25.000 means
    // Seconds() comes to about 3.0 s, since 75 / 3.030204 would measure 24.750.
    const MediaTimeline timeline = MediaTimeline::Sound(3.030204);
    EXPECT_FALSE(timeline.HasPicture());
    EXPECT_EQ(timeline.Frames(), 75);
    EXPECT_EQ(measuredFrameRate(timeline), "25.000");
}

TEST(SoundTimelineTest, PositionsCountWholeFramesPassed) {
    const MediaTimeline timeline = MediaTimeline::Sound(3.030204);
    // mpv times sound in samples: a seek to 0.28 s reports 0.279999717 s.
    EXPECT_EQ(timeline.FrameAt(0.279999717), 7);
    // 0.2999 s and 0.3001 s are 7.4975 and 7.5025 frames; both count as 7, so positions are
    // truncated, not rounded.
    EXPECT_EQ(timeline.FrameAt(0.2999), 7);
    EXPECT_EQ(timeline.FrameAt(0.3001), 7);
    EXPECT_EQ(timeline.FrameAt(3.03), 75);
    // Frame 7 seeks to 7 / 25 = 0.28 s; frame 100 lies past the 75 frames and seeks to 75 / 25 =
    // 3.0 s.
    EXPECT_EQ(timeline.SeekSecondsForFrame(7), 0.28);
    EXPECT_EQ(timeline.SeekSecondsForFrame(100), 3.0);
}

TEST(SoundTimelineTest, PlaysToItsOwnEndUnlessARangeEndIsSet) {
    MediaTimeline timeline = MediaTimeline::Sound(3.030204);
    // A negative play end means no end is set, so the sound plays to its own end.
    EXPECT_LT(timeline.PlayEndSeconds(), 0);
    timeline.SetSelection(10, 30);
    EXPECT_EQ(timeline.FrameAt(timeline.PlayEndSeconds()), 30);
    // A sound timeline reports no file end, even while a selection is set.
    EXPECT_LT(timeline.FileEndSeconds(), 0);
}

TEST(ClosedTimelineTest, HasNoLengthAndNoPosition) {
    // A default-constructed timeline has no frames and no length, reads 5 s as frame 0 and has no
    // play end.
    const MediaTimeline timeline;
    EXPECT_EQ(timeline.Frames(), 0);
    EXPECT_EQ(timeline.Seconds(), 0);
    EXPECT_EQ(timeline.FrameAt(5), 0);
    EXPECT_LT(timeline.PlayEndSeconds(), 0);
}

TEST(ClosedTimelineTest, UnusableCountsMakeNoTimeline) {
    // A zero frame count, a zero numerator or denominator, a zero length and a NaN length each
    // give a timeline with no frames.
    EXPECT_EQ(MediaTimeline::Picture(0, 25, 1).Frames(), 0);
    EXPECT_EQ(MediaTimeline::Picture(250, 0, 1).Frames(), 0);
    EXPECT_EQ(MediaTimeline::Picture(250, 25, 0).Frames(), 0);
    EXPECT_EQ(MediaTimeline::Sound(0).Frames(), 0);
    EXPECT_EQ(MediaTimeline::Sound(std::nan("")).Frames(), 0);
}
