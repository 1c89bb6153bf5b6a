// A video's frame rate, measured as both programs measure it.
#include <gtest/gtest.h>

#include "platform/media/FrameRate.h"

namespace lumora {
namespace {

TEST(FrameRate, IsCutNotRounded) {
    struct Case {
        double frames, seconds, rate;
    };
    const Case cases[] = {
        {250, 10.0, 25.0},
        {240, 240 / (24000.0 / 1001), 23.976},  // 23.976023976...
        {239766, 10000, 23.976},                // 23.9766 is cut, not rounded up
        {2997, 125.0, 23.976},
        {300, 10.0, 30.0},
        {299, 10.0, 29.9},
        {250, 0, 0},
        {0, 10.0, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(CutFrameRate(c.frames, c.seconds), c.rate) << c.frames << "/" << c.seconds;
}

}  // namespace
}  // namespace lumora
