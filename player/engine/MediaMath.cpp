/*
 * Stateless arithmetic over numbers and the disc description. CdFrames holds one frame count per
 * CD at indices 1..3, and a CD's offset is the sum of the CDs before it; together these map
 * whole-movie frames to CDs and back.
 */
#include "player/engine/MediaMath.h"

#include <algorithm>
#include <cmath>

#include "player/osd/OsdTexts.h"

namespace lumora {

int VolumeForLevel(int level) {
    if (level <= 0) return -10000;
    // Level 1 gives -4000, level 6 gives -2000 and level 11 gives 0; levels above kMaxVolumeLevel
    // count as kMaxVolumeLevel.
    return std::min(level, kMaxVolumeLevel) * 400 - 4400;
}

int MovieLengthFrames(const DiscDescription& disc, PlayerState state, double videoFrames) {
    if (disc.MultiCd && state <= PlayerState::MainMovie)
        return disc.CdFrames[1] + disc.CdFrames[2] + disc.CdFrames[3];
    return static_cast<int>(videoFrames);
}

int CdOfFrame(const DiscDescription& disc, int frame) {
    if (!disc.MultiCd) return 1;
    if (frame < disc.CdFrames[1]) return 1;
    if (disc.CdFrames[2] > 0 && frame < disc.CdFrames[1] + disc.CdFrames[2]) return 2;
    if (disc.CdFrames[3] > 0) return 3;
    // With CdFrames 1000, 800, 0, frame 500 lies on CD 1, and frames 1500 and 2500 lie on CD 2.
    return disc.CdFrames[2] > 0 ? 2 : 1;
}

int CdOffset(const DiscDescription& disc, int cd) {
    switch (cd) {
        case 2:
            return disc.CdFrames[1];
        case 3:
            return disc.CdFrames[1] + disc.CdFrames[2];
        default:
            return 0;
    }
}

int MovieFrameOf(const DiscDescription& disc, PlayerState state, double videoPosition) {
    // Position -3.5 counts as frame 0 and 12.9 as frame 12.
    const int frame = videoPosition > 0 ? static_cast<int>(videoPosition) : 0;
    if (state != PlayerState::MainMovie || !disc.MultiCd) return frame;
    if (disc.CDNumber < 1 || disc.CDNumber > kMaxCds) return 0;
    return std::max(0, frame + CdOffset(disc, disc.CDNumber));
}

int ChapterAtFrame(const DiscDescription& disc, int frame) {
    int chapter = 0;
    // The last chapter by number whose start is not above frame wins: with starts 0, 500 and 300,
    // frame 400 gives chapter 3.
    for (int n = 1; n <= disc.ChapterCount && n <= kMaxChapters; ++n)
        if (disc.Chapters[n].StartFrame <= frame) chapter = n;
    return chapter;
}

int FirstFrameOfCdInUse(const DiscDescription& disc) {
    return disc.MultiCd ? CdOffset(disc, disc.CDNumber) : 0;
}

QStringList TimeMarkLabels(int count, int movieFrames, double frameRate) {
    QStringList labels;
    if (count <= 0) return labels;
    // 92500 frames at 25 fps make 3700 s; with 20 marks the step is 185 s, so mark 3 reads 555 s
    // as "009'10".
    const long long total = frameRate > 0 ? static_cast<long long>(movieFrames / frameRate) : 0;
    const long long step = total / count;
    for (int i = 0; i < count; ++i) {
        const long long seconds = i * step;
        labels.append(QStringLiteral("%1'%2")
                          .arg(seconds / 60, 3, 10, QLatin1Char('0'))
                          .arg(seconds % 60 / 10 * 10, 2, 10, QLatin1Char('0')));
    }
    return labels;
}

// 1280 / 56 is 22, and minus 2 gives 20 marks.
int TimeMarkCount(int screenWidth) { return screenWidth / 56 - 2; }

QString FramePositionText(int frame, double frameRate) {
    // Frame 1500 at 25 fps is 60 s.
    const int seconds = frameRate > 0 ? static_cast<int>(frame / frameRate) : 0;
    return OsdTimeText(seconds);
}

QRect MovieWindowFrame(const QRect& controlBar, QSize picture, QSize frame, const QRect& screen) {
    const int outerWidth = picture.width() + frame.width();
    const int outerHeight = picture.height() + frame.height();
    int left = controlBar.left() + (controlBar.width() - outerWidth) / 2;
    int top = controlBar.top() - outerHeight;
    // The right edge is pulled in before the left is pushed out; e.g. a 500-high window above a
    // bar whose top is at 700 gets a top of 200.
    left = std::max(std::min(left, screen.right() + 1 - outerWidth), screen.left());
    top = std::max(std::min(top, screen.bottom() + 1 - outerHeight), screen.top());
    return {left, top, outerWidth, outerHeight};
}

}  // namespace lumora
