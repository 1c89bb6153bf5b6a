// Any bytes as the lines of the [LAYOUT] section, which names the skin in use and places the
// control bar: what was read saves stably, and the skin path read is what is saved again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz/SettingsSection.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static lumora::LumoraSettings settings;
    lumora::fuzz::ReadSection(
        settings, QStringLiteral("[LAYOUT]"),
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    lumora::fuzz::ExpectStableSave(settings);
    // The reader keeps no line breaks, comments or more than a value's length in a path.
    const QString& skin = settings.Skin;
    if (skin.size() > lumora::kMaxSettingsValueLength || skin.contains(u';') ||
        skin.contains(u'\n') || skin.contains(u'\r'))
        std::abort();
    return 0;
}
