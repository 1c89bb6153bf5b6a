/*
 * Shows a video at its own pixel size and lets the author draw an area on it. Mouse signals from
 * the media control feed the VideoAreaDrawing, and an overlay painter outlines that area in
 * yellow. Opening a video, and each change of the open state, measures the frame rate and fits the
 * window to the video again. Closing unloads the video and minimises the parent.
 */
#include "authoring/previews/TfrmVideo.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>

#include "authoring/previews/PreviewWindow.h"
#include "platform/media/MediaControl.h"
#include "platform/media/MediaVideoWidget.h"

namespace lumora {
namespace {

// Used while the control reports an empty source size.
constexpr QSize kNoVideoSize(320, 240);

}  // namespace

TfrmVideo::TfrmVideo(QWidget* parent) : QWidget(parent), wmpVideo_(new MediaControl(this, this)) {
    SetUpPreviewWindow(*this, QStringLiteral("Video"), wmpVideo_->VideoWidget());
    wmpVideo_->SetDisplayMode(MediaControl::mpFrames);
    FitToVideo();

    // The area is outlined over the picture so the author sees what is drawn.
    wmpVideo_->VideoWidget()->SetOverlayPainter([this](QPainter& painter) {
        // Nothing is outlined before the first press.
        if (!drawing_.AreaText()) return;
        const VideoArea& a = drawing_.area();
        // Both edges count, so an area from 10 to 14 is 5 wide, and the last two rectangles sit on
        // columns X1 and X2.
        const int width = a.X2 - a.X1 + 1;
        const int height = a.Y2 - a.Y1 + 1;
        for (const QRect edge : {QRect(a.X1, a.Y1, width, 1), QRect(a.X1, a.Y2, width, 1),
                                 QRect(a.X1, a.Y1, 1, height), QRect(a.X2, a.Y1, 1, height)})
            painter.fillRect(edge, Qt::yellow);
    });
    auto redraw = [this] { wmpVideo_->VideoWidget()->update(); };
    connect(wmpVideo_, &MediaControl::MouseDown, this, [this, redraw](int, int, int x, int y) {
        drawing_.Press(x, y);
        redraw();
    });
    connect(wmpVideo_, &MediaControl::MouseMove, this, [this, redraw](int, int, int x, int y) {
        drawing_.Move(x, y);
        redraw();
    });
    // A release only ends the drawing. The area stays, so there is nothing to redraw.
    connect(wmpVideo_, &MediaControl::MouseUp, this,
            [this](int, int, int, int) { drawing_.Release(); });
    // OpenVideo measures at once, and this repeats the measuring at each open-state change, so a
    // length or size that the control reports later is also taken up.
    connect(wmpVideo_, &MediaControl::OpenStateChange, this, [this] {
        MeasureFrameRate();
        FitToVideo();
    });
}

TfrmVideo::~TfrmVideo() = default;

void TfrmVideo::OpenVideo(const QString& path) {
    wmpVideo_->SetFileName(path);
    MeasureFrameRate();
    FitToVideo();
}

void TfrmVideo::MeasureFrameRate() {
    // Duration is read in the display mode's unit, frames and then seconds. Frames are set back
    // last because CurrentFrame and FrameCount read position and duration as frames.
    wmpVideo_->SetDisplayMode(MediaControl::mpFrames);
    const double frames = wmpVideo_->Duration();
    wmpVideo_->SetDisplayMode(MediaControl::mpTime);
    const double seconds = wmpVideo_->Duration();
    wmpVideo_->SetDisplayMode(MediaControl::mpFrames);
    frameRate_ = MeasuredFrameRate(frames, seconds, frameRate_);
}

// The video's own size, so that a pixel of the preview is a pixel of the video.
void TfrmVideo::FitToVideo() {
    const QSize native(wmpVideo_->ImageSourceWidth(), wmpVideo_->ImageSourceHeight());
    drawing_.setVideoSize(native.width(), native.height());
    wmpVideo_->VideoWidget()->setFixedSize(native.isEmpty() ? kNoVideoSize : native);
    // The parent shrinks or grows to the new fixed size.
    if (parentWidget()) parentWidget()->adjustSize();
}

long long TfrmVideo::CurrentFrame() const {
    return static_cast<long long>(wmpVideo_->CurrentPosition());
}

long long TfrmVideo::FrameCount() const { return static_cast<long long>(wmpVideo_->Duration()); }

QString TfrmVideo::VideoSizeText() const {
    return QStringLiteral("%1,%2")
        .arg(wmpVideo_->ImageSourceWidth())
        .arg(wmpVideo_->ImageSourceHeight());
}

void TfrmVideo::closeEvent(QCloseEvent* event) {
    // The close is refused: the video is unloaded through an empty file name, pending events run,
    // and the parent is minimised.
    event->ignore();
    wmpVideo_->SetFileName(QString());
    QCoreApplication::processEvents();
    if (parentWidget()) parentWidget()->showMinimized();
}

}  // namespace lumora
