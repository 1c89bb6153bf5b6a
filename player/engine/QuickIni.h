// A disc made up from three files chosen ad hoc: one video, one separate sound and one subtitle
// file (the [QUICKINI] files of the settings).
#pragma once

#include "common/MessageSink.h"
#include "player/disc/DiscDescription.h"
#include "player/settings/LumoraSettings.h"

namespace lumora {

// Fills disc from the Quick-INI files that exist; false, without a message, when the video does
// not exist. The sound file becomes the secondary language (the video's own sound stays the
// primary one) and the subtitle file subtitle 1, shown from the start. Subtitle problems are
// reported through messages; the movie's record is recalled as for any disc.
bool BuildQuickIniDescription(DiscDescription& disc, LumoraSettings& settings,
                              MessageSink& messages);

}  // namespace lumora
