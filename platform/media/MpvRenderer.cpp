/*
 * Wraps one mpv render context that draws either through OpenGL or on the processor. The
 * constructor picks the parameter list for the chosen API. mpv's update callback is passed on to
 * frameReady, which should then call TakeFrameUpdate. Both public Render overloads build their
 * parameter lists and go through the private Render, which does nothing if creation failed.
 */
#include "platform/media/MpvRenderer.h"

#include <mpv/render_gl.h>

#include <QImage>
#include <QOpenGLContext>
#include <QSysInfo>

namespace lumora {

namespace {
// mpv looks up OpenGL functions through whatever context is current when it asks; with none
// current it gets null for every function.
void* glProcAddress(void*, const char* name) {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void*>(context->getProcAddress(name)) : nullptr;
}

// QImage::Format_RGB32 is 0xffRRGGBB in native order: blue first in memory on a little-endian
// machine.
constexpr const char* kImageFormat =
    QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "bgr0" : "0rgb";

// Never hold up the user-interface thread.
int blockForTargetTime = 0;
}  // namespace

MpvRenderer::MpvRenderer(mpv_handle* handle, Api api, std::function<void()> frameReady)
    : frameReady_(std::move(frameReady)) {
    mpv_opengl_init_params glInit{&glProcAddress, nullptr};
    mpv_render_param openGl[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_OPENGL)},
        {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &glInit},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    mpv_render_param software[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_SW)},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    // On failure context_ is set back to null, so IsValid reports false and every later call does
    // nothing.
    if (mpv_render_context_create(&context_, handle, api == Api::OpenGl ? openGl : software) < 0) {
        context_ = nullptr;
        return;
    }
    // Set only after a successful creation; from here OnUpdate may run on mpv's threads, so this
    // object must outlive the context, which the destructor ensures.
    mpv_render_context_set_update_callback(context_, &MpvRenderer::OnUpdate, this);
}

MpvRenderer::~MpvRenderer() {
    // Freeing stops the update callback and takes the picture away from mpv's video output.
    if (context_) mpv_render_context_free(context_);
}

void MpvRenderer::OnUpdate(void* self) { static_cast<MpvRenderer*>(self)->frameReady_(); }

bool MpvRenderer::TakeFrameUpdate() {
    // Reading the update flags also acknowledges the callback; only the frame flag decides whether
    // a redraw is needed.
    return context_ && (mpv_render_context_update(context_) & MPV_RENDER_UPDATE_FRAME);
}

void MpvRenderer::Render(mpv_render_param* params) {
    if (context_) mpv_render_context_render(context_, params);
}

void MpvRenderer::Render(int framebuffer, int width, int height) {
    mpv_opengl_fbo target{framebuffer, width, height, 0};
    // Flipped because OpenGL framebuffer rows run from the bottom up, while mpv's pictures run
    // from the top down.
    int flipY = 1;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_OPENGL_FBO, &target},
        {MPV_RENDER_PARAM_FLIP_Y, &flipY},
        {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &blockForTargetTime},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    Render(params);
}

void MpvRenderer::Render(QImage& image) {
    int size[] = {image.width(), image.height()};
    // The image's own line length is passed, so any padding at the end of each line is left as it
    // is.
    size_t stride = static_cast<size_t>(image.bytesPerLine());
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_SW_SIZE, size},
        {MPV_RENDER_PARAM_SW_FORMAT, const_cast<char*>(kImageFormat)},
        {MPV_RENDER_PARAM_SW_STRIDE, &stride},
        {MPV_RENDER_PARAM_SW_POINTER, image.bits()},
        {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &blockForTargetTime},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    Render(params);
}

}  // namespace lumora
