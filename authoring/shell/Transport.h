// The frame's video transport and clock over the video preview's media control: the rule of every
// button, the speed bar, the jump-to-frame field and the status row's position, frame and time.
#pragma once

#include <QString>
#include <optional>

namespace lumora {

// The members of the media control the transport uses (in its own units: frames, or seconds
// while switched to time units).
class TransportMedia {
  public:
    virtual ~TransportMedia() = default;
    virtual bool FullyOpen() const = 0;
    virtual int PlayState() const = 0;  // 0 stopped, 1 paused, 2 playing
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void SetTimeUnits(bool seconds) = 0;
    virtual double Duration() const = 0;
    virtual double CurrentPosition() const = 0;
    virtual void SetCurrentPosition(double position) = 0;
    virtual void SetRate(double rate) = 0;
};

enum class TransportButton {
    FrameBack,
    FrameForward,
    Play,
    Pause,
    SecondBack,
    SecondForward,
    TenSecondsBack,
    TenSecondsForward,
};

struct TransportButtonInfo {
    TransportButton Button;
    const char* Hint;
};

// The buttons in their order on the "Video Controls" toolbar.
inline constexpr TransportButtonInfo kTransportButtons[] = {
    {TransportButton::TenSecondsBack, "10 Seconds Back"},
    {TransportButton::SecondBack, "1 Second Back"},
    {TransportButton::FrameBack, "Frame Back"},
    {TransportButton::Play, "Play"},
    {TransportButton::Pause, "Pause"},
    {TransportButton::FrameForward, "Frame Forward"},
    {TransportButton::SecondForward, "1 Second Forward"},
    {TransportButton::TenSecondsForward, "10 Seconds Forward"},
};

void PressTransportButton(TransportButton button, TransportMedia& media);

// Speed bar step 1..10 -> playback rate 0.1 .. 1.0.
void SetTransportSpeed(int step, TransportMedia& media);

// The jump-to-frame field's number: its digits, or nullopt when it is empty. A number too large
// for any video is taken as such, never wrapped round.
std::optional<long long> JumpFieldNumber(const QString& text);

// Enter in the jump-to-frame field: a number n with 0 <= n < duration becomes the position.
void JumpToFrame(const QString& fieldText, TransportMedia& media);

// The position scroll bar (0..1000) moved: position := duration x bar / 1000.
void ScrollToBarPosition(int bar, TransportMedia& media);

// "1h 2min 5sec" for 3725 seconds.
QString ClockTimeText(long long seconds);

// What one clock tick shows; nullopt while no media is fully open or its duration is 0.
struct ClockReading {
    int Bar = 0;  // 0..1000
    long long Frame = 0;
    QString Time;
};
std::optional<ClockReading> ReadClock(const TransportMedia& media, double frameRate);

}  // namespace lumora
