// The disc description's ID line and the name of a CD's description, shared by the player's
// reader and the authoring tool's writer. Sections and keys are in the key table
// (player/disc/DescriptionKeys.h).
#pragma once

namespace lumora::names {

inline constexpr char kIdLine[] = "[Lumora Ini File]";
inline constexpr char kDiscFileName[] = "LUMO.INI";

}  // namespace lumora::names
