// Any bytes as the lines of the [KEYMAP] section: the key map read from them finds commands for
// keys, names keys and takes key assignments without leaving its table, and saves stably.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz/SettingsSection.h"
#include "player/controlbar/KeyMap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static lumora::LumoraSettings settings;
    lumora::fuzz::ReadSection(
        settings, QStringLiteral("[KEYMAP]"),
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    lumora::fuzz::ExpectStableSave(settings);

    lumora::KeyMapTable keyMap = settings.KeyMap;
    for (int n = 1; n <= lumora::kLastCommand; ++n) {
        const int code = keyMap[static_cast<size_t>(n)];
        (void)lumora::KeyName(code);
        const int command = lumora::HandleKeyUp(keyMap, code, false, false).Command;
        if (command < 0 || command > lumora::kLastCommand) std::abort();
        if (command != 0 && keyMap[static_cast<size_t>(command)] != code) std::abort();
        // Giving the key to command n leaves no other holder of it.
        lumora::AssignKey(keyMap, n, code);
        if (lumora::KeyHolder(keyMap, n, code) != 0) std::abort();
        if (keyMap[static_cast<size_t>(n)] != code) std::abort();
    }
    return 0;
}
