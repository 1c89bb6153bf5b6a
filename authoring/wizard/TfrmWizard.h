// "INI File Wizard": builds a new disc description page by page and writes it into a new editor
// window, which it can also save. Its page stack also hosts the page and selection wizards
// (pages 10 and 11), which come from outside with their own FINISH.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <initializer_list>
#include <utility>

#include "authoring/wizard/WizardData.h"
#include "authoring/wizard/WizardPages.h"

class QListWidget;
class QPushButton;
class QStackedWidget;

namespace lumora {

class TfrmChooseDir;
class TfrmChooseFile;
class TfrmEditor;
class TfrmPicture;
class TfrmVideo;
class TfrmWizardHelp;

// What the wizard uses of the frame: the previews, the choosers, the help window and a new
// untitled editor window.
struct WizardServices {
    TfrmVideo& Video;
    TfrmPicture& Picture;
    TfrmChooseDir& ChooseDir;
    TfrmChooseFile& ChooseFile;
    TfrmWizardHelp& Help;
    std::function<TfrmEditor*()> NewEditor;
};

class TfrmWizard : public QWidget {
    Q_OBJECT

  public:
    static constexpr int WindowKind = 2;

    // The description wizard at its first page.
    explicit TfrmWizard(WizardServices services, QWidget* parent = nullptr);

    // A wizard that shows only page (10 or 11) with NEXT and BACK disabled and FINISH enabled;
    // FINISH calls onFinish, and the wizard closes when it returns true.
    static TfrmWizard* ForPage(WizardServices services, int page, QWidget* pageWidget,
                               std::function<bool()> onFinish, QWidget* parent = nullptr);

    // Puts widget at page 10 or 11 of the stack; the wizard owns it from then on. False, and the
    // widget left to the caller, for any other page.
    bool SetPage(int page, QWidget* widget);
    // What FINISH does on pages 10 and 11: true closes the wizard.
    void SetFinishHandler(std::function<bool()> onFinish);

    // The page shown, 0 to 11; showing a page sets the buttons as NEXT and BACK do.
    int currentPage() const;
    void ShowPage(int page);

    void Next();
    void Back();
    void Finish();

    // The fields as they stand.
    WizardData Collect() const;

    QPushButton* cancelButton() const { return cmdCancel_; }
    QPushButton* backButton() const { return cmdBack_; }
    QPushButton* nextButton() const { return cmdNext_; }
    QPushButton* finishButton() const { return cmdFinish_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void Wire();
    void WireLists();
    // Whether texts typed into a list's fields may be written; shows the problem when not.
    bool TextsWritable(std::initializer_list<std::pair<const char*, QString>> texts);
    void WireChoosers();
    void WirePreviews();
    void ShowHelp(int entry);
    void SetMultiCd(bool on);
    void ChooseFolder(QLineEdit* field, const QString& notUnderRootError);
    // The chosen file's name, refused with a message when it cannot be written as it stands.
    void ChooseFileInto(QLineEdit* field, const QString& folder, bool inList,
                        const std::function<void(const QString& path)>& then = {});
    void ChooseRoot();
    void AquireChapterStart();
    void ImportChapters();
    void RemoveAllChapters();
    void AquirePictureSize();
    void FillFromFolder();
    void WriteDescription(const QString& saveTo);
    void CloseWindow();

    WizardServices services_;
    WizardForm form_;
    QStackedWidget* pages_;
    QPushButton *cmdCancel_, *cmdBack_, *cmdNext_, *cmdFinish_;
    std::function<bool()> onFinish_;
    bool finished_ = false;
};

// Shows the wizard's error box: "ERROR: " + message, caption "INI File Wizard", warning icon.
void ShowWizardError(QWidget* parent, const QString& message);

}  // namespace lumora
