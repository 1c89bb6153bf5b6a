// The movie window: black, above the control bar, holding the video player MPlayer, the audio
// player APlayer (never visible), the still menu picture imgMenu and cmdDummy, the button that
// takes the keyboard focus so keys reach the player and not the video.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace lumora {

class MediaControl;

inline constexpr char kMovieCaptionPrefix[] = "Lumora Player - ";

class TfrmMovie : public QWidget {
    Q_OBJECT
  public:
    explicit TfrmMovie(QWidget* parent = nullptr);
    ~TfrmMovie() override;

    MediaControl& MPlayer() { return *MPlayer_; }
    MediaControl& APlayer() { return *APlayer_; }
    QLabel& imgMenu() { return *imgMenu_; }
    QWidget& VideoArea();

    // "Lumora Player - " + text.
    void SetCaptionText(const QString& text);

    // Close requests are refused until the player itself shuts down.
    void AllowClose() { closeAllowed_ = true; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    MediaControl* MPlayer_;
    MediaControl* APlayer_;
    QLabel* imgMenu_;
    QPushButton* cmdDummy_;
    bool closeAllowed_ = false;
};

}  // namespace lumora
