// The widgets of the description wizard's pages 0 to 9, named as the wizard names its fields.
// Building them makes no decisions; TfrmWizard wires the buttons and reads the fields.
#pragma once

#include <QList>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace lumora {

// Add, Remove, Change, Up, Down beside a list.
struct ListButtons {
    QPushButton* Add = nullptr;
    QPushButton* Remove = nullptr;
    QPushButton* Change = nullptr;
    QPushButton* Up = nullptr;
    QPushButton* Down = nullptr;
};

// A read-only file field with its "..." button.
struct FileField {
    QLineEdit* Edit = nullptr;
    QPushButton* Choose = nullptr;
};

struct WizardForm {
    // page 1
    FileField edtMainRoot;
    QPushButton* cmdFromFolder = nullptr;  // proposals from the videos in the root folder
    QLineEdit *edtMain1 = nullptr, *edtMain2 = nullptr;
    QPushButton* cmdGenerate = nullptr;
    QCheckBox* chkTwoCD = nullptr;
    QSpinBox *edtMain3 = nullptr, *edtMain4 = nullptr;
    QList<QWidget*> cdNumberRow;
    // page 2
    FileField edtMovie1;
    std::array<FileField, 3> movieFiles;        // edtMovie2, edtMovie3, edtMovie7
    std::array<QPushButton*, 3> movieLoad{};    // "Load to Movie Window"
    std::array<QLineEdit*, 3> movieFrames{};    // edtMovie4, edtMovie5, edtMovie6
    std::array<QPushButton*, 3> movieAquire{};  // "Aquire from Movie"
    QList<QWidget*> laterCdRows;                // AVI2/AVI3 and the three frame rows
    // page 3
    QCheckBox *chkChapters = nullptr, *chkSpecials = nullptr, *chkLanguages = nullptr,
              *chkSubtitles = nullptr, *chkMenu = nullptr;
    // page 4
    QListWidget* lstChapters = nullptr;
    QLineEdit *edtChaptersFrame = nullptr, *edtChaptersTitle = nullptr;
    ListButtons chapterButtons;
    QPushButton *cmdImport = nullptr, *cmdRemoveAll = nullptr, *cmdAquire = nullptr,
                *cmdLoadMovie1 = nullptr, *cmdLoadMovie2 = nullptr;
    QCheckBox* chkAddCD1 = nullptr;
    // page 5
    QSpinBox* edtSpecialsCD = nullptr;
    QListWidget* lstSpecials = nullptr;
    FileField edtSpecialsFile;
    QLineEdit* edtSpecialsTitle = nullptr;
    ListButtons specialButtons;
    // page 6
    FileField edtLang1;
    QCheckBox* chkLang2 = nullptr;
    QLineEdit *edtLang3 = nullptr, *edtLang4 = nullptr;
    QListWidget* lstLanguages = nullptr;
    QLineEdit *edtLangShort = nullptr, *edtLangLong = nullptr;
    FileField edtLangFile1, edtLangFile2;
    QList<QWidget*> langCd2Row;
    ListButtons languageButtons;
    // page 7
    FileField edtSub1;
    QLineEdit* edtSub5 = nullptr;
    QComboBox* cmbSub2 = nullptr;
    QSpinBox* edtSub3 = nullptr;
    QCheckBox *chkSub4 = nullptr, *chkSub6 = nullptr;
    QSpinBox* edtSub6 = nullptr;
    QListWidget* lstSubtitles = nullptr;
    FileField edtSubFile;
    QLineEdit *edtSubShort = nullptr, *edtSubLong = nullptr;
    ListButtons subtitleButtons;
    // page 8
    FileField edtMenu1;
    QCheckBox *chkMenu2 = nullptr, *chkMenu3 = nullptr, *chkMenu4 = nullptr, *chkMenu7 = nullptr,
              *chkMenu8 = nullptr;
    FileField edtMenu2, edtMenu3;
    QLineEdit* edtMenu4 = nullptr;
    QPushButton *cmdSizeFromVideo = nullptr, *cmdSizeFromPicture = nullptr;
    QSpinBox *edtMenu5 = nullptr, *edtMenu6 = nullptr, *edtMenu7 = nullptr, *edtMenu8 = nullptr;
    std::array<QList<QWidget*>, 5> menuRows;  // the rows of chkMenu2, 3, 4, 7, 8
    // page 9
    QRadioButton *optOpen = nullptr, *optSave = nullptr, *optSaveAndOpen = nullptr;
};

// Pages 0 to 9 in order. help(n) is what the help button for HelpTable entry n calls.
QList<QWidget*> BuildWizardPages(WizardForm& form, const std::function<void(int)>& help);

}  // namespace lumora
