// The transport's arithmetic: button step sequences, mode texts and speed-ball positions, wind
// targets at the file's ends, position-bar frames, the delays and the language steps.
#include <gtest/gtest.h>

#include "player/engine/TransportSteps.h"

namespace lumora {
namespace {

// The buttons pressed one after the other, each acting on what the one before selected (a wind
// speed runs the wind timer; slow and quick set the rate).
struct Deck {
    bool Winding = false;
    int WindSpeed = 0;
    double Rate = 1;
    void Select(int mode) {
        Winding = IsWindSpeed(mode);
        if (Winding) WindSpeed = mode;
        if (mode == kModeQuick) Rate = kQuickRate;
        if (mode == kModeSlow) Rate = kSlowRate;
    }
    int Rewind() {
        const int mode = RewindStep(Winding, WindSpeed);
        Select(mode);
        return mode;
    }
    int Forward() {
        const int mode = ForwardStep(Winding, WindSpeed, Rate);
        Select(mode);
        return mode;
    }
};

TEST(TransportSteps, RewindFourTimesGivesFiveTenThirtyFive) {
    Deck deck;
    std::vector<int> modes;
    for (int i = 0; i < 4; ++i) modes.push_back(deck.Rewind());
    EXPECT_EQ(modes, (std::vector<int>{-5, -10, -30, -5}));
}

TEST(TransportSteps, ForwardFromPlayGivesQuickTenThirtyQuick) {
    Deck deck;
    std::vector<int> modes;
    for (int i = 0; i < 4; ++i) modes.push_back(deck.Forward());
    EXPECT_EQ(modes, (std::vector<int>{kModeQuick, 10, 30, kModeQuick}));
}

TEST(TransportSteps, ForwardWhileRewindingIsQuickAndRewindWhileWindingForwardIsFive) {
    EXPECT_EQ(ForwardStep(true, -10, 1.0), kModeQuick);
    EXPECT_EQ(ForwardStep(true, -30, 1.0), kModeQuick);
    EXPECT_EQ(ForwardStep(false, 0, kSlowRate), kModeQuick);
    EXPECT_EQ(RewindStep(true, 10), -5);
    EXPECT_EQ(RewindStep(true, 30), -5);
    // A wind speed left over from a wind that ended does not count.
    EXPECT_EQ(RewindStep(false, -5), -5);
    EXPECT_EQ(ForwardStep(false, 10, 1.0), kModeQuick);
}

TEST(TransportSteps, ModeTextsAndBallPositions) {
    struct Row {
        int Mode;
        const char* Text;
        int Ball;
    };
    const Row rows[] = {{-30, "REWIND 30x", 1}, {-10, "REWIND 10x", 2}, {-5, "REWIND 5x", 3},
                        {1, "SLOW 0.5x", 5},    {2, "QUICK 2x", 7},     {10, "FFWD 10x", 8},
                        {30, "FFWD 30x", 9}};
    for (const Row& row : rows) {
        const auto shown = ShownForMode(row.Mode);
        ASSERT_TRUE(shown) << row.Mode;
        EXPECT_EQ(shown->Text, QString::fromLatin1(row.Text));
        EXPECT_EQ(shown->Ball, row.Ball);
        EXPECT_EQ(IsWindSpeed(row.Mode), row.Mode != 1 && row.Mode != 2);
    }
    for (int other : {0, 3, -7, 20, -1}) EXPECT_FALSE(ShownForMode(other)) << other;
    EXPECT_EQ(PauseShown().Text, "PAUSE");
    EXPECT_EQ(PauseShown().Ball, 4);
    EXPECT_EQ(PlayShown().Text, "PLAY");
    EXPECT_EQ(PlayShown().Ball, 6);
    // The slow rate is the one its text names.
    EXPECT_EQ(kSlowRate, 0.5);
}

TEST(TransportSteps, WindTargetsStayInsideTheFile) {
    struct Row {
        double Seconds;
        int Speed;
        std::optional<int> Target;
    };
    // 25 frames a second, 612 frames (0..611): the file ends at 24.44 s.
    const Row rows[] = {
        {0.0, 10, 250},
        {10.0, 10, 500},
        {20.0, 10, std::nullopt},
        {14.0, 10, 600},
        {14.44, 10, 611},
        {14.48, 10, std::nullopt},
        {0.0, 30, std::nullopt},
        {4.0, -5, std::nullopt},
        {5.0, -5, 0},
        {24.0, -30, std::nullopt},
        {24.0, -10, 350},
        {0.5, -5, std::nullopt},
    };
    for (const Row& row : rows)
        EXPECT_EQ(WindTarget(row.Seconds, row.Speed, 25.0, 612), row.Target)
            << row.Seconds << " " << row.Speed;
    EXPECT_EQ(WindTarget(1.0, 10, 23.976, 100000), 264);
    EXPECT_FALSE(WindTarget(1.0, 10, 0.0, 100000));
}

TEST(TransportSteps, BarPositionsToFrames) {
    struct Row {
        int X, Width, Length;
        std::optional<int> Frame;
    };
    const Row rows[] = {
        {0, 227, 1150, 0},
        {227, 227, 1150, 1150},
        {113, 227, 1150, 572},
        {1, 227, 1150, 5},
        {-1, 227, 1150, std::nullopt},
        {228, 227, 1150, std::nullopt},
        {10, 0, 1150, std::nullopt},
        {100, 200, 0, 0},
        // Lengths of long movies do not overflow on the way.
        {226, 227, 2000000000, 1991189427},
    };
    for (const Row& row : rows)
        EXPECT_EQ(BarFrame(row.X, row.Width, row.Length), row.Frame) << row.X << " " << row.Width;
}

TEST(TransportSteps, DelayIsTheLargerOfBothWithinBounds) {
    EXPECT_EQ(SyncDelayMs(1, 1), 1000);
    EXPECT_EQ(SyncDelayMs(2, 1), 2000);
    EXPECT_EQ(SyncDelayMs(3, 1), 3000);
    EXPECT_EQ(SyncDelayMs(1, 4), 4000);
    EXPECT_EQ(SyncDelayMs(0, 0), 1000);
    EXPECT_EQ(SyncDelayMs(-5, -7), 1000);
    // A disc cannot freeze the player for long, nor overflow the milliseconds.
    EXPECT_EQ(SyncDelayMs(1, 2147483647), kMaxDelaySeconds * 1000);
}

TEST(TransportSteps, NextLanguageCyclesThroughThePrimary) {
    EXPECT_EQ(NextLanguage(0, 2), 1);
    EXPECT_EQ(NextLanguage(1, 2), 2);
    EXPECT_EQ(NextLanguage(2, 2), 0);
    EXPECT_EQ(NextLanguage(0, 1), 1);
    EXPECT_EQ(NextLanguage(1, 1), 0);
    EXPECT_EQ(NextLanguage(0, 0), 0);
    // A language the disc does not have (left by a menu or an old record) goes to the primary.
    EXPECT_EQ(NextLanguage(7, 2), 0);
    EXPECT_EQ(NextLanguage(-1, 2), 0);
}

// Every speed-ball position reads as the mode that puts the ball there; nothing else has a text.
TEST(TransportSteps, ModeTextOfEachBallPosition) {
    const char* texts[] = {"REWIND 30x", "REWIND 10x", "REWIND 5x", "PAUSE",   "SLOW 0.5x",
                           "PLAY",       "QUICK 2x",   "FFWD 10x",  "FFWD 30x"};
    for (int ball = 1; ball <= 9; ++ball) EXPECT_EQ(ModeTextAtBall(ball), texts[ball - 1]) << ball;
    for (int mode : {-30, -10, -5, kModeSlow, kModeQuick, 10, 30})
        EXPECT_EQ(ModeTextAtBall(ShownForMode(mode)->Ball), ShownForMode(mode)->Text) << mode;
    EXPECT_TRUE(ModeTextAtBall(0).isEmpty());
    EXPECT_TRUE(ModeTextAtBall(10).isEmpty());
}

}  // namespace
}  // namespace lumora
