// imgMenu, the still picture of a menu page: the picture stretched to the widget (black when
// there is none), the pointing hand on request, and the mouse's releases and moves.
#pragma once

#include <QImage>
#include <QWidget>

namespace lumora {

class MenuPictureWidget : public QWidget {
    Q_OBJECT
  public:
    explicit MenuPictureWidget(QWidget* parent = nullptr);

    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }
    void SetHand(bool hand);
    bool Hand() const { return hand_; }

  signals:
    // button: 1 left, 2 right, 4 middle; at: a point of the picture.
    void MouseUp(int button, QPoint at);
    void MouseMove(QPoint at);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    QImage picture_;
    bool hand_ = false;
};

}  // namespace lumora
