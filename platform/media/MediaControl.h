#pragma once

#include <QString>
#include <memory>

#include "platform/media/MediaPlayer.h"
#include "platform/media/PictureAdjustment.h"

class QWidget;

namespace lumora {

class MediaVideoWidget;

// The playback control over mpv: the media player whose picture is drawn in its video widget.
//
// Setting FileName waits (bounded) for the file to open; Stop and Pause wait (bounded) for the
// frame playback stopped on. Mouse coordinates are pixels of the video widget.
class MediaControl : public MediaPlayer {
    Q_OBJECT

  public:
    // The video widget becomes a child of videoParent; without one it is a hidden window of
    // its own. Either way it is deleted with the control at the latest.
    explicit MediaControl(QWidget* videoParent = nullptr, QObject* parent = nullptr);
    ~MediaControl() override;

    MediaVideoWidget* VideoWidget() const;

    QString FileName() const override;
    void SetFileName(const QString& path) override;
    int ReadyState() const override;
    double Duration() const override;
    double CurrentPosition() const override;
    void SetCurrentPosition(double position) override;
    int DisplayMode() const override;
    void SetDisplayMode(int mode) override;
    double Rate() const override;
    void SetRate(double rate) override;
    int PlayCount() const override;
    void SetPlayCount(int count) override;
    double SelectionStart() const override;
    void SetSelectionStart(double frame) override;
    double SelectionEnd() const override;
    void SetSelectionEnd(double frame) override;
    int PlayState() const override;
    void Play() override;
    void Stop() override;
    void Pause() override;
    bool Mute() const override;
    void SetMute(bool mute) override;
    int Volume() const override;
    void SetVolume(int hundredthsOfDecibel) override;
    int ImageSourceWidth() const override;
    int ImageSourceHeight() const override;
    int CursorType() const override;
    void SetCursorType(int type) override;

    // The picture levels and post-processing of every video shown from now on, the one shown
    // included, at once and without a reload.
    void SetPicture(const PictureAdjustment& adjustment);
    PictureAdjustment Picture() const;

  private:
    struct Private;
    std::unique_ptr<Private> d;
};

}  // namespace lumora
