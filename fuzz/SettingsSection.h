// The settings file's sections fuzzed one at a time: the bytes are the lines under one header, read
// on top of the defaults. What was read must save and load back to the same file.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdlib>

#include "platform/system/TextFile.h"
#include "player/settings/LumoraSettings.h"
#include "player/settings/SettingsEnvironment.h"
#include "player/settings/SettingsReader.h"
#include "player/settings/SettingsWriter.h"

namespace lumora::fuzz {

// The defaults, made once: some are found on the machine, which is slow.
inline const LumoraSettings& Defaults() {
    static const LumoraSettings defaults = [] {
        SettingsEnvironment environment;
        environment.ProgramDir = QStringLiteral("/opt/lumora/");
        LumoraSettings settings;
        SetDefaultSettings(settings, environment);
        return settings;
    }();
    return defaults;
}

// settings: the defaults, then header and the lines of bytes.
inline void ReadSection(LumoraSettings& settings, const QString& header, const QByteArray& bytes) {
    settings = Defaults();
    QStringList lines = SplitTextLines(DecodeSystemText(bytes));
    lines.prepend(header);
    ReadSettingsLines(settings, lines);
}

// Saving settings and loading the file gives a record that saves the same file.
inline void ExpectStableSave(const LumoraSettings& settings) {
    static LumoraSettings again;
    const QString text = SettingsFileText(settings);
    again = Defaults();
    ReadSettingsLines(again, SplitTextLines(DecodeSystemText(EncodeSettingsText(text))));
    if (SettingsFileText(again) != text) std::abort();
}

}  // namespace lumora::fuzz
