// The built-in skin: a dark remote-control panel with an LCD-style display, drawn by us at the
// places and sizes of the bar's layout. Drawn once and kept.
#pragma once

#include "player/controlbar/SkinPictures.h"

namespace lumora {

// Drawn on first call, once; a call while another thread draws it waits for that.
const SkinPictures& DefaultSkin();
// Its transparency mask alone, which is quick to draw.
const QImage& DefaultSkinMask();

}  // namespace lumora
