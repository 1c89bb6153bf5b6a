// A media player that plays nothing: a file opens with the facts the test gives it, the position
// moves only when the test moves it or sets it, and the end of the file or play range comes when
// the test plays up to it. Events arrive queued, as the real player's do.
#pragma once

#include <QHash>

#include "platform/media/MediaPlayer.h"

namespace lumora::test {

class StandInPlayer : public MediaPlayer {
    Q_OBJECT

  public:
    // What a file holds: frames at a rate, and a picture of that size (0 for sound alone). A
    // file without frames is one the player cannot play.
    struct Facts {
        double Frames = 0;
        double Rate = 25;
        int Width = 0;
        int Height = 0;
    };
    // Files by their name; an existing file not named here is a 1000-frame video at 25 frames
    // a second, 320 x 240.
    QHash<QString, Facts> Files;
    // Every file opened, in order.
    QStringList Opened;

    QString FileName() const override { return fileName_; }
    void SetFileName(const QString& path) override;
    int ReadyState() const override;
    double Duration() const override;
    double CurrentPosition() const override;
    void SetCurrentPosition(double position) override;
    int DisplayMode() const override { return displayMode_; }
    void SetDisplayMode(int mode) override { displayMode_ = mode == mpFrames ? mpFrames : mpTime; }
    double Rate() const override { return rate_; }
    void SetRate(double rate) override {
        if (rate > 0) rate_ = rate;
    }
    int PlayCount() const override { return playCount_; }
    void SetPlayCount(int count) override { playCount_ = count < 0 ? 0 : count; }
    double SelectionStart() const override { return selectionStart_; }
    void SetSelectionStart(double frame) override { selectionStart_ = frame; }
    double SelectionEnd() const override { return selectionEnd_; }
    void SetSelectionEnd(double frame) override { selectionEnd_ = frame; }
    int PlayState() const override { return playState_; }
    void Play() override;
    void Stop() override { HoldStill(mpStopped); }
    void Pause() override { HoldStill(mpPaused); }
    bool Mute() const override { return mute_; }
    void SetMute(bool mute) override { mute_ = mute; }
    int Volume() const override { return volume_; }
    void SetVolume(int level) override { volume_ = level > 0 ? 0 : level; }
    int ImageSourceWidth() const override { return facts_.Width; }
    int ImageSourceHeight() const override { return facts_.Height; }
    int CursorType() const override { return cursorType_; }
    void SetCursorType(int type) override { cursorType_ = type; }

    // The frame shown, whatever the display mode.
    double Frame() const { return frame_; }
    // Plays on by that many frames while playing: at the end of the play range (or the file)
    // playback starts the range again while passes are left, otherwise it stops there.
    void PlayOn(double frames);
    // Plays on until playback stops by itself.
    void PlayToEnd();
    // A button (1 left, 2 right) released over the picture at that pixel.
    void ReleaseMouse(int button, QPoint at);

  private:
    double LastFrame() const;
    double RangeFirst() const;
    double RangeLast() const;
    void EndPass();
    void ChangePlayState(int state);
    void HoldStill(int state);

    QString fileName_;
    Facts facts_;
    double frame_ = 0;
    int displayMode_ = mpTime;
    double rate_ = 1;
    int playCount_ = 1;
    int passes_ = 0;
    bool stoppedAtEnd_ = false;
    double selectionStart_ = -1;
    double selectionEnd_ = -1;
    int playState_ = mpStopped;
    bool mute_ = false;
    int volume_ = 0;
    int cursorType_ = 0;
};

}  // namespace lumora::test
