/*
 * Shared helpers of the page and selection wizards: message boxes for faults and questions, the
 * help dialog and its buttons, small widget factories, and the bridge between the editor's pane
 * and the line planning. WritePlannedBlock uses these in a fixed order: read the pane with
 * PaneLinesOf, plan, show any fault, ask about a duplicate number, insert with InsertPaneBlock and
 * parse again.
 */
#include "authoring/wizard/PagesWizardWidgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QToolButton>

#include "authoring/shell/TfrmWizardHelp.h"
#include "authoring/wizard/PagesWizardHelp.h"
#include "authoring/wizard/TfrmWizard.h"

namespace lumora {

// True when a fault was shown, so callers stop at once; a conversion fault gets a critical message
// box instead of the wizard's own error.
bool ShowPagesWizardFault(QWidget* parent, const WizardFault& fault) {
    switch (fault.Is) {
        case WizardFault::Kind::None:
            return false;
        case WizardFault::Kind::Wizard:
            ShowWizardError(parent, fault.Text);
            return true;
        case WizardFault::Kind::Conversion:
            QMessageBox::critical(parent, QStringLiteral("Discwright"), fault.Text);
            return true;
    }
    return false;
}

bool AskPagesWizard(QWidget* parent, const QString& question) {
    // No is the default button, so pressing Enter declines.
    return QMessageBox::question(parent, QLatin1String(kPagesWizardCaption), question,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

void ShowPagesWizardHelp(QWidget* parent, int entry) {
    const QString text = PagesWizardHelpText(entry);
    // The help text is split at its first '|', and the parts before and after it go to the dialog
    // separately.
    const qsizetype bar = text.indexOf(u'|');
    TfrmWizardHelp help(parent);
    help.setHelp(text.left(bar), text.mid(bar + 1));
    help.exec();
}

QToolButton* PagesWizardHelpButton(QWidget* panel, int entry) {
    auto* button = new QToolButton;
    button->setObjectName(QStringLiteral("help%1").arg(entry));
    button->setText(QStringLiteral("?"));
    button->setToolTip(QStringLiteral("Help"));
    button->setFixedSize(22, 22);
    QObject::connect(button, &QToolButton::clicked, panel,
                     [panel, entry] { ShowPagesWizardHelp(panel, entry); });
    return button;
}

QLineEdit* PagesWizardField(const char* name) {
    auto* field = new QLineEdit;
    field->setObjectName(QLatin1String(name));
    return field;
}

void MakeChooserField(QLineEdit* field) {
    field->setReadOnly(true);
    field->setStyleSheet(
        QStringLiteral("QLineEdit { color: yellow; background: black; }"
                       "QLineEdit:disabled { color: #808000; background: #404040; }"));
}

QLabel* PagesWizardHeading(const QString& title) {
    auto* label = new QLabel(title);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.25);
    label->setFont(font);
    return label;
}

QLabel* PagesWizardExplanation(const QString& text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

QStringList PaneLinesOf(const QPlainTextEdit& pane) {
    // The blocks' own text, as the pane holds it.
    QStringList lines;
    for (QTextBlock block = pane.document()->begin(); block.isValid(); block = block.next())
        lines.append(block.text());
    // A pane holding one empty block counts as empty, and a trailing empty block left by a final
    // line break is dropped. So A followed by a break reads as the single line A, the same rule
    // PaneLines applies to text.
    if (lines.size() == 1 && lines[0].isEmpty()) return {};
    if (lines.size() > 1 && lines.constLast().isEmpty()) lines.removeLast();
    return lines;
}

void InsertPaneBlock(const PagesWizardTarget& target, int line, const QStringList& block) {
    QPlainTextEdit& pane = *target.Pages;
    QTextDocument* document = pane.document();
    QTextCursor cursor(document);
    // Every inserted block ends with a line break, so the line that follows stays a line of its
    // own.
    QString text = block.join(u'\n') + u'\n';
    if (line < document->blockCount()) {
        cursor.setPosition(document->findBlockByNumber(line).position());
    } else {
        // After a last line that has no line break yet.
        cursor.movePosition(QTextCursor::End);
        text.prepend(u'\n');
    }
    // The caret is moved first because InsertAtCaret inserts at the pane's caret.
    pane.setTextCursor(cursor);
    target.InsertAtCaret(text);
}

bool WritePlannedBlock(QWidget* panel, const PagesWizardTarget& target,
                       const std::function<WizardInsertion(const QStringList&)>& plan,
                       const std::function<QString()>& existsQuestion) {
    // The QPointer turns null once the pane is destroyed, so a wizard left open after its editor
    // closed writes nothing.
    if (!target.Pages) {
        ShowWizardError(panel, QStringLiteral("The editor of this wizard is closed!"));
        return false;
    }
    const WizardInsertion planned = plan(PaneLinesOf(*target.Pages));
    if (ShowPagesWizardFault(panel, planned.Place.Fault)) return false;
    if (planned.Place.NumberExists && !AskPagesWizard(panel, existsQuestion())) return false;
    InsertPaneBlock(target, planned.Place.Line, planned.Lines);
    // Parse is optional; when it is set it runs after the insertion, so the editor reads the new
    // block.
    if (target.Parse) target.Parse();
    return true;
}

}  // namespace lumora
