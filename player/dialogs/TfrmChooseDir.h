// The choose-directory dialog: a folder tree from "/", the volumes beside it, the chosen folder
// in a read-only field, and a new folder made on request.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QTreeView;

namespace lumora {

class TfrmChooseDir : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmChooseDir(QWidget* parent = nullptr);

    // Shows the dialog modally starting at folder (the field shows it as given; the tree opens
    // it when it exists). The folder in the field after OK; nothing after Cancel.
    std::optional<QString> ChooseDirectory(const QString& folder);

    // Asks for the folder to make, preset with the field; nothing when cancelled.
    std::function<std::optional<QString>(const QString&)> askNewFolder;
    // Tells the user that a folder could not be made.
    std::function<void(const QString&)> tellError;

    void cmdMakeDirClick();
    void ShowFolder(const QString& folder);
    QString ShownFolder() const;

  private:
    QFileSystemModel* model_ = nullptr;
    QComboBox* drives_ = nullptr;
    QTreeView* dirs_ = nullptr;
    QLineEdit* edtDir_ = nullptr;
};

}  // namespace lumora
