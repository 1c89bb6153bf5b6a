/*
 * Drives the movie's speed on the context's media player: pause and continue, slow and quick play
 * at fixed rates, and winding, where a repeating timer moves the paused video by windSpeed_
 * seconds on each tick. The buttons go through SetPlayMode, which picks the mode with
 * TransportSteps' step functions, then sets the speed ball, flashes the on-screen mode and
 * refreshes the buttons. Winding is nothing but the wind timer being active, so stopping the timer
 * ends it. Position-bar drags run press, moves, release around dragging_, and the tray calls go
 * through an optional TrayView.
 */
#include "player/engine/Transport.h"

#include <cmath>

#include "platform/media/MediaPlayer.h"
#include "player/engine/DisplayRefresh.h"
#include "player/engine/MediaAdapter.h"
#include "player/engine/MediaMath.h"
#include "player/engine/MoviePlayback.h"
#include "player/engine/OnScreenDisplay.h"
#include "player/engine/PlayerModes.h"
#include "player/engine/StateReport.h"
#include "player/engine/TransportSteps.h"
#include "player/engine/WindowZoom.h"

namespace lumora {

// The rows are lambdas capturing this, so each reads its value only when the report asks for it.
Transport::Transport(PlayerContext& context, QObject* parent) : QObject(parent), context_(context) {
    connect(&tmrWind_, &QTimer::timeout, this, &Transport::tmrWindTimer);
    StateReport& state = context_.State;
    state.AddRow(QStringLiteral("WindSpeed"), [this] { return windSpeed_; });
    state.AddRow(QStringLiteral("Winding"), [this] { return Winding(); });
    state.AddRow(QStringLiteral("WindIntervalMs"), [this] { return WindIntervalMs(); });
    state.AddRow(QStringLiteral("PlayRate"), [this] { return context_.Movie.MPlayer().Rate(); });
    state.AddRow(QStringLiteral("SpeedIndicator"),
                 [this] { return context_.Parts.Display->Display().SpeedBall; });
    state.AddRow(QStringLiteral("ModeText"), [this] { return ModeText(); });
    state.AddRow(QStringLiteral("PositionBarDrag"), [this] { return dragging_; });
}

// Only these three states count as positioned; in any other state (Idle or Menu, for example) the
// timer, frame steps, bar and buttons do nothing.
bool Transport::Positioned() const {
    const PlayerState state = context_.Session.State;
    return state == PlayerState::MainMovie || state == PlayerState::FilePlayback ||
           state == PlayerState::Special;
}

// The button entry points also stop while a popup is visible; the timer, frame steps and bar check
// only Positioned.
bool Transport::Allowed() const { return Positioned() && !context_.Popup.PopupVisible(); }

// Winding ticks at the synchronisation delay: MinDelay 2 and a disc delay of 0 give max(2, 0, 1) =
// 2 seconds, so 2000 ms per step.
int Transport::WindIntervalMs() const {
    return SyncDelayMs(context_.Settings.MinDelay, context_.Disc.Delay);
}

QString Transport::ModeText() const {
    if (!Positioned()) return {};
    // The timer is only started right after windSpeed_ gets a wind speed, so while winding
    // ShownForMode always finds a row.
    if (Winding()) return ShownForMode(windSpeed_)->Text;
    const MediaPlayer& video = context_.Movie.MPlayer();
    if (video.PlayState() == MediaPlayer::mpPaused) return PauseShown().Text;
    if (video.PlayState() != MediaPlayer::mpPlaying) return {};
    // Exact comparison works because SetPlayMode sets exactly these constants.
    if (video.Rate() == kSlowRate) return ShownForMode(kModeSlow)->Text;
    if (video.Rate() == kQuickRate) return ShownForMode(kModeQuick)->Text;
    return PlayShown().Text;
}

void Transport::SetPlayMode(int mode) {
    if (!Allowed()) return;
    MediaPlayer& video = context_.Movie.MPlayer();
    MediaAdapter& media = context_.Media;
    const bool playing = video.PlayState() == MediaPlayer::mpPlaying;
    // Slow and quick play muted and stop any winding; the continue branch below restores the mute
    // the settings ask for.
    if (mode == kModeSlow || mode == kModeQuick) {
        tmrWind_.stop();
        video.SetRate(mode == kModeSlow ? kSlowRate : kQuickRate);
        media.ApplyMute(MuteMode::On);
        video.Play();
        context_.Parts.Display->SetSpeedBall(ShownForMode(mode)->Ball);
    } else if (IsWindSpeed(mode)) {
        if (playing) video.Pause();
        windSpeed_ = mode;
        // QTimer::start restarts a running timer, so a speed change mid-wind also restarts the
        // interval.
        tmrWind_.start(WindIntervalMs());
        context_.Parts.Display->SetSpeedBall(ShownForMode(mode)->Ball);
    } else if (mode == kModePause) {
        // Mode 0 toggles: playing, slow, quick or winding all pause at rate 1, and only a plain
        // pause with no winding continues.
        if (video.PlayState() != MediaPlayer::mpPaused || Winding()) {
            if (playing) video.Pause();
            video.SetRate(1);
            tmrWind_.stop();
            context_.Parts.Display->SetSpeedBall(PauseShown().Ball);
        } else {
            video.SetRate(1);
            media.ApplyMute(MuteMode::Setting);
            context_.Parts.Movie->PlaySynchronised();
            context_.Parts.Display->SetSpeedBall(PlayShown().Ball);
        }
    } else {
        // Any other number changes nothing and skips the OSD flash and button refresh.
        return;
    }
    context_.Parts.Osd->FlashOsdElement(OsdFlash::Mode);
    context_.Parts.Display->RefreshButtons();
}

void Transport::RewindButton() {
    if (!Allowed()) return;
    // Not winding gives -5; winding at -5 gives -10, at -10 gives -30, and at -30 or any forward
    // speed gives -5 again.
    SetPlayMode(RewindStep(Winding(), windSpeed_));
}

void Transport::ForwardButton() {
    if (!Allowed()) return;
    // Playing at rate 1 gives quick; at quick rate gives 10, which starts winding; winding at 10
    // gives 30; winding at any other speed returns to quick.
    SetPlayMode(ForwardStep(Winding(), windSpeed_, context_.Movie.MPlayer().Rate()));
}

void Transport::tmrWindTimer() {
    if (!Positioned()) return;
    const MediaPlayer& video = context_.Movie.MPlayer();
    // The player's position is in frames, so dividing by the frame rate gives seconds: frame 250
    // at 25 fps, winding at -10, is 10 s and lands on frame 0.
    const double rate = context_.Session.FrameRate;
    // Guards a zero, negative or NaN frame rate before the division.
    if (!(rate > 0)) return;
    // Winding stays within the file of the CD in use.
    const auto target = WindTarget(video.CurrentPosition() / rate, windSpeed_, rate,
                                   static_cast<int>(video.Duration()));
    // From frame 200 at 25 fps with -10 the target is -50, so the position stays put and the timer
    // keeps ticking.
    if (target) context_.Movie.MPlayer().SetCurrentPosition(*target);
}

// Clears the drag as well, so a drag in progress stops seeking.
void Transport::StopWinding() {
    tmrWind_.stop();
    windSpeed_ = 0;
    dragging_ = false;
}

// Frames are stepped through the media control's exact positioning, so a step lands on the next
// or previous frame and nothing plays in between.
void Transport::StepFrameForward() {
    MediaPlayer& video = context_.Movie.MPlayer();
    if (!Positioned() || Winding() || video.PlayState() != MediaPlayer::mpPaused) return;
    // Rounds to the nearest frame; with Duration 100, frame 98 steps to 99, and 99 stays because
    // 100 is not below 100.
    const long long position = std::llround(video.CurrentPosition());
    if (position + 1 < static_cast<long long>(video.Duration()))
        video.SetCurrentPosition(static_cast<double>(position + 1));
}

void Transport::StepFrameBack() {
    MediaPlayer& video = context_.Movie.MPlayer();
    if (!Positioned() || Winding() || video.PlayState() != MediaPlayer::mpPaused) return;
    const long long position = std::llround(video.CurrentPosition());
    // Frame 0 stays where it is.
    if (position > 0) video.SetCurrentPosition(static_cast<double>(position - 1));
}

void Transport::SeekToBarPosition(int x, int width) {
    MoviePlayback& movie = *context_.Parts.Movie;
    // BarFrame gives nothing for x outside 0..width, so such a move does not seek.
    const auto frame = BarFrame(x, width, movie.MovieLengthFrames());
    if (!frame) return;
    // A drag ends before it leads to another CD, whose start then plays.
    const DiscDescription& disc = context_.Disc;
    if (context_.Settings.FileMode == kLumoMode && disc.MultiCd &&
        context_.Session.State == PlayerState::MainMovie &&
        CdOfFrame(disc, *frame) != disc.CDNumber)
        EndDrag();
    movie.SeekMovieFrame(*frame);
    // If the seek leaves the positioned states, the drag ends so later moves are ignored.
    if (!Positioned()) EndDrag();
}

void Transport::BarPressed(int x, int width) {
    if (!Positioned()) return;
    MediaPlayer& video = context_.Movie.MPlayer();
    // The video is paused during the drag so each move only seeks.
    if (video.PlayState() == MediaPlayer::mpPlaying) video.Pause();
    dragging_ = true;
    SeekToBarPosition(x, width);
}

void Transport::BarMoved(int x, int width) {
    // Moves without a press, or after EndDrag, do nothing.
    if (dragging_) SeekToBarPosition(x, width);
}

void Transport::BarReleased() {
    if (!dragging_) return;
    dragging_ = false;
    // Release resumes whenever the player is paused at that moment.
    if (context_.Movie.MPlayer().PlayState() == MediaPlayer::mpPaused)
        context_.Parts.Modes->PlayOrResume();
}

void Transport::MinimiseToTray() {
    const MediaPlayer& video = context_.Movie.MPlayer();
    if (!context_.Session.AudioOnly && !context_.Settings.NoPause &&
        video.PlayState() == MediaPlayer::mpPlaying)
        SetPlayMode(kModePause);
    // A cycle from fullscreen always goes to native size, so the window leaves fullscreen before
    // it hides.
    if (context_.Session.Fullscreen) context_.Parts.Zoom->CycleZoom(ZoomRequest::Cycle);
    context_.Movie.ShowWindow(false);
    if (tray_) tray_->HideToTray();
}

void Transport::RestoreFromTray() {
    if (tray_) tray_->ShowFromTray(context_.Session.Fullscreen);
    // The movie window comes back only when something is loaded, not while idle.
    if (context_.Session.State != PlayerState::Idle) context_.Movie.ShowWindow(true);
}

}  // namespace lumora
