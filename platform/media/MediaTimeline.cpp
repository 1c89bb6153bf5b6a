/*
 * Maps an open file's frames to media times and keeps the play range in frames. Picture keeps the
 * video's own frame count and rate, while Sound turns a length in seconds into frames of the
 * nominal rate. Invalid input to either factory leaves the empty timeline, where every frame query
 * answers 0 and every end query answers -1.
 */
#include "platform/media/MediaTimeline.h"

#include <algorithm>
#include <cmath>

namespace lumora {

namespace {
// The time mpv reports for a position can lie a little before it (sound is timed in samples);
// a thousandth of a frame keeps a whole count from falling to the frame below.
constexpr double kCountSlack = 1e-3;
constexpr double kEndInsideLastFrame = 0.25;
}  // namespace

MediaTimeline MediaTimeline::Picture(std::int64_t frames, int rateNum, int rateDen) {
    MediaTimeline t;
    if (frames <= 0 || rateNum <= 0 || rateDen <= 0) return t;
    t.picture_ = true;
    t.frames_ = frames;
    t.rateNum_ = rateNum;
    t.rateDen_ = rateDen;
    return t;
}

MediaTimeline MediaTimeline::Sound(double seconds) {
    MediaTimeline t;
    if (!(seconds > 0)) return t;
    // For example, 0.99998 s gives 24.9995 + 0.001, which floors to 25 frames; NaN and
    // non-positive lengths were already turned away above.
    t.frames_ = static_cast<std::int64_t>(std::floor(seconds * kNominalRate + kCountSlack));
    return t;
}

double MediaTimeline::SecondsOfFrame(double frame) const { return frame * rateDen_ / rateNum_; }

double MediaTimeline::ClampFrame(double frame) const {
    // A picture's last frame is frames - 1, while a sound track may sit on its end count itself;
    // the max keeps the upper bound from dropping below 0, so the bounds given to clamp stay
    // ordered.
    const double last = static_cast<double>(picture_ ? frames_ - 1 : frames_);
    return std::clamp(frame, 0.0, std::max(last, 0.0));
}

double MediaTimeline::FrameAt(double seconds) const {
    if (frames_ == 0) return 0;
    const double exact = seconds * rateNum_ / rateDen_;
    // At 25 per second, 1.019 s is picture frame 25 (25.475 rounded) and also sound frame 25
    // (floored).
    return ClampFrame(picture_ ? std::round(exact) : std::floor(exact + kCountSlack));
}

double MediaTimeline::SeekSecondsForFrame(double frame) const {
    return SecondsOfFrame(ClampFrame(std::floor(frame + kCountSlack)));
}

void MediaTimeline::SetSelection(double start, double end) {
    selStart_ = start < 0 ? -1 : start;
    selEnd_ = end < 0 ? -1 : end;
}

double MediaTimeline::RangeFirstFrame() const { return selStart_ < 0 ? 0 : ClampFrame(selStart_); }

double MediaTimeline::RangeLastFrame() const {
    if (selEnd_ >= 0) return ClampFrame(selEnd_);
    return ClampFrame(static_cast<double>(frames_));
}

double MediaTimeline::PlayEndSeconds() const {
    if (selEnd_ < 0) return FileEndSeconds();
    // At 25 per second, an end frame of 99 gives (99 + 0.25) / 25 = 3.97 s.
    return frames_ == 0 ? -1 : SecondsOfFrame(RangeLastFrame() + kEndInsideLastFrame);
}

double MediaTimeline::FileEndSeconds() const {
    // With sound only or nothing open this is -1, so playback runs to the file's own end.
    if (frames_ == 0 || !picture_) return -1;
    return SecondsOfFrame(static_cast<double>(frames_ - 1) + kEndInsideLastFrame);
}

}  // namespace lumora
