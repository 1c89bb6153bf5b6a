// The kinds of control the configuration dialog binds to settings, and the one way to read and
// set each by the value the binding table works with.
#pragma once

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QStringList>
#include <QVariant>

class QCheckBox;
class QLineEdit;
class QLabel;

namespace lumora {

// A framed swatch showing a colour given as 0x00BBGGRR.
class ColourSwatch : public QFrame {
    Q_OBJECT
  public:
    explicit ColourSwatch(const QString& name, QWidget* parent = nullptr);
    int Colour() const { return colour_; }
    void SetColour(int colour);

  private:
    int colour_ = 0;
};

// A group of radio buttons, one per item, whose value is the checked item's number.
class RadioGroup : public QGroupBox {
    Q_OBJECT
  public:
    RadioGroup(const QString& name, const QString& title, const QStringList& items,
               QWidget* parent = nullptr);
    int Index() const { return buttons_.checkedId(); }
    void SetIndex(int index);

  private:
    QButtonGroup buttons_;
};

// A pair of arrows that step a position within its bounds.
class UpDown : public QWidget {
    Q_OBJECT
  public:
    UpDown(const QString& name, int min, int max, int step, QWidget* parent = nullptr);
    int Position() const { return position_; }
    // Held within the bounds; PositionChanged when it moves.
    void SetPosition(int position);
    void StepUp() { SetPosition(position_ + step_); }
    void StepDown() { SetPosition(position_ - step_); }

  signals:
    void PositionChanged(int position);

  private:
    int min_;
    int max_;
    int step_;
    int position_;
};

// The Qt colour of a 0x00BBGGRR value and back.
QColor ColourOf(int bgr);
int BgrOf(const QColor& colour);

// The value of a bound control as the table has it, and setting it.
QVariant ControlValue(const QWidget* control);
void SetControlValue(QWidget* control, const QVariant& value);

// Named controls.
QCheckBox* NamedCheck(const QString& name, const QString& text);
QLineEdit* NamedEdit(const QString& name);
// A field that takes only the digits 0..9 as typed characters.
QLineEdit* NumberEdit(const QString& name);
// A page's heading.
QLabel* Heading(const QString& text);

}  // namespace lumora
