/*
 * Builds the help dialog as a bold title on a mid-tone filled background above a read-only text
 * and a right-aligned default Close button. setHelp replaces both texts, so one dialog can show
 * any number of entries in turn.
 */
#include "authoring/shell/TfrmWizardHelp.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumora {

TfrmWizardHelp::TfrmWizardHelp(QWidget* parent)
    : QDialog(parent), title_(new QLabel), text_(new QPlainTextEdit) {
    setWindowTitle(QStringLiteral("Discwright Wizard Help"));
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    title_->setAutoFillBackground(true);
    title_->setBackgroundRole(QPalette::Mid);
    title_->setMargin(4);
    text_->setReadOnly(true);
    auto* close = new QPushButton(QStringLiteral("Close"));
    close->setDefault(true);  // Enter; Esc rejects the dialog
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title_);
    // Stretch 1 gives the text all the height that the title and the button leave when the dialog
    // is resized.
    layout->addWidget(text_, 1);
    layout->addWidget(close, 0, Qt::AlignRight);
    resize(420, 320);
}

void TfrmWizardHelp::setHelp(const QString& title, const QString& text) {
    title_->setText(title);
    text_->setPlainText(text);
}

}  // namespace lumora
