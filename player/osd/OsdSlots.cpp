/*
 * Turns a scene into a flat list of slots: one per component in table order, then one per
 * time-scale place, then one per chapter mark. Hidden items are kept as None slots, so each index
 * always means the same thing. That fixed indexing lets ChangedOsdRects compare two lists slot by
 * slot, and lets OsdHitAt find a component by OsdIndex and a mark by its offset. Labels are elided
 * to the layer's width with a measure supplied by the caller.
 */
#include "player/osd/OsdSlots.h"

#include <algorithm>

namespace lumora {
namespace {

OsdSlotKind KindOf(OsdShape shape) {
    switch (shape) {
        case OsdShape::Label:
            return OsdSlotKind::Label;
        case OsdShape::SeekBackground:
            return OsdSlotKind::SeekBackground;
        case OsdShape::SeekMarker:
            return OsdSlotKind::SeekMarker;
        case OsdShape::VolumeBackground:
            return OsdSlotKind::VolumeBackground;
        case OsdShape::VolumeLevel:
            return OsdSlotKind::VolumeLevel;
    }
    // Reached only for a value outside the enum's listed shapes.
    return OsdSlotKind::None;
}

const QString kEllipsis = QStringLiteral("\u2026");

}  // namespace

// One pixel of outline per 20 pixels of font, at least 1: 30 gives 1, 45 gives 2.
int OsdOutline(int fontHeight) { return std::max(1, fontHeight / 20); }

QString ElideOsdText(const QString& text, int room, int fontHeight, const OsdTextMeasure& measure) {
    if (measure.Width(fontHeight, text) <= room) return text;
    // The longest start of the text that fits with the ellipsis after it.
    qsizetype fits = -1;
    // Binary search over prefix lengths 0 to size - 1 (the whole text is already known not to
    // fit), relying on width growing with length; fits stays -1 when even the ellipsis alone is
    // too wide, which gives an empty result.
    for (qsizetype low = 0, high = text.size() - 1; low <= high;) {
        const qsizetype middle = (low + high) / 2;
        if (measure.Width(fontHeight, text.left(middle) + kEllipsis) <= room) {
            fits = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return fits < 0 ? QString() : text.left(fits) + kEllipsis;
}

std::vector<OsdSlot> OsdSlotsOf(const OsdScene& scene, int layerWidth,
                                const OsdTextMeasure& measure) {
    const OsdLayout& layout = scene.Layout;
    std::vector<OsdSlot> drawn;
    drawn.reserve(kOsdComponentCount + layout.TimeScale.size() + scene.ChapterMarks.size());
    const auto label = [&](QPoint at, int fontHeight, int height, const QString& text) {
        // A label never runs off the layer's right edge.
        const int outline = OsdOutline(fontHeight);
        // The room runs from the label's left to the layer's edge, less the outline drawn on the
        // right, and is never negative.
        const int room = std::max(layerWidth - at.x() - outline, 0);
        const QString shown = ElideOsdText(text, room, fontHeight, measure);
        // The width is the elided text's and the height at least one line's, so a design height
        // such as lblOSDTitle's can only make the label taller; the outline then widens the
        // rectangle on every side.
        const QRect area(at, QSize(measure.Width(fontHeight, shown),
                                   std::max(height, measure.Height(fontHeight))));
        return OsdSlot{OsdSlotKind::Label, area.adjusted(-outline, -outline, outline, outline),
                       shown, fontHeight};
    };
    for (const OsdComponent& c : OsdComponents()) {
        OsdSlot slot;
        const OsdPlaced& placed = layout[c.Id];
        // A hidden component, or a label with no text, still pushes a None slot so that later
        // indices stay aligned.
        if (!scene.Shown(c.Id)) {
        } else if (c.Shape == OsdShape::Label) {
            if (!scene.Text(c.Id).isEmpty())
                slot = label(placed.Rect.topLeft(), placed.FontHeight, placed.Rect.height(),
                             scene.Text(c.Id));
        } else if (c.Shape == OsdShape::SeekMarker) {
            slot = {
                OsdSlotKind::SeekMarker, placed.Rect.translated(scene.SeekMarkerLeft, 0), {}, 0};
        } else if (c.Shape == OsdShape::VolumeLevel) {
            // The level is computed from the background rectangle and the scene's level, not taken
            // from its own placed rectangle.
            slot = {OsdSlotKind::VolumeLevel,
                    VolumeLevelRect(layout.VolumeBackground(), scene.VolumeLevel),
                    {},
                    0};
        } else {
            slot = {KindOf(c.Shape), placed.Rect, {}, 0};
        }
        drawn.push_back(slot);
    }
    const bool scale = scene.ElementShown(kOsdTagSeekBar);
    // Each time-scale place gets a None slot when the seek bar is hidden or the scene has fewer
    // texts than places.
    for (size_t k = 0; k < layout.TimeScale.size(); ++k)
        drawn.push_back(scale && k < static_cast<size_t>(scene.TimeScale.size())
                            ? label(layout.TimeScale[k], layout.TimeScaleFontHeight, 0,
                                    scene.TimeScale[static_cast<qsizetype>(k)])
                            : OsdSlot{});
    // Each mark is an 8-pixel square at its own left on the shared ChapterMarkTop; hidden marks
    // keep None slots so the mark indices still hold.
    for (const OsdChapterMark& mark : scene.ChapterMarks)
        drawn.push_back(scene.ChapterMarksShown ? OsdSlot{OsdSlotKind::Mark,
                                                          QRect(mark.Left, layout.ChapterMarkTop,
                                                                kChapterMarkSize, kChapterMarkSize),
                                                          {},
                                                          0}
                                                : OsdSlot{});
    return drawn;
}

std::vector<QRect> ChangedOsdRects(const std::vector<OsdSlot>& before,
                                   const std::vector<OsdSlot>& now) {
    std::vector<QRect> changed;
    const size_t count = std::max(before.size(), now.size());
    // Slots are paired by index. A changed pair yields both the old rectangle, to erase, and the
    // new one, to draw: a time label going from 00:01:02 to 00:01:03 gives two rectangles. A slot
    // present on one side only counts as changed, and None slots add nothing.
    for (size_t i = 0; i < count; ++i) {
        const OsdSlot* was = i < before.size() ? &before[i] : nullptr;
        const OsdSlot* is = i < now.size() ? &now[i] : nullptr;
        if (was && is && *was == *is) continue;
        if (was && was->What != OsdSlotKind::None) changed.push_back(was->Rect);
        if (is && is->What != OsdSlotKind::None) changed.push_back(is->Rect);
    }
    return changed;
}

OsdHit OsdHitAt(const std::vector<OsdSlot>& drawn, const OsdScene& scene, QPoint point,
                bool leftButton) {
    // With fewer slots than components, the component indices below would be out of range, so
    // nothing is hit.
    if (drawn.size() < kOsdComponentCount) return {};
    if (scene.ChapterMarksShown) {
        // Marks begin after the component and time-scale slots, so i - first is the mark's index
        // in scene.ChapterMarks.
        const size_t first = kOsdComponentCount + scene.Layout.TimeScale.size();
        for (size_t i = first; i < drawn.size(); ++i)
            if (drawn[i].What == OsdSlotKind::Mark && drawn[i].Rect.contains(point))
                return {OsdTarget::Mark, static_cast<int>(i - first)};
    }
    const auto on = [&](OsdId id) {
        const OsdSlot& slot = drawn[OsdIndex(id)];
        return slot.What != OsdSlotKind::None && slot.Rect.contains(point);
    };
    // The marker is tested before the background, so a left press on both counts as the marker;
    // any other button falls through to the background.
    if (leftButton && on(OsdId::imgSeek)) return {OsdTarget::Marker};
    if (on(OsdId::imgSeekBG)) return {OsdTarget::SeekBackground};
    if (on(OsdId::shpVolumeBG) || on(OsdId::shpVolume)) return {OsdTarget::Volume};
    return {};
}

}  // namespace lumora
