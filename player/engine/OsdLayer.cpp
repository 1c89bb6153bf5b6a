/*
 * Draws the scene the on-screen display hands over, as a list of slots worked out from that scene,
 * the layer's width and the label fonts. ShowScene keeps the scene and, while the layer is
 * visible, works out the new slots and repaints only the rectangles that differ from the old ones.
 * ShowLayer works the slots out again from the kept scene, since a hidden layer measures nothing.
 * A mouse press is hit-tested against the slots and its target is kept until the release. Moves
 * and releases are then routed by that kept target to the OsdMouse callbacks that are set.
 */
#include "player/engine/OsdLayer.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace lumora {
namespace {

const QColor kLime(0, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);
}  // namespace

// The layer is a child of the movie window and starts at its full rect. The event filter keeps it
// that size. WA_NoSystemBackground stops Qt from filling the background first, so only the painted
// slots cover the picture. The layer starts hidden, so ShowScene only keeps scenes until
// ShowLayer(true).
OsdLayer::OsdLayer(QWidget* movieWindow) : QWidget(movieWindow) {
    setObjectName(QStringLiteral("OsdLayer"));
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(movieWindow->rect());
    movieWindow->installEventFilter(this);
    hide();
}

// fonts_ is mutable so that const measuring can fill the cache. The pixel size is clamped to at
// least 1, but the key is the height as asked, so heights 0 and 1 get two entries of the same
// size.
const QFont& OsdLayer::FontOf(int fontHeight) const {
    auto found = fonts_.find(fontHeight);
    if (found == fonts_.end()) {
        QFont font(QStringLiteral("OCR A Extended"));
        font.setPixelSize(std::max(fontHeight, 1));
        found = fonts_.emplace(fontHeight, font).first;
    }
    return found->second;
}

int OsdLayer::LabelHeight(int fontHeight) const {
    return QFontMetrics(FontOf(fontHeight)).height();
}

// The two callbacks give OsdSlotsOf the width of a text and the height of a one-line label in a
// font of the given pixel height, both from the cached font.
std::vector<OsdSlot> OsdLayer::SlotsOf(const OsdScene& scene) const {
    const OsdTextMeasure measure{
        [this](int fontHeight, const QString& text) {
            return QFontMetrics(FontOf(fontHeight)).horizontalAdvance(text);
        },
        [this](int fontHeight) { return LabelHeight(fontHeight); }};
    return OsdSlotsOf(scene, width(), measure);
}

void OsdLayer::ShowScene(const OsdScene& scene) {
    scene_ = scene;
    // A hidden layer measures nothing; it lays out what it shows when it is shown.
    if (!isVisible()) return;
    // The old slots are compared with the new ones before slots_ is replaced, so the diff still
    // sees what was last drawn.
    std::vector<OsdSlot> drawn = SlotsOf(scene);
    QRegion dirty;
    for (const QRect& changed : ChangedOsdRects(slots_, drawn)) dirty += changed;
    slots_ = std::move(drawn);
    // A scene equal to the last one on screen gives an empty region and causes no repaint.
    if (!dirty.isEmpty()) update(dirty);
}

void OsdLayer::ShowLayer(bool shown) {
    if (shown) {
        // Geometry and slots are both taken again on showing, because ShowScene skipped measuring
        // while the layer was hidden. raise() puts the layer above its siblings in the movie
        // window. Hiding leaves slots_ as it was.
        setGeometry(parentWidget()->rect());
        slots_ = SlotsOf(scene_);
        raise();
    }
    setVisible(shown);
}

void OsdLayer::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    for (const OsdSlot& slot : slots_) {
        // Only slots that meet the exposed rect are drawn; None slots never are.
        if (slot.What == OsdSlotKind::None || !slot.Rect.intersects(area)) continue;
        const QRect r = slot.Rect;
        switch (slot.What) {
            case OsdSlotKind::Label: {
                // The text rect is inset by the outline width, then drawn four times in black,
                // shifted diagonally by that width, and once in lime on top. For an outline of 2
                // the black copies sit at (-2,-2), (2,-2), (-2,2) and (2,2).
                const int outline = OsdOutline(slot.FontHeight);
                const QRect text = r.adjusted(outline, outline, -outline, -outline);
                painter.setFont(FontOf(slot.FontHeight));
                painter.setPen(Qt::black);
                for (const QPoint& offset :
                     {QPoint(-1, -1), QPoint(1, -1), QPoint(-1, 1), QPoint(1, 1)})
                    painter.drawText(text.translated(offset * outline),
                                     Qt::AlignLeft | Qt::AlignVCenter, slot.Text);
                painter.setPen(kLime);
                painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, slot.Text);
                break;
            }
            case OsdSlotKind::SeekBackground:
                painter.fillRect(r, QColor(0, 64, 0, 160));
                painter.setPen(kLime);
                // The rect is shrunk by one pixel right and bottom so that the one-pixel pen
                // border stays inside r.
                painter.drawRect(r.adjusted(0, 0, -1, -1));
                break;
            case OsdSlotKind::SeekMarker:
                painter.fillRect(r, Qt::black);
                // A one-pixel black frame is left around the lime body.
                painter.fillRect(r.adjusted(1, 1, -1, -1), kLime);
                break;
            case OsdSlotKind::VolumeBackground:
                painter.fillRect(r, QBrush(kLime, Qt::BDiagPattern));
                painter.setPen(kLime);
                painter.drawRect(r.adjusted(0, 0, -1, -1));
                break;
            case OsdSlotKind::VolumeLevel:
                painter.fillRect(r, kRed);
                break;
            case OsdSlotKind::Mark:
                painter.fillRect(r, kYellow);
                break;
            case OsdSlotKind::None:
                break;
        }
    }
}

bool OsdLayer::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // The hit test is run as for a press that is not the left button. A chapter mark shows its
        // Hint, and anything else hides the tooltip. The event is reported handled in both cases.
        const OsdHit hit = OsdHitAt(slots_, scene_, help->pos(), false);
        const int mark = hit.Target == OsdTarget::Mark ? hit.Mark : -1;
        if (mark >= 0) {
            QToolTip::showText(help->globalPos(),
                               scene_.ChapterMarks[static_cast<size_t>(mark)].Hint, this);
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

bool OsdLayer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void OsdLayer::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // Target and mark are kept for the release. A press on a chapter mark or on no bar does
    // nothing until then.
    const OsdHit hit = OsdHitAt(slots_, scene_, at, event->button() == Qt::LeftButton);
    pressed_ = hit.Target;
    pressedMark_ = hit.Mark;
    switch (hit.Target) {
        case OsdTarget::Marker:
            if (mouse_.MarkerPressed) mouse_.MarkerPressed(at.x());
            return;
        case OsdTarget::SeekBackground:
            if (mouse_.SeekBackgroundPressed)
                mouse_.SeekBackgroundPressed(at.x() -
                                             slots_[OsdIndex(OsdId::imgSeekBG)].Rect.left());
            return;
        case OsdTarget::Volume:
            if (mouse_.VolumePressed)
                mouse_.VolumePressed(at.y() - scene_.Layout.VolumeBackground().top());
            return;
        case OsdTarget::Mark:
        case OsdTarget::None:
            return;
    }
}

void OsdLayer::mouseMoveEvent(QMouseEvent* event) {
    if (pressed_ == OsdTarget::Marker && mouse_.MarkerMoved)
        mouse_.MarkerMoved(event->position().toPoint().x());
}

void OsdLayer::mouseReleaseEvent(QMouseEvent*) {
    // pressed_ is reset before any callback runs. A release with no press on a bar counts as a
    // background click.
    const OsdTarget pressed = std::exchange(pressed_, OsdTarget::None);
    switch (pressed) {
        case OsdTarget::Marker:
            if (mouse_.MarkerReleased) mouse_.MarkerReleased();
            return;
        case OsdTarget::Mark:
            // The mark index is checked against the scene as it stands now, since a new scene may
            // have arrived between press and release.
            if (mouse_.ChapterMarkReleased && pressedMark_ >= 0 &&
                pressedMark_ < static_cast<int>(scene_.ChapterMarks.size()))
                mouse_.ChapterMarkReleased(
                    scene_.ChapterMarks[static_cast<size_t>(pressedMark_)].Chapter);
            return;
        case OsdTarget::None:
            if (mouse_.BackgroundReleased) mouse_.BackgroundReleased();
            return;
        case OsdTarget::SeekBackground:
        case OsdTarget::Volume:
            return;
    }
}

}  // namespace lumora
