/*
 * Keeps recent paths in slots 1..RecentCount of the settings and appends new ones at the end.
 */
#include "player/engine/RecentFiles.h"

#include <algorithm>

namespace lumora {

bool RememberRecentFile(LumoraSettings& settings, const QString& path) {
    auto& recent = settings.Recent;
    const int count = std::clamp(settings.RecentCount, 0, kRecentCapacity);
    for (int i = 1; i <= count; ++i)
        if (recent[static_cast<size_t>(i)] == path) return false;
    if (count == kRecentCapacity) {
        // A full list shifts slots 2..count down to 1..count-1, which drops slot 1, the oldest.
        std::move(recent.begin() + 2, recent.begin() + count + 1, recent.begin() + 1);
        recent[static_cast<size_t>(count)] = path;
        return true;
    }
    settings.RecentCount = count + 1;
    recent[static_cast<size_t>(count + 1)] = path;
    return true;
}

}  // namespace lumora
