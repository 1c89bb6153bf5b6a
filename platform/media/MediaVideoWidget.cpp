#include "platform/media/MediaVideoWidget.h"

#include <QMouseEvent>
#include <QOpenGLContext>
#include <QPainter>
#include <array>

#include "platform/media/MpvPlayer.h"
#include "platform/media/MpvRenderer.h"

namespace lumora {

namespace {
struct Code {
    int qt;
    int control;
};

constexpr std::array kButtons = {
    Code{Qt::LeftButton, 1},
    Code{Qt::RightButton, 2},
    Code{Qt::MiddleButton, 4},
};

constexpr std::array kShiftKeys = {
    Code{Qt::ShiftModifier, 1},
    Code{Qt::ControlModifier, 2},
    Code{Qt::AltModifier, 4},
};

template <typename Table>
int codeOf(const Table& table, int qtFlags) {
    int code = 0;
    for (const Code& entry : table)
        if (qtFlags & entry.qt) code |= entry.control;
    return code;
}

constexpr int kHandCursor = 1;
}  // namespace

MediaVideoWidget::MediaVideoWidget(MpvPlayer& player, QWidget* parent)
    : QOpenGLWidget(parent), player_(player) {
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

// The base class destroys the context after this destructor has run: its last signal must not
// reach this object any more.
MediaVideoWidget::~MediaVideoWidget() {
    if (QOpenGLContext* glContext = context()) disconnect(glContext, nullptr, this, nullptr);
    releaseRenderer();
}

void MediaVideoWidget::setOverlayPainter(OverlayPainter painter) {
    overlay_ = std::move(painter);
    update();
}

void MediaVideoWidget::setCursorType(int type) {
    cursorType_ = type;
    setCursor(type == kHandCursor ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void MediaVideoWidget::initializeGL() {
    renderer_ = std::make_unique<MpvRenderer>(player_.handle(), [this] {
        QMetaObject::invokeMethod(this, &MediaVideoWidget::onFrameReady, Qt::QueuedConnection);
        player_.wakeUp();
    });
    if (!renderer_->isValid()) {
        renderer_.reset();
        return;
    }
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this,
            &MediaVideoWidget::releaseRenderer, Qt::DirectConnection);
    emit pictureOutputReady();
}

void MediaVideoWidget::releaseRenderer() {
    if (!renderer_) return;
    drawWaitingFrame();  // mpv may be waiting for it while it is parked
    player_.parkPictureOutput();
    makeCurrent();
    renderer_.reset();
    doneCurrent();
    player_.unparkPictureOutput();
}

void MediaVideoWidget::onFrameReady() {
    if (renderer_ && renderer_->takeFrameUpdate()) update();
}

void MediaVideoWidget::drawWaitingFrame() {
    if (!renderer_ || !renderer_->takeFrameUpdate()) return;
    makeCurrent();
    renderFrame();
    doneCurrent();
    update();
}

void MediaVideoWidget::renderFrame() {
    const qreal ratio = devicePixelRatioF();
    renderer_->render(static_cast<int>(defaultFramebufferObject()),
                      static_cast<int>(width() * ratio), static_cast<int>(height() * ratio));
}

void MediaVideoWidget::paintGL() {
    if (renderer_) renderFrame();
    if (overlay_) {
        QPainter painter(this);
        overlay_(painter);
    }
}

void MediaVideoWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit MouseDown(codeOf(kButtons, event->button()), codeOf(kShiftKeys, event->modifiers()),
                   at.x(), at.y());
}

void MediaVideoWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit MouseMove(codeOf(kButtons, event->buttons()), codeOf(kShiftKeys, event->modifiers()),
                   at.x(), at.y());
}

void MediaVideoWidget::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit MouseUp(codeOf(kButtons, event->button()), codeOf(kShiftKeys, event->modifiers()), at.x(),
                 at.y());
}

void MediaVideoWidget::focusInEvent(QFocusEvent* event) {
    QOpenGLWidget::focusInEvent(event);
    emit Enter();
}

}  // namespace lumora
