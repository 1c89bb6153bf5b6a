// What the control bar shows, apart from how it is drawn: which buttons are available, the six
// time digits and the three chapter or file digits with their captions, the title lines, the
// language and subtitle labels, the mode indicators, the position bar's fill, the CD end markers
// and the speed ball. The engine's refresh operations fill it; the control bar draws it.
#pragma once

#include <QString>
#include <array>

#include "player/commands/Buttons.h"

namespace lumora {

enum class TimeCaption { Clock, Elapsed, Remaining };
enum class NumberCaption { Chapter, File };

inline constexpr int kNavBarWidth = 262;
inline constexpr int kNoMarker = -1;

struct ControlBarDisplay {
    std::array<bool, kButtonCount> Available{};

    bool TimeShown = false;
    TimeCaption TimeKind = TimeCaption::Clock;
    std::array<int, 6> TimeDigits{};  // tens of hours, hours, tens of minutes, ... seconds
    bool RemainingTime = false;       // the user's choice of remaining over elapsed time

    bool NumberShown = false;
    NumberCaption NumberKind = NumberCaption::Chapter;
    std::array<int, 3> NumberDigits{};

    QString TitleLine1;  // lblChapter
    QString TitleLine2;  // lblChapter2; empty when the title fits one line

    QString LanguageLabel;  // empty: the no-language picture
    QString SubtitleLabel;  // empty: the no-subtitle picture

    bool DiscMode = false, Harddisk = false, QuickIni = false;
    bool RepeatOne = false, RepeatAll = false, Shuffle = false;

    int NavBarFill = 0;  // pixels of kNavBarWidth
    int FileEndMarker1 = kNoMarker;
    int FileEndMarker2 = kNoMarker;
    int SpeedBall = 0;  // 1..9 on the shuttle ring; 0 hidden

    int VolumeLevel = 0;
    bool Muted = false;

    // What was shown last, so that unchanged values are not drawn again; -1 = unknown.
    int ShownSeconds = -1;
    int ShownNumber = -1;

    // Button::Count stands for a button that is always there.
    bool IsAvailable(Button button) const {
        return button == Button::Count || Available[static_cast<size_t>(button)];
    }
    bool operator==(const ControlBarDisplay&) const = default;
};

// Which buttons are available for the player's state. State numbers are those of the player:
// 0 idle, 1 menu, 2 main movie, 3 file, 4 special feature.
struct ButtonInputs {
    int State = 0;
    int FileMode = 1;
    bool HasChapters = false, HasMenu = false, HasSpecials = false;
    bool HasLanguages = false, HasSubtitles = false, HasBookmarks = false;
    bool Resumable = false;  // a frame to return to from the menu
    int PlaylistCount = 0;
    bool AudioOnly = false;
    bool VideoPaused = false;
    bool Winding = false;
};
std::array<bool, kButtonCount> AvailableButtons(const ButtonInputs& in);

// A title of up to 30 characters stands on the first line alone; a longer one is split at the
// last blank among its first 30 characters (with none, the first line stays empty).
struct TitleLines {
    QString First, Second;
};
TitleLines SplitTitle(const QString& title);

// Hours (two digits), minutes and seconds of a count of seconds; negative counts show 0 and the
// hours wrap at 100.
std::array<int, 6> ClockDigits(int seconds);
// Hundreds, tens and units; negative numbers show 0.
std::array<int, 3> NumberDigits(int number);

// Whole seconds of a position or of what remains, frames over the frame rate; 0 for a rate that
// is not positive and never below 0.
int PositionSeconds(int frame, int lengthFrames, double frameRate, bool remaining);

// The part of width a position fills; 0 for an empty length, never beyond width.
int BarFill(int frame, int lengthFrames, int width);

// The CD end markers' left edges on the position bar, kNoMarker where there is none.
std::array<int, 2> FileEndMarkers(int cd1Frames, int cd2Frames, int cd3Frames);

}  // namespace lumora
