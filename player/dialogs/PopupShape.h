// The shape the player's popups share: a rounded rectangle from (1, 1) to (width, height) with a
// corner ellipse of 44 x 60 pixels.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRegion>
#include <QSize>

class QPainter;

namespace lumora {

QPainterPath PopupShape(QSize size);
// The same as a window shape.
QRegion PopupRegion(QSize size);

// The popup's face: the shape filled from top to bottom colour, edged in edge.
void PaintPopupFace(QPainter& painter, QSize size, QColor top, QColor bottom, QColor edge);

}  // namespace lumora
