/*
 * Runs the player's heartbeat: a QTimer calls tmrMovieClockTimer every kHeartbeatMs while started,
 * and each tick refreshes the time display, keeps the screen saver off unless the player is idle
 * and advances the subtitle cue. Only states from MainMovie on go further, to chapter tracking,
 * the chapter display and the early look at CD 2.
 */
#include "player/engine/MovieClock.h"

#include "player/engine/DisplayRefresh.h"
#include "player/engine/MoviePlayback.h"
#include "player/engine/SubtitleDisplay.h"

namespace lumora {
namespace {

constexpr int kHeartbeatMs = 50;

}  // namespace

MovieClock::MovieClock(PlayerContext& context, QObject* parent)
    : QObject(parent), context_(context) {
    tmrMovieClock_.setInterval(kHeartbeatMs);
    connect(&tmrMovieClock_, &QTimer::timeout, this, &MovieClock::tmrMovieClockTimer);
}

void MovieClock::tmrMovieClockTimer() {
    if (context_.AutoHideTick) context_.AutoHideTick();
    DisplayRefresh& display = *context_.Parts.Display;
    display.RefreshClock();
    PlayerSession& session = context_.Session;
    if (context_.InhibitScreenSaver)
        context_.InhibitScreenSaver(session.State != PlayerState::Idle);
    context_.Parts.Subtitles->AdvanceSubtitleCue();
    // The comparison relies on PlayerState's declared order: every state before MainMovie ends the
    // tick here.
    if (session.State < PlayerState::MainMovie) return;
    MoviePlayback& movie = *context_.Parts.Movie;
    const DiscDescription& disc = context_.Disc;
    if (session.State == PlayerState::MainMovie && disc.HasChapters) {
        // Example: current chapter 3, chapter 4 starting at frame 9000; at frame 9100 the current
        // chapter becomes 4. A jump across several chapters is caught up one chapter per 50 ms
        // tick.
        const int next = session.CurrentItem + 1;
        // At most one chapter a tick.
        if (session.CurrentItem < disc.ChapterCount && disc.Chapters.InRange(next) &&
            movie.CurrentMovieFrame() >= disc.Chapters[next].StartFrame)
            session.CurrentItem = next;
    }
    display.RefreshChapterDisplay();
    movie.EarlyLookAtSecondCd();
}

}  // namespace lumora
