// The movie window: black, above the control bar, holding the video player MPlayer, the audio
// player APlayer (never visible), the still menu picture imgMenu and cmdDummy, the button that
// takes the keyboard focus so keys reach the player and not the video.
#pragma once

#include <QTimer>
#include <QWidget>
#include <memory>

#include "platform/media/MediaControl.h"
#include "player/engine/EngineViews.h"

class QLabel;
class QPushButton;

namespace lumora {

class MenuPictureWidget;
class OsdLayer;
class SubtitleOverlay;

inline constexpr char kMovieCaptionPrefix[] = "Lumora Player - ";

class TfrmMovie : public QWidget, public MovieView {
    Q_OBJECT
  public:
    explicit TfrmMovie(QWidget* parent = nullptr);
    ~TfrmMovie() override;

    MediaControl& MPlayer() override { return *MPlayer_; }
    MediaControl& APlayer() override { return *APlayer_; }
    MenuPictureWidget& imgMenu() { return *imgMenu_; }
    QWidget& VideoArea();

    void SetVideoArea(const QRect& area) override;
    QRect VideoAreaRect() const override;
    void ShowVideoArea(bool shown) override;
    void ShowMenuPicture(bool shown) override;
    void ClearMenuPicture() override;
    void ShowWindow(bool shown) override { setVisible(shown); }
    bool WindowShown() const override { return isVisible(); }
    void PlaceAbove(const QRect& controlBarFrame, QSize picture) override;
    void MoveOutOfSight() override;
    // "Lumora Player - " + text.
    void SetCaptionText(const QString& text) override;
    void SetMenuPicture(const QImage& picture) override;
    void SetMenuPictureSize(QSize size) override;
    QRect MenuPictureRect() const override;
    void SetMenuPictureHand(bool hand) override;
    void SetMenuPictureMouse(std::function<void(int, QPoint)> released,
                             std::function<void(QPoint)> moved) override;
    void MovePointerTo(QPoint point) override;
    QPoint PointerPosition() const override;
    SubtitleView& SubtitleLayer() override;
    OsdView& OsdLayer() override;
    QSize ScreenSize() const override;
    void SetFullscreen(bool fullscreen) override;
    void SetMenuPictureArea(const QRect& area) override;
    SubtitleOverlay& Subtitles() { return *subtitles_; }
    void SetTopmost(bool topmost) override;
    void BringWindowToFront() override;
    void ShowCountdown(int secondsLeft) override;
    void CoverWithBlack(bool covered) override;
    void SetWindowClick(std::function<void()> clicked) override;
    void ShowHint(const QString& text, int milliseconds) override;
    void SetHintClick(std::function<void()> clicked) override;
    QLabel& Hint() { return *lblHint_; }

    // lblCD1 and lblCD2, the countdown's text and its seconds.
    QLabel& CountdownText() { return *lblCD1_; }
    QLabel& CountdownSeconds() { return *lblCD2_; }
    QWidget& BlackCover() { return *frmBlack_; }

    // Close requests are refused until the player itself shuts down.
    void AllowClose() { closeAllowed_ = true; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    MediaControl* MPlayer_;
    MediaControl* APlayer_;
    MenuPictureWidget* imgMenu_;
    std::function<void(int, QPoint)> menuPictureReleased_;
    std::function<void(QPoint)> menuPictureMoved_;
    QPushButton* cmdDummy_;
    SubtitleOverlay* subtitles_;
    lumora::OsdLayer* osd_;
    QLabel* lblCD1_;
    QLabel* lblCD2_;
    QLabel* lblHint_;
    QTimer tmrHint_;
    std::function<void()> hintClicked_;
    // TfrmBlack: borderless, black, above everything; a window of its own.
    std::unique_ptr<QWidget> frmBlack_;
    std::function<void()> windowClicked_;
    bool closeAllowed_ = false;
};

}  // namespace lumora
