/*
 * Lists a folder's files so one can be picked. ChooserPath is an input to exec() and an output
 * afterwards: exec() reads it as the folder and clears it, and Choose writes the current item's
 * full path back before accepting.
 */
#include "authoring/shell/TfrmChooseFile.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QListWidget>
#include <QVBoxLayout>

namespace lumora {

TfrmChooseFile::TfrmChooseFile(QWidget* parent) : QDialog(parent), files_(new QListWidget) {
    setWindowTitle(QStringLiteral("Choose File"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmChooseFile::Choose);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(files_, &QListWidget::itemDoubleClicked, this, &TfrmChooseFile::Choose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(files_, 1);
    layout->addWidget(buttons);
    resize(360, 300);
}

int TfrmChooseFile::exec() {
    // ChooserPath is cleared here so that Cancel hands back an empty path; the folder's absolute
    // path is kept so Choose can build the full path.
    const QDir folder(ChooserPath);
    ChooserPath.clear();
    files_->clear();
    // Only plain files are listed, sorted by name without regard to case.
    files_->addItems(folder.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
    folderPath_ = folder.absolutePath();
    return QDialog::exec();
}

void TfrmChooseFile::Choose() {
    // With no current item, OK still accepts and leaves ChooserPath empty.
    if (QListWidgetItem* item = files_->currentItem())
        ChooserPath = QDir(folderPath_).filePath(item->text());
    accept();
}

}  // namespace lumora
