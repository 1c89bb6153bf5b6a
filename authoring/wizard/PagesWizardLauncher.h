// Starting the page and selection wizards from an editor: each is bound to the editor that starts
// it and shown in a wizard window of its own, owned by that editor and not modal, with FINISH
// enabled and BACK and NEXT not.
#pragma once

#include <functional>

#include "authoring/wizard/PagesWizardTarget.h"
#include "authoring/wizard/TfrmWizard.h"

class QWidget;

namespace lumora {

class TfrmEditor;

enum class PagesWizardKind { Page, Selection };

// The editor's PAGES pane, its insertion and parsing, and its menu folder and video as they are
// now (the editor parses its description before it asks for a wizard).
PagesWizardTarget PagesWizardTargetOf(TfrmEditor& editor);

// Opens the wizard of that kind for the editor, the description wizard's window on its page
// or selection page, with the frame's previews, choosers and help; returns the window.
QWidget* OpenPagesWizard(TfrmEditor& editor, PagesWizardKind kind, WizardServices services);

// Makes the editor's "New PAGE Wizard" and "New SELECTION Wizard" open their wizards.
void ConnectPagesWizards(TfrmEditor& editor, std::function<WizardServices()> services);

}  // namespace lumora
