// The transport ring on the panel: where a left press or release falls (the play centre, the four
// sectors around it, the shuttle ring outside) and, for the shuttle, the speed it stands for.
#pragma once

#include <QPoint>

namespace lumora {

enum class RingZone { Outside, None, Play, Stop, Pause, Back, Next, Shuttle };

// Shuttle speeds as the transport takes them (1 slow motion, 2 quick, 0 pause or unpause, ±5,
// ±10, ±30 winding), and one more that plays or resumes.
inline constexpr int kShuttlePlay = 100;
inline constexpr int kShuttleNone = 101;

struct RingHit {
    RingZone Zone = RingZone::Outside;  // Outside: not on the ring's square at all (drags)
    double Radius = 0;
    double Angle = 0;          // 0 <= angle < 2 pi, counter-clockwise from the right
    int Speed = kShuttleNone;  // for the shuttle
};

RingHit HitRing(QPoint point);

// The shuttle speed at an angle of the outer ring; kShuttleNone below the ring's middle line.
int ShuttleSpeed(double angle);

}  // namespace lumora
