// The built-in key map: the keyboard scan code (PC set 1, 0 = no key) of each player command.
// Commands 36..47 have no function and never a key.
#pragma once

#include <array>

namespace lumora {

struct DefaultKey {
    int Command;
    const char* Name;
    int ScanCode;
};

inline constexpr std::array<DefaultKey, 45> kDefaultKeyMap = {{
    {1, "Play", 57},               // SPACE
    {2, "VolumeUp", 78},           // PAD +
    {3, "VolumeDown", 74},         // PAD -
    {4, "ToggleMute", 55},         // PAD *
    {5, "ToggleTimeDisplay", 20},  // T
    {6, "MenuOrPlaylist", 50},     // M
    {7, "ChapterList", 46},        // C
    {8, "SpecialsList", 31},       // S
    {9, "AddBookmark", 30},        // A
    {10, "BookmarkList", 48},      // B
    {11, "SelectLanguage", 38},    // L
    {12, "SelectSubtitle", 22},    // U
    {13, "ToggleShuffle", 35},     // H
    {14, "ToggleRepeat", 19},      // R
    {15, "Pause", 14},             // BACKSPACE
    {16, "Stop", 1},               // ESC
    {17, "PreviousChapter", 25},   // P
    {18, "NextChapter", 49},       // N
    {19, "FrameAdvance", 73},      // PAGE UP
    {20, "FrameReverse", 81},      // PGDN
    {21, "Zoom", 15},              // TAB
    {22, "ToggleOSD", 24},         // O
    {23, "ComposeQuickINI", 16},   // Q
    {24, "EjectCD", 18},           // E
    {25, "ToggleFileMode", 33},    // F
    {26, "ToggleSource", 34},      // G
    {27, "ExitPlayer", 68},        // F10
    {28, "ChapterListReturn", 0},
    {29, "CursorLeft", 75},    // LEFTARROW
    {30, "CursorUp", 72},      // UPARROW
    {31, "CursorRight", 77},   // RIGHTARROW
    {32, "CursorDown", 80},    // DOWNARROW
    {33, "MenuClick", 29},     // CTRL
    {34, "NextLanguage", 51},  // ,
    {35, "NextSubtitle", 52},  // .
    {48, "Digit0", 11},
    {49, "Digit1", 2},
    {50, "Digit2", 3},
    {51, "Digit3", 4},
    {52, "Digit4", 5},
    {53, "Digit5", 6},
    {54, "Digit6", 7},
    {55, "Digit7", 8},
    {56, "Digit8", 9},
    {57, "Digit9", 10},
}};

}  // namespace lumora
