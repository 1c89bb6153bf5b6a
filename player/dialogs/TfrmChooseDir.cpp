/*
 * Builds a fixed-size folder chooser and runs it modally. The tree's current index drives the
 * read-only field, ShowFolder moves the tree to a path, and choosing a volume calls ShowFolder; OK
 * returns whatever the field holds. Making a folder goes through the public askNewFolder and
 * tellError callbacks, which the constructor sets to a text input box and an error box and a
 * caller can replace.
 */
#include "player/dialogs/TfrmChooseDir.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

namespace lumora {

TfrmChooseDir::TfrmChooseDir(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Choose Directory"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(314, 314);
    // Cancel gives nullopt. OK with an empty text gives an empty string, which cmdMakeDirClick
    // reports as an error.
    askNewFolder = [this](const QString& preset) -> std::optional<QString> {
        bool ok = false;
        const QString folder = QInputDialog::getText(this, QStringLiteral("Choose Directory"),
                                                     QStringLiteral("Make New Directory:"),
                                                     QLineEdit::Normal, preset, &ok);
        if (!ok) return std::nullopt;
        return folder;
    };
    tellError = [this](const QString& text) {
        QMessageBox::critical(this, QStringLiteral("Lumora Player"), text);
    };

    drives_ = new QComboBox;
    drives_->setObjectName(QStringLiteral("Drives"));
    drives_->addItem(QStringLiteral("/"));
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.rootPath() != u"/") drives_->addItem(volume.rootPath());
    model_ = new QFileSystemModel(this);
    // Shows only directories, hidden ones included, without the . and .. entries.
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden);
    model_->setRootPath(QStringLiteral("/"));
    dirs_ = new QTreeView;
    dirs_->setObjectName(QStringLiteral("Dirs"));
    dirs_->setModel(model_);
    dirs_->setRootIndex(model_->index(QStringLiteral("/")));
    // Only the name column stays; the size, type and date columns are hidden.
    for (int column = 1; column < model_->columnCount(); ++column) dirs_->hideColumn(column);
    dirs_->header()->hide();
    edtDir_ = new QLineEdit;
    edtDir_->setObjectName(QStringLiteral("edtDir"));
    edtDir_->setReadOnly(true);
    connect(dirs_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { edtDir_->setText(model_->filePath(current)); });
    connect(drives_, &QComboBox::textActivated, this, &TfrmChooseDir::ShowFolder);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    QPushButton* makeDir =
        buttons->addButton(QStringLiteral("Make Dir"), QDialogButtonBox::ActionRole);
    makeDir->setObjectName(QStringLiteral("cmdMakeDir"));
    connect(makeDir, &QPushButton::clicked, this, &TfrmChooseDir::cmdMakeDirClick);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(drives_);
    layout->addWidget(dirs_, 1);
    layout->addWidget(edtDir_);
    layout->addWidget(buttons);
}

void TfrmChooseDir::ShowFolder(const QString& folder) {
    // A path that is not an existing directory leaves the tree and the field as they were.
    if (!QFileInfo(folder).isDir()) return;
    // cleanPath turns "/home//user/", for example, into "/home/user" before the model looks it up.
    const QModelIndex index = model_->index(QDir::cleanPath(folder));
    // Setting the current index also fires currentChanged, which writes the model's path into the
    // field.
    dirs_->setCurrentIndex(index);
    dirs_->expand(index);
    dirs_->scrollTo(index);
}

QString TfrmChooseDir::ShownFolder() const { return edtDir_->text(); }

std::optional<QString> TfrmChooseDir::ChooseDirectory(const QString& folder) {
    ShowFolder(folder);
    // Written after ShowFolder, so the field shows folder exactly as given, even when the tree
    // could not open it.
    edtDir_->setText(folder);
    if (exec() != QDialog::Accepted) return std::nullopt;
    return edtDir_->text();
}

void TfrmChooseDir::cmdMakeDirClick() {
    const std::optional<QString> folder = askNewFolder(edtDir_->text());
    if (!folder) return;
    // An empty or relative name, or a failed mkdir, is reported. QDir::mkdir makes only the last
    // component, so a missing parent also fails.
    if (folder->isEmpty() || QDir::isRelativePath(*folder) || !QDir().mkdir(*folder)) {
        tellError(QStringLiteral("Error creating directory!"));
        return;
    }
    // Selecting the new folder also puts it in the field.
    ShowFolder(*folder);
}

}  // namespace lumora
