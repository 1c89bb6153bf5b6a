// The whole settings file as the player writes it: [MAIN], [QUICKINI], [LAYOUT], [SUBTITLES],
// [OSD], [REMOTE], [KEYMAP], [PLAYLIST] and [RECENT] (each only when not empty), then one
// [BOOKMARKS=n] section per movie record; every section is followed by an empty line.
#pragma once

#include <QByteArray>
#include <QString>

#include "player/settings/LumoraSettings.h"

namespace lumora {

// The file's text with CR LF line ends.
QString SettingsFileText(const LumoraSettings& settings);

// Windows-1252, the settings file's own encoding, whenever that can hold every character of
// text; otherwise UTF-8, which the reader recognises, so a file name in another script is kept
// rather than turned into question marks.
QByteArray EncodeSettingsText(const QString& text);

}  // namespace lumora
