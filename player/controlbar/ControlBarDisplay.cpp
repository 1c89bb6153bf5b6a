/*
 * Pure helpers that turn player state into the values ControlBarDisplay holds. They cover which
 * buttons are lit, how a title splits over two lines, the digits of the clock and number fields, a
 * position in whole seconds, the position bar's fill and the CD end markers' places. None of them
 * keeps state, so they may be called in any order on each refresh.
 */
#include "player/controlbar/ControlBarDisplay.h"

#include <algorithm>
#include <cmath>

namespace lumora {
namespace {

constexpr int kTitleLineLength = 30;
constexpr int kMarkerOrigin = 5;
constexpr int kMarkerSpan = 268;

}  // namespace

std::array<bool, kButtonCount> AvailableButtons(const ButtonInputs& in) {
    constexpr int kMenu = 1, kMainMovie = 2, kFile = 3;
    // Playing covers states 2 and above: main movie, file and special feature.
    const bool playing = in.State >= kMainMovie;
    // Only FileMode 2 counts as file mode; the default of 1 does not.
    const bool fileMode = in.FileMode == 2;
    std::array<bool, kButtonCount> on{};
    auto set = [&on](Button button, bool value) { on[static_cast<size_t>(button)] = value; };
    set(Button::Pause, playing);
    set(Button::SpeedBall, playing);
    set(Button::TimeToggle, playing);
    set(Button::PositionBar, playing);
    set(Button::Stop, in.State != 0);
    set(Button::Back, in.State == kFile || (in.State == kMainMovie && in.HasChapters));
    set(Button::Next, in.State == kFile || (in.State == kMainMovie && in.HasChapters));
    set(Button::Shuffle, fileMode);
    set(Button::Repeat, fileMode);
    set(Button::Zoom, in.State != 0 && (!fileMode || !in.AudioOnly));
    set(Button::Menu, (playing && in.HasMenu) || (in.State == kMenu && in.Resumable) || fileMode);
    set(Button::Chapters, ((in.State == kMenu || in.State == kMainMovie) && in.HasChapters) ||
                              (fileMode && in.PlaylistCount > 0));
    set(Button::Specials, in.State == kMenu && in.HasSpecials);
    set(Button::AddBookmark, in.State == kMainMovie);
    set(Button::GotoBookmark, (in.State == kMenu || in.State == kMainMovie) && in.HasBookmarks);
    set(Button::FrameAdvance, playing && in.VideoPaused && !in.Winding);
    set(Button::FrameReverse, playing && in.VideoPaused && !in.Winding);
    set(Button::Language, in.State == kMainMovie && in.HasLanguages);
    set(Button::Subtitle, in.State == kMainMovie && in.HasSubtitles);
    set(Button::MovieSource, !fileMode);
    return on;
}

TitleLines SplitTitle(const QString& title) {
    // Example: a 40-character title with its last blank at index 25 among the first 30 gives
    // left(25) and mid(26); a title of exactly 30 stays whole on line one.
    if (title.size() <= kTitleLineLength) return {title, QString()};
    const qsizetype blank = title.left(kTitleLineLength).lastIndexOf(u' ');
    // No blank in the first 30 characters: the whole title goes to the second line.
    if (blank < 0) return {QString(), title};
    return {title.left(blank), title.mid(blank + 1)};
}

std::array<int, 6> ClockDigits(int seconds) {
    seconds = std::max(seconds, 0);
    // Example: 3725 s gives 1 h 2 min 5 s, {0,1,0,2,0,5}; 360000 s is 100 h and shows as 00.
    const int hours = seconds / 3600 % 100;
    const int minutes = seconds / 60 % 60;
    const int secs = seconds % 60;
    return {hours / 10, hours % 10, minutes / 10, minutes % 10, secs / 10, secs % 10};
}

std::array<int, 3> NumberDigits(int number) {
    // Example: 1234 keeps 234 and gives {2,3,4}.
    number = std::max(number, 0) % 1000;
    return {number / 100, number / 10 % 10, number % 10};
}

int PositionSeconds(int frame, int lengthFrames, double frameRate, bool remaining) {
    // The negated test also turns a NaN rate into 0.
    if (!(frameRate > 0)) return 0;
    // A frame past the end makes the remaining count negative; the max below then shows 0.
    const int frames = remaining ? lengthFrames - frame : frame;
    return std::max(0, static_cast<int>(std::trunc(frames / frameRate)));
}

int BarFill(int frame, int lengthFrames, int width) {
    if (lengthFrames <= 0 || frame <= 0) return 0;
    // Example: frame 50 of 200 on width 262 gives 65.5, truncated to 65; a frame past the length
    // clamps to width.
    const double fill = std::trunc(static_cast<double>(frame) / lengthFrames * width);
    return std::min(width, static_cast<int>(fill));
}

std::array<int, 2> FileEndMarkers(int cd1Frames, int cd2Frames, int cd3Frames) {
    // Negative counts add nothing to the total.
    const double total = std::max(cd1Frames, 0) + std::max(cd2Frames, 0) + std::max(cd3Frames, 0);
    if (total <= 0) return {kNoMarker, kNoMarker};
    auto at = [total](double frames) {
        return kMarkerOrigin + static_cast<int>(std::trunc(frames / total * kMarkerSpan));
    };
    // The first marker ends CD1; the second, at the end of CD2, appears only when CD3 has frames.
    // Example: 100, 100, 100 gives 5 + 89 = 94 and 5 + 178 = 183.
    return {at(std::max(cd1Frames, 0)),
            cd3Frames > 0 ? at(std::max(cd1Frames, 0) + std::max(cd2Frames, 0)) : kNoMarker};
}

}  // namespace lumora
