#include "player/osd/OsdComponents.h"

namespace lumora {
namespace {

using S = OsdShape;

// Time top left with its "Remaining" caption under it, the chapter below; the playing mode top
// right with the video information under it; the volume bar standing at the right edge; the movie
// information low on the left above the seek bar, which runs along the bottom.
constexpr std::array<OsdComponent, kOsdComponentCount> kComponents{{
    {OsdId::lblOSDTime, "lblOSDTime", 1, S::Label, {12, 8, 0, 0}, 28, nullptr},
    {OsdId::lblOSDRemTime, "lblOSDRemTime", 1, S::Label, {14, 40, 0, 0}, 11, "Remaining"},
    {OsdId::lblOSDMode, "lblOSDMode", 2, S::Label, {440, 10, 0, 0}, 20, nullptr},
    {OsdId::lblOSDChap2, "lblOSDChap2", 3, S::Label, {14, 62, 0, 0}, 14, "Chapter"},
    {OsdId::lblOSDChapNum, "lblOSDChapNum", 3, S::Label, {96, 62, 0, 0}, 14, nullptr},
    {OsdId::lblOSDChapName, "lblOSDChapName", 3, S::Label, {14, 82, 0, 0}, 14, nullptr},
    {OsdId::imgSeekBG, "imgSeekBG", 4, S::SeekBackground, {0, 0, 632, 6}, 0, nullptr},
    {OsdId::imgSeek, "imgSeek", 4, S::SeekMarker, {0, 0, kSeekMarkerWidth, 10}, 0, nullptr},
    {OsdId::lblPosition, "lblPosition", 4, S::Label, {14, 0, 0, 0}, 11, "Position"},
    {OsdId::shpVolumeBG, "shpVolumeBG", 5, S::VolumeBackground, {606, 110, 14, 220}, 0, nullptr},
    {OsdId::shpVolume, "shpVolume", 5, S::VolumeLevel, {606, 110, 14, 220}, 0, nullptr},
    {OsdId::Label2, "Label2", 5, S::Label, {564, 92, 0, 0}, 11, "Volume"},
    {OsdId::lblOSDTitle, "lblOSDTitle", 6, S::Label, {14, 318, 0, 20}, 16, nullptr},
    {OsdId::lblOSDLang0, "lblOSDLang0", 6, S::Label, {14, 342, 0, 0}, 11, "Language"},
    {OsdId::lblOSDLang1, "lblOSDLang1", 6, S::Label, {104, 342, 0, 0}, 11, nullptr},
    {OsdId::lblOSDSub0, "lblOSDSub0", 6, S::Label, {14, 358, 0, 0}, 11, "Subtitle"},
    {OsdId::lblOSDSub1, "lblOSDSub1", 6, S::Label, {104, 358, 0, 0}, 11, nullptr},
    {OsdId::Label1, "Label1", 7, S::Label, {330, 42, 0, 0}, 11, "Format"},
    {OsdId::lblOSDFormat, "lblOSDFormat", 7, S::Label, {440, 42, 0, 0}, 11, nullptr},
    {OsdId::Label3, "Label3", 7, S::Label, {330, 58, 0, 0}, 11, "Resolution"},
    {OsdId::lblOSDRes, "lblOSDRes", 7, S::Label, {440, 58, 0, 0}, 11, nullptr},
}};

}  // namespace

const std::array<OsdComponent, kOsdComponentCount>& OsdComponents() {
    static_assert(
        [] {
            for (std::size_t i = 0; i < kComponents.size(); ++i)
                if (static_cast<std::size_t>(kComponents[i].Id) != i) return false;
            return true;
        }(),
        "the table lists the components in their enum's order");
    return kComponents;
}

const OsdComponent& OsdComponentOf(OsdId id) { return kComponents[OsdIndex(id)]; }

}  // namespace lumora
