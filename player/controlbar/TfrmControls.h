// The control bar: the player's main window, borderless and dragged by its face. It draws the
// display model the engine keeps (time and chapter digits, title, labels, indicators, volume and
// position bars) at the places of the bar's layout; its skinned face comes with the skins.
#pragma once

#include <QPoint>
#include <QStringList>
#include <QWidget>

#include "player/controlbar/ControlBarView.h"

namespace lumora {

inline constexpr char kControlBarTitle[] = "Lumora Player Control Bar";
inline constexpr int kControlBarWidth = 626;
inline constexpr int kControlBarHeight = 90;

class TfrmControls : public QWidget, public ControlBarView {
    Q_OBJECT
  public:
    explicit TfrmControls(QWidget* parent = nullptr);

    // Close requests are refused until the player itself shuts down.
    void AllowClose() { closeAllowed_ = true; }

    void DisplayChanged(const ControlBarDisplay& display) override;
    QRect BarFrame() const override { return frameGeometry(); }
    void ShowBar() override { show(); }
    void BringBarToFront() override;

    const ControlBarDisplay& Display() const { return display_; }

  signals:
    // Files dropped on the bar, in the order given.
    void FilesDropped(const QStringList& paths);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    bool closeAllowed_ = false;
    bool dragging_ = false;
    QPoint dragOffset_;
    ControlBarDisplay display_;
};

}  // namespace lumora
