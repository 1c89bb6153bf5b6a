#include "player/dialogs/PopupShape.h"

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

QRegion PopupRegion(QSize size) { return QRegion(PopupShape(size).toFillPolygon().toPolygon()); }

}  // namespace lumora
