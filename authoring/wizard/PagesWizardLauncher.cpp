/*
 * Connects an editor's wizard requests to page and selection wizard windows. Each window gets a
 * panel that inserts into and reparses the editor's PAGES pane through a target built from the
 * editor at the moment it opens.
 */
#include "authoring/wizard/PagesWizardLauncher.h"

#include "authoring/editor/TfrmEditor.h"
#include "authoring/wizard/PagesWizardPagePanel.h"
#include "authoring/wizard/PagesWizardSelectionPanel.h"
#include "authoring/wizard/WizardFlow.h"

namespace lumora {

PagesWizardTarget PagesWizardTargetOf(TfrmEditor& editor) {
    PagesWizardTarget target;
    target.Pages = editor.pane(kPagesPane);
    // These lambdas hold the editor by reference, so the target must not be used after the editor
    // is gone.
    target.InsertAtCaret = [&editor](const QString& text) {
        editor.InsertAtCaret(editor.pane(kPagesPane), text);
    };
    target.Parse = [&editor] { editor.ParseDescription(); };
    target.MenuFolder = editor.menuFolder();
    target.MenuVideoPath = editor.menuVideoPath();
    target.DescriptionFolder = editor.descriptionFolder();
    return target;
}

QWidget* OpenPagesWizard(TfrmEditor& editor, PagesWizardKind kind, WizardServices services) {
    TfrmWizard* window = nullptr;
    if (kind == PagesWizardKind::Page) {
        auto* panel =
            new PagesWizardPagePanel(PagesWizardTargetOf(editor), editor.video(), editor.picture());
        // The two kinds differ only in their panel class and in the wizard page the window opens
        // on. FINISH is answered by the panel's Finish.
        window = TfrmWizard::ForPage(
            std::move(services), kPageWizardPage, panel, [panel] { return panel->Finish(); },
            &editor);
    } else {
        auto* panel = new PagesWizardSelectionPanel(PagesWizardTargetOf(editor), editor.video(),
                                                    editor.picture());
        window = TfrmWizard::ForPage(
            std::move(services), kSelectionWizardPage, panel, [panel] { return panel->Finish(); },
            &editor);
    }
    window->setObjectName(QStringLiteral("frmPagesWizard"));
    // Qt::Window makes the editor-owned widget a top-level window.
    window->setWindowFlag(Qt::Window);
    // The window is deleted when closed, so the returned pointer must not be used after that.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

void ConnectPagesWizards(TfrmEditor& editor, std::function<WizardServices()> services) {
    QObject::connect(&editor, &TfrmEditor::wizardRequested, &editor,
                     [&editor, services = std::move(services)](EditorAction action) {
                         OpenPagesWizard(editor,
                                         action == EditorAction::SelectionWizard
                                             ? PagesWizardKind::Selection
                                             : PagesWizardKind::Page,
                                         services());
                     });
}

}  // namespace lumora
