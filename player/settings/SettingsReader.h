// Reads the lines of a settings file into the settings record, on top of what it holds (the
// defaults, when LoadSettings reads). ";" starts a comment anywhere in a line; keys and section
// headers are matched in any letter case; a key given twice keeps its last value; lines the
// player does not know are passed over.
#pragma once

#include <QStringList>

#include "player/settings/LumoraSettings.h"

namespace lumora {

inline constexpr int kMaxSettingsValueLength = 999;

void ReadSettingsLines(LumoraSettings& settings, const QStringList& lines);

}  // namespace lumora
