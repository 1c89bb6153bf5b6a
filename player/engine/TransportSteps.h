// The transport's arithmetic: the play modes with their texts and speed-ball positions, the
// steps of the rewind and forward buttons, wind targets, position-bar frames, the wind and
// synchronisation delay, and the language steps.
#pragma once

#include <QString>
#include <optional>

namespace lumora {

// SetPlayMode's argument: 0 pause/continue, 1 slow, 2 quick, -30, -10, -5, 10, 30 wind.
inline constexpr int kModePause = 0;
inline constexpr int kModeSlow = 1;
inline constexpr int kModeQuick = 2;

// Slow motion plays at half speed, as its text says.
inline constexpr double kSlowRate = 0.5;
inline constexpr double kQuickRate = 2.0;

// Speed-ball positions of pause and normal play.
inline constexpr int kBallPause = 4;
inline constexpr int kBallPlay = 6;

struct PlayModeShown {
    QString Text;  // the on-screen mode text
    int Ball = 0;  // the control bar's speed ball, 1..9
};

// Slow, quick and the five wind speeds; nothing for other numbers (0 has two faces, below).
std::optional<PlayModeShown> ShownForMode(int mode);
PlayModeShown PauseShown();
PlayModeShown PlayShown();
// The on-screen mode text of a speed-ball position (1..9); empty for any other.
QString ModeTextAtBall(int ball);

// True for the wind speeds -30, -10, -5, 10 and 30.
bool IsWindSpeed(int mode);

// The mode the rewind button selects: -5, -10, -30, then -5 again; -5 from anything else.
int RewindStep(bool winding, int windSpeed);
// The mode the forward button selects: quick, 10, 30, then quick again.
int ForwardStep(bool winding, int windSpeed, double rate);

// The frame one wind step lands on from a position in seconds, or nothing when that frame lies
// outside the file (frames 0..lengthFrames - 1).
std::optional<int> WindTarget(double seconds, int windSpeed, double frameRate, int lengthFrames);

// The whole-movie frame x pixels into a position bar width pixels wide, or nothing outside it.
std::optional<int> BarFrame(int x, int barWidth, int lengthFrames);

// The wind step interval and the wait before video and secondary audio start together: the
// larger of the user's minimum and the disc's delay (seconds, 1..kMaxDelaySeconds: a disc's
// delay is never trusted to freeze the player for long), in milliseconds.
inline constexpr int kMaxDelaySeconds = 10;
int SyncDelayMs(int minDelaySeconds, int discDelaySeconds);

// The language after current among count secondary languages; after the last, the primary (0).
int NextLanguage(int current, int count);

}  // namespace lumora
