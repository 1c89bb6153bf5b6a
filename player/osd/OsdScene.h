// Everything the on-screen display shows at one moment: its layout, the texts of its labels,
// which elements are visible, the seek marker, the volume level, the time-scale labels and the
// chapter marks. The engine keeps one and hands it to the layer that draws it.
#pragma once

#include <QStringList>
#include <vector>

#include "player/osd/OsdLayout.h"
#include "player/settings/LumoraSettings.h"

namespace lumora {

struct OsdChapterMark {
    int Chapter = 0;
    int Left = 0;
    QString Hint;
};

struct OsdScene {
    OsdLayout Layout;
    std::array<QString, kOsdComponentCount> Texts{};
    std::array<bool, kOsdElements + 1> Elements{};  // visible, by tag
    bool RemainingCaption = false;                  // lblOSDRemTime
    bool ChapterMarksShown = false;
    std::vector<OsdChapterMark> ChapterMarks;
    int SeekMarkerLeft = 0;
    int VolumeLevel = 0;
    QStringList TimeScale;

    QString& Text(OsdId id) { return Texts[OsdIndex(id)]; }
    const QString& Text(OsdId id) const { return Texts[OsdIndex(id)]; }
    bool ElementShown(int tag) const { return Elements[static_cast<size_t>(tag)]; }
    // Whether a component is visible: its element's, but the "Remaining" caption its own.
    bool Shown(OsdId id) const {
        return id == OsdId::lblOSDRemTime ? RemainingCaption : ElementShown(OsdComponentOf(id).Tag);
    }
};

}  // namespace lumora
