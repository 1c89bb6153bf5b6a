#pragma once

#include <mpv/client.h>
#include <mpv/render_gl.h>

#include <functional>

namespace lumora {

// mpv's OpenGL render context on the OpenGL context current at its creation; every call must
// be made with that context current. Advanced control stays off: with it, a synchronous mpv
// call from the thread that renders can deadlock.
class MpvRenderer {
  public:
    // frameReady is called on any of mpv's threads when a new picture waits to be drawn.
    MpvRenderer(mpv_handle* handle, std::function<void()> frameReady);
    ~MpvRenderer();
    MpvRenderer(const MpvRenderer&) = delete;
    MpvRenderer& operator=(const MpvRenderer&) = delete;

    bool isValid() const { return context_ != nullptr; }
    // True when a new frame should be drawn; call after frameReady.
    bool takeFrameUpdate();
    void render(int framebuffer, int width, int height);

  private:
    static void onUpdate(void* self);

    mpv_render_context* context_ = nullptr;
    std::function<void()> frameReady_;
};

}  // namespace lumora
