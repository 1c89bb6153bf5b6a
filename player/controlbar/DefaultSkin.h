// The built-in skin: a dark remote-control panel with an LCD-style display, drawn by us at the
// places and sizes of the bar's layout. Drawn once and kept.
#pragma once

#include "player/controlbar/SkinPictures.h"

namespace lumora {

const SkinPictures& DefaultSkin();

}  // namespace lumora
