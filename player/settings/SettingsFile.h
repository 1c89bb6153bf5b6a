// Loading and saving the settings file. Saving replaces the file in one step, so the previous
// settings survive a crash or a full disk; a file that cannot be written is reported to the caller,
// and the player goes on with the settings it holds.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "player/settings/LumoraSettings.h"
#include "player/settings/SettingsEnvironment.h"

namespace lumora {

struct SettingsSaveResult {
    bool Saved = false;
    QString Path;
    QString Error;  // the system's reason when not saved
};

struct SettingsLoadResult {
    QString ReadPath;  // the file read, or found and not readable; empty when there was none
    // A file was found but could not be read: the defaults stand, and the file is not saved over
    // at the end of loading.
    bool ReadFailed = false;
    std::optional<SettingsSaveResult> Save;  // the save that ends loading
};

// Applies the loaded settings to the player (control bar, skin, volume, timers).
using SettingsApplyHook = std::function<void(LumoraSettings&)>;

// Locates the file, sets the defaults, reads the file, takes the values in use for this run
// (PanAndScanInUse, TransparentInUse), moves the control bar back onto the screen when its stored
// position no longer fits, runs apply and saves.
SettingsLoadResult LoadSettings(LumoraSettings& settings, const SettingsEnvironment& environment,
                                const SettingsApplyHook& apply = {});

// Records the file's path under INILocation, then writes the whole file to SettingsPath (a
// read-only file is made writable first). A file that could not be read is never saved over.
SettingsSaveResult SaveSettings(const LumoraSettings& settings,
                                const SettingsEnvironment& environment);

}  // namespace lumora
