// The on-screen display's components: one table of every label, bar and shape the display draws,
// with the element (tag) each belongs to, its place in the 632 x 453 design and its fixed text.
#pragma once

#include <QRect>
#include <QString>
#include <array>
#include <cstddef>

namespace lumora {

inline constexpr int kOsdDesignWidth = 632;
inline constexpr int kOsdDesignHeight = 453;

// The display's elements, by tag.
inline constexpr int kOsdTagTime = 1;
inline constexpr int kOsdTagMode = 2;
inline constexpr int kOsdTagChapter = 3;
inline constexpr int kOsdTagSeekBar = 4;
inline constexpr int kOsdTagVolume = 5;
inline constexpr int kOsdTagMovieInfo = 6;
inline constexpr int kOsdTagVideoInfo = 7;

enum class OsdShape { Label, SeekBackground, SeekMarker, VolumeBackground, VolumeLevel };

// The components, in the order of the table.
enum class OsdId {
    lblOSDTime,
    lblOSDRemTime,
    lblOSDMode,
    lblOSDChap2,
    lblOSDChapNum,
    lblOSDChapName,
    imgSeekBG,
    imgSeek,
    lblPosition,
    shpVolumeBG,
    shpVolume,
    Label2,
    lblOSDTitle,
    lblOSDLang0,
    lblOSDLang1,
    lblOSDSub0,
    lblOSDSub1,
    Label1,
    lblOSDFormat,
    Label3,
    lblOSDRes,
    Count
};

inline constexpr std::size_t kOsdComponentCount = static_cast<std::size_t>(OsdId::Count);

struct OsdComponent {
    OsdId Id;
    const char* Name;
    int Tag;
    OsdShape Shape;
    // Labels: left and top (a label is as wide as its text), and for lblOSDTitle its height;
    // bars and shapes: their rectangle.
    QRect Design;
    int FontHeight;       // labels: pixels in the design
    const char* Caption;  // fixed text, or nullptr where the player writes it
};

const std::array<OsdComponent, kOsdComponentCount>& OsdComponents();
const OsdComponent& OsdComponentOf(OsdId id);
inline std::size_t OsdIndex(OsdId id) { return static_cast<std::size_t>(id); }

// The size of the seek bar's marker: its bar runs from 0 to the background's width - 12.
inline constexpr int kSeekMarkerWidth = 12;
// The yellow chapter marks on the seek bar and the number of them.
inline constexpr int kChapterMarkSize = 8;
inline constexpr int kChapterMarkCount = 200;
// The time-scale labels under the seek bar: one per this many pixels of screen width (less two),
// in this font height.
inline constexpr int kTimeScaleSpacing = 56;
inline constexpr int kTimeScaleFontHeight = 10;

}  // namespace lumora
