/*
 * Implements the dialog's own widgets (a colour swatch, a radio group, an up-down arrow pair) and
 * the single way every bound control is read and set. ControlValue and SetControlValue try each
 * known widget type in turn by qobject_cast, so a check box carries a bool, a line edit or
 * editable combo box carries text, and a fixed combo box, tab widget or radio group carries an
 * index. A swatch carries the 0x00BBGGRR int, which ColourOf and BgrOf convert to and from QColor.
 * The named-control helpers set the object name that the binding table later looks each control up
 * by.
 */
#include "player/config/ConfigControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace lumora {

ColourSwatch::ColourSwatch(const QString& name, QWidget* parent) : QFrame(parent) {
    setObjectName(name);
    setFrameShape(QFrame::Box);
    setFixedSize(40, 20);
    // Auto-fill is what makes the frame paint the Window colour that SetColour puts in its
    // palette; without it the swatch would show no colour.
    setAutoFillBackground(true);
    SetColour(0);
}

// Keeps the raw int for Colour() and paints its QColor; for example 0x0000FF has red 0xFF in its
// low byte and shows pure red.
void ColourSwatch::SetColour(int colour) {
    colour_ = colour;
    QPalette shown = palette();
    shown.setColor(QPalette::Window, ColourOf(colour));
    setPalette(shown);
}

RadioGroup::RadioGroup(const QString& name, const QString& title, const QStringList& items,
                       QWidget* parent)
    : QGroupBox(title, parent) {
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        // The button's id is its item number, so Index() is the checked item's position, or -1
        // from checkedId while no button is checked; the group is exclusive by default.
        buttons_.addButton(button, i);
        layout->addWidget(button);
    }
}

void RadioGroup::SetIndex(int index) {
    // An index with no button (negative or past the last item) finds nullptr and leaves the
    // current choice unchanged.
    if (QAbstractButton* button = buttons_.button(index)) button->setChecked(true);
}

UpDown::UpDown(const QString& name, int min, int max, int step, QWidget* parent)
    : QWidget(parent), min_(min), max_(max), step_(step), position_(min) {
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const Qt::ArrowType arrow : {Qt::UpArrow, Qt::DownArrow}) {
        auto* button = new QToolButton(this);
        button->setArrowType(arrow);
        // Auto-repeat keeps emitting clicked while an arrow is held, so the position keeps
        // stepping.
        button->setAutoRepeat(true);
        button->setFixedSize(18, 12);
        connect(button, &QToolButton::clicked, this,
                arrow == Qt::UpArrow ? &UpDown::StepUp : &UpDown::StepDown);
        layout->addWidget(button);
    }
}

void UpDown::SetPosition(int position) {
    // The new value is clamped to [min, max], and PositionChanged fires only when the clamped
    // value differs. For example, with bounds 0..2000 and step 250, StepUp at 2000 asks for 2250,
    // clamps back to 2000 and emits nothing.
    const int held = std::clamp(position, min_, max_);
    if (held == position_) return;
    position_ = held;
    emit PositionChanged(position_);
}

// The low byte is red, the next is green and the third is blue; bits above 24 are ignored.
QColor ColourOf(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

int BgrOf(const QColor& colour) {
    // This is the inverse of ColourOf: QColor(0x12, 0x34, 0x56) gives 0x563412.
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

QVariant ControlValue(const QWidget* control) {
    if (const auto* check = qobject_cast<const QCheckBox*>(control)) return check->isChecked();
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
    // An editable combo box is valued by its text and a fixed one by its index, matching how
    // SetControlValue sets each.
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->isEditable() ? QVariant(combo->currentText())
                                   : QVariant(combo->currentIndex());
    if (const auto* tabs = qobject_cast<const QTabWidget*>(control)) return tabs->currentIndex();
    if (const auto* group = qobject_cast<const RadioGroup*>(control)) return group->Index();
    if (const auto* swatch = qobject_cast<const ColourSwatch*>(control)) return swatch->Colour();
    // Any other widget, such as an UpDown, has no bound value and gives an invalid QVariant.
    return {};
}

void SetControlValue(QWidget* control, const QVariant& value) {
    if (auto* check = qobject_cast<QCheckBox*>(control)) {
        check->setChecked(value.toBool());
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(value.toString());
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (combo->isEditable())
            combo->setCurrentText(value.toString());
        else
            combo->setCurrentIndex(value.toInt());
    } else if (auto* tabs = qobject_cast<QTabWidget*>(control)) {
        tabs->setCurrentIndex(value.toInt());
    } else if (auto* group = qobject_cast<RadioGroup*>(control)) {
        group->SetIndex(value.toInt());
    } else if (auto* swatch = qobject_cast<ColourSwatch*>(control)) {
        swatch->SetColour(value.toInt());
    }
}

QCheckBox* NamedCheck(const QString& name, const QString& text) {
    auto* check = new QCheckBox(text);
    check->setObjectName(name);
    return check;
}

QLineEdit* NamedEdit(const QString& name) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    return edit;
}

QLineEdit* NumberEdit(const QString& name) {
    QLineEdit* edit = NamedEdit(name);
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    edit->setMaximumWidth(60);
    return edit;
}

QLabel* Heading(const QString& text) {
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    // The heading is bold and two points larger than the label's default font.
    font.setPointSize(font.pointSize() + 2);
    label->setFont(font);
    return label;
}

}  // namespace lumora
