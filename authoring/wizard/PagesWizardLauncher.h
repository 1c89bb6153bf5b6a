// Starting the page and selection wizards from an editor: each is bound to the editor that starts
// it and shown in a window of its own, owned by that editor and not modal, with the wizard's
// buttons (FINISH enabled, BACK and NEXT not).
#pragma once

#include "authoring/wizard/PagesWizardTarget.h"

class QWidget;

namespace lumora {

class TfrmEditor;

enum class PagesWizardKind { Page, Selection };

// The editor's PAGES pane, its insertion and parsing, and its menu folder and video as they are
// now (the editor parses its description before it asks for a wizard).
PagesWizardTarget PagesWizardTargetOf(TfrmEditor& editor);

// Opens the wizard of that kind for the editor; returns its window.
QWidget* OpenPagesWizard(TfrmEditor& editor, PagesWizardKind kind);

// Makes the editor's "New PAGE Wizard" and "New SELECTION Wizard" open their wizards.
void ConnectPagesWizards(TfrmEditor& editor);

}  // namespace lumora
