// The playlist editor TfrmPlaylist: a borderless window with rounded corners at the pointer,
// a file browser on top (places, folders, files with their mask) and the playlist below with its
// buttons. It edits a working copy; only OK hands it back. It closes by OK and Cancel alone.
#pragma once

#include <QDialog>
#include <functional>

#include "player/engine/PlaylistEditorView.h"

class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QPushButton;
class QTreeView;

namespace lumora {

class TfrmPlaylist : public QDialog, public PlaylistEditorView {
    Q_OBJECT
  public:
    explicit TfrmPlaylist(QWidget* parent = nullptr);
    std::optional<QStringList> EditPlaylist(const QStringList& entries) override;

    // The file dialogs of Import and Export: the chosen file, or empty when cancelled.
    std::function<QString(const QString& folder)> chooseImportFile;
    std::function<QString(const QString& folder)> chooseExportFile;

    // The buttons, as a click on them does.
    void cmdAddClick();
    void cmdRemoveClick();
    void cmdClearClick();
    void cmdMoveUpClick();
    void cmdMoveDownClick();
    void cmdImportClick();
    void cmdExportClick();
    void cmdOKClick();
    void cmdCancelClick();

    // The browser shows folder; its files matching the mask are listed.
    void ShowFolder(const QString& folder);
    QString ShownFolder() const;
    void SelectFiles(const QStringList& names);
    QStringList Entries() const;
    QListWidget& lstPlaylist() { return *lstPlaylist_; }
    QLabel& lblNote() { return *lblNote_; }
    QLineEdit& edtFilter() { return *edtFilter_; }
    QComboBox& fltFiles() { return *fltFiles_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void SetEntries(const QStringList& entries, int focus = -1);
    void Tell(const QString& message);
    void ApplyMask(const QString& mask);
    void DropFiles(const QStringList& paths);

    QLabel* imgTop_;
    QComboBox* DriveComboBox1_;
    QTreeView* DirectoryListBox1_;
    QListView* filPlaylist_;
    QFileSystemModel* folders_;
    QFileSystemModel* files_;
    QLineEdit* edtFilter_;
    QComboBox* fltFiles_;
    QListWidget* lstPlaylist_;
    QLabel* lblNote_;
    QPushButton* cmdOK_;
    QPoint dragFrom_;
    bool dragging_ = false;
};

}  // namespace lumora
