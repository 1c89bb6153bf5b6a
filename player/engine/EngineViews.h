// What the engine needs of the movie window and the standard dialogs, as narrow interfaces: the
// forms implement them and tests stand in for them. The engine never reaches a widget any other
// way (the control bar and the message popup have theirs beside them).
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

namespace lumora {

class MediaPlayer;
class OsdView;
class SubtitleView;

// The movie window: its two media players, the video area, the still menu picture and the
// window's place above the control bar.
class MovieView {
  public:
    virtual ~MovieView() = default;
    virtual MediaPlayer& MPlayer() = 0;
    virtual MediaPlayer& APlayer() = 0;
    virtual void SetVideoArea(const QRect& area) = 0;
    virtual QRect VideoAreaRect() const = 0;
    virtual void ShowVideoArea(bool shown) = 0;
    virtual void ShowMenuPicture(bool shown) = 0;
    virtual void ClearMenuPicture() = 0;
    virtual void ShowWindow(bool shown) = 0;
    virtual bool WindowShown() const = 0;
    // Sizes the window's client area to picture and puts it centred above the control bar.
    virtual void PlaceAbove(const QRect& controlBarFrame, QSize picture) = 0;
    // Keeps a window that loads a file out of sight until it is placed.
    virtual void MoveOutOfSight() = 0;
    virtual void SetCaptionText(const QString& text) = 0;

    // The still menu picture imgMenu: what it shows stretched to its size (a null picture shows
    // black), its size, its place in the window's client area, the pointing hand over it.
    virtual void SetMenuPicture(const QImage& picture) = 0;
    virtual void SetMenuPictureSize(QSize size) = 0;
    virtual QRect MenuPictureRect() const = 0;
    virtual void SetMenuPictureHand(bool hand) = 0;
    // Where the menu picture reports a released button (1 left, 2 right, 4 middle) and the
    // pointer's moves, at points of the picture.
    virtual void SetMenuPictureMouse(std::function<void(int button, QPoint at)> released,
                                     std::function<void(QPoint at)> moved) = 0;
    // The mouse pointer, at points of the window's client area.
    virtual void MovePointerTo(QPoint point) = 0;
    virtual QPoint PointerPosition() const = 0;
    // The size of the screen the window is on.
    virtual QSize ScreenSize() const = 0;
    // Covers the whole screen with the window's client area, or gives the window its frame back.
    virtual void SetFullscreen(bool fullscreen) = 0;
    virtual void SetMenuPictureArea(const QRect& area) = 0;
    // The layer over the picture that draws subtitles.
    virtual SubtitleView& SubtitleLayer() = 0;

    // Keeps the window above every normal window, or not; raises it and gives it the keyboard.
    virtual void SetTopmost(bool topmost) = 0;
    virtual void BringWindowToFront() = 0;
    // The overlay's countdown before it is placed: the text and the seconds left at the bottom
    // right of the window; a negative number hides both.
    virtual void ShowCountdown(int secondsLeft) = 0;
    // A black window exactly over the movie window, above everything, or none.
    virtual void CoverWithBlack(bool covered) = 0;
    // Where a left click on the window beside the video and the menu picture is reported.
    virtual void SetWindowClick(std::function<void()> clicked) = 0;
    // The layer above the subtitles that draws the on-screen display.
    virtual OsdView& OsdLayer() = 0;
    // A short hint at the top of the window, above everything in it, for that long; an empty
    // text hides it. Where a click on it is reported.
    virtual void ShowHint(const QString& text, int milliseconds) = 0;
    virtual void SetHintClick(std::function<void()> clicked) = 0;
};

// The standard dialogs the engine opens.
class DialogView {
  public:
    virtual ~DialogView() = default;
    // An existing file chosen in a dialog titled title, opened at current; nothing on cancel.
    virtual std::optional<QString> ChooseFile(const QString& title, const QString& current) = 0;
};

}  // namespace lumora
