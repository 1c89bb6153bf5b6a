/*
 * Paints a menu page's still picture stretched over the whole widget, black when there is none,
 * and passes mouse releases and moves on as signals, the button turned into a number code.
 */
#include "player/engine/MenuPictureWidget.h"

#include <QMouseEvent>
#include <QPainter>

namespace lumora {

MenuPictureWidget::MenuPictureWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("imgMenu"));
    // Tracking sends move events with no button held, which the hand over a selection needs.
    setMouseTracking(true);
    // paintEvent covers every pixel, either with black or with the picture, so Qt need not clear
    // the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MenuPictureWidget::SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void MenuPictureWidget::SetHand(bool hand) {
    // The cursor is set only when the hand state changes.
    if (hand == hand_) return;
    hand_ = hand;
    setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void MenuPictureWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (picture_.isNull()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture fills rect() whatever its aspect ratio.
    painter.drawImage(rect(), picture_);
}

namespace {

// Left 1, right 2, middle 4; any other button gives 0.
int ButtonCode(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            return 0;
    }
}

}  // namespace

void MenuPictureWidget::mouseReleaseEvent(QMouseEvent* event) {
    // The release point is in widget coordinates, rounded to whole pixels.
    emit MouseUp(ButtonCode(event->button()), event->position().toPoint());
}

void MenuPictureWidget::mouseMoveEvent(QMouseEvent* event) {
    emit MouseMove(event->position().toPoint());
}

}  // namespace lumora
