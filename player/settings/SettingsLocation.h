// Where the settings file is looked for. A program folder that takes files keeps the settings
// beside the program; a file left in the configuration folder by an earlier run is read once and
// moves beside the program at the next save. A read-only program folder sends the settings to the
// file the location key remembers, or else to the configuration folder, seeded with a copy of the
// program folder's file when the user has none there yet.
#pragma once

#include <QString>

#include "player/settings/SettingsEnvironment.h"

namespace lumora {

struct SettingsLocation {
    QString SettingsPath;  // the file saves go to
    QString ReadPath;      // the file to read now; empty when there is none
};

SettingsLocation LocateSettingsFile(const SettingsEnvironment& environment);

}  // namespace lumora
