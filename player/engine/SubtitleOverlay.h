// The layer over the movie window's picture that draws subtitles: five text labels in their
// colours over five black shadow labels, or in opaque mode the text labels on a black strip. It
// covers the whole window, lets clicks through and follows the window's size.
#pragma once

#include <QWidget>
#include <array>

#include "player/engine/SubtitleView.h"

class QLabel;

namespace lumora {

class SubtitleOverlay : public QWidget, public SubtitleView {
    Q_OBJECT
  public:
    explicit SubtitleOverlay(QWidget* movieWindow);

    QSize MeasureLine(const SubtitleFont& font, const QString& text) const override;
    QSize LayerSize() const override { return size(); }
    QPoint LayerOrigin() const override { return mapToGlobal(QPoint(0, 0)); }
    void ShowCue(const StyledCue& cue, const SubtitleLayout& layout) override;
    void ClearCue() override;
    bool CueShown() const override;
    void SetLayerShown(bool shown) override { setVisible(shown); }
    bool LayerShown() const override { return !isHidden(); }

    // lblSub1..lblSub10: text labels 1..5, then their shadows.
    QLabel& Label(int n) { return *labels_[static_cast<size_t>(n - 1)]; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    std::array<QLabel*, 2 * kSubtitleLabelLines> labels_{};
    QRect strip_;
};

}  // namespace lumora
