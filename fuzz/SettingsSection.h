// The settings file's sections fuzzed one at a time: the bytes are the lines under one header, read
// on top of the defaults. What was read must save and load back to the same file.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdlib>

#include "platform/system/TextFile.h"
#include "player/settings/SettingsEnvironment.h"
#include "player/settings/SettingsReader.h"
#include "player/settings/SettingsWriter.h"

namespace lumora::fuzz {

inline const SettingsEnvironment& Environment() {
    static const SettingsEnvironment environment = [] {
        SettingsEnvironment e;
        e.ProgramDir = QStringLiteral("/opt/lumora/");
        return e;
    }();
    return environment;
}

// settings: the defaults, then header and the lines of bytes.
inline void ReadSection(LumoraSettings& settings, const QString& header, const QByteArray& bytes) {
    SetDefaultSettings(settings, Environment());
    QStringList lines = SplitTextLines(DecodeSystemText(bytes));
    lines.prepend(header);
    ReadSettingsLines(settings, lines);
}

// Saving settings and loading the file gives a record that saves the same file.
inline void ExpectStableSave(const LumoraSettings& settings) {
    static LumoraSettings again;
    const QString text = SettingsFileText(settings);
    SetDefaultSettings(again, Environment());
    ReadSettingsLines(again, SplitTextLines(DecodeSystemText(EncodeSettingsText(text))));
    if (SettingsFileText(again) != text) std::abort();
}

}  // namespace lumora::fuzz
