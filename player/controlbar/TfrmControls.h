// The control bar: the player's main window, a borderless panel in the skin's pictures at the
// places of the bar's layout. It draws the display model the engine keeps, shows pressed buttons
// while they are held, runs the transport ring's hit test, drags the window and hands every
// operation to the player through its signals.
#pragma once

#include <QPoint>
#include <QStringList>
#include <QWidget>

#include "player/controlbar/BarLayout.h"
#include "player/controlbar/BarPointer.h"
#include "player/controlbar/ControlBarView.h"
#include "player/controlbar/SkinPictures.h"

namespace lumora {

inline constexpr char kControlBarTitle[] = "Lumora Player Control Bar";
inline constexpr int kControlBarWidth = kBarWidth;
inline constexpr int kControlBarHeight = kBarHeight;

class TfrmControls : public QWidget, public ControlBarView {
    Q_OBJECT
  public:
    explicit TfrmControls(QWidget* parent = nullptr);

    // Close requests are refused until the player itself shuts down.
    void AllowClose() { closeAllowed_ = true; }

    void DisplayChanged(const ControlBarDisplay& display) override;
    QRect BarFrame() const override { return frameGeometry(); }
    void ShowBar() override { show(); }
    void HideBar() override { hide(); }
    bool BarVisible() const override { return isVisible(); }
    void BringBarToFront() override;
    void SetTopmost(bool topmost) override;

    const ControlBarDisplay& Display() const { return display_; }
    // The two title lines as drawn, each fitted to its place.
    QStringList ShownTitleLines() const;

    // The skin in folder (with its trailing separator); on failure the error box and the
    // default skin. True when the folder's skin is in use.
    bool LoadSkin(const QString& folder);
    // The built-in skin. Its pictures are taken when first drawn: drawing them is the longest
    // part of start-up, and the player has them drawn beside the rest (DefaultSkin waits for
    // that); the window takes its shape at once.
    void LoadDefaultSkin();
    const QString& SkinPath() const { return skinPath_; }

    // A left click on the middle of the button: what the mouse would do there, shown and run.
    void ClickButton(const HotElement& hot);

    void ShowHatch(bool shown);
    bool HatchShown() const { return hatchShown_; }
    void SetTooltips(bool on) { tooltips_ = on; }

    // What a picture element shows now, for checks from outside: the picture drawn at a point.
    const SkinPictures& Pictures() const;

  signals:
    // A button released: its command, run without the overlay-placement guard.
    void ButtonCommand(int command);
    // A button with an operation of its own.
    void ButtonAction(lumora::BarAction action);
    // The wheel: one command per event.
    void WheelCommand(int command);
    // A press on the shuttle ring (see RingHitTest.h for the speeds).
    void ShuttlePressed(int speed);
    // The position bar: a press, drags and the release, x within the bar.
    void SeekPressed(int x);
    void SeekMoved(int x);
    void SeekReleased();
    // The window was dragged to a new place.
    void BarMoved();
    void HatchToggled(bool shown);
    // Files dropped on the bar, in the order given.
    void FilesDropped(const QStringList& paths);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void UseSkin(const SkinPictures& pictures);
    // Rebuilds the window's shape from a skin's transparency mask.
    void ApplyWindowShape(const QImage& skinMask);
    void DrawPicture(QPainter& painter, Picture picture, QPoint at) const;
    void DrawDisplay(QPainter& painter) const;
    void ShowPressed(Picture picture, QPoint at);
    void HidePressed();
    // Carries out what the bar's mouse does, in order.
    void Carry(const std::vector<BarEffect>& effects);
    QString HintAt(QPoint point) const;

    bool closeAllowed_ = false;
    bool tooltips_ = false;
    bool hatchShown_ = false;
    mutable SkinPictures skin_;
    mutable bool defaultSkinPending_ = false;
    QString skinPath_;
    ControlBarDisplay display_;

    BarPointer pointer_;
    // The pressed picture shown.
    Picture pressed_ = Picture::None;
    QPoint pressedAt_;
};

}  // namespace lumora
