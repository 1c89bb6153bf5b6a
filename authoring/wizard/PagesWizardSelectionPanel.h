// "Make New Selection Wizard": the fields of one SELECTION block, its area measured on the video
// or picture preview, and FINISH, which writes the block into its page in the bound editor's
// PAGES pane, in the order of selection numbers.
#pragma once

#include <QWidget>

#include "authoring/wizard/PagesWizardLines.h"
#include "authoring/wizard/PagesWizardTarget.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace lumora {

class TfrmPicture;
class TfrmVideo;

class PagesWizardSelectionPanel : public QWidget {
    Q_OBJECT

  public:
    PagesWizardSelectionPanel(PagesWizardTarget target, TfrmVideo& video, TfrmPicture& picture,
                              QWidget* parent = nullptr);

    static QString Title() { return QStringLiteral("Make New Selection Wizard"); }

    // Checks the fields and writes the block; a failed check is shown and writes nothing. True
    // when the wizard should close: the block was written and "Keep Wizard open on clicking
    // FINISH" is unchecked. The fields stay as they are for the next selection.
    bool Finish();

    SelectionFields Fields() const;

  private:
    void LoadPagePicture();

    PagesWizardTarget target_;
    TfrmVideo& video_;
    TfrmPicture& picture_;
    QLineEdit *edtSel1_, *edtSel2_, *edtSel3_, *edtSel4_, *edtSel5_;
    QComboBox* cmbSel6_;
    QLineEdit* edtSel7_;
    QCheckBox* chkSelectionKeepOpen_;
};

}  // namespace lumora
