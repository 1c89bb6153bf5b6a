#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

class QPainter;

namespace lumora {

class GlPictureSurface;
class MpvPlayer;
class MpvRenderer;

// The video area of a playback control. mpv draws the current picture into it, stretched to
// fill it; an overlay painter, when set, draws on top of every picture. Mouse positions are in
// pixels of this widget; buttons and shift state are coded as the control reports them.
//
// Where the OpenGL is a real graphics card's, the picture is drawn by an OpenGL widget that
// covers this one; otherwise mpv draws it on the processor and this widget paints it, and the
// window keeps its ordinary composition. The way is chosen when the widget is first shown.
class MediaVideoWidget : public QWidget {
    Q_OBJECT

  public:
    using OverlayPainter = std::function<void(QPainter&)>;

    // Made by MediaControl, which owns the player.
    MediaVideoWidget(MpvPlayer& player, QWidget* parent);
    ~MediaVideoWidget() override;

    void SetOverlayPainter(OverlayPainter painter);
    // 1 shows a pointing hand over the picture, anything else the normal arrow.
    void SetCursorType(int type);
    int CursorType() const { return cursorType_; }
    // Draws a picture mpv waits to have drawn, now, without waiting for a paint event: mpv's
    // video output stalls until its pictures are drawn, also while the control waits for a
    // file to open.
    void DrawWaitingFrame();
    // What the widget shows: the picture with the overlay.
    QImage GrabPicture();

  signals:
    void MouseDown(int button, int shift, int x, int y);
    void MouseMove(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);
    void Enter();
    // The render context was made (again): mpv can show pictures from now on.
    void PictureOutputReady();

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    void MakePictureOutput();
    void OnFrameReady();
    void RenderPicture();

    MpvPlayer& player_;
    OverlayPainter overlay_;
    int cursorType_ = 0;
    bool outputMade_ = false;
    // The OpenGL way.
    GlPictureSurface* glSurface_ = nullptr;
    // The processor's way: mpv's renderer and the picture it drew last, at this widget's size.
    std::unique_ptr<MpvRenderer> renderer_;
    QImage picture_;
};

}  // namespace lumora
