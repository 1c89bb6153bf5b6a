// How far a secondary audio player runs from its video, read the only way the positions can be
// read exactly: the media control reports a sound file's position in steps of about 100 ms and
// a video's as the frame on show, so a reading is taken at the moment the sound's position has
// just changed, against the video's frame time plus the time since that frame came up.
#pragma once

#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <vector>

#include "platform/media/MediaControl.h"

namespace lumora::test {

inline double PositionSeconds(MediaControl& player) {
    const int mode = player.DisplayMode();
    player.SetDisplayMode(MediaControl::mpTime);
    const double seconds = player.CurrentPosition();
    player.SetDisplayMode(mode);
    return seconds;
}

// Audio minus video in seconds (negative: the sound is late), one reading per step of the sound's
// position, for milliseconds of play.
inline std::vector<double> AudioOffsets(MediaControl& video, MediaControl& audio,
                                        int milliseconds) {
    std::vector<double> offsets;
    QElapsedTimer clock;
    clock.start();
    double lastAudio = PositionSeconds(audio);
    double lastVideo = PositionSeconds(video);
    qint64 videoSince = -1;  // when the frame on show came up; unknown at first
    while (clock.elapsed() < milliseconds) {
        QTest::qWait(2);
        const qint64 now = clock.elapsed();
        const double v = PositionSeconds(video);
        const double a = PositionSeconds(audio);
        if (v != lastVideo) {
            lastVideo = v;
            videoSince = now;
        }
        if (a != lastAudio) {
            lastAudio = a;
            if (videoSince >= 0) offsets.push_back(a - (v + (now - videoSince) / 1000.0));
        }
    }
    return offsets;
}

inline double Median(std::vector<double> values) {
    if (values.empty()) return 1e9;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace lumora::test
