/*
 * Builds the popups' rounded outline once as a path and derives both the window mask and the
 * painted face from it, so the clipped window and its drawn edge follow the same curve.
 */
#include "player/dialogs/PopupShape.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygon>

namespace lumora {
namespace {

constexpr int kCornerWidth = 44;
constexpr int kCornerHeight = 60;

}  // namespace

QPainterPath PopupShape(QSize size) {
    QPainterPath path;
    path.addRoundedRect(QRectF(1, 1, size.width() - 1, size.height() - 1), kCornerWidth / 2.0,
                        kCornerHeight / 2.0);
    return path;
}

// The curves are flattened to a polygon and rounded to whole pixels, as a region needs.
QRegion PopupRegion(QSize size) { return QRegion(PopupShape(size).toFillPolygon().toPolygon()); }

void PaintPopupFace(QPainter& painter, QSize size, QColor top, QColor bottom, QColor edge) {
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient face(0, 0, 0, size.height());
    face.setColorAt(0, top);
    face.setColorAt(1, bottom);
    const QPainterPath shape = PopupShape(size);
    painter.fillPath(shape, face);
    painter.setPen(QPen(edge, 2));
    painter.drawPath(shape);
}

}  // namespace lumora
