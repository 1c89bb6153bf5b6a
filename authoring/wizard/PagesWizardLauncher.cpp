#include "authoring/wizard/PagesWizardLauncher.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

#include "authoring/editor/TfrmEditor.h"
#include "authoring/wizard/PagesWizardPagePanel.h"
#include "authoring/wizard/PagesWizardSelectionPanel.h"
#include "authoring/wizard/PagesWizardWidgets.h"

namespace lumora {
namespace {

// The wizard's window around one panel: CANCEL, BACK, NEXT and FINISH under it. Closing it
// before a finishing FINISH asks first.
class PagesWizardWindow : public QWidget {
  public:
    PagesWizardWindow(QWidget* owner, QWidget* panel, std::function<bool()> finish)
        : QWidget(owner, Qt::Window), finish_(std::move(finish)) {
        setObjectName(QStringLiteral("frmPagesWizard"));
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(QLatin1String(kPagesWizardCaption));
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        const char* names[] = {"CANCEL", "BACK", "NEXT", "FINISH"};
        QPushButton* button[4];
        for (int i = 0; i < 4; ++i) {
            button[i] = new QPushButton(QLatin1String(names[i]));
            button[i]->setObjectName(QStringLiteral("cmd") + QLatin1String(names[i]));
            buttons->addWidget(button[i]);
        }
        button[1]->setEnabled(false);
        button[2]->setEnabled(false);
        connect(button[0], &QPushButton::clicked, this, &QWidget::close);
        connect(button[3], &QPushButton::clicked, this, [this] {
            if (!finish_()) return;
            finished_ = true;
            close();
        });
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 8, 8);
        layout->addWidget(panel, 1);
        layout->addLayout(buttons);
        // The size of the description wizard's window, which hosts these panels too.
        setFixedSize(478, 486);
    }

  protected:
    void closeEvent(QCloseEvent* event) override {
        if (finished_ || QMessageBox::warning(
                             this, windowTitle(), QStringLiteral("Really close and abort Wizard?"),
                             QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
            return event->accept();
        event->ignore();
    }

  private:
    std::function<bool()> finish_;
    bool finished_ = false;
};

}  // namespace

PagesWizardTarget PagesWizardTargetOf(TfrmEditor& editor) {
    PagesWizardTarget target;
    target.Pages = editor.pane(kPagesPane);
    target.InsertAtCaret = [&editor](const QString& text) {
        editor.InsertAtCaret(editor.pane(kPagesPane), text);
    };
    target.Parse = [&editor] { editor.ParseDescription(); };
    target.MenuFolder = editor.menuFolder();
    target.MenuVideoPath = editor.menuVideoPath();
    target.DescriptionFolder = editor.descriptionFolder();
    return target;
}

QWidget* OpenPagesWizard(TfrmEditor& editor, PagesWizardKind kind) {
    QWidget* window = nullptr;
    if (kind == PagesWizardKind::Page) {
        auto* panel =
            new PagesWizardPagePanel(PagesWizardTargetOf(editor), editor.video(), editor.picture());
        window = new PagesWizardWindow(&editor, panel, [panel] { return panel->Finish(); });
    } else {
        auto* panel = new PagesWizardSelectionPanel(PagesWizardTargetOf(editor), editor.video(),
                                                    editor.picture());
        window = new PagesWizardWindow(&editor, panel, [panel] { return panel->Finish(); });
    }
    window->show();
    return window;
}

void ConnectPagesWizards(TfrmEditor& editor) {
    QObject::connect(&editor, &TfrmEditor::wizardRequested, &editor,
                     [&editor](EditorAction action) {
                         OpenPagesWizard(editor, action == EditorAction::SelectionWizard
                                                     ? PagesWizardKind::Selection
                                                     : PagesWizardKind::Page);
                     });
}

}  // namespace lumora
