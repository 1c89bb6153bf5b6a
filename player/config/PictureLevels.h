// The picture levels as the settings file keeps them.
#pragma once

#include "platform/media/PictureAdjustment.h"
#include "player/settings/LumoraSettings.h"

namespace lumora {

PictureAdjustment PictureOf(const LumoraSettings& settings);
// Stores the levels, each kept to its range.
void StorePicture(LumoraSettings& settings, const PictureAdjustment& adjustment);

}  // namespace lumora
