// The player's title, wherever it is written out: its windows and message boxes, the tray icon,
// the desktop's screen-saver inhibition, the application's name.
#pragma once

namespace lumora {

inline constexpr char kApplicationTitle[] = "Lumora Player";

}  // namespace lumora
