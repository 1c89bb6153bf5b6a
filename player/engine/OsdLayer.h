// The layer over the movie window that draws the on-screen display: lime labels in
// "OCR A Extended", the seek bar with its marker, time-scale labels and yellow chapter marks, and
// the hatched volume bar with its red level. It covers the whole window and follows its size,
// repaints only the parts of a scene that changed, and reports the mouse on its bars.
#pragma once

#include <QFont>
#include <QWidget>
#include <map>
#include <vector>

#include "player/engine/OsdView.h"
#include "player/osd/OsdSlots.h"

namespace lumora {

class OsdLayer : public QWidget, public OsdView {
    Q_OBJECT
  public:
    explicit OsdLayer(QWidget* movieWindow);

    QSize LayerSize() const override { return size(); }
    int LabelHeight(int fontHeight) const override;
    void ShowScene(const OsdScene& scene) override;
    void ShowLayer(bool shown) override;
    bool LayerShown() const override { return isVisible(); }
    void SetMouse(OsdMouse mouse) override { mouse_ = std::move(mouse); }

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    std::vector<OsdSlot> SlotsOf(const OsdScene& scene) const;
    const QFont& FontOf(int fontHeight) const;

    OsdScene scene_;
    std::vector<OsdSlot> slots_;
    OsdMouse mouse_;
    OsdTarget pressed_ = OsdTarget::None;
    int pressedMark_ = -1;
    mutable std::map<int, QFont> fonts_;
};

}  // namespace lumora
