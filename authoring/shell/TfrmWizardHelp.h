// The wizard's help window: a bold title, a read-only text and a Close button (Enter and Esc).
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;

namespace lumora {

class TfrmWizardHelp : public QDialog {
    Q_OBJECT

  public:
    explicit TfrmWizardHelp(QWidget* parent = nullptr);

    void setHelp(const QString& title, const QString& text);

  private:
    QLabel* title_;
    QPlainTextEdit* text_;
};

}  // namespace lumora
