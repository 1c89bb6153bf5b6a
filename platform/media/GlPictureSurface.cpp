/*
 * Connects an mpv render context to a Qt OpenGL widget. initializeGL creates the renderer, whose
 * update callback queues OnFrameReady on the widget's thread and wakes the player. paintGL draws
 * the frame and then the overlay. The renderer is released when its GL context is about to go, or
 * with the widget, with mpv's picture output parked and the context current.
 */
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
    ReleaseRenderer();
}

void GlPictureSurface::initializeGL() {
    renderer_ = std::make_unique<MpvRenderer>(player_.Handle(), MpvRenderer::Api::OpenGl, [this] {
        // The callback may come from mpv's own threads, so it only queues OnFrameReady rather than
        // drawing here.
        QMetaObject::invokeMethod(this, &GlPictureSurface::OnFrameReady, Qt::QueuedConnection);
        player_.WakeUp();
    });
    // Without a valid renderer, only the overlay is painted and PictureOutputReady is not sent.
    if (!renderer_->IsValid()) {
        renderer_.reset();
        return;
    }
    // A direct connection releases the renderer inside the signal, while the context still exists.
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this,
            &GlPictureSurface::ReleaseRenderer, Qt::DirectConnection);
    emit PictureOutputReady();
}

void GlPictureSurface::ReleaseRenderer() {
    if (!renderer_) return;
    DrawWaitingFrame();  // mpv may be waiting for it while it is parked
    player_.ParkPictureOutput();
    // The renderer is freed with its context current, since it holds GL objects of that context.
    makeCurrent();
    renderer_.reset();
    doneCurrent();
    player_.UnparkPictureOutput();
}

void GlPictureSurface::OnFrameReady() {
    if (renderer_ && renderer_->TakeFrameUpdate()) update();
}

void GlPictureSurface::DrawWaitingFrame() {
    if (!renderer_ || !renderer_->TakeFrameUpdate()) return;
    makeCurrent();
    RenderFrame();
    doneCurrent();
    update();
}

void GlPictureSurface::RenderFrame() {
    const qreal ratio = devicePixelRatioF();
    renderer_->Render(static_cast<int>(defaultFramebufferObject()),
                      static_cast<int>(width() * ratio), static_cast<int>(height() * ratio));
}

void GlPictureSurface::paintGL() {
    if (renderer_) RenderFrame();
    if (!overlay_) return;
    QPainter painter(this);
    overlay_(painter);
}

}  // namespace lumora
