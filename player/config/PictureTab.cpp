/*
 * Builds the picture tab as a grid of five sliders, each with a label and a read-only number field
 * that follows it through a valueChanged connection. Fill pushes a PictureAdjustment into the
 * sliders and Levels reads the same five values back in the same order. Reset only refills the
 * sliders with fixed values. Apply passes Levels to the applyPicture hook, and storing happens
 * only in that hook.
 */
#include "player/config/PictureTab.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

namespace lumora {
namespace {

// Turns a UTF-8 literal into a QString.
QString S(const char* text) { return QString::fromUtf8(text); }

// A slider with its label before it and a read-only field after it showing its position less
// shown; in row of the grid.
QSlider* AddSlider(QGridLayout* grid, int row, const char* label, const char* name, int max,
                   int shownLess) {
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(S(name));
    slider->setRange(0, max);
    // Level sliders (max kPictureLevelMax) move 2 per arrow step and 5 per page step, with a tick
    // every 10; any other maximum, such as the post-processing slider, steps by 1 with a tick at
    // every position.
    slider->setSingleStep(max == kPictureLevelMax ? 2 : 1);
    slider->setPageStep(max == kPictureLevelMax ? 5 : 1);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(max == kPictureLevelMax ? 10 : 1);
    auto* field = new QLineEdit;
    // The field's name is the slider's name with its first two characters replaced by "edt", e.g.
    // "tbBrightness" gives "edtBrightness".
    field->setObjectName(S(name).replace(0, 2, S("edt")));
    field->setReadOnly(true);
    field->setMaximumWidth(44);
    field->setAlignment(Qt::AlignRight);
    // The field shows position minus shownLess, e.g. brightness at 75 with shownLess 50 shows 25,
    // and at 0 shows -50. Using field as the context object drops the connection if the field is
    // destroyed.
    QObject::connect(slider, &QSlider::valueChanged, field, [field, shownLess](int position) {
        field->setText(QString::number(position - shownLess));
    });
    // valueChanged does not fire for the starting position, so the first text is set here by hand.
    field->setText(QString::number(slider->value() - shownLess));
    grid->addWidget(new QLabel(S(label)), row, 0);
    grid->addWidget(slider, row, 1);
    grid->addWidget(field, row, 2);
    return slider;
}

}  // namespace

PictureTab::PictureTab(QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    brightness_ = AddSlider(grid, 0, "Brightness", "tbBrightness", kPictureLevelMax, 50);
    contrast_ = AddSlider(grid, 1, "Contrast", "tbContrast", kPictureLevelMax, 50);
    saturation_ = AddSlider(grid, 2, "Saturation", "tbSaturation", kPictureLevelMax, 50);
    hue_ = AddSlider(grid, 3, "Hue", "tbHue", kPictureLevelMax, 50);
    // shownLess 0 makes the post-processing field show the raw step, 0..kPostProcessMax.
    quality_ = AddSlider(grid, 4, "CPU (Quality)", "tbDivXCPU", kPostProcessMax, 0);
    auto* note = new QLabel(
        S("CPU (Quality) cleans up blocky, badly compressed video: 0 is off, 1 smooths the "
          "block edges of the brightness, 2 of the colours as well, 3 also removes ringing "
          "around edges, 4 also calms noise from frame to frame. Each step takes more "
          "processor time. The levels apply to every video the player shows."));
    note->setWordWrap(true);
    note->setObjectName(S("lblPictureNote"));
    grid->addWidget(note, 5, 0, 1, 3);
    auto* reset = new QPushButton(S("Reset to Default"));
    reset->setObjectName(S("cmdPictureReset"));
    auto* apply = new QPushButton(S("Apply Changes"));
    apply->setObjectName(S("cmdPictureApply"));
    connect(reset, &QPushButton::clicked, this, &PictureTab::cmdResetClick);
    connect(apply, &QPushButton::clicked, this, &PictureTab::cmdApplyClick);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(reset);
    buttons->addStretch(1);
    buttons->addWidget(apply);
    grid->addLayout(buttons, 6, 0, 1, 3);
    // The empty stretching row 7 keeps the rows packed at the top, and the column 1 stretch gives
    // the sliders the spare width.
    grid->setRowStretch(7, 1);
    grid->setColumnStretch(1, 1);
}

// setValue emits valueChanged, so the fields update too; QSlider bounds out-of-range values to the
// slider's range.
void PictureTab::Fill(const PictureAdjustment& adjustment) {
    brightness_->setValue(adjustment.Brightness);
    contrast_->setValue(adjustment.Contrast);
    saturation_->setValue(adjustment.Saturation);
    hue_->setValue(adjustment.Hue);
    quality_->setValue(adjustment.PostProcess);
}

PictureAdjustment PictureTab::Levels() const {
    return {brightness_->value(), contrast_->value(), saturation_->value(), hue_->value(),
            quality_->value()};
}

// Only the sliders change; nothing reaches the settings or the video until Apply.
void PictureTab::cmdResetClick() { Fill({50, 50, 50, 50, 2}); }

void PictureTab::cmdApplyClick() {
    // With no hook set, Apply does nothing.
    if (applyPicture) applyPicture(Levels());
}

}  // namespace lumora
