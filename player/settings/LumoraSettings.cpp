/*
 * Puts a settings record into its starting state: every key in the key table gets its default text
 * stored, the in-use copies follow the stored values, the command table supplies the key map, and
 * every list and the movie table are emptied.
 */
#include "player/settings/LumoraSettings.h"

#include "player/commands/PlayerCommands.h"
#include "player/settings/SettingsKeys.h"

namespace lumora {

void SetDefaultSettings(LumoraSettings& settings, const SettingsEnvironment& environment) {
    for (const SettingsKey& key : SettingsKeys())
        StoreValue(key.Target, settings, DefaultValueText(key, environment));
    settings.PanAndScanInUse = settings.PanAndScan;
    settings.TransparentInUse = settings.Transparent;

    // Zeroed first, so any slot that no command names, slot 0 included, has no key.
    settings.KeyMap.fill(0);
    for (const CommandRow& command : PlayerCommands())
        settings.KeyMap[static_cast<size_t>(command.Id)] = command.DefaultKey;

    settings.Playlist.fill(QString());
    settings.PlaylistCount = 0;
    settings.Recent.fill(QString());
    settings.RecentCount = 0;
    settings.Movies.fill(MovieRecord{});
    settings.MovieCount = 0;
    settings.CurrentMovie = 0;
}

}  // namespace lumora
