// A description editor window: one description as section panes on four tabs (a fifth shows the
// lines before every section when there are any), the page list, the picture and movie drop-downs,
// each pane's popup menu of insert commands, and a status line that tells when the description
// was last saved and what the player says of it. The window title is the file the description was
// read from and is saved to, marked while there are unsaved changes.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>

#include "authoring/editor/DescriptionPanes.h"
#include "authoring/editor/EditorCommands.h"
#include "authoring/editor/PaneText.h"

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;

namespace lumora {

class TfrmPicture;
class TfrmVideo;

class TfrmEditor : public QWidget {
    Q_OBJECT

  public:
    static constexpr int WindowKind = 1;

    TfrmEditor(TfrmVideo& video, TfrmPicture& picture, QWidget* parent = nullptr);

    // Reads the file at path into the panes. A missing file leaves the window empty under that
    // title (a later Save creates it). A file that cannot be read, or is no text, is reported
    // and changes nothing: false.
    bool LoadDescription(const QString& path);
    // What the author must hear of the file last loaded (lines outside the sections, pictures
    // that saving moves, a save that changes what the player says of it), once the window shows.
    void ShowOpeningNotes();
    // Writes the panes to path in one step. A failure is reported and changes nothing, neither
    // the file nor the window's title, folder or changes: false.
    bool SaveDescription(const QString& path);
    void ParseDescription();
    void InsertAllDefaults();
    // Puts text at the pane's caret, over any selected text; what the author copied stays on the
    // clipboard.
    void InsertAtCaret(QPlainTextEdit* pane, const QString& text);

    // File > Save: to the window's file, or through Save As when it has none. True once saved.
    bool Save();
    // File > Save As: the save dialog, then SaveDescription. False when cancelled or failed.
    bool SaveAs();

    // The size a new window opens at.
    QSize sizeHint() const override { return size_; }

    // Brings the pane's tab to the front and gives the pane the keyboard focus.
    void ShowPane(int index);

    QPlainTextEdit* pane(int index) const { return panes_[static_cast<size_t>(index)]; }
    // The panes' text exactly as it will be saved.
    PaneTexts paneTexts() const;
    // The file the window reads from and saves to; empty until it has one.
    QString filePath() const { return filePath_; }
    bool modified() const { return modified_; }
    QLabel* statusLine() const { return lblStatus_; }
    QTabWidget* tabs() const { return tabs_; }
    QString descriptionFolder() const { return descriptionFolder_; }
    QListWidget* pageList() const { return lstPages_; }
    QComboBox* movies() const { return cmbMovies_; }
    QComboBox* pictures() const { return cmbPictures_; }
    // The popup menu action of a pane by its caption.
    QAction* paneAction(DescriptionSection section, const QString& caption) const;
    // The menu's folder (ending with "/", or empty) and video as the last ParseDescription found.
    QString menuFolder() const { return menuFolder_; }
    QString menuVideoPath() const { return menuVideoPath_; }
    TfrmVideo& video() const { return video_; }
    TfrmPicture& picture() const { return picture_; }

  signals:
    // "New PAGE Wizard" or "New SELECTION Wizard", after the description was parsed.
    void wizardRequested(lumora::EditorAction action);

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* MakePaneBlock(int index);
    void BuildMenu(int index);
    void Run(const EditorMenuItem& item, int index);
    void InsertFile(int index);
    // Chapter starts from a converted IFO text or a DVD's own files, at the caret of pane.
    void ImportIfoChapters(QPlainTextEdit* pane);
    void ShowPage(const QString& entry);
    void SetFile(const QString& path);
    void SetModified(bool modified);
    void ShowTopTab();
    void ShowStatus(const QString& text, bool failed);
    // A pane's text as it shows it, every character as the pane holds it.
    QString ShownText(int index) const;
    void SetShownText(int index, const QString& text);
    QString FolderOf(EditorFolder folder) const;

    TfrmVideo& video_;
    TfrmPicture& picture_;
    std::array<QPlainTextEdit*, kPaneCount> panes_{};
    std::array<QMenu*, kPaneCount> menus_{};
    QTabWidget* tabs_;
    QListWidget* lstPages_;
    QComboBox* cmbPictures_;
    QComboBox* cmbMovies_;
    QLabel* lblStatus_;
    QSize size_;
    QStringList openingNotes_;
    int topTab_ = -1;
    QAction* addCd1_ = nullptr;
    QString filePath_;
    PaneStandIns standIns_ = ChooseStandIns(QString());
    QString descriptionFolder_;  // ends with "/", or empty
    QString movieFolder_, menuFolder_, languagesFolder_, subtitlesFolder_;
    QString menuVideoPath_;
    bool modified_ = false;
};

}  // namespace lumora
