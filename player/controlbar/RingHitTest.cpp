/*
 * Finds which part of the transport ring a bar point lies on and, for the outer shuttle ring,
 * which speed it selects. HitRing first rejects points outside the ring's square, which gives Zone
 * Outside. Otherwise it turns the point into a radius and an angle about kCentre. The radius picks
 * the play centre, the inner four-sector band or the shuttle band. The angle then picks the
 * sector, and on the shuttle band ShuttleSpeed looks it up in the kShuttle table.
 */
#include "player/controlbar/RingHitTest.h"

#include <array>
#include <cmath>
#include <numbers>

namespace lumora {
namespace {

constexpr QPoint kCentre(544, 51);
constexpr int kLeft = 503, kRight = 587, kTop = 7, kBottom = 90;

struct ShuttleSector {
    // Sectors are searched in table order and the first one whose Below exceeds the angle wins, so
    // Below must rise from entry to entry.
    double Below;  // the sector ends at this angle
    int Speed;
};
constexpr std::array<ShuttleSector, 9> kShuttle = {{{0.37, 30},
                                                    {0.85, 10},
                                                    {1.32, 2},
                                                    {1.84, kShuttlePlay},
                                                    {2.29, 1},
                                                    {2.72, 0},
                                                    {3.09, -5},
                                                    {3.44, -10},
                                                    {3.82, -30}}};

// Both ends are excluded, so an angle exactly on a bound belongs to neither side and falls into a
// gap.
bool Between(double value, double low, double high) { return value > low && value < high; }

}  // namespace

int ShuttleSpeed(double angle) {
    // Zero, negative and NaN angles all take this branch. Example: 1.5 is first below 1.84, giving
    // kShuttlePlay; 3.82 or more matches no sector and falls through to kShuttleNone.
    if (!(angle > 0)) return kShuttleNone;
    for (const ShuttleSector& sector : kShuttle)
        if (angle < sector.Below) return sector.Speed;
    return kShuttleNone;
}

RingHit HitRing(QPoint point) {
    RingHit hit;
    if (point.x() < kLeft || point.x() > kRight || point.y() < kTop || point.y() > kBottom)
        return hit;
    double dx = point.x() - kCentre.x();
    // Screen y grows downward, so it is flipped here to make angles run counter-clockwise with
    // positive dy above the centre.
    double dy = kCentre.y() - point.y();
    // A zero component is nudged to 1, so the centre pixel never gives r == 0 and a division by
    // zero in asin.
    if (dx == 0) dx = 1;
    if (dy == 0) dy = 1;
    const double r = std::sqrt(dx * dx + dy * dy);
    // asin alone gives only -pi/2..pi/2; left-hand points are mirrored to pi - angle and
    // lower-right ones shifted by 2 pi, so the result lies in 0..2 pi.
    double angle = std::asin(dy / r);
    if (dx < 0)
        angle = std::numbers::pi - angle;
    else if (dy < 0)
        angle += 2 * std::numbers::pi;
    hit.Radius = r;
    hit.Angle = angle;
    hit.Zone = RingZone::None;
    // Example: (564, 51) gives dx 20, dy 0 -> 1, r about 20.02 and angle about 0.05, which makes
    // it Next. Radii of exactly 15, 32..35 and 43 or beyond, and the angle gaps between sectors,
    // stay None.
    if (r < 15) {
        hit.Zone = RingZone::Play;
    } else if (r < 32) {
        if (r > 15 && Between(angle, 3.85, 5.65))
            hit.Zone = RingZone::Stop;
        else if (r > 15 && Between(angle, 0.65, 2.45))
            hit.Zone = RingZone::Pause;
        else if (r > 16 && Between(angle, 2.54, 3.74))
            hit.Zone = RingZone::Back;
        else if (r > 16 && (angle > 5.71 || angle < 0.6))
            hit.Zone = RingZone::Next;
    } else if (Between(r, 35, 43)) {
        // Speed is set even when it is kShuttleNone; only a real speed makes the zone Shuttle.
        hit.Speed = ShuttleSpeed(angle);
        if (hit.Speed != kShuttleNone) hit.Zone = RingZone::Shuttle;
    }
    return hit;
}

}  // namespace lumora
