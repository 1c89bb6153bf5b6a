#include "player/disc/DiscDescription.h"

#include <memory>

#include "platform/system/DiscPaths.h"

namespace lumora {

void SubtitleTable::ResetCues() {
    Slots.clear();
    Slots.resize(2);  // slot 0 unused, slot 1 the empty lead cue
    Count = 1;
}

bool SubtitleTable::Append(SubtitleCue cue) {
    if (Count >= kMaxCueSlots) return false;
    if (Count < 1) ResetCues();
    Slots.push_back(std::move(cue));
    Count = static_cast<int>(Slots.size()) - 1;
    return true;
}

QString DiscFilePath(const DiscDescription& disc, const QString& directory, const QString& name) {
    const QString volumeRoot =
        NeedsVolumeRoot(name) ? VolumeRootOf(disc.DescriptionFolder) : QString();
    return FindExistingPath(
        ResolveDescriptionFile(name, directory, disc.DescriptionFolder, volumeRoot));
}

// Rebuilt in place: the model is several megabytes, too large for a temporary on the stack.
void ClearDiscDescription(DiscDescription& disc) {
    std::destroy_at(&disc);
    std::construct_at(&disc);
}

}  // namespace lumora
