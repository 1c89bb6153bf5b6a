/*
 * Builds the ten pages of the description wizard as widget trees and records every field, button
 * and grouped row in the WizardForm it is given, so the caller can wire them up and read them
 * afterwards. Small factories give each widget its object name, colours and sizes. Page puts a
 * heading over an empty grid, and each step function fills that grid row by row. Each help button
 * holds its table entry and passes it to the help callback when clicked; apart from these, nothing
 * is connected here. The pages come back without a parent, so the caller owns them.
 */
#include "authoring/wizard/WizardPages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "authoring/wizard/WizardData.h"

namespace lumora {
namespace {

// Yellow on black marks the fields built with readOnly set, and the notes.
const QString kReadOnlyStyle = QStringLiteral("color: yellow; background: black;");

using Help = std::function<void(int)>;

// The object name is the wizard's field name, so the widget can be looked up by it with findChild.
// With readOnly the user cannot type in the field, but code can still set its text.
QLineEdit* Field(const char* name, bool readOnly = false) {
    auto* field = new QLineEdit;
    field->setObjectName(QLatin1String(name));
    if (readOnly) {
        field->setReadOnly(true);
        field->setStyleSheet(kReadOnlyStyle);
    }
    return field;
}

// The range clamps the value, which starts at low: a CD Number box made with 1 to 3 shows 1. With
// readOnly only the colours change, and the QSpinBox selector limits the rule to widgets of that
// type.
QSpinBox* UpDown(const char* name, int low, int high, bool readOnly) {
    auto* box = new QSpinBox;
    box->setObjectName(QLatin1String(name));
    box->setRange(low, high);
    if (readOnly) box->setStyleSheet(QStringLiteral("QSpinBox { ") + kReadOnlyStyle + u'}');
    return box;
}

// Without autoDefault, a button does not become a dialog's default button when it takes focus, so
// Enter in a field does not press it. A null name leaves the object name for the caller to set.
QPushButton* Button(const QString& text, const char* name = nullptr) {
    auto* button = new QPushButton(text);
    if (name) button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

// The lambda copies help and entry, so it still works after the caller's callback is gone, and the
// button as context ends the connection with the button. Entry 18 gives the object name help18.
QToolButton* HelpButton(int entry, const Help& help) {
    auto* button = new QToolButton;
    button->setObjectName(QStringLiteral("help%1").arg(entry));
    button->setText(QStringLiteral("?"));
    button->setToolTip(QStringLiteral("Help"));
    QObject::connect(button, &QToolButton::clicked, button, [help, entry] { help(entry); });
    return button;
}

// The edit is read-only, so its text comes from code. The button's name is the field's plus
// Choose, e.g. edtMainRoot gives edtMainRootChoose, and its fixed 28 pixels keep it narrow.
FileField MakeFileField(const char* name) {
    FileField field{Field(name, true), Button(QStringLiteral("..."))};
    field.Choose->setObjectName(QLatin1String(name) + QStringLiteral("Choose"));
    field.Choose->setFixedWidth(28);
    return field;
}

// Bold at 1.3 times the label's font size, e.g. 9 points becomes 11.7; wrapping lets a long
// heading take more lines instead of widening the page.
QLabel* Heading(const QString& text) {
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.3);
    label->setFont(font);
    label->setWordWrap(true);
    return label;
}

// A read-only text, as tall as its lines.
QLabel* Note(const QString& text) {
    // Wrapping lets the label grow downward to hold its text, and the margin keeps the text off
    // the edge of the dark background.
    auto* note = new QLabel(text);
    note->setWordWrap(true);
    note->setMargin(6);
    note->setStyleSheet(kReadOnlyStyle);
    return note;
}

// "Short" and "Long" fields of a language or subtitle, side by side.
QHBoxLayout* NamesRow(QLineEdit* shortName, QLineEdit* longName) {
    // The short name keeps 60 pixels, and stretch factor 1 gives the long name all the width left
    // over; the caller places the row in its grid.
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    shortName->setFixedWidth(60);
    row->addWidget(new QLabel(QStringLiteral("Short")));
    row->addWidget(shortName);
    row->addSpacing(8);
    row->addWidget(new QLabel(QStringLiteral("Long")));
    row->addWidget(longName, 1);
    return row;
}

// A page: its heading over a grid that the caller fills.
QWidget* Page(const QString& title, QGridLayout*& grid) {
    // grid is an out parameter, set before return so the caller can fill it; the stretch after it
    // keeps the grid's rows at the top when the page is taller.
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(Heading(title));
    grid = new QGridLayout;
    grid->setVerticalSpacing(4);
    layout->addLayout(grid);
    layout->addStretch(1);
    return page;
}

// label | field | "..." | help, on one row; returns the widgets of the row.
QList<QWidget*> FileRow(QGridLayout* grid, int row, const QString& label, const FileField& field,
                        int help, const Help& showHelp) {
    // Column 3 stays free and the help button goes to column 4, where the other rows of these
    // grids have theirs. A help entry of 0 or less adds no button, as for the CD 2 language file.
    // The returned widgets let a caller keep the row as a unit, as langCd2Row and laterCdRows do.
    auto* text = new QLabel(label);
    grid->addWidget(text, row, 0);
    grid->addWidget(field.Edit, row, 1);
    grid->addWidget(field.Choose, row, 2);
    QList<QWidget*> widgets{text, field.Edit, field.Choose};
    if (help > 0) {
        QToolButton* button = HelpButton(help, showHelp);
        grid->addWidget(button, row, 4);
        widgets.append(button);
    }
    return widgets;
}

// A list with its Add, Remove, Change, Up and Down column beside it.
QWidget* ListWithButtons(QListWidget*& list, const char* name, const QString& heading,
                         ListButtons& buttons) {
    // The heading and the list use a monospace font, in which every character has the same width,
    // so spaced heading columns such as "Startframe  Title" keep their positions. With an empty
    // heading, row 0 holds nothing. The list spans grid rows 1 to 6 and the five buttons fill rows
    // 1 to 5 beside it; stretching row 6 gives extra height to the list rather than spreading the
    // buttons. Each button is named after the list plus its text, e.g. lstChaptersUp.
    auto* box = new QWidget;
    auto* layout = new QGridLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!heading.isEmpty()) {
        auto* label = new QLabel(heading);
        label->setFont(QFont(QStringLiteral("Monospace")));
        layout->addWidget(label, 0, 0);
    }
    list = new QListWidget;
    list->setObjectName(QLatin1String(name));
    list->setFont(QFont(QStringLiteral("Monospace")));
    layout->addWidget(list, 1, 0, 6, 1);
    buttons = {Button(QStringLiteral("Add")), Button(QStringLiteral("Remove")),
               Button(QStringLiteral("Change")), Button(QStringLiteral("Up")),
               Button(QStringLiteral("Down"))};
    int row = 1;
    for (QPushButton* button :
         {buttons.Add, buttons.Remove, buttons.Change, buttons.Up, buttons.Down}) {
        button->setObjectName(QLatin1String(name) + button->text());
        layout->addWidget(button, row++, 1);
    }
    layout->setRowStretch(6, 1);
    return box;
}

// Only text: it stores nothing in the form and has no help buttons.
QWidget* WelcomePage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Heading(QStringLiteral("Welcome to the INI File Wizard!")));
    layout->addWidget(Heading(QStringLiteral("What is an INI File?")));
    layout->addWidget(Note(QStringLiteral(
        "An INI file (the disc description, LUMO.INI in the root of the CD) tells the player "
        "what a movie disc holds: the movie files of every CD and their lengths, the chapters, "
        "the further audio languages, the subtitles, the special feature videos and the "
        "navigation menu.")));
    layout->addWidget(Note(QStringLiteral(
        "This wizard asks for these data step by step and fills them into the text boxes of a "
        "new main editing window. The pages and selections of a menu are not made here: make "
        "them afterwards in the PAGES section of the editor, by hand or with the page and "
        "selection wizards of its popup menu.")));
    layout->addStretch(1);
    return page;
}

// Rows 0 to 7: root folder, fill-from-folder button, title, ID with Generate, multi-CD box, CD
// Number, delay, and an Additional Information label with only a help button. Their help entries
// are 18, 1, 2, 3, 4 and 5; the fill button and the multi-CD box have none.
QWidget* MainPage(WizardForm& form, const Help& help) {
    QGridLayout* grid = nullptr;
    QWidget* page = Page(QStringLiteral("Step One: The [MAIN] Section"), grid);
    form.edtMainRoot = MakeFileField("edtMainRoot");
    FileRow(grid, 0, QStringLiteral("Root Directory"), form.edtMainRoot, 18, help);
    form.cmdFromFolder =
        Button(QStringLiteral("Fill in from the videos in this folder"), "cmdFromFolder");
    form.cmdFromFolder->setToolTip(
        QStringLiteral("Proposes the movie files, their frames, chapters, languages and "
                       "subtitles from the files of the root directory"));
    grid->addWidget(form.cmdFromFolder, 1, 1, 1, 2);
    form.edtMain1 = Field("edtMain1");
    grid->addWidget(new QLabel(QStringLiteral("Movie Title")), 2, 0);
    grid->addWidget(form.edtMain1, 2, 1, 1, 2);
    grid->addWidget(HelpButton(1, help), 2, 4);
    form.edtMain2 = Field("edtMain2");
    form.cmdGenerate = Button(QStringLiteral("Generate"), "cmdGenerate");
    grid->addWidget(new QLabel(QStringLiteral("ID String")), 3, 0);
    grid->addWidget(form.edtMain2, 3, 1);
    grid->addWidget(form.cmdGenerate, 3, 2, 1, 2);
    grid->addWidget(HelpButton(2, help), 3, 4);
    form.chkTwoCD = new QCheckBox(QStringLiteral("Multi-CD Main Movie?"));
    form.chkTwoCD->setObjectName(QStringLiteral("chkTwoCD"));
    grid->addWidget(form.chkTwoCD, 4, 1, 1, 2);
    // CD Number runs from 1 to 3 and the delay from 1 to 5; both start at 1.
    form.edtMain3 = UpDown("edtMain3", 1, 3, true);
    auto* cdLabel = new QLabel(QStringLiteral("CD Number"));
    grid->addWidget(cdLabel, 5, 0);
    grid->addWidget(form.edtMain3, 5, 1, Qt::AlignLeft);
    grid->addWidget(HelpButton(3, help), 5, 4);
    // cdNumberRow keeps the CD Number label and box together, without the help button.
    form.cdNumberRow = {cdLabel, form.edtMain3};
    form.edtMain4 = UpDown("edtMain4", 1, 5, true);
    grid->addWidget(new QLabel(QStringLiteral("Wind/sync delay")), 6, 0);
    grid->addWidget(form.edtMain4, 6, 1, Qt::AlignLeft);
    grid->addWidget(HelpButton(4, help), 6, 4);
    grid->addWidget(new QLabel(QStringLiteral("Additional Information")), 7, 0, 1, 2);
    grid->addWidget(HelpButton(5, help), 7, 4);
    // Column 1, the fields, takes the extra width.
    grid->setColumnStretch(1, 1);
    return page;
}

// Each CD takes two grid rows, its file and the Load button below it, so the files fill rows 1 to
// 6. The three frame rows follow on rows 7 to 9, and the two help-only labels on rows 10 and 11.
QWidget* MoviePage(WizardForm& form, const Help& help) {
    QGridLayout* grid = nullptr;
    QWidget* page = Page(QStringLiteral("Step Two: The [MOVIE] Section"), grid);
    form.edtMovie1 = MakeFileField("edtMovie1");
    FileRow(grid, 0, QStringLiteral("Directory"), form.edtMovie1, 6, help);
    // The arrays are indexed by CD: for the third CD (index 2) the field is edtMovie7, labelled
    // AVI3Name, with help 71 and a Load button named edtMovie7Load.
    const char* fileNames[] = {"edtMovie2", "edtMovie3", "edtMovie7"};
    const char* fileLabels[] = {"AVIName", "AVI2Name", "AVI3Name"};
    const int fileHelp[] = {7, 8, 71};
    const char* frameNames[] = {"edtMovie4", "edtMovie5", "edtMovie6"};
    const int frameHelp[] = {9, 10, 70};
    int row = 1;
    for (size_t cd = 0; cd < 3; ++cd) {
        form.movieFiles[cd] = MakeFileField(fileNames[cd]);
        QList<QWidget*> widgets = FileRow(grid, row++, QLatin1String(fileLabels[cd]),
                                          form.movieFiles[cd], fileHelp[cd], help);
        form.movieLoad[cd] = Button(QStringLiteral("Load to Movie Window"));
        form.movieLoad[cd]->setObjectName(QLatin1String(fileNames[cd]) + QStringLiteral("Load"));
        grid->addWidget(form.movieLoad[cd], row++, 1, 1, 2, Qt::AlignRight);
        widgets.append(form.movieLoad[cd]);
        // Only the second and third CDs' file rows, each with its Load button, go into
        // laterCdRows; the first CD's row is left out.
        if (cd > 0) form.laterCdRows.append(widgets);
    }
    for (size_t cd = 0; cd < 3; ++cd) {
        // cd + 1 numbers the labels from one: index 0 gives CD1Frames.
        auto* label = new QLabel(QStringLiteral("CD%1Frames").arg(cd + 1));
        form.movieFrames[cd] = Field(frameNames[cd]);
        form.movieAquire[cd] = Button(QStringLiteral("Aquire from Movie"));
        form.movieAquire[cd]->setObjectName(QLatin1String(frameNames[cd]) +
                                            QStringLiteral("Aquire"));
        QToolButton* button = HelpButton(frameHelp[cd], help);
        grid->addWidget(label, row, 0);
        grid->addWidget(form.movieFrames[cd], row, 1);
        grid->addWidget(form.movieAquire[cd], row, 2, 1, 2);
        grid->addWidget(button, row++, 4);
        // All three frame rows, the first included, join laterCdRows.
        form.laterCdRows.append({label, form.movieFrames[cd], form.movieAquire[cd], button});
    }
    grid->addWidget(new QLabel(QStringLiteral("Additional Information")), row, 0, 1, 2);
    grid->addWidget(HelpButton(11, help), row++, 4);
    grid->addWidget(new QLabel(QStringLiteral("More additional Information")), row, 0, 1, 2);
    grid->addWidget(HelpButton(12, help), row, 4);
    grid->setColumnStretch(1, 1);
    return page;
}

// Five check boxes, one per row, each with its help button in column 1: entries 13 to 17, in the
// order of the array.
QWidget* FeaturesPage(WizardForm& form, const Help& help) {
    QGridLayout* grid = nullptr;
    QWidget* page = Page(QStringLiteral("Step Three: Choose Further Features"), grid);
    // Each entry holds the address of the form's pointer, so the loop can store the new box in the
    // form. names runs in the same order: index 3 is chkSubtitles, with help 16.
    const std::pair<QCheckBox**, const char*> boxes[] = {
        {&form.chkChapters, "Chapter List"},
        {&form.chkSpecials, "Special Feature (supplemental material) videos"},
        {&form.chkLanguages, "Multiple languages"},
        {&form.chkSubtitles, "Subtitles"},
        {&form.chkMenu, "Navigation Menu"}};
    const char* names[] = {"chkChapters", "chkSpecials", "chkLanguages", "chkSubtitles", "chkMenu"};
    for (int i = 0; i < 5; ++i) {
        *boxes[i].first = new QCheckBox(QLatin1String(boxes[i].second));
        (*boxes[i].first)->setObjectName(QLatin1String(names[i]));
        grid->addWidget(*boxes[i].first, i, 0);
        grid->addWidget(HelpButton(13 + i, help), i, 1);
    }
    grid->setColumnStretch(0, 1);
    return page;
}

// The list spans columns 0 to 3, and its help (19) is top-aligned because the list is tall; the
// editing fields and buttons take rows 1 to 4 below it. Help 42 belongs to the Add CD1 Frames box.
QWidget* ChaptersPage(WizardForm& form, const Help& help) {
    QGridLayout* grid = nullptr;
    QWidget* page = Page(QStringLiteral("Step Four: Chapter List"), grid);
    grid->addWidget(ListWithButtons(form.lstChapters, "lstChapters",
                                    QStringLiteral("Startframe  Title"), form.chapterButtons),
                    0, 0, 1, 4);
    grid->addWidget(HelpButton(19, help), 0, 4, Qt::AlignTop);
    form.edtChaptersFrame = Field("edtChaptersFrame");
    form.edtChaptersFrame->setFixedWidth(90);
    form.edtChaptersTitle = Field("edtChaptersTitle");
    grid->addWidget(new QLabel(QStringLiteral("Startframe")), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Title")), 1, 1);
    grid->addWidget(form.edtChaptersFrame, 2, 0);
    grid->addWidget(form.edtChaptersTitle, 2, 1, 1, 3);
    form.cmdAquire = Button(QStringLiteral("Aquire"), "cmdAquire");
    form.cmdLoadMovie1 = Button(QStringLiteral("Load Movie 1"), "cmdLoadMovie1");
    form.cmdLoadMovie2 = Button(QStringLiteral("Load Movie 2"), "cmdLoadMovie2");
    form.cmdImport = Button(QStringLiteral("Import"), "cmdImport");
    form.cmdRemoveAll = Button(QStringLiteral("Remove ALL"), "cmdRemoveAll");
    grid->addWidget(form.cmdAquire, 3, 0);
    grid->addWidget(form.cmdLoadMovie1, 3, 1);
    grid->addWidget(form.cmdLoadMovie2, 3, 2);
    grid->addWidget(form.cmdImport, 4, 0);
    grid->addWidget(form.cmdRemoveAll, 4, 1);
    form.chkAddCD1 = new QCheckBox(QStringLiteral("Add CD1 Frames"));
    form.chkAddCD1->setObjectName(QStringLiteral("chkAddCD1"));
    grid->addWidget(form.chkAddCD1, 4, 2, 1, 2);
    grid->addWidget(HelpButton(42, help), 4, 4);
    grid->setColumnStretch(1, 1);
    return page;
}

// CD number 1 to 3 (help 20), then the list, the file row (help 21), and a title field without
// help.
QWidget* SpecialsPage(WizardForm& form, const Help& help) {
    QGridLayout* grid = nullptr;
    QWidget* page = Page(QStringLiteral("Step Five: Special Feature Videos"), grid);
    form.edtSpecialsCD = UpDown("edtSpecialsCD", 1, 3, true);
    grid->addWidget(new QLabel(QStringLiteral("Specials are on CD")), 0, 0);
    grid->addWidget(form.edtSpecialsCD, 0, 1, Qt::AlignLeft);
    grid->addWidget(HelpButton(20, help), 0, 4);
    grid->addWidget(ListWithButtons(form.lstSpecials, "lstSpecials",
                                    QStringLiteral("Filename                            Title"),
                                    form.specialButtons),
                    1, 0, 1, 4);
    form.edtSpecialsFile = MakeFileField("edtSpecialsFile");
    FileRow(grid, 2, QStringLiteral("File"), form.edtSpecialsFile, 21, help);
    form.edtSpecialsTitle = Field("edtSpecialsTitle");
    grid->addWidget(new QLabel(QStringLiteral("Title")), 3, 0);
    grid->addWidget(form.edtSpecialsTitle, 3, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    return page;
}

// Help 22, 23 and 25 belong to the directory, the Multiple Audio AVI box and the CD 1 file; the
// list, both names rows and the CD 2 file have no help button.
QWidget* LanguagesPage(WizardForm& form, const Help& help) {
    QGridLayout* grid = nullptr;
    QWidget* page = Page(QStringLiteral("Step Six: Multiple Languages"), grid);
    form.edtLang1 = MakeFileField("edtLang1");
    FileRow(grid, 0, QStringLiteral("Directory"), form.edtLang1, 22, help);
    form.chkLang2 = new QCheckBox(QStringLiteral("Multiple Audio AVI"));
    form.chkLang2->setObjectName(QStringLiteral("chkLang2"));
    grid->addWidget(form.chkLang2, 1, 1);
    grid->addWidget(HelpButton(23, help), 1, 4);
    form.edtLang3 = Field("edtLang3");
    form.edtLang4 = Field("edtLang4");
    grid->addWidget(new QLabel(QStringLiteral("Primary Language")), 2, 0);
    // NamesRow's layout spans columns 1 and 2, in place of a field and its "..." button.
    grid->addLayout(NamesRow(form.edtLang3, form.edtLang4), 2, 1, 1, 2);
    grid->addWidget(
        ListWithButtons(form.lstLanguages, "lstLanguages", QString(), form.languageButtons), 3, 0,
        1, 4);
    form.edtLangShort = Field("edtLangShort");
    form.edtLangLong = Field("edtLangLong");
    grid->addWidget(new QLabel(QStringLiteral("Language")), 4, 0);
    grid->addLayout(NamesRow(form.edtLangShort, form.edtLangLong), 4, 1, 1, 2);
    form.edtLangFile1 = MakeFileField("edtLangFile1");
    FileRow(grid, 5, QStringLiteral("Filename CD 1"), form.edtLangFile1, 25, help);
    form.edtLangFile2 = MakeFileField("edtLangFile2");
    // Help 0 leaves this row without a button; langCd2Row keeps its label, field and "..." button.
    form.langCd2Row = FileRow(grid, 6, QStringLiteral("Filename CD 2"), form.edtLangFile2, 0, help);
    grid->setColumnStretch(1, 1);
    return page;
}

// Rows 0 to 8: directory, DialogString, format, line count, the two duration boxes, the list, the
// file row and the names. Their help entries are 27, 41, 28, 29, 30, 69 and 32; the list and the
// names have none.
QWidget* SubtitlesPage(WizardForm& form, const Help& help) {
    QGridLayout* grid = nullptr;
    QWidget* page = Page(QStringLiteral("Step Seven: Subtitles"), grid);
    form.edtSub1 = MakeFileField("edtSub1");
    FileRow(grid, 0, QStringLiteral("Directory"), form.edtSub1, 27, help);
    form.edtSub5 = Field("edtSub5", true);
    grid->addWidget(new QLabel(QStringLiteral("DialogString")), 1, 0);
    grid->addWidget(form.edtSub5, 1, 1, 1, 2);
    grid->addWidget(HelpButton(41, help), 1, 4);
    form.cmbSub2 = new QComboBox;
    form.cmbSub2->setObjectName(QStringLiteral("cmbSub2"));
    // The items follow kSubtitleFormats in order, so an item's index is its position in that
    // array.
    for (const char* format : kSubtitleFormats) form.cmbSub2->addItem(QLatin1String(format));
    grid->addWidget(new QLabel(QStringLiteral("Subtitle File Format")), 2, 0);
    grid->addWidget(form.cmbSub2, 2, 1, 1, 2);
    grid->addWidget(HelpButton(28, help), 2, 4);
    form.edtSub3 = UpDown("edtSub3", 1, 5, true);
    grid->addWidget(new QLabel(QStringLiteral("Number of Lines")), 3, 0);
    grid->addWidget(form.edtSub3, 3, 1, Qt::AlignLeft);
    grid->addWidget(HelpButton(29, help), 3, 4);
    form.chkSub4 = new QCheckBox(QStringLiteral("Estimate Display Duration"));
    form.chkSub4->setObjectName(QStringLiteral("chkSub4"));
    grid->addWidget(form.chkSub4, 4, 0, 1, 2);
    grid->addWidget(HelpButton(30, help), 4, 4);
    form.chkSub6 = new QCheckBox(QStringLiteral("Maximum Display Duration"));
    form.chkSub6->setObjectName(QStringLiteral("chkSub6"));
    // The maximum duration, 1 to 10, starts disabled, while its check box starts unchecked.
    form.edtSub6 = UpDown("edtSub6", 1, 10, true);
    form.edtSub6->setEnabled(false);
    grid->addWidget(form.chkSub6, 5, 0);
    grid->addWidget(form.edtSub6, 5, 1, Qt::AlignLeft);
    grid->addWidget(HelpButton(69, help), 5, 4);
    grid->addWidget(ListWithButtons(form.lstSubtitles, "lstSubtitles",
                                    QStringLiteral("Filename                   Short   Long"),
                                    form.subtitleButtons),
                    6, 0, 1, 4);
    form.edtSubFile = MakeFileField("edtSubFile");
    FileRow(grid, 7, QStringLiteral("File"), form.edtSubFile, 32, help);
    form.edtSubShort = Field("edtSubShort");
    form.edtSubLong = Field("edtSubLong");
    grid->addWidget(new QLabel(QStringLiteral("Subtitle")), 8, 0);
    grid->addLayout(NamesRow(form.edtSubShort, form.edtSubLong), 8, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    return page;
}

// This grid puts check boxes in column 0 and labels in column 1, so the fields sit in column 2,
// and column 2 stretches. Rows 0 to 8 hold the directory, the video and audio files, the size, its
// two buttons, and the four page numbers.
QWidget* MenuPage(WizardForm& form, const Help& help) {
    QGridLayout* grid = nullptr;
    QWidget* page = Page(QStringLiteral("Step Eight: Navigation Menu Main Data"), grid);
    // Every menu check box starts checked and has no text of its own; the label in the next column
    // names it.
    auto check = [](const char* name) {
        auto* box = new QCheckBox;
        box->setObjectName(QLatin1String(name));
        box->setChecked(true);
        return box;
    };
    form.edtMenu1 = MakeFileField("edtMenu1");
    auto* dirLabel = new QLabel(QStringLiteral("Directory"));
    grid->addWidget(dirLabel, 0, 1);
    grid->addWidget(form.edtMenu1.Edit, 0, 2);
    grid->addWidget(form.edtMenu1.Choose, 0, 3);
    grid->addWidget(HelpButton(33, help), 0, 4);
    form.chkMenu2 = check("chkMenu2");
    form.chkMenu3 = check("chkMenu3");
    form.chkMenu4 = check("chkMenu4");
    form.chkMenu7 = check("chkMenu7");
    form.chkMenu8 = check("chkMenu8");
    form.edtMenu2 = MakeFileField("edtMenu2");
    form.edtMenu3 = MakeFileField("edtMenu3");
    // Pairs each file's check box with its field: index 0 is AVIName with help 34, index 1 is
    // AudioName with help 35.
    const std::pair<QCheckBox*, FileField*> files[] = {{form.chkMenu2, &form.edtMenu2},
                                                       {form.chkMenu3, &form.edtMenu3}};
    const char* fileLabels[] = {"AVIName", "AudioName"};
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(QLatin1String(fileLabels[i]));
        grid->addWidget(files[i].first, 1 + i, 0);
        grid->addWidget(label, 1 + i, 1);
        grid->addWidget(files[i].second->Edit, 1 + i, 2);
        grid->addWidget(files[i].second->Choose, 1 + i, 3);
        grid->addWidget(HelpButton(34 + i, help), 1 + i, 4);
        // menuRows holds a row's label and widgets but not its check box; index 0 is for chkMenu2
        // and index 1 for chkMenu3.
        form.menuRows[static_cast<size_t>(i)] = {label, files[i].second->Edit,
                                                 files[i].second->Choose};
    }
    auto* sizeLabel = new QLabel(QStringLiteral("Size"));
    form.edtMenu4 = Field("edtMenu4");
    form.cmdSizeFromVideo = Button(QStringLiteral("Aquire from Video"), "cmdSizeFromVideo");
    form.cmdSizeFromPicture = Button(QStringLiteral("Aquire from Picture"), "cmdSizeFromPicture");
    auto* sizeButtons = new QHBoxLayout;
    sizeButtons->addWidget(form.cmdSizeFromVideo);
    sizeButtons->addWidget(form.cmdSizeFromPicture);
    grid->addWidget(form.chkMenu4, 3, 0);
    grid->addWidget(sizeLabel, 3, 1);
    grid->addWidget(form.edtMenu4, 3, 2, 1, 2);
    grid->addWidget(HelpButton(36, help), 3, 4);
    grid->addLayout(sizeButtons, 4, 2, 1, 2);
    // Index 2 is the Size row, including both Aquire buttons, which sit on row 4 under the size
    // field.
    form.menuRows[2] = {sizeLabel, form.edtMenu4, form.cmdSizeFromVideo, form.cmdSizeFromPicture};
    // A null check box means the row has none and stays out of menuRows. Each page number runs
    // from 1 to 5 and is not styled as read-only.
    const std::tuple<QCheckBox*, QSpinBox**, const char*, const char*, int> pages[] = {
        {nullptr, &form.edtMenu5, "edtMenu5", "StartPage", 37},
        {nullptr, &form.edtMenu6, "edtMenu6", "MenuPage", 38},
        {form.chkMenu7, &form.edtMenu7, "edtMenu7", "ChaptersPage", 39},
        {form.chkMenu8, &form.edtMenu8, "edtMenu8", "SpecialsPage", 40}};
    int row = 5;
    for (const auto& [box, field, name, text, entry] : pages) {
        *field = UpDown(name, 1, 5, false);
        auto* label = new QLabel(QLatin1String(text));
        if (box) grid->addWidget(box, row, 0);
        grid->addWidget(label, row, 1);
        grid->addWidget(*field, row, 2, Qt::AlignLeft);
        grid->addWidget(HelpButton(entry, help), row++, 4);
        // Only chkMenu7 and chkMenu8 are non-null here, so the test sends ChaptersPage to index 3
        // and SpecialsPage to index 4.
        if (box) form.menuRows[box == form.chkMenu7 ? 3 : 4] = {label, *field};
    }
    grid->setColumnStretch(2, 1);
    return page;
}

// Has no help buttons. The three options share the group box as parent, so as auto-exclusive radio
// buttons only one can be on, and Save and open starts selected.
QWidget* FinishPage(WizardForm& form) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Heading(QStringLiteral("CONGRATULATIONS !")));
    layout->addWidget(Note(QStringLiteral(
        "You have entered all the data the wizard needs. Press FINISH to display the new INI "
        "file in an edit window and, if you choose so below, to save it.")));
    layout->addWidget(Note(QStringLiteral(
        "A disc with a navigation menu still needs its pages and selections: make them in the "
        "PAGES tab of the editor, by hand or with the page and selection wizards of its popup "
        "menu.")));
    // The stretch pushes the group box to the bottom of the page.
    layout->addStretch(1);
    auto* choice = new QGroupBox;
    auto* choices = new QVBoxLayout(choice);
    form.optOpen = new QRadioButton(QStringLiteral("Open INI file in edit window"));
    form.optSave = new QRadioButton(QStringLiteral("Save INI file"));
    form.optSaveAndOpen = new QRadioButton(QStringLiteral("Save and open INI file"));
    form.optOpen->setObjectName(QStringLiteral("optOpen"));
    form.optSave->setObjectName(QStringLiteral("optSave"));
    form.optSaveAndOpen->setObjectName(QStringLiteral("optSaveAndOpen"));
    for (QRadioButton* option : {form.optOpen, form.optSave, form.optSaveAndOpen})
        choices->addWidget(option);
    form.optSaveAndOpen->setChecked(true);
    layout->addWidget(choice);
    return page;
}

}  // namespace

// A page's position in the list is its number, 0 (welcome) to 9 (finish), as WizardForm numbers
// its fields; a braced list builds the pages in that order.
QList<QWidget*> BuildWizardPages(WizardForm& form, const Help& help) {
    return {WelcomePage(),
            MainPage(form, help),
            MoviePage(form, help),
            FeaturesPage(form, help),
            ChaptersPage(form, help),
            SpecialsPage(form, help),
            LanguagesPage(form, help),
            SubtitlesPage(form, help),
            MenuPage(form, help),
            FinishPage(form)};
}

}  // namespace lumora
