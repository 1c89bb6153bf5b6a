/*
 * Shows the mpv player's picture and passes the mouse and focus on as player events. The first
 * show builds the picture output once. That output is either an OpenGL child surface that draws
 * itself, or a software renderer whose frame updates are rendered on the user-interface thread
 * into an aligned image. paintEvent draws that image with the overlay on top. Qt buttons and
 * modifiers are turned into the player's control codes before MouseDown, MouseMove and MouseUp are
 * raised.
 */
#include "platform/media/MediaVideoWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <array>
#include <cstdlib>

#include "platform/media/GlPictureSurface.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/MpvPlayer.h"
#include "platform/media/MpvRenderer.h"
#include "platform/media/PictureRendering.h"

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

// ORs together the code of every table flag set in qtFlags and ignores any other flags, so Shift
// with Control gives 1 | 2 = 3.
template <typename Table>
int codeOf(const Table& table, int qtFlags) {
    int code = 0;
    for (const Code& entry : table)
        if (qtFlags & entry.qt) code |= entry.control;
    return code;
}

// An image for mpv's software renderer: rows start on 64-byte boundaries, which its scalers
// need to take their fast paths.
QImage alignedImage(QSize size) {
    constexpr qsizetype kAlignment = 64;
    // Rows are rounded up to a multiple of 64 bytes: 100 pixels take 400 bytes and are stored in
    // 448. Since the stride is such a multiple, so is the whole size, as aligned_alloc requires.
    const qsizetype stride = (size.width() * 4 + kAlignment - 1) / kAlignment * kAlignment;
    auto* bits = static_cast<uchar*>(std::aligned_alloc(kAlignment, stride * size.height()));
    if (!bits) return {};
    // The image works on these bytes in place, and std::free releases them once the image is done
    // with them.
    return QImage(bits, size.width(), size.height(), stride, QImage::Format_RGB32, &std::free,
                  bits);
}
}  // namespace

MediaVideoWidget::MediaVideoWidget(MpvPlayer& player, QWidget* parent)
    : QWidget(parent), player_(player) {
    // Tracking makes MouseMove arrive with no button held; click focus is what leads to Enter.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

MediaVideoWidget::~MediaVideoWidget() {
    // With no software renderer there is nothing to release here; the OpenGL surface is a child
    // widget and goes with this one.
    if (!renderer_) return;
    DrawWaitingFrame();  // mpv may be waiting for it while it is parked
    player_.ParkPictureOutput();
    // The renderer is freed while picture output is parked, between the two calls to the player.
    renderer_.reset();
    player_.UnparkPictureOutput();
}

void MediaVideoWidget::SetOverlayPainter(OverlayPainter painter) {
    overlay_ = std::move(painter);
    update();
    if (glSurface_) glSurface_->update();
}

void MediaVideoWidget::SetCursorType(int type) {
    cursorType_ = type;
    setCursor(type == MediaPlayer::kHandCursor ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void MediaVideoWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!outputMade_) MakePictureOutput();
}

void MediaVideoWidget::MakePictureOutput() {
    // Set before anything else, so a failed output is not tried again on later shows.
    outputMade_ = true;
    if (pictureRenderingOfThisProcess() == PictureRendering::OpenGl) {
        glSurface_ = new GlPictureSurface(player_, overlay_, this);
        glSurface_->setGeometry(rect());
        connect(glSurface_, &GlPictureSurface::PictureOutputReady, this,
                &MediaVideoWidget::PictureOutputReady);
        glSurface_->show();
        return;
    }
    renderer_ = std::make_unique<MpvRenderer>(player_.Handle(), MpvRenderer::Api::Software, [this] {
        // Posts OnFrameReady to this widget's thread, so rendering and painting happen there.
        QMetaObject::invokeMethod(this, &MediaVideoWidget::OnFrameReady, Qt::QueuedConnection);
        player_.WakeUp();
    });
    // When the renderer cannot be made, PictureOutputReady is not raised and the widget stays
    // black.
    if (!renderer_->IsValid()) {
        renderer_.reset();
        return;
    }
    // Every pixel is the picture's: nothing below needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    emit PictureOutputReady();
}

void MediaVideoWidget::OnFrameReady() {
    if (!renderer_ || !renderer_->TakeFrameUpdate()) return;
    RenderPicture();
    update();
}

void MediaVideoWidget::DrawWaitingFrame() {
    if (glSurface_)
        glSurface_->DrawWaitingFrame();
    else
        OnFrameReady();
}

QImage MediaVideoWidget::GrabPicture() {
    // The OpenGL widget paints the overlay into its own grab only.
    return glSurface_ ? glSurface_->grabFramebuffer() : grab().toImage();
}

void MediaVideoWidget::RenderPicture() {
    const qreal ratio = devicePixelRatioF();
    // Sizes are in device pixels: a 640 x 360 widget at ratio 1.5 renders into 960 x 540.
    const QSize size = (QSizeF(this->size()) * ratio).toSize();
    if (size.isEmpty()) return;
    // A new image is made only when the size has changed; if it cannot be allocated, the image
    // stays null and the widget paints black.
    if (picture_.size() != size) {
        picture_ = alignedImage(size);
        if (picture_.isNull()) return;
        picture_.setDevicePixelRatio(ratio);
    }
    renderer_->Render(picture_);
}

void MediaVideoWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (glSurface_) glSurface_->setGeometry(rect());
    // The picture is drawn again at the new size; it is painted with the resize.
    if (renderer_) RenderPicture();
}

void MediaVideoWidget::paintEvent(QPaintEvent*) {
    // The OpenGL surface covers the whole widget and paints itself.
    if (glSurface_) return;
    QPainter painter(this);
    // Only the parts that changed are painted (the painter clips to them).
    if (picture_.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawImage(rect(), picture_);
    if (overlay_) overlay_(painter);
}

void MediaVideoWidget::mousePressEvent(QMouseEvent* event) {
    // Press and release report the one button that changed, while a move reports every button
    // held; coordinates are rounded to widget pixels.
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
    QWidget::focusInEvent(event);
    emit Enter();
}

}  // namespace lumora
