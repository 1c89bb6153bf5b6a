/*
 * Simulates a media player for engine tests: opening a file takes its frame count, rate and
 * picture size from the test's Files table, and the position is held as a frame number that the
 * display mode turns into seconds on every read and write. Play, Pause, Stop and seeks change only
 * fields; the frame moves when the test calls PlayOn or PlayToEnd, which advance within the play
 * range. Reaching the range's last frame ends a pass, which restarts the range while passes are
 * left and otherwise stops there. Play-state and position signals go out as queued invocations, so
 * listeners see them only once the event loop runs.
 */
#include "tests/engine/standin/StandInPlayer.h"

#include <QFileInfo>
#include <QPoint>
#include <algorithm>

namespace lumora::test {

namespace {
// Facts for a file on disk that Files does not name: 1000 frames at 25 a second, 320 x 240.
constexpr StandInPlayer::Facts kAnyVideo{1000, 25, 320, 240};
}  // namespace

void StandInPlayer::SetFileName(const QString& path) {
    fileName_ = path;
    // Everything is reset before the existence check, so an empty or missing name leaves zero
    // frames, which ReadyState, Play, HoldStill and SetCurrentPosition all treat as nothing to
    // play.
    facts_ = {};
    frame_ = 0;
    passes_ = 0;
    stoppedAtEnd_ = false;
    selectionStart_ = selectionEnd_ = -1;
    // Set directly rather than through ChangePlayState, so replacing or closing a playing file
    // raises no PlayStateChange.
    playState_ = mpStopped;
    if (path.isEmpty() || !QFileInfo(path).isFile()) return;
    Opened.append(path);
    // Looked up by the bare file name, so the same name in any folder gets the same facts.
    facts_ = Files.value(QFileInfo(path).fileName(), kAnyVideo);
}

int StandInPlayer::ReadyState() const {
    return facts_.Frames > 0 ? mpReadyStateComplete : mpReadyStateUninitialized;
}

double StandInPlayer::Duration() const {
    // In seconds the frame count is divided by the rate: 1000 frames at 25 a second is 40.
    return displayMode_ == mpFrames ? facts_.Frames : facts_.Frames / facts_.Rate;
}

double StandInPlayer::CurrentPosition() const {
    return displayMode_ == mpFrames ? frame_ : frame_ / facts_.Rate;
}

void StandInPlayer::SetCurrentPosition(double position) {
    if (facts_.Frames <= 0) return;
    const double old = CurrentPosition();
    // Seconds become a frame: 2 s at 25 a second is frame 50; the clamp is to the whole file, not
    // the play range, so any frame can be set.
    const double frame = displayMode_ == mpFrames ? position : position * facts_.Rate;
    frame_ = std::clamp(frame, 0.0, LastFrame());
    stoppedAtEnd_ = false;
    const double reached = CurrentPosition();
    // Queued, so the signal comes after this call returns and carries the clamped position.
    QMetaObject::invokeMethod(
        this, [this, old, reached] { emit PositionChange(old, reached); }, Qt::QueuedConnection);
    // A seek to or past the end while playing ends the pass at once.
    if (playState_ == mpPlaying && frame_ >= RangeLast()) EndPass();
}

void StandInPlayer::Play() {
    if (facts_.Frames <= 0) return;
    // Passes are counted afresh only from stopped; resuming from pause keeps the passes already
    // played.
    if (playState_ == mpStopped) passes_ = 0;
    // A player that stopped at the range's end, or sits past it, starts again from the range's
    // first frame.
    if (stoppedAtEnd_ || frame_ > RangeLast()) frame_ = RangeFirst();
    stoppedAtEnd_ = false;
    ChangePlayState(mpPlaying);
}

void StandInPlayer::HoldStill(int state) {
    if (facts_.Frames > 0) ChangePlayState(state);
}

void StandInPlayer::PlayOn(double frames) {
    while (playState_ == mpPlaying && frames > 0) {
        // Never steps past the range's last frame: at frame 990 of 1000 with 20 frames asked, it
        // steps 9, ends the pass, and the 11 left play on from the range's start.
        const double step = std::min(frames, RangeLast() - frame_);
        frame_ += step;
        frames -= step;
        // Stopping short of the range's end means all asked frames are used up.
        if (frame_ < RangeLast()) return;
        EndPass();
    }
}

void StandInPlayer::EndPass() {
    ++passes_;
    // A play count of 0 means endless, so passes never reach it.
    if (playCount_ != 0 && passes_ >= playCount_) {
        frame_ = RangeLast();
        stoppedAtEnd_ = true;
        ChangePlayState(mpStopped);
        return;
    }
    frame_ = RangeFirst();
}

void StandInPlayer::PlayToEnd() {
    if (playCount_ == 0) return;  // it never ends by itself
    // One frame more than playCount passes over the whole file, so the last pass can run to the
    // range's end and stop.
    PlayOn(facts_.Frames * playCount_ + 1);
}

// The second argument, the shift code, is always 0 here.
void StandInPlayer::ReleaseMouse(int button, QPoint at) { emit MouseUp(button, 0, at.x(), at.y()); }

// Not below 0, so a file without frames has a range of 0..0.
double StandInPlayer::LastFrame() const { return std::max(facts_.Frames - 1, 0.0); }

double StandInPlayer::RangeFirst() const { return selectionStart_ >= 0 ? selectionStart_ : 0; }

double StandInPlayer::RangeLast() const {
    // A negative end means no selection; an end past the file is cut to its last frame.
    return selectionEnd_ >= 0 ? std::min(selectionEnd_, LastFrame()) : LastFrame();
}

void StandInPlayer::ChangePlayState(int state) {
    const int old = playState_;
    // Equal states return early, so a second Stop emits nothing.
    if (old == state) return;
    playState_ = state;
    QMetaObject::invokeMethod(
        this, [this, old, state] { emit PlayStateChange(old, state); }, Qt::QueuedConnection);
}

}  // namespace lumora::test
