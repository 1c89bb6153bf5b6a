#include "platform/media/GlPictureSurface.h"

#include <QOpenGLContext>
#include <QPainter>

#include "platform/media/MpvPlayer.h"
#include "platform/media/MpvRenderer.h"

namespace lumora {

GlPictureSurface::GlPictureSurface(MpvPlayer& player, const std::function<void(QPainter&)>& overlay,
                                   QWidget* parent)
    : QOpenGLWidget(parent), player_(player), overlay_(overlay) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

// The base class destroys the context after this destructor has run: its last signal must not
// reach this object any more.
GlPictureSurface::~GlPictureSurface() {
    if (QOpenGLContext* glContext = context()) disconnect(glContext, nullptr, this, nullptr);
    releaseRenderer();
}

void GlPictureSurface::initializeGL() {
    renderer_ = std::make_unique<MpvRenderer>(player_.handle(), MpvRenderer::Api::OpenGl, [this] {
        QMetaObject::invokeMethod(this, &GlPictureSurface::onFrameReady, Qt::QueuedConnection);
        player_.wakeUp();
    });
    if (!renderer_->isValid()) {
        renderer_.reset();
        return;
    }
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this,
            &GlPictureSurface::releaseRenderer, Qt::DirectConnection);
    emit pictureOutputReady();
}

void GlPictureSurface::releaseRenderer() {
    if (!renderer_) return;
    drawWaitingFrame();  // mpv may be waiting for it while it is parked
    player_.parkPictureOutput();
    makeCurrent();
    renderer_.reset();
    doneCurrent();
    player_.unparkPictureOutput();
}

void GlPictureSurface::onFrameReady() {
    if (renderer_ && renderer_->takeFrameUpdate()) update();
}

void GlPictureSurface::drawWaitingFrame() {
    if (!renderer_ || !renderer_->takeFrameUpdate()) return;
    makeCurrent();
    renderFrame();
    doneCurrent();
    update();
}

void GlPictureSurface::renderFrame() {
    const qreal ratio = devicePixelRatioF();
    renderer_->render(static_cast<int>(defaultFramebufferObject()),
                      static_cast<int>(width() * ratio), static_cast<int>(height() * ratio));
}

void GlPictureSurface::paintGL() {
    if (renderer_) renderFrame();
    if (!overlay_) return;
    QPainter painter(this);
    overlay_(painter);
}

}  // namespace lumora
