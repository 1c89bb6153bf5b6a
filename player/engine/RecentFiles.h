// The recent-files list: the descriptions played from a disc or a file, oldest first.
#pragma once

#include <QString>

#include "player/settings/LumoraSettings.h"

namespace lumora {

// Appends path unless the list holds it already (compared exactly). A full list drops its
// oldest entry to take the new one. True when the list changed.
bool RememberRecentFile(LumoraSettings& settings, const QString& path);

}  // namespace lumora
