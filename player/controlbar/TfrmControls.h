// The control bar: the player's main window, borderless and dragged by its face. Its skinned
// face comes with the skins; until then it is a plain dark panel.
#pragma once

#include <QPoint>
#include <QWidget>

namespace lumora {

inline constexpr char kControlBarTitle[] = "Lumora Player Control Bar";
inline constexpr int kControlBarWidth = 626;
inline constexpr int kControlBarHeight = 90;

class TfrmControls : public QWidget {
    Q_OBJECT
  public:
    explicit TfrmControls(QWidget* parent = nullptr);

    // Close requests are refused until the player itself shuts down.
    void AllowClose() { closeAllowed_ = true; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    bool closeAllowed_ = false;
    bool dragging_ = false;
    QPoint dragOffset_;
};

}  // namespace lumora
