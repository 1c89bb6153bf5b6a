// "Choose File": the files of the folder the caller sets; OK or a double click hands back the
// chosen file's full path, Cancel an empty one.
#pragma once

#include <QDialog>

class QListWidget;

namespace lumora {

class TfrmChooseFile : public QDialog {
    Q_OBJECT

  public:
    explicit TfrmChooseFile(QWidget* parent = nullptr);

    // The folder whose files are listed; the chosen file's full path, or empty.
    QString ChooserPath;

    int exec() override;

  private:
    void Choose();

    QListWidget* files_;
    QString folderPath_;
};

}  // namespace lumora
