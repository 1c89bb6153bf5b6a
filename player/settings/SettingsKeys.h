// The sections of the settings file and the one table of its keys: section, name as written, type,
// default and field. The table drives SetDefaultSettings, the reader and the writer; its order is
// the order in which keys are written.
#pragma once

#include <QString>
#include <QStringView>
#include <span>

#include "player/settings/LumoraSettings.h"
#include "player/settings/SettingsEnvironment.h"
#include "player/settings/SettingsValues.h"

namespace lumora {

enum class SettingsSection {
    Main,
    QuickIni,
    Layout,
    Subtitles,
    Osd,
    Remote,
    Picture,
    Keymap,
    Playlist,
    Recent,
    Bookmarks,
};

struct SectionHeader {
    SettingsSection Section;
    const char* Header;  // as written and, in upper case, as recognised
};

// The sections with a fixed header, in writing order; [BOOKMARKS=n] sections follow them.
std::span<const SectionHeader> SettingsSectionHeaders();
inline constexpr char kBookmarksHeaderStart[] = "[BOOKMARKS";

struct SettingsKey {
    SettingsSection Section;
    const char* Name;  // as written
    KeyType Type;
    const char* FixedDefault;  // as a file value; nullptr when the machine gives the default
    QString (*MachineDefault)(const SettingsEnvironment&);
    Field<LumoraSettings> Target;
};

std::span<const SettingsKey> SettingsKeys();

// The key of section named name, in any letter case; nullptr when there is none.
const SettingsKey* FindSettingsKey(SettingsSection section, QStringView name);

// The value SetDefaultSettings gives the key, as a file value.
QString DefaultValueText(const SettingsKey& key, const SettingsEnvironment& environment);

}  // namespace lumora
