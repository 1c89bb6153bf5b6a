/*
 * Drives the black cover with one timer that ticks twice: VideoLoaded arms it, the first tick
 * covers the movie window and shortens the interval, and the second tick uncovers it and stops.
 */
#include "player/engine/BlackCover.h"

#include "player/engine/StateReport.h"

namespace lumora {
namespace {

constexpr int kBeforeCoverMs = 500;
constexpr int kCoveredMs = 50;

}  // namespace

BlackCover::BlackCover(PlayerContext& context) : context_(context) {
    tmrBlack_.setInterval(kBeforeCoverMs);
    connect(&tmrBlack_, &QTimer::timeout, this, &BlackCover::tmrBlackTimer);
    context_.State.AddRow(QStringLiteral("BlackCover"), [this] { return covered_; });
}

void BlackCover::VideoLoaded() {
    if (!context_.Settings.BlackWindow) return;
    // A load during a cover lifts the cover, and start(kBeforeCoverMs) resets a short interval
    // left behind, so the cycle restarts from uncovered.
    if (covered_) context_.Movie.CoverWithBlack(false);
    covered_ = false;
    tmrBlack_.start(kBeforeCoverMs);
}

void BlackCover::tmrBlackTimer() {
    covered_ = !covered_;
    context_.Movie.CoverWithBlack(covered_);
    if (covered_) {
        tmrBlack_.setInterval(kCoveredMs);
        return;
    }
    tmrBlack_.stop();
    tmrBlack_.setInterval(kBeforeCoverMs);
}

}  // namespace lumora
