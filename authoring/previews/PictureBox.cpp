/*
 * Shows a picture at its own size and passes each mouse press, move and release to the
 * PictureAreaDrawing, repainting after each one so the drawn rectangle appears over the picture in
 * inverted colours. Widget pixels equal picture pixels because setPicture fixes the widget to the
 * picture's size and also gives the drawing that size.
 */
#include "authoring/previews/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace lumora {
namespace {

// Buttons other than left and right map to Other, which can still drag an existing rectangle but
// neither starts nor removes one.
AreaButton ButtonOf(const QMouseEvent* event) {
    switch (event->button()) {
        case Qt::LeftButton:
            return AreaButton::Left;
        case Qt::RightButton:
            return AreaButton::Right;
        default:
            return AreaButton::Other;
    }
}

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // With no context menu, a right click reaches the drawing, where its release removes the
    // rectangle.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void PictureBox::setPicture(const QImage& picture) {
    picture_ = picture;
    drawing_.setPictureSize(picture.width(), picture.height());
    setFixedSize(picture.size());
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
    const PictureArea& area = drawing_.area();
    if (!area.Visible) return;
    const QRect rect(area.Left, area.Top, area.Width, area.Height);
    // Only the rectangle's part is copied and inverted, in RGB32, then drawn over the same spot.
    QImage inverted = picture_.copy(rect).convertToFormat(QImage::Format_RGB32);
    inverted.invertPixels();
    painter.drawImage(rect.topLeft(), inverted);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    drawing_.Press(ButtonOf(event), at.x(), at.y());
    update();
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    drawing_.Move(at.x(), at.y());
    update();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    drawing_.Release(ButtonOf(event));
    update();
}

}  // namespace lumora
