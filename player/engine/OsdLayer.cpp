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
// A black outline around every label keeps lime text readable on light pictures; it grows with
// the font.
int OutlineOf(int fontHeight) { return std::max(1, fontHeight / 20); }

OsdLayer::Kind KindOf(OsdShape shape) {
    switch (shape) {
        case OsdShape::Label:
            return OsdLayer::Kind::Label;
        case OsdShape::SeekBackground:
            return OsdLayer::Kind::SeekBackground;
        case OsdShape::SeekMarker:
            return OsdLayer::Kind::SeekMarker;
        case OsdShape::VolumeBackground:
            return OsdLayer::Kind::VolumeBackground;
        case OsdShape::VolumeLevel:
            return OsdLayer::Kind::VolumeLevel;
    }
    return OsdLayer::Kind::None;
}

}  // namespace

OsdLayer::OsdLayer(QWidget* movieWindow) : QWidget(movieWindow) {
    setObjectName(QStringLiteral("OsdLayer"));
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(movieWindow->rect());
    movieWindow->installEventFilter(this);
    hide();
}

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

std::vector<OsdLayer::Slot> OsdLayer::SlotsOf(const OsdScene& scene) const {
    const OsdLayout& layout = scene.Layout;
    std::vector<Slot> drawn;
    drawn.reserve(kOsdComponentCount + layout.TimeScale.size() + kChapterMarkCount);
    const auto label = [&](QPoint at, int fontHeight, int height, const QString& text) {
        const QFontMetrics metrics(FontOf(fontHeight));
        // A label never runs off the layer's right edge.
        const int outline = OutlineOf(fontHeight);
        const int room = std::max(width() - at.x() - outline, 0);
        const QString shown = metrics.elidedText(text, Qt::ElideRight, room);
        const QRect area(
            at, QSize(metrics.horizontalAdvance(shown), std::max(height, metrics.height())));
        return Slot{Kind::Label, area.adjusted(-outline, -outline, outline, outline), shown,
                    fontHeight};
    };
    for (const OsdComponent& c : OsdComponents()) {
        Slot slot;
        const OsdPlaced& placed = layout[c.Id];
        if (!scene.Shown(c.Id)) {
        } else if (c.Shape == OsdShape::Label) {
            if (!scene.Text(c.Id).isEmpty())
                slot = label(placed.Rect.topLeft(), placed.FontHeight, placed.Rect.height(),
                             scene.Text(c.Id));
        } else if (c.Shape == OsdShape::SeekMarker) {
            slot = {Kind::SeekMarker, placed.Rect.translated(scene.SeekMarkerLeft, 0), {}, 0};
        } else if (c.Shape == OsdShape::VolumeLevel) {
            slot = {Kind::VolumeLevel,
                    VolumeLevelRect(layout.VolumeBackground(), scene.VolumeLevel),
                    {},
                    0};
        } else {
            slot = {KindOf(c.Shape), placed.Rect, {}, 0};
        }
        drawn.push_back(slot);
    }
    const bool scale = scene.ElementShown(kOsdTagSeekBar);
    for (size_t k = 0; k < layout.TimeScale.size(); ++k)
        drawn.push_back(scale && k < static_cast<size_t>(scene.TimeScale.size())
                            ? label(layout.TimeScale[k], layout.TimeScaleFontHeight, 0,
                                    scene.TimeScale[static_cast<qsizetype>(k)])
                            : Slot{});
    for (const OsdChapterMark& mark : scene.ChapterMarks)
        drawn.push_back(scene.ChapterMarksShown ? Slot{Kind::Mark,
                                                       QRect(mark.Left, layout.ChapterMarkTop,
                                                             kChapterMarkSize, kChapterMarkSize),
                                                       {},
                                                       0}
                                                : Slot{});
    return drawn;
}

void OsdLayer::ShowScene(const OsdScene& scene) {
    scene_ = scene;
    // A hidden layer measures nothing; it lays out what it shows when it is shown.
    if (!isVisible()) return;
    std::vector<Slot> drawn = SlotsOf(scene);
    QRegion dirty;
    const size_t count = std::max(drawn.size(), slots_.size());
    for (size_t i = 0; i < count; ++i) {
        const Slot* before = i < slots_.size() ? &slots_[i] : nullptr;
        const Slot* now = i < drawn.size() ? &drawn[i] : nullptr;
        if (before && now && *before == *now) continue;
        if (before && before->What != Kind::None) dirty += before->Rect;
        if (now && now->What != Kind::None) dirty += now->Rect;
    }
    slots_ = std::move(drawn);
    if (!dirty.isEmpty()) update(dirty);
}

void OsdLayer::ShowLayer(bool shown) {
    if (shown) {
        setGeometry(parentWidget()->rect());
        slots_ = SlotsOf(scene_);
        raise();
    }
    setVisible(shown);
}

void OsdLayer::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    for (const Slot& slot : slots_) {
        if (slot.What == Kind::None || !slot.Rect.intersects(area)) continue;
        const QRect r = slot.Rect;
        switch (slot.What) {
            case Kind::Label: {
                const int outline = OutlineOf(slot.FontHeight);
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
            case Kind::SeekBackground:
                painter.fillRect(r, QColor(0, 64, 0, 160));
                painter.setPen(kLime);
                painter.drawRect(r.adjusted(0, 0, -1, -1));
                break;
            case Kind::SeekMarker:
                painter.fillRect(r, Qt::black);
                painter.fillRect(r.adjusted(1, 1, -1, -1), kLime);
                break;
            case Kind::VolumeBackground:
                painter.fillRect(r, QBrush(kLime, Qt::BDiagPattern));
                painter.setPen(kLime);
                painter.drawRect(r.adjusted(0, 0, -1, -1));
                break;
            case Kind::VolumeLevel:
                painter.fillRect(r, kRed);
                break;
            case Kind::Mark:
                painter.fillRect(r, kYellow);
                break;
            case Kind::None:
                break;
        }
    }
}

int OsdLayer::MarkAt(QPoint point) const {
    if (!scene_.ChapterMarksShown) return -1;
    const size_t first = kOsdComponentCount + scene_.Layout.TimeScale.size();
    for (size_t i = first; i < slots_.size(); ++i)
        if (slots_[i].What == Kind::Mark && slots_[i].Rect.contains(point))
            return static_cast<int>(i - first);
    return -1;
}

bool OsdLayer::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int mark = MarkAt(help->pos());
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
    const auto slotAt = [&](OsdId id) {
        const Slot& slot = slots_[OsdIndex(id)];
        return slot.What != Kind::None && slot.Rect.contains(at);
    };
    pressed_ = Target::None;
    if (slots_.size() < kOsdComponentCount) return;
    if ((pressedMark_ = MarkAt(at)) >= 0) {
        pressed_ = Target::Mark;
    } else if (event->button() == Qt::LeftButton && slotAt(OsdId::imgSeek)) {
        pressed_ = Target::Marker;
        if (mouse_.MarkerPressed) mouse_.MarkerPressed(at.x());
    } else if (slotAt(OsdId::imgSeekBG)) {
        pressed_ = Target::SeekBackground;
        if (mouse_.SeekBackgroundPressed)
            mouse_.SeekBackgroundPressed(at.x() - slots_[OsdIndex(OsdId::imgSeekBG)].Rect.left());
    } else if (slotAt(OsdId::shpVolumeBG) || slotAt(OsdId::shpVolume)) {
        pressed_ = Target::Volume;
        if (mouse_.VolumePressed)
            mouse_.VolumePressed(at.y() - scene_.Layout.VolumeBackground().top());
    }
}

void OsdLayer::mouseMoveEvent(QMouseEvent* event) {
    if (pressed_ == Target::Marker && mouse_.MarkerMoved)
        mouse_.MarkerMoved(event->position().toPoint().x());
}

void OsdLayer::mouseReleaseEvent(QMouseEvent*) {
    const Target pressed = std::exchange(pressed_, Target::None);
    switch (pressed) {
        case Target::Marker:
            if (mouse_.MarkerReleased) mouse_.MarkerReleased();
            return;
        case Target::Mark:
            if (mouse_.ChapterMarkReleased && pressedMark_ >= 0 &&
                pressedMark_ < static_cast<int>(scene_.ChapterMarks.size()))
                mouse_.ChapterMarkReleased(
                    scene_.ChapterMarks[static_cast<size_t>(pressedMark_)].Chapter);
            return;
        case Target::None:
            if (mouse_.BackgroundReleased) mouse_.BackgroundReleased();
            return;
        case Target::SeekBackground:
        case Target::Volume:
            return;
    }
}

}  // namespace lumora
