// The movie page's picture tab: brightness, contrast, saturation and hue as sliders 0..100, each
// with its position - 50 beside it, and the processor-time/quality slider 0..4 for
// post-processing. Only "Apply Changes" stores them and puts them on the video that plays, at
// once; OK and Cancel leave them alone.
#pragma once

#include <QWidget>
#include <functional>

#include "platform/media/PictureAdjustment.h"

class QSlider;

namespace lumora {

class PictureTab : public QWidget {
    Q_OBJECT
  public:
    explicit PictureTab(QWidget* parent = nullptr);

    // Stores the levels and puts them on what plays.
    std::function<void(const PictureAdjustment&)> applyPicture;

    void Fill(const PictureAdjustment& adjustment);
    PictureAdjustment Levels() const;

    // "Reset to Default": the four levels to the middle, post-processing to step 2; nothing
    // is stored.
    void cmdResetClick();
    void cmdApplyClick();

  private:
    QSlider* brightness_ = nullptr;
    QSlider* contrast_ = nullptr;
    QSlider* saturation_ = nullptr;
    QSlider* hue_ = nullptr;
    QSlider* quality_ = nullptr;
};

}  // namespace lumora
