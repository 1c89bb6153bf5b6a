/*
 * Steps session.OverlayState through not placed, counting down, ready and shown, one state per
 * PlaceOverlay call. The single-shot tmrInitSub_ drives the steps: each time it fires it stops the
 * countdown and calls PlaceOverlay again. A transparent overlay first waits through a countdown of
 * three sync delays, with tmrInitCD_ ticking the seconds down. Otherwise the steps are 100 ms
 * apart. FileLoaded jumps straight to ready and shows the overlay at once. InProgress, that is
 * tmrInitSub_ running, keeps clicks from toggling the control bar while a placement runs.
 */
#include "player/engine/OverlayPlacement.h"

#include "player/engine/OnScreenDisplay.h"
#include "player/engine/StateReport.h"
#include "player/engine/SubtitleDisplay.h"
#include "player/engine/SubtitleView.h"
#include "player/engine/TransportSteps.h"

namespace lumora {
namespace {

// The steps after the countdown follow each other this quickly.
constexpr int kPlacementStepMs = 100;
constexpr int kCountdownTickMs = 1000;
// The countdown lasts this many times the synchronisation delay.
constexpr int kCountdownDelays = 3;

}  // namespace

OverlayPlacement::OverlayPlacement(PlayerContext& context) : context_(context) {
    tmrInitSub_.setSingleShot(true);
    tmrInitCD_.setInterval(kCountdownTickMs);
    connect(&tmrInitSub_, &QTimer::timeout, this, &OverlayPlacement::tmrInitSubTimer);
    connect(&tmrInitCD_, &QTimer::timeout, this, &OverlayPlacement::tmrInitCDTimer);
    // Clicks that come through the movie window's hook count as beside the video.
    context_.Movie.SetWindowClick([this] { WindowClicked(false); });
    context_.State.AddRow(QStringLiteral("OverlayState"),
                          [this] { return context_.Session.OverlayState; });
    context_.State.AddRow(QStringLiteral("OverlayShown"), [this] { return overlayShown_; });
    context_.State.AddRow(QStringLiteral("Countdown"), [this] { return secondsLeft_; });
}

void OverlayPlacement::ShowOverlay(bool shown) {
    overlayShown_ = shown;
    context_.Parts.Osd->SetOverlayShown(shown);
    // In a window the subtitles have the movie window to themselves; in fullscreen they come
    // with the overlay.
    context_.Movie.SubtitleLayer().SetLayerShown(shown || !context_.Session.Fullscreen);
}

void OverlayPlacement::PlaceOverlay() {
    PlayerSession& session = context_.Session;
    MovieView& movie = context_.Movie;
    switch (session.OverlayState) {
        // Placement starts from a blank overlay: it is hidden, the subtitle labels are emptied and
        // the OSD page is off.
        case kOverlayNotPlaced:
            ShowOverlay(false);
            context_.Parts.Subtitles->ClearSubtitleLabels();
            context_.Parts.Osd->ShowOsdPage(0);
            if (context_.Settings.TransparentInUse) {
                const int interval =
                    kCountdownDelays * SyncDelayMs(context_.Settings.MinDelay, context_.Disc.Delay);
                tmrInitSub_.start(interval);
                // The shown seconds are whole seconds, rounded down. For a sync delay of 1500 ms
                // the interval is 4500 ms and the countdown starts at 4.
                secondsLeft_ = interval / 1000;
                movie.ShowCountdown(secondsLeft_);
                tmrInitCD_.start();
                session.OverlayState = kOverlayCountingDown;
            } else {
                StopCountdown();
                session.OverlayState = kOverlayReady;
                tmrInitSub_.start(kPlacementStepMs);
            }
            break;
        // Reached when tmrInitSub_ fires at the end of the countdown.
        case kOverlayCountingDown:
            // The layer draws over the picture itself: nothing of the screen is copied.
            tmrInitSub_.start(kPlacementStepMs);
            session.OverlayState = kOverlayReady;
            break;
        case kOverlayReady:
            // A file started during the countdown brings the overlay at once: the countdown
            // ends with it.
            tmrInitSub_.stop();
            StopCountdown();
            ShowOverlay(true);
            session.OverlayState = kOverlayShown;
            // The labels were emptied when the placement began: the current cue comes again.
            context_.Parts.Subtitles->SyncSubtitleCue();
            break;
        default:
            // Once shown, a later call only shows the overlay again if it was hidden, for example
            // by HideOverlay.
            if (!overlayShown_) ShowOverlay(true);
            break;
    }
}

void OverlayPlacement::StopCountdown() {
    tmrInitCD_.stop();
    // -1 is the no-countdown value, and the Countdown state row reports it too.
    secondsLeft_ = -1;
    context_.Movie.ShowCountdown(-1);
}

void OverlayPlacement::FileLoaded() {
    PlayerSession& session = context_.Session;
    // Outside fullscreen or outside FILE mode nothing happens. Otherwise the state is forced to
    // ready from any state, which cuts a running countdown short.
    if (!session.Fullscreen || context_.Settings.FileMode != kFileMode) return;
    session.OverlayState = kOverlayReady;
    PlaceOverlay();
}

void OverlayPlacement::tmrInitSubTimer() {
    StopCountdown();
    PlaceOverlay();
}

void OverlayPlacement::tmrInitCDTimer() {
    // The value is clamped at 0 in case more ticks arrive than the rounded-down seconds. Each tick
    // also hides the control bar.
    secondsLeft_ = std::max(secondsLeft_ - 1, 0);
    context_.Movie.ShowCountdown(secondsLeft_);
    context_.Bar.HideBar();
}

void OverlayPlacement::LeaveFullscreen() {
    tmrInitSub_.stop();
    StopCountdown();
    PlayerSession& session = context_.Session;
    // An interrupted countdown goes back to not placed, so the next placement starts over. A ready
    // or shown state is left as it is.
    if (session.OverlayState == kOverlayCountingDown) session.OverlayState = kOverlayNotPlaced;
    ShowOverlay(false);
}

void OverlayPlacement::ToggleControlBar() {
    ControlBarView& bar = context_.Bar;
    if (bar.BarVisible())
        bar.HideBar();
    else
        bar.BringBarToFront();
}

void OverlayPlacement::WindowClicked(bool onVideo) {
    // In a window the bar always comes to the front, and the movie window does too when the video
    // itself was clicked.
    if (!context_.Session.Fullscreen) {
        if (onVideo) context_.Movie.BringWindowToFront();
        context_.Bar.BringBarToFront();
        return;
    }
    // In fullscreen the bar is toggled only when no placement is running. The windows are raised
    // again while the overlay is shown.
    if (!InProgress()) ToggleControlBar();
    if (overlayShown_) BringWindowsToTop();
}

void OverlayPlacement::OverlayClicked() {
    if (InProgress()) return;
    ToggleControlBar();
    // A bar that has just appeared is made topmost.
    if (context_.Bar.BarVisible()) context_.Bar.SetTopmost(true);
}

// The movie window is raised first, so a visible control bar ends up above it.
void OverlayPlacement::BringWindowsToTop() {
    context_.Movie.SetTopmost(true);
    context_.Movie.BringWindowToFront();
    ControlBarView& bar = context_.Bar;
    if (bar.BarVisible()) {
        bar.SetTopmost(true);
        bar.BringBarToFront();
    }
}

}  // namespace lumora
