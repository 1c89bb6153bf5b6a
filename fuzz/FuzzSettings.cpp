// Any bytes as a settings file: reading must never crash or write past a table, and what was read
// must save and load back to the same file (values can hold no line breaks or NULs, so the
// settings themselves may differ there, but one save later nothing changes any more).
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/system/TextFile.h"
#include "player/settings/SettingsEnvironment.h"
#include "player/settings/SettingsReader.h"
#include "player/settings/SettingsWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const lumora::SettingsEnvironment environment = [] {
        lumora::SettingsEnvironment e;
        e.ProgramDir = QStringLiteral("/opt/lumora/");
        return e;
    }();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    static lumora::LumoraSettings settings;
    lumora::SetDefaultSettings(settings, environment);
    lumora::ReadSettingsLines(settings, lumora::SplitTextLines(lumora::DecodeSystemText(bytes)));

    const QByteArray written = lumora::EncodeSettingsText(lumora::SettingsFileText(settings));
    static lumora::LumoraSettings again;
    lumora::SetDefaultSettings(again, environment);
    lumora::ReadSettingsLines(again, lumora::SplitTextLines(lumora::DecodeSystemText(written)));
    if (lumora::SettingsFileText(again) != lumora::SettingsFileText(settings)) std::abort();
    return 0;
}
