#pragma once

#include <QOpenGLWidget>
#include <functional>
#include <memory>

class QPainter;

namespace lumora {

class MpvPlayer;
class MpvRenderer;

// The picture of a video widget drawn through OpenGL: an OpenGL widget that covers the video
// widget and lets its mouse events through to it. mpv draws the current picture into it,
// stretched to fill it; the overlay is painted on top of every picture.
class GlPictureSurface : public QOpenGLWidget {
    Q_OBJECT

  public:
    // overlay stays the caller's, who owns this widget; it is empty while there is none.
    GlPictureSurface(MpvPlayer& player, const std::function<void(QPainter&)>& overlay,
                     QWidget* parent);
    ~GlPictureSurface() override;

    void DrawWaitingFrame();

  signals:
    // The render context was made (again): mpv can show pictures from now on.
    void PictureOutputReady();

  protected:
    void initializeGL() override;
    void paintGL() override;

  private:
    void OnFrameReady();
    void RenderFrame();
    void ReleaseRenderer();

    MpvPlayer& player_;
    const std::function<void(QPainter&)>& overlay_;
    std::unique_ptr<MpvRenderer> renderer_;
};

}  // namespace lumora
