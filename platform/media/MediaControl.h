#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QWidget;

namespace lumora {

class MediaVideoWidget;

// The playback control: one media file with its position and length in frames or in seconds,
// a play range, play state, sound level and, in its video widget, the picture.
//
// Units: lengths and positions are in frames while DisplayMode is mpFrames and in seconds
// while it is mpTime; a file's length in seconds is its frames divided by the video's own
// rate. A file without a picture counts frames at a nominal rate of 25 per second. The play
// range (SelectionStart, SelectionEnd) is in frames in either mode, its end frame included.
// Volume is in hundredths of a decibel (0 loudest, -10000 silent).
//
// Setting FileName opens the file before it returns (bounded wait), so its length and native
// size can be read at once; Stop and Pause wait (bounded) for the frame playback stopped on,
// so that the position read afterwards is the picture shown. Events are queued and arrive on
// the user-interface thread; mouse coordinates are pixels of the video widget.
class MediaControl : public QObject {
    Q_OBJECT

  public:
    enum PlayStateConstants : int { mpStopped = 0, mpPaused = 1, mpPlaying = 2 };
    enum DisplayModeConstants : int { mpTime = 0, mpFrames = 1 };
    enum ReadyStateConstants : int { mpReadyStateUninitialized = 0, mpReadyStateComplete = 4 };
    enum OpenStateConstants : int { nsClosed = 0, nsOpening = 5, nsOpen = 6 };

    // The video widget becomes a child of videoParent; without one it is a hidden window of
    // its own. Either way it is deleted with the control at the latest.
    explicit MediaControl(QWidget* videoParent = nullptr, QObject* parent = nullptr);
    ~MediaControl() override;

    MediaVideoWidget* videoWidget() const;

    QString FileName() const;
    // Opens the file at the full path given; the empty text closes the file. A file that
    // cannot be played leaves the length 0.
    void setFileName(const QString& path);
    int ReadyState() const;

    double Duration() const;
    double CurrentPosition() const;
    // Moves playback at once, also while paused or stopped; a frame lands exactly.
    void setCurrentPosition(double position);
    int DisplayMode() const;
    void setDisplayMode(int mode);

    double Rate() const;
    void setRate(double rate);
    // 0 repeats endlessly, n plays n times; with a play range the range is what repeats.
    int PlayCount() const;
    void setPlayCount(int count);
    // -1 for both is the whole file. Playback stops when it has shown SelectionEnd. The range
    // limits playing only: stopped or paused, any position can be set.
    double SelectionStart() const;
    void setSelectionStart(double frame);
    double SelectionEnd() const;
    void setSelectionEnd(double frame);

    int PlayState() const;
    // Starts or continues. After playback ran to the end of the file or play range, and from
    // a position past the range, it starts at the range's first frame again.
    void Play();
    // Stops where playback is (the picture stays); raises playing -> stopped as the end does.
    void Stop();
    void Pause();

    bool Mute() const;
    void setMute(bool mute);
    int Volume() const;
    void setVolume(int hundredthsOfDecibel);

    // Native picture size in pixels; 0 when the file has no picture that can be shown.
    int ImageSourceWidth() const;
    int ImageSourceHeight() const;

    int CursorType() const;
    void setCursorType(int type);

  signals:
    // Raised once for every change; playing -> stopped at the end of the file or play range
    // and on Stop. Closing or replacing the file changes the state without an event.
    void PlayStateChange(int oldState, int newState);
    // Raised when a position that was set has been reached, in the units of that moment.
    void PositionChange(double oldPosition, double newPosition);
    void OpenStateChange(int oldState, int newState);
    // button: 1 left, 2 right, 4 middle; shift: 1 shift, 2 control, 4 alt.
    void MouseDown(int button, int shift, int x, int y);
    void MouseMove(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);
    // The video widget took the keyboard focus.
    void Enter();

  private:
    struct Private;
    std::unique_ptr<Private> d;
};

}  // namespace lumora
