#include "player/controlbar/TfrmControls.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

namespace lumora {

TfrmControls::TfrmControls(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("TfrmControls"));
    setFixedSize(kControlBarWidth, kControlBarHeight);
}

void TfrmControls::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient face(0, 0, 0, height());
    face.setColorAt(0, QColor(0x2b, 0x2e, 0x3a));
    face.setColorAt(1, QColor(0x14, 0x15, 0x1c));
    painter.fillRect(rect(), face);
    painter.setPen(QColor(0x45, 0x4a, 0x5e));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    QFont name(QStringLiteral("Arial"), 11, QFont::Bold);
    name.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    painter.setFont(name);
    painter.setPen(QColor(0x88, 0x90, 0xb0));
    painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("LUMORA PLAYER"));
}

void TfrmControls::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragging_ = true;
    dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void TfrmControls::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_) move(event->globalPosition().toPoint() - dragOffset_);
}

void TfrmControls::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

void TfrmControls::closeEvent(QCloseEvent* event) { event->setAccepted(closeAllowed_); }

}  // namespace lumora
