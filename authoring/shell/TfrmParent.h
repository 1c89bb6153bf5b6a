// The authoring tool's frame: a multiple-document window holding the editors and the two
// previews, its menus and "Commands" toolbar, the video transport and status row at the bottom,
// and the clock that refreshes them four times a second.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <memory>

#include "authoring/shell/ShellCommands.h"
#include "authoring/wizard/TfrmWizard.h"

class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QScrollBar;

namespace lumora {

class MediaTransport;
class TfrmChooseDir;
class TfrmChooseFile;
class TfrmEditor;
class TfrmPicture;
class TfrmVideo;

class TfrmParent : public QMainWindow {
    Q_OBJECT

  public:
    TfrmParent();
    ~TfrmParent() override;

    void Run(ShellCommand command);
    // A new editor window reading the file at path, as File > Open does after its dialog; nullptr
    // (and nothing left open) when the file is no description.
    TfrmEditor* OpenDescription(const QString& path);
    TfrmEditor* NewDescription();
    // File > Wizard: a new description wizard at its first page, centred in the frame.
    TfrmWizard* OpenWizard();
    // What a wizard window uses of the frame; its new editor windows open in the frame.
    WizardServices wizardServices();
    // The active child window when it is an editor.
    TfrmEditor* ActiveEditor() const;
    QList<TfrmEditor*> Editors() const;

    QMdiArea* mdiArea() const { return mdi_; }
    TfrmVideo& video() const { return *frmVideo_; }
    TfrmPicture& picture() const { return *frmPicture_; }
    QAction* action(ShellCommand command) const;
    QLineEdit* jumpField() const { return jumpField_; }
    QLineEdit* areaField() const { return areaField_; }
    QLineEdit* frameField() const { return frameField_; }
    QLineEdit* timeField() const { return timeField_; }

    // What the clock does every 250 ms.
    void Tick();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildMenus();
    void BuildTransport();
    void BuildStatusRow();
    QMdiSubWindow* AddChild(QWidget* widget, int kind);
    QString AskOpen(int filter);
    void Tile();

    QMdiArea* mdi_;
    TfrmPicture* frmPicture_;
    TfrmVideo* frmVideo_;
    TfrmWizardHelp* frmWizardHelp_;
    TfrmChooseDir* frmChooseDir_;
    TfrmChooseFile* frmChooseFile_;
    std::unique_ptr<MediaTransport> transport_;
    std::array<QAction*, 13> actions_{};
    QLineEdit* jumpField_ = nullptr;
    QScrollBar* positionBar_ = nullptr;
    QLineEdit* areaField_ = nullptr;
    QLineEdit* frameField_ = nullptr;
    QLineEdit* timeField_ = nullptr;
    QTimer tmrClock_;
};

}  // namespace lumora
