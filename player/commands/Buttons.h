// The control bar's buttons that commands ask for: a command runs only while its button is
// available (see PlayerCommands.h), and --remote state lists the available ones by name.
#pragma once

namespace lumora {

enum class Button {
    Pause,
    Stop,
    Back,
    Next,
    Shuffle,
    Repeat,
    Zoom,
    Menu,
    Chapters,
    Specials,
    AddBookmark,
    GotoBookmark,
    FrameAdvance,
    FrameReverse,
    Language,
    Subtitle,
    MovieSource,
    TimeToggle,
    PositionBar,
    SpeedBall,
    Count
};
inline constexpr int kButtonCount = static_cast<int>(Button::Count);

// The name of a button, as --remote state lists the available ones.
const char* ButtonName(Button button);

}  // namespace lumora
