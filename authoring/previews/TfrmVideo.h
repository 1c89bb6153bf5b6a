// The video preview ("Video"): a movie or menu video in frame units, its frame rate measured on
// opening, and the area the author draws on it with the mouse. Closing it unloads the video and
// minimises it.
#pragma once

#include <QWidget>

#include "authoring/previews/PreviewAreas.h"

namespace lumora {

class MediaControl;

class TfrmVideo : public QWidget {
    Q_OBJECT

  public:
    explicit TfrmVideo(QWidget* parent = nullptr);
    ~TfrmVideo() override;

    MediaControl& wmpVideo() const { return *wmpVideo_; }

    // Opens the video at the full path; the empty path unloads it.
    void OpenVideo(const QString& path);

    double FrameRate() const { return frameRate_; }
    const VideoAreaDrawing& drawing() const { return drawing_; }
    long long CurrentFrame() const;
    long long FrameCount() const;
    // ImageSourceWidth + "," + ImageSourceHeight.
    QString VideoSizeText() const;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void MeasureFrameRate();
    void FitToVideo();

    MediaControl* wmpVideo_;
    VideoAreaDrawing drawing_;
    double frameRate_ = 0;
};

}  // namespace lumora
