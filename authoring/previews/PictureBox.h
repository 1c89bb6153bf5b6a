// imgPicture with shpInvert: the picture at its own size, and over it the rectangle the author
// draws, shown in inverted colours.
#pragma once

#include <QImage>
#include <QWidget>

#include "authoring/previews/PreviewAreas.h"

namespace lumora {

class PictureBox : public QWidget {
    Q_OBJECT

  public:
    explicit PictureBox(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }
    const PictureAreaDrawing& drawing() const { return drawing_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QImage picture_;
    PictureAreaDrawing drawing_;
};

}  // namespace lumora
