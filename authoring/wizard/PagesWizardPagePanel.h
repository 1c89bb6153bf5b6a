// "Make New Menu Page Wizard": the fields of one PAGE block, the previews that measure its video
// range and show its picture, and FINISH, which writes the block into the bound editor's PAGES
// pane where it keeps the pages ordered.
#pragma once

#include <QWidget>

#include "authoring/wizard/PagesWizardLines.h"
#include "authoring/wizard/PagesWizardTarget.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace lumora {

class TfrmPicture;
class TfrmVideo;

class PagesWizardPagePanel : public QWidget {
    Q_OBJECT

  public:
    PagesWizardPagePanel(PagesWizardTarget target, TfrmVideo& video, TfrmPicture& picture,
                         QWidget* parent = nullptr);

    static QString Title() { return QStringLiteral("Make New Menu Page Wizard"); }

    // Checks the fields and writes the block; a failed check is shown and writes nothing. True
    // when the block was written and the wizard should close.
    bool Finish();

    // The fields as FINISH reads them.
    PageFields Fields() const;

  private:
    void ShowBackgroundMode();
    void ShowSelectionFields();
    void ShowActionAtEnd();
    void ChoosePicture();

    PagesWizardTarget target_;
    TfrmVideo& video_;
    TfrmPicture& picture_;
    QLineEdit *edtPage1_, *edtPage2_, *edtPage15_;
    QComboBox* cmbPage3_;
    QCheckBox* chkPage4_;
    QLineEdit *edtPage5_, *edtPage6_, *edtPage7_, *edtPage8_;
    QCheckBox *chkPage11_, *chkPage9_;
    QComboBox* cmbPage9_;
    QLineEdit *edtPage10_, *edtPage12_, *edtPage13_, *edtPage14_;
    QComboBox* cmbPage16_;
    QList<QWidget*> videoControls_, pictureControls_, selectionControls_;
};

}  // namespace lumora
