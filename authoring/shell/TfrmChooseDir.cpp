/*
 * Implements the directory chooser: a combo of mounted volume roots, a folder-only tree over a
 * file system model, and a read-only path field. Clicking a folder copies its path into the field;
 * OK copies the field into ChooserPath and accepts, while Cancel rejects and leaves ChooserPath as
 * it was. exec() seeds the field from ChooserPath and, when that folder exists, selects its volume
 * and scrolls the tree to it; Make Dir creates a folder and shows it the same way.
 */
#include "authoring/shell/TfrmChooseDir.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>

namespace lumora {

TfrmChooseDir::TfrmChooseDir(QWidget* parent)
    : QDialog(parent),
      drives_(new QComboBox),
      folders_(new QTreeView),
      model_(new QFileSystemModel(this)),
      path_(new QLineEdit) {
    setWindowTitle(QStringLiteral("Choose Directory"));
    // Only directories appear in the tree, without the "." and ".." entries.
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    model_->setRootPath(QStringLiteral("/"));
    folders_->setModel(model_);
    // Keeps only the name column; the model's other columns are hidden.
    for (int column = 1; column < model_->columnCount(); ++column) folders_->hideColumn(column);
    folders_->header()->hide();
    path_->setReadOnly(true);
    // Volumes that are invalid or not ready are left out of the drive list.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady()) drives_->addItem(volume.rootPath());
    auto* makeDir = new QPushButton(QStringLiteral("Make Dir"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] {
        ChooserPath = path_->text();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(makeDir, &QPushButton::clicked, this, &TfrmChooseDir::MakeDir);
    // Choosing a drive shows its root in the tree through ShowFolder.
    connect(drives_, &QComboBox::textActivated, this, &TfrmChooseDir::ShowFolder);
    connect(folders_, &QTreeView::clicked, this,
            [this](const QModelIndex& index) { path_->setText(model_->filePath(index)); });
    auto* layout = new QGridLayout(this);
    layout->addWidget(drives_, 0, 0, 1, 3);
    layout->addWidget(folders_, 1, 0, 1, 3);
    layout->addWidget(path_, 2, 0, 1, 3);
    layout->addWidget(makeDir, 3, 0);
    layout->addWidget(cancel, 3, 1);
    layout->addWidget(ok, 3, 2);
    resize(380, 420);
}

int TfrmChooseDir::exec() {
    // The field shows the handed-in path even when it does not exist; only an existing folder is
    // selected in the tree.
    path_->setText(ChooserPath);
    if (QDir(ChooserPath).exists()) ShowFolder(ChooserPath);
    return QDialog::exec();
}

void TfrmChooseDir::ShowFolder(const QString& path) {
    // The drive combo switches only when the path's volume root is one of its entries; otherwise
    // it keeps its current drive.
    const QString root = QStorageInfo(path).rootPath();
    const int drive = drives_->findText(root);
    if (drive >= 0) drives_->setCurrentIndex(drive);
    const QModelIndex index = model_->index(path);
    folders_->setCurrentIndex(index);
    folders_->scrollTo(index);
}

void TfrmChooseDir::MakeDir() {
    bool ok = false;
    // Prefilled with the path field's text; ok stays false when the input dialog is cancelled.
    const QString path = QInputDialog::getText(this, QStringLiteral("Choose Directory"),
                                               QStringLiteral("Make New Directory:"),
                                               QLineEdit::Normal, path_->text(), &ok);
    if (!ok) return;
    // A relative name resolves against the working directory; mkdir fails when the folder already
    // exists or its parent is missing.
    if (!QDir().mkdir(path)) {
        QMessageBox::critical(this, QStringLiteral("Lumora Player"),
                              QStringLiteral("Error creating directory!"));
        return;
    }
    // The new folder is selected in the tree, but the path field keeps its text until a folder is
    // clicked.
    ShowFolder(path);
}

}  // namespace lumora
