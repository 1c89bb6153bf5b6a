/*
 * Draws the text eight times in black, shifted one pixel in each direction, then once in the
 * palette's window-text colour. The edge-wide contents margins keep the shifted copies inside the
 * widget.
 */
#include "player/engine/OutlinedLabel.h"

#include <QPainter>

namespace lumora {
namespace {

// The edge's width in pixels.
constexpr int kEdge = 1;

}  // namespace

OutlinedLabel::OutlinedLabel(QWidget* parent) : QLabel(parent) {
    setContentsMargins(kEdge, kEdge, kEdge, kEdge);
}

void OutlinedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    const QRect area = contentsRect();
    const int flags = static_cast<int>(alignment());
    painter.setPen(Qt::black);
    for (int dx = -kEdge; dx <= kEdge; ++dx)
        for (int dy = -kEdge; dy <= kEdge; ++dy)
            if (dx != 0 || dy != 0) painter.drawText(area.translated(dx, dy), flags, text());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area, flags, text());
}

}  // namespace lumora
