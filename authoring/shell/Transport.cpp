/*
 * Implements each transport control as a free function over the TransportMedia interface. Frame
 * steps work in the control's frame units and act even before the media is fully open, while every
 * other button waits for a fully open media. The second steps switch to time units only for their
 * own move. ReadClock derives the bar, frame and clock text from the frame position and a frame
 * rate that the caller passes in.
 */
#include "authoring/shell/Transport.h"

#include <algorithm>

namespace lumora {
namespace {

// Runs step in time units and leaves the control in frame units.
template <typename Step>
void InSeconds(TransportMedia& media, Step step) {
    // Position and duration are read after this switch, so the step sees both in seconds.
    media.SetTimeUnits(true);
    step(media.CurrentPosition(), media.Duration());
    // Switching back matters because the other functions here never switch units and take
    // positions as frames.
    media.SetTimeUnits(false);
}

}  // namespace

void PressTransportButton(TransportButton button, TransportMedia& media) {
    const double position = media.CurrentPosition();
    switch (button) {
        case TransportButton::FrameBack:
            // Back never steps from frame 0, and forward stops once the position reaches the
            // duration.
            if (position > 0) media.SetCurrentPosition(position - 1);
            return;
        case TransportButton::FrameForward:
            if (media.Duration() > position) media.SetCurrentPosition(position + 1);
            return;
        default:
            break;
    }
    // The frame cases have already returned, so the remaining buttons do nothing until the media
    // is fully open.
    if (!media.FullyOpen()) return;
    switch (button) {
        case TransportButton::Play:
            // PlayState 2 is playing, so Play is sent only when not playing and Pause only while
            // playing.
            if (media.PlayState() != 2) media.Play();
            return;
        case TransportButton::Pause:
            if (media.PlayState() == 2) media.Pause();
            return;
        case TransportButton::SecondBack:
            return InSeconds(media, [&](double at, double) {
                if (at > 0) media.SetCurrentPosition(at - 1);
            });
        case TransportButton::SecondForward:
            return InSeconds(media, [&](double at, double length) {
                // Forward moves only while more than one second (or ten, below) remains before the
                // end. Ten back needs at least ten seconds elapsed.
                if (at < length - 1) media.SetCurrentPosition(at + 1);
            });
        case TransportButton::TenSecondsBack:
            return InSeconds(media, [&](double at, double) {
                if (at >= 10) media.SetCurrentPosition(at - 10);
            });
        case TransportButton::TenSecondsForward:
            return InSeconds(media, [&](double at, double length) {
                if (at < length - 10) media.SetCurrentPosition(at + 10);
            });
        // These cases are unreachable here because the first switch returned for them. They are
        // listed so that the switch names every enumerator.
        case TransportButton::FrameBack:
        case TransportButton::FrameForward:
            return;
    }
}

// Step 5 gives rate 0.5. The step is passed on without clamping.
void SetTransportSpeed(int step, TransportMedia& media) { media.SetRate(step / 10.0); }

std::optional<long long> JumpFieldNumber(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    // 2^53 is exactly representable as a double, so the cap survives the later comparison with the
    // duration unchanged.
    constexpr long long kBeyondAnyVideo = 1LL << 53;
    long long value = 0;
    for (const QChar c : text) {
        // isDigit also accepts decimal digits of other scripts, and the test above '9' keeps only
        // ASCII 0 to 9. Signs are rejected, so "12a" and "-5" give nullopt.
        if (!c.isDigit() || c.unicode() > u'9') return std::nullopt;
        // Clamping at every digit prevents overflow, so a twenty-digit field yields 2^53 and no
        // video's duration exceeds it.
        value = std::min(kBeyondAnyVideo, value * 10 + (c.unicode() - u'0'));
    }
    return value;
}

void JumpToFrame(const QString& fieldText, TransportMedia& media) {
    const std::optional<long long> frame = JumpFieldNumber(fieldText);
    if (frame && *frame >= 0 && static_cast<double>(*frame) < media.Duration())
        media.SetCurrentPosition(static_cast<double>(*frame));
}

void ScrollToBarPosition(int bar, TransportMedia& media) {
    // Bar 500 of a 2000-frame video gives 2000 × 500 / 1000 = frame 1000.
    if (media.FullyOpen()) media.SetCurrentPosition(media.Duration() * bar / 1000.0);
}

QString ClockTimeText(long long seconds) {
    // For 3725 seconds this gives 3725 / 3600 = 1 h, (3725 / 60) % 60 = 62 % 60 = 2 min and 3725 %
    // 60 = 5 sec.
    return QStringLiteral("%1h %2min %3sec")
        .arg(seconds / 3600)
        .arg((seconds / 60) % 60)
        .arg(seconds % 60);
}

std::optional<ClockReading> ReadClock(const TransportMedia& media, double frameRate) {
    const double duration = media.Duration();
    // A zero duration would be a divisor below, so no reading is given.
    if (!media.FullyOpen() || duration == 0) return std::nullopt;
    ClockReading reading;
    reading.Frame = static_cast<long long>(media.CurrentPosition());
    // Frame 250 of a 2000-frame video gives bar 250 / 2000 × 1000 = 125.
    reading.Bar = static_cast<int>(reading.Frame / duration * 1000);
    // Frame 750 at 25 frames per second is 30 seconds. A rate of 0 or less shows 0 seconds instead
    // of dividing by it.
    const long long seconds = frameRate > 0 ? static_cast<long long>(reading.Frame / frameRate) : 0;
    reading.Time = ClockTimeText(seconds);
    return reading;
}

}  // namespace lumora
