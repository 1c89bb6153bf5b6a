// Whether a player command may run now: its guard asked of what the control bar shows and of the
// overlay's placement.
#pragma once

#include "player/commands/PlayerCommands.h"
#include "player/controlbar/ControlBarDisplay.h"

namespace lumora {

// What a guard needs to know of the player now.
struct GuardInputs {
    const ControlBarDisplay* Display = nullptr;
    bool Starting = false;  // the overlay placement countdown runs
    bool ListPopupVisible = false;
    bool Fullscreen = false;
    bool TransparentOverlay = false;
};

bool GuardAllows(const CommandGuard& guard, const GuardInputs& inputs);

}  // namespace lumora
