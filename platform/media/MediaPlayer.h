#pragma once

#include <QObject>
#include <QString>

namespace lumora {

// A player of one media file: its position and length in frames or in seconds, a play range,
// play state, sound level, and the mouse over its picture. The player's engine works on this
// alone; the playback control over mpv is one, and tests put a stand-in in its place.
//
// Units: lengths and positions are in frames while DisplayMode is mpFrames and in seconds
// while it is mpTime; a file's length in seconds is its frames divided by the video's own
// rate. A file without a picture counts frames at a nominal rate of 25 per second. The play
// range (SelectionStart, SelectionEnd) is in frames in either mode, its end frame included.
// Volume is in hundredths of a decibel (0 loudest, -10000 silent).
//
// Setting FileName opens the file before it returns, so its length and native size can be read
// at once; Stop and Pause return once the frame playback stopped on is the position read.
// Events arrive on the user-interface thread; mouse coordinates are pixels of the picture.
class MediaPlayer : public QObject {
    Q_OBJECT

  public:
    enum PlayStateConstants : int { mpStopped = 0, mpPaused = 1, mpPlaying = 2 };
    enum DisplayModeConstants : int { mpTime = 0, mpFrames = 1 };
    enum ReadyStateConstants : int { mpReadyStateUninitialized = 0, mpReadyStateComplete = 4 };
    enum OpenStateConstants : int { nsClosed = 0, nsOpening = 5, nsOpen = 6 };
    // The pointer over the picture.
    enum CursorTypeConstants : int { kArrowCursor = 0, kHandCursor = 1 };

    using QObject::QObject;

    virtual QString FileName() const = 0;
    // Opens the file at the full path given; the empty text closes the file. A file that
    // cannot be played leaves the length 0.
    virtual void SetFileName(const QString& path) = 0;
    virtual int ReadyState() const = 0;

    virtual double Duration() const = 0;
    virtual double CurrentPosition() const = 0;
    // Moves playback at once, also while paused or stopped; a frame lands exactly.
    virtual void SetCurrentPosition(double position) = 0;
    virtual int DisplayMode() const = 0;
    virtual void SetDisplayMode(int mode) = 0;

    virtual double Rate() const = 0;
    virtual void SetRate(double rate) = 0;
    // 0 repeats endlessly, n plays n times; with a play range the range is what repeats.
    virtual int PlayCount() const = 0;
    virtual void SetPlayCount(int count) = 0;
    // -1 for both is the whole file. Playback stops when it has shown SelectionEnd. The range
    // limits playing only: stopped or paused, any position can be set.
    virtual double SelectionStart() const = 0;
    virtual void SetSelectionStart(double frame) = 0;
    virtual double SelectionEnd() const = 0;
    virtual void SetSelectionEnd(double frame) = 0;

    virtual int PlayState() const = 0;
    // Starts or continues. After playback ran to the end of the file or play range, and from
    // a position past the range, it starts at the range's first frame again.
    virtual void Play() = 0;
    // Stops where playback is (the picture stays); raises playing -> stopped as the end does.
    virtual void Stop() = 0;
    virtual void Pause() = 0;

    virtual bool Mute() const = 0;
    virtual void SetMute(bool mute) = 0;
    virtual int Volume() const = 0;
    virtual void SetVolume(int hundredthsOfDecibel) = 0;

    // Native picture size in pixels; 0 when the file has no picture that can be shown.
    virtual int ImageSourceWidth() const = 0;
    virtual int ImageSourceHeight() const = 0;

    virtual int CursorType() const = 0;
    virtual void SetCursorType(int type) = 0;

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
    // The picture took the keyboard focus.
    void Enter();
};

}  // namespace lumora
