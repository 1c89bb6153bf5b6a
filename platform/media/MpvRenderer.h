#pragma once

#include <mpv/client.h>
#include <mpv/render.h>

#include <functional>

class QImage;

namespace lumora {

// mpv's render context, drawing either through OpenGL or on the processor into an image.
// An OpenGL one works on the OpenGL context current at its creation; every call must be made
// with that context current. Advanced control stays off: with it, a synchronous mpv call from
// the thread that renders can deadlock.
class MpvRenderer {
  public:
    enum class Api { OpenGl, Software };

    // frameReady is called on any of mpv's threads when a new picture waits to be drawn.
    MpvRenderer(mpv_handle* handle, Api api, std::function<void()> frameReady);
    ~MpvRenderer();
    MpvRenderer(const MpvRenderer&) = delete;
    MpvRenderer& operator=(const MpvRenderer&) = delete;

    bool IsValid() const { return context_ != nullptr; }
    // True when a new frame should be drawn; call after frameReady.
    bool TakeFrameUpdate();
    // OpenGL: the current picture into the framebuffer, stretched to width x height.
    void Render(int framebuffer, int width, int height);
    // Software: the current picture into the image (QImage::Format_RGB32), stretched to fill it.
    void Render(QImage& image);

  private:
    static void OnUpdate(void* self);
    void Render(mpv_render_param* params);

    mpv_render_context* context_ = nullptr;
    std::function<void()> frameReady_;
};

}  // namespace lumora
