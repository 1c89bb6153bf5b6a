// The arithmetic of playback: frame rates, volume levels, the position bar's time marks and the
// movie window's place above the control bar.
#pragma once

#include <QRect>
#include <QSize>
#include <QStringList>

#include "player/disc/DiscDescription.h"
#include "player/engine/PlayerSession.h"

namespace lumora {

// frames / seconds cut (never rounded) to three decimals; 0 when seconds is 0.
double CutFrameRate(double frames, double seconds);

// The control's volume in hundredths of a decibel for a level 0..11: level × 400 − 4400, and
// silence (−10000) for level 0.
int VolumeForLevel(int level);

// The whole movie's length in frames: the CDs' frames added up for a disc spread over CDs while
// no special feature plays, otherwise the length of the video loaded.
int MovieLengthFrames(const DiscDescription& disc, PlayerState state, double videoFrames);

// The labels of the position bar's time marks: mark i reads the minutes (three digits) and the
// tens of seconds of i × (t div count) seconds, t being the movie's length in whole seconds.
QStringList TimeMarkLabels(int count, int movieFrames, double frameRate);

// How many time marks a screen of this width has.
int TimeMarkCount(int screenWidth);

// The movie window's frame, centred above the control bar's frame and touching it; the picture is
// its client area and frame the room its window frame takes around it.
QRect MovieWindowFrame(const QRect& controlBar, QSize picture, QSize frame);

}  // namespace lumora
