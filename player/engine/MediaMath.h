// The arithmetic of playback: volume levels, the position bar's time marks and the
// movie window's place above the control bar.
#pragma once

#include <QRect>
#include <QSize>
#include <QStringList>

#include "player/disc/DiscDescription.h"
#include "player/engine/PlayerSession.h"

namespace lumora {

// The control's volume in hundredths of a decibel for a level 0..11: level × 400 − 4400, and
// silence (−10000) for level 0.
int VolumeForLevel(int level);

// The whole movie's length in frames: the CDs' frames added up for a disc spread over CDs while
// no special feature plays, otherwise the length of the video loaded.
int MovieLengthFrames(const DiscDescription& disc, PlayerState state, double videoFrames);

// The CD (1..3) that whole-movie frame lies on: 1 without MultiCd. Frames past the CDs' frames
// lie on the last CD that has frames; a disc whose CDs hold no frames at all plays CD 1.
int CdOfFrame(const DiscDescription& disc, int frame);

// The whole-movie frame that CD cd (1..3) starts at; 0 for any other number.
int CdOffset(const DiscDescription& disc, int cd);

// The whole-movie frame of a video position: its integral part, plus the offset of the CD in
// use while the main movie of a MultiCd disc plays; 0 for a CD number outside 1..3 and never
// below 0.
int MovieFrameOf(const DiscDescription& disc, PlayerState state, double videoPosition);

// The chapter (1..ChapterCount) whose start frame is the highest not above frame, or 0.
int ChapterAtFrame(const DiscDescription& disc, int frame);

// Where the movie starts on the CD in use: 0, or the offset of CD 2 or 3 of a MultiCd disc.
int FirstFrameOfCdInUse(const DiscDescription& disc);

// The labels of the position bar's time marks: mark i reads the minutes (three digits) and the
// tens of seconds of i × (t div count) seconds, t being the movie's length in whole seconds.
QStringList TimeMarkLabels(int count, int movieFrames, double frameRate);

// How many time marks a screen of this width has.
int TimeMarkCount(int screenWidth);

// A movie frame as the add-bookmark popup shows it: the whole seconds passed at frameRate as
// hh:mm:ss (00:00:00 without a rate).
QString FramePositionText(int frame, double frameRate);

// The movie window's frame, centred above the control bar's frame and touching it; the picture is
// its client area and frame the room its window frame takes around it. The window is moved onto
// screen where it would reach past an edge (a window larger than the screen keeps its top left
// corner on it).
QRect MovieWindowFrame(const QRect& controlBar, QSize picture, QSize frame, const QRect& screen);

}  // namespace lumora
