// What the page and selection wizards' panels share: their messages, help buttons, the pane's
// lines and the insertion of a block into it.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "authoring/wizard/PagesWizardLines.h"
#include "authoring/wizard/PagesWizardTarget.h"

class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace lumora {

inline constexpr const char* kPagesWizardCaption = "INI File Wizard";

// A wizard fault as its kind is shown; false when there is none.
bool ShowPagesWizardFault(QWidget* parent, const WizardFault& fault);
// A Yes/No question captioned as the wizard, No by default: true for Yes.
bool AskPagesWizard(QWidget* parent, const QString& question);

// The help entry in the wizard help window, shown modally: its title above its text.
void ShowPagesWizardHelp(QWidget* parent, int entry);
// The small help button of a field: shows the help entry in the wizard help window.
QToolButton* PagesWizardHelpButton(QWidget* panel, int entry);

// A text field with the object name given.
QLineEdit* PagesWizardField(const char* name);
// A read-only field, filled only by its "..." button: yellow text on black.
void MakeChooserField(QLineEdit* field);

// The panel's heading and explanatory text at its top.
QLabel* PagesWizardHeading(const QString& title);
QLabel* PagesWizardExplanation(const QString& text);

// The lines of the pane as the wizards read them.
QStringList PaneLinesOf(const QPlainTextEdit& pane);

// Inserts the block before the pane's line (the end of the pane for the number of its lines).
void InsertPaneBlock(const PagesWizardTarget& target, int line, const QStringList& block);

// FINISH of either wizard: the planned block written into the bound editor's pane and the editor
// parsed, after asking existsQuestion when the number is there already; false when nothing was
// written (the editor closed, a fault shown, or the question answered No).
bool WritePlannedBlock(QWidget* panel, const PagesWizardTarget& target,
                       const std::function<WizardInsertion(const QStringList&)>& plan,
                       const std::function<QString()>& existsQuestion);

}  // namespace lumora
