/*
 * Maps each control-bar button to the name that --remote state lists.
 */
#include "player/commands/Buttons.h"

namespace lumora {
namespace {

// The names must stay in the enum's order, since a button's enum value is its index here.
constexpr const char* kButtonNames[kButtonCount] = {
    "Pause",       "Stop",         "Back",         "Next",         "Shuffle",
    "Repeat",      "Zoom",         "Menu",         "Chapters",     "Specials",
    "AddBookmark", "GotoBookmark", "FrameAdvance", "FrameReverse", "Language",
    "Subtitle",    "MovieSource",  "TimeToggle",   "PositionBar",  "SpeedBall"};

}  // namespace

const char* ButtonName(Button button) { return kButtonNames[static_cast<int>(button)]; }

}  // namespace lumora
