// The shape the player's popups share: a rounded rectangle from (1, 1) to (width, height) with a
// corner ellipse of 44 x 60 pixels.
#pragma once

#include <QPainterPath>
#include <QRegion>
#include <QSize>

namespace lumora {

QPainterPath PopupShape(QSize size);
// The same as a window shape.
QRegion PopupRegion(QSize size);

}  // namespace lumora
