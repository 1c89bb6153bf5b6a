#include "platform/media/MpvRenderer.h"

#include <QOpenGLContext>

namespace lumora {

namespace {
void* glProcAddress(void*, const char* name) {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void*>(context->getProcAddress(name)) : nullptr;
}
}  // namespace

MpvRenderer::MpvRenderer(mpv_handle* handle, std::function<void()> frameReady)
    : frameReady_(std::move(frameReady)) {
    mpv_opengl_init_params glInit{&glProcAddress, nullptr};
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_OPENGL)},
        {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &glInit},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    if (mpv_render_context_create(&context_, handle, params) < 0) {
        context_ = nullptr;
        return;
    }
    mpv_render_context_set_update_callback(context_, &MpvRenderer::onUpdate, this);
}

MpvRenderer::~MpvRenderer() {
    // Freeing stops the update callback and takes the picture away from mpv's video output.
    if (context_) mpv_render_context_free(context_);
}

void MpvRenderer::onUpdate(void* self) { static_cast<MpvRenderer*>(self)->frameReady_(); }

bool MpvRenderer::takeFrameUpdate() {
    return context_ && (mpv_render_context_update(context_) & MPV_RENDER_UPDATE_FRAME);
}

void MpvRenderer::render(int framebuffer, int width, int height) {
    if (!context_) return;
    mpv_opengl_fbo target{framebuffer, width, height, 0};
    int flipY = 1;
    int blockForTargetTime = 0;  // never hold up the user-interface thread
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_OPENGL_FBO, &target},
        {MPV_RENDER_PARAM_FLIP_Y, &flipY},
        {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &blockForTargetTime},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    mpv_render_context_render(context_, params);
}

}  // namespace lumora
