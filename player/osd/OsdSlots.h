// What the on-screen display's layer draws for a scene, apart from the drawing: one slot for each
// component, time-scale label and chapter mark, in that order, with the rectangle it covers and,
// for a label, its text elided to the layer's width. Comparing the slots of two scenes gives the
// parts to repaint; the slots also say what the mouse is on.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

#include "player/osd/OsdScene.h"

namespace lumora {

enum class OsdSlotKind {
    None,  // not shown
    Label,
    SeekBackground,
    SeekMarker,
    VolumeBackground,
    VolumeLevel,
    Mark
};

struct OsdSlot {
    OsdSlotKind What = OsdSlotKind::None;
    QRect Rect;  // a label's includes its outline
    QString Text;
    int FontHeight = 0;
    bool operator==(const OsdSlot& other) const = default;
};

// The layer's type, measured: a text's width and a line's height at a font height, in pixels.
struct OsdTextMeasure {
    std::function<int(int fontHeight, const QString& text)> Width;
    std::function<int(int fontHeight)> Height;
};

// The black outline around a label's letters, growing with the font.
int OsdOutline(int fontHeight);

// text as it fits room pixels: whole, or cut at its end with "…"; empty when not even that fits.
QString ElideOsdText(const QString& text, int room, int fontHeight, const OsdTextMeasure& measure);

std::vector<OsdSlot> OsdSlotsOf(const OsdScene& scene, int layerWidth,
                                const OsdTextMeasure& measure);

// The rectangles to repaint when the slots before become the slots now.
std::vector<QRect> ChangedOsdRects(const std::vector<OsdSlot>& before,
                                   const std::vector<OsdSlot>& now);

// What a press at point is on. A mark is found first; the seek marker takes only the left button.
enum class OsdTarget { None, Marker, SeekBackground, Volume, Mark };
struct OsdHit {
    OsdTarget Target = OsdTarget::None;
    int Mark = -1;  // of a Mark: its index in the scene's marks
};
OsdHit OsdHitAt(const std::vector<OsdSlot>& drawn, const OsdScene& scene, QPoint point,
                bool leftButton);

}  // namespace lumora
