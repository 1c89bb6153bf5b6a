// A label whose text has a black edge all round, so that it reads over any picture, dark or
// white (the overlay's countdown).
#pragma once

#include <QLabel>

namespace lumora {

class OutlinedLabel : public QLabel {
    Q_OBJECT
  public:
    explicit OutlinedLabel(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace lumora
