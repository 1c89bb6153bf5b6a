// The transport's button rules, the speed bar, the jump field and the clock over a stand-in
// media control that keeps position and duration in frames and converts at 25 per second.
#include <gtest/gtest.h>

#include "authoring/shell/Transport.h"

namespace lumora {
namespace {

// Media that keeps position and duration in frames. It reports them in seconds, at 25 frames each,
// only while SetTimeUnits(true) is in force. PlayState is 0 until Play or Pause sets 2 or 1.
class FakeMedia : public TransportMedia {
  public:
    bool FullyOpen() const override { return open; }
    int PlayState() const override { return state; }
    void Play() override { state = 2; }
    void Pause() override { state = 1; }
    void SetTimeUnits(bool s) override { seconds = s; }
    double Duration() const override { return seconds ? frames / 25.0 : frames; }
    double CurrentPosition() const override { return seconds ? position / 25.0 : position; }
    void SetCurrentPosition(double p) override { position = seconds ? p * 25 : p; }
    void SetRate(double r) override { rate = r; }

    bool open = true;
    int state = 0;
    bool seconds = false;
    double frames = 1000;  // 40 s
    double position = 0;
    double rate = 1;
};

TEST(Transport, ButtonsKeepInsideTheVideo) {
    using enum TransportButton;
    struct Case {
        TransportButton button;
        double from;
        double to;
    };
    // Positions are in frames at 25 per second. A step that would leave the video leaves the
    // position unchanged rather than clamping it. Back from 250 by 10 s reaches exactly 0, but
    // from 249 it is refused. Forward from 749 gives 999, while from 750 it would reach 1000 (40
    // s) and is refused.
    const Case cases[] = {
        {FrameBack, 10, 9},
        {FrameBack, 0, 0},
        {FrameForward, 10, 11},
        {FrameForward, 1000, 1000},
        {SecondBack, 100, 75},
        {SecondBack, 0, 0},
        {SecondForward, 100, 125},
        {SecondForward, 980, 980},  // 39.2 s: not below 39
        {TenSecondsBack, 250, 0},
        {TenSecondsBack, 249, 249},
        {TenSecondsForward, 749, 999},
        {TenSecondsForward, 750, 750},
    };
    for (const Case& c : cases) {
        FakeMedia media;
        media.position = c.from;
        PressTransportButton(c.button, media);
        // Whatever units a button switches to, the media must be handed back in frame units.
        EXPECT_DOUBLE_EQ(media.position, c.to) << static_cast<int>(c.button) << " from " << c.from;
        EXPECT_FALSE(media.seconds);  // always left in frame units
    }
}

// Pause before any Play leaves state 0, since there is nothing to pause. Once the media is not
// fully open, both Play and the seek buttons are ignored.
TEST(Transport, PlayAndPauseFollowTheState) {
    FakeMedia media;
    PressTransportButton(TransportButton::Pause, media);
    EXPECT_EQ(media.state, 0);
    PressTransportButton(TransportButton::Play, media);
    EXPECT_EQ(media.state, 2);
    PressTransportButton(TransportButton::Pause, media);
    EXPECT_EQ(media.state, 1);
    media.open = false;
    PressTransportButton(TransportButton::Play, media);
    EXPECT_EQ(media.state, 1);
    media.position = 100;
    PressTransportButton(TransportButton::SecondForward, media);
    EXPECT_EQ(media.position, 100);
}

TEST(Transport, SpeedBarSetsTheRate) {
    FakeMedia media;
    // The bar position is divided by ten: 1 gives rate 0.1 and 10 gives 1.0.
    SetTransportSpeed(1, media);
    EXPECT_DOUBLE_EQ(media.rate, 0.1);
    SetTransportSpeed(10, media);
    EXPECT_DOUBLE_EQ(media.rate, 1.0);
}

TEST(Transport, JumpField) {
    struct Case {
        const char* text;
        double to;
    };
    // Only 0 to 999 move the position, as frame 1000 lies past the 1000-frame duration counted
    // from 0. Empty text, trailing letters and an oversized number all leave it at 5.
    const Case cases[] = {
        {"0", 0}, {"999", 999}, {"1000", 5}, {"", 5}, {"12a", 5}, {"99999999999999999999999", 5},
    };
    for (const Case& c : cases) {
        FakeMedia media;
        media.position = 5;
        JumpToFrame(QString::fromLatin1(c.text), media);
        EXPECT_DOUBLE_EQ(media.position, c.to) << c.text;
    }
    // A digit string too long for a number is capped at 2^53 rather than failing, and the jump is
    // then refused as past the end.
    EXPECT_EQ(JumpFieldNumber("99999999999999999999999"), 1LL << 53);
    EXPECT_EQ(JumpFieldNumber("\u0663"), std::nullopt);  // digits 0-9 only
}

// Position 250.7 reads as frame 250 and bar 250, cut rather than rounded, and 250 / 25 = 10 s.
// ClockTimeText splits seconds as 3725 = 1 h + 2 min + 5 s. A zero duration, or media not fully
// open, gives no reading at all.
TEST(Transport, ScrollBarAndClock) {
    FakeMedia media;
    ScrollToBarPosition(500, media);
    EXPECT_DOUBLE_EQ(media.position, 500);
    media.position = 250.7;
    const std::optional<ClockReading> reading = ReadClock(media, 25.0);
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->Frame, 250);
    EXPECT_EQ(reading->Bar, 250);
    EXPECT_EQ(reading->Time, "0h 0min 10sec");
    EXPECT_EQ(ClockTimeText(3725), "1h 2min 5sec");
    EXPECT_EQ(ClockTimeText(59), "0h 0min 59sec");
    media.frames = 0;
    EXPECT_EQ(ReadClock(media, 25.0), std::nullopt);
    media.frames = 1000;
    media.open = false;
    EXPECT_EQ(ReadClock(media, 25.0), std::nullopt);
}

}  // namespace
}  // namespace lumora
