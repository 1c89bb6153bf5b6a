// "Choose Directory": drives, the folder tree and the chosen path; OK hands the path back, Cancel
// leaves it as it was handed in; "Make Dir" creates a folder.
#pragma once

#include <QDialog>

class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QTreeView;

namespace lumora {

class TfrmChooseDir : public QDialog {
    Q_OBJECT

  public:
    explicit TfrmChooseDir(QWidget* parent = nullptr);

    // Handed in before exec() and read afterwards.
    QString ChooserPath;

    int exec() override;

  private:
    void ShowFolder(const QString& path);
    void MakeDir();

    QComboBox* drives_;
    QTreeView* folders_;
    QFileSystemModel* model_;
    QLineEdit* path_;
};

}  // namespace lumora
