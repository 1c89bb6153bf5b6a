/*
 * Asks a command's guard whether the command may run now, from a snapshot of what the bar shows
 * and the overlay's placement; NotStarting guards refuse during the countdown.
 */
#include "player/controlbar/CommandGuards.h"

namespace lumora {

bool GuardAllows(const CommandGuard& guard, const GuardInputs& inputs) {
    if (guard.NotStarting && inputs.Starting) return false;
    switch (guard.Kind) {
        case GuardKind::None:
            return true;
        case GuardKind::Button:
            // With no display given, a Button guard refuses.
            return inputs.Display && inputs.Display->IsAvailable(guard.Needs);
        case GuardKind::ListPopupVisible:
            return inputs.ListPopupVisible;
        case GuardKind::OsdToggle:
            return inputs.Fullscreen && inputs.TransparentOverlay;
    }
    return false;
}

}  // namespace lumora
