/*
 * Gathers a new disc description page by page and writes it into a new editor window, optionally
 * saving it first. The stack holds the pages that BuildWizardPages makes, followed by blank
 * widgets that SetPage can replace with the page or selection wizard's panel. NEXT checks the
 * current page against a fresh Collect() and moves to the page that NextPage picks from the chosen
 * features. BACK moves without checking. No copy of the data is kept: every check, move and write
 * reads the fields again. FINISH either runs the hosted panel's handler or builds the editor, and
 * it sets finished_ before closing so that closeEvent does not ask.
 */
#include "authoring/wizard/TfrmWizard.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <optional>

#include "authoring/editor/ChapterImportDialog.h"
#include "authoring/editor/EditorCommands.h"
#include "authoring/editor/EditorInserts.h"
#include "authoring/editor/IfoChapters.h"
#include "authoring/editor/TfrmEditor.h"
#include "authoring/previews/TfrmPicture.h"
#include "authoring/previews/TfrmVideo.h"
#include "authoring/shell/TfrmChooseFile.h"
#include "authoring/shell/TfrmWizardHelp.h"
#include "authoring/wizard/FolderProposals.h"
#include "authoring/wizard/WizardChecks.h"
#include "authoring/wizard/WizardHelp.h"
#include "authoring/wizard/WizardPaths.h"
#include "platform/dvd/DvdTitles.h"
#include "platform/system/TextFile.h"
#include "player/dialogs/TfrmChooseDir.h"

namespace lumora {
namespace {

// Used for error boxes, the import notes and the window title; the chapter-start and remove-all
// boxes use their own caption.
const QString kCaption = QStringLiteral("INI File Wizard");

// Item texts in list order; an empty list gives an empty list.
QStringList Entries(const QListWidget* list) {
    QStringList entries;
    for (int i = 0; i < list->count(); ++i) entries.append(list->item(i)->text());
    return entries;
}

// Add, Remove, Change, Up and Down of a list; build gives the entry of the fields, or nothing
// when they cannot make one (it has said why).
void WireListButtons(QListWidget* list, const ListButtons& buttons,
                     std::function<std::optional<QString>()> build) {
    // Add inserts after the selected row, or at the end when nothing is selected. For example,
    // with 3 items and row 1 selected, the entry goes to row 2, which then becomes the selection.
    // When build gives nothing, the list stays as it was.
    QObject::connect(buttons.Add, &QPushButton::clicked, list, [list, build] {
        const std::optional<QString> entry = build();
        if (!entry) return;
        const int selected = list->currentRow();
        const int at = selected < 0 ? list->count() : selected + 1;
        list->insertItem(at, *entry);
        list->setCurrentRow(at);
    });
    // takeItem hands the item over to the caller, so it must be deleted here. With no selection
    // nothing happens.
    QObject::connect(buttons.Remove, &QPushButton::clicked, list, [list] {
        if (list->currentRow() >= 0) delete list->takeItem(list->currentRow());
    });
    // build runs only when a row is selected, so its error boxes never appear for a Change that
    // has nothing to change.
    QObject::connect(buttons.Change, &QPushButton::clicked, list, [list, build] {
        if (list->currentRow() < 0) return;
        if (const std::optional<QString> entry = build()) list->currentItem()->setText(*entry);
    });
    // Moves the selected item by one row and keeps it selected. Moves past either end are refused.
    // For example, Up on row 0 gives -1 and returns; Down on the last row gives count and returns.
    auto move = [list](int step) {
        const int row = list->currentRow();
        const int to = row + step;
        if (row < 0 || to < 0 || to >= list->count()) return;
        list->insertItem(to, list->takeItem(row));
        list->setCurrentRow(to);
    };
    QObject::connect(buttons.Up, &QPushButton::clicked, list, [move] { move(-1); });
    QObject::connect(buttons.Down, &QPushButton::clicked, list, [move] { move(1); });
}

// A double click puts the entry back into its two fields, split at its first blank.
void WireSplitBack(QListWidget* list, QLineEdit* first, QLineEdit* rest) {
    QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                     [first, rest](QListWidgetItem* item) {
                         // Only the fields change; the list entry stays as it is until Change is
                         // pressed.
                         const auto [head, tail] = SplitAtFirstBlank(item->text());
                         first->setText(head);
                         rest->setText(tail);
                     });
}

// The wizard may sit inside an MDI subwindow; closing that frame rather than the bare widget
// removes the whole window.
void CloseHost(QWidget* widget) {
    if (auto* window = qobject_cast<QMdiSubWindow*>(widget->parentWidget()))
        window->close();
    else
        widget->close();
}

}  // namespace

void ShowWizardError(QWidget* parent, const QString& message) {
    QMessageBox::warning(parent, kCaption, QStringLiteral("ERROR: ") + message);
}

// The page widgets are added first, so each stack index is its page number. The help buttons built
// with them route to ShowHelp.
TfrmWizard::TfrmWizard(WizardServices services, QWidget* parent)
    : QWidget(parent),
      services_(std::move(services)),
      pages_(new QStackedWidget),
      cmdCancel_(new QPushButton(QStringLiteral("CANCEL"))),
      cmdBack_(new QPushButton(QStringLiteral("BACK"))),
      cmdNext_(new QPushButton(QStringLiteral("NEXT"))),
      cmdFinish_(new QPushButton(QStringLiteral("FINISH"))) {
    setWindowTitle(kCaption);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    for (QWidget* page : BuildWizardPages(form_, [this](int entry) { ShowHelp(entry); }))
        pages_->addWidget(page);
    // Each index from kPageWizardPage up gets a blank placeholder, so SetPage always has a widget
    // to swap out and later indexes stay in place.
    for (int page = kPageWizardPage; page < kWizardPageCount; ++page)
        pages_->addWidget(new QWidget);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {cmdCancel_, cmdBack_, cmdNext_, cmdFinish_}) {
        // The object name comes from the caption, for example "cmdNEXT".
        button->setObjectName(QStringLiteral("cmd") + button->text());
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(pages_, 1);
    layout->addLayout(buttons);
    setFixedSize(478, 486);
    Wire();
    // toggled fires only on a change, so the CD-dependent rows are disabled here to match the
    // unchecked box.
    SetMultiCd(false);
    ShowPage(kWelcomePage);
}

// The constructor has already shown the welcome page. SetPage must come before ShowPage so that
// the page switched to is the caller's widget.
TfrmWizard* TfrmWizard::ForPage(WizardServices services, int page, QWidget* pageWidget,
                                std::function<bool()> onFinish, QWidget* parent) {
    auto* wizard = new TfrmWizard(std::move(services), parent);
    wizard->SetPage(page, pageWidget);
    wizard->SetFinishHandler(std::move(onFinish));
    wizard->ShowPage(page);
    return wizard;
}

// removeWidget does not delete, and it shifts later widgets down by one. Inserting at the same
// index puts them back, and deleteLater disposes of the old widget once control returns to the
// event loop.
bool TfrmWizard::SetPage(int page, QWidget* widget) {
    if (page != kPageWizardPage && page != kSelectionWizardPage) return false;
    QWidget* old = pages_->widget(page);
    pages_->removeWidget(old);
    old->deleteLater();
    pages_->insertWidget(page, widget);
    return true;
}

void TfrmWizard::SetFinishHandler(std::function<bool()> onFinish) {
    onFinish_ = std::move(onFinish);
}

int TfrmWizard::currentPage() const { return pages_->currentIndex(); }

void TfrmWizard::ShowPage(int page) {
    pages_->setCurrentIndex(page);
    // The hosted pages, from kPageWizardPage up, use no ButtonsOnPage entry.
    if (page >= kPageWizardPage) {
        // The page and selection wizards end only by FINISH (or CANCEL).
        cmdBack_->setEnabled(false);
        cmdNext_->setEnabled(false);
        cmdFinish_->setEnabled(true);
        return;
    }
    // Every other page takes its three enabled states from ButtonsOnPage; CANCEL is always left
    // enabled.
    const WizardButtons buttons = ButtonsOnPage(page);
    cmdBack_->setEnabled(buttons.Back);
    cmdNext_->setEnabled(buttons.Next);
    cmdFinish_->setEnabled(buttons.Finish);
}

WizardData TfrmWizard::Collect() const {
    const WizardForm& f = form_;
    WizardData data;
    data.Root = f.edtMainRoot.Edit->text();
    data.Title = f.edtMain1->text();
    data.Id = f.edtMain2->text();
    data.MultiCd = f.chkTwoCD->isChecked();
    data.CdNumber = f.edtMain3->value();
    data.Delay = f.edtMain4->value();
    data.MovieFolder = f.edtMovie1.Edit->text();
    // One file name and one frame-count text per CD slot, read even when multi-CD is off.
    for (size_t cd = 0; cd < kWizardCds; ++cd) {
        data.MovieFiles[cd] = f.movieFiles[cd].Edit->text();
        data.MovieFrames[cd] = f.movieFrames[cd]->text();
    }
    // Aggregate initialization, so this order must follow the order of the Features members.
    data.Features = {f.chkChapters->isChecked(), f.chkSpecials->isChecked(),
                     f.chkLanguages->isChecked(), f.chkSubtitles->isChecked(),
                     f.chkMenu->isChecked()};
    data.Chapters = Entries(f.lstChapters);
    data.SpecialsCd = f.edtSpecialsCD->value();
    data.Specials = Entries(f.lstSpecials);
    data.LanguagesFolder = f.edtLang1.Edit->text();
    data.MultipleAudioAvi = f.chkLang2->isChecked();
    data.PrimaryShort = f.edtLang3->text();
    data.PrimaryLong = f.edtLang4->text();
    data.Languages = Entries(f.lstLanguages);
    data.SubtitlesFolder = f.edtSub1.Edit->text();
    data.SubtitleFormat = f.cmbSub2->currentIndex();
    data.DialogString = f.edtSub5->text();
    data.SubtitleLines = f.edtSub3->value();
    data.EstimateDisplayDuration = f.chkSub4->isChecked();
    data.MaxDisplayDurationOn = f.chkSub6->isChecked();
    data.MaxDisplayDuration = f.edtSub6->value();
    data.Subtitles = Entries(f.lstSubtitles);
    data.MenuFolder = f.edtMenu1.Edit->text();
    data.MenuAviOn = f.chkMenu2->isChecked();
    data.MenuAudioOn = f.chkMenu3->isChecked();
    data.MenuSizeOn = f.chkMenu4->isChecked();
    data.MenuAvi = f.edtMenu2.Edit->text();
    data.MenuAudio = f.edtMenu3.Edit->text();
    data.MenuSize = f.edtMenu4->text();
    data.StartPage = f.edtMenu5->text();
    data.MenuPage = f.edtMenu6->text();
    data.ChaptersPageOn = f.chkMenu7->isChecked();
    data.SpecialsPageOn = f.chkMenu8->isChecked();
    data.ChaptersPage = f.edtMenu7->text();
    data.SpecialsPage = f.edtMenu8->text();
    return data;
}

void TfrmWizard::Wire() {
    // CANCEL goes through CloseHost, so closeEvent still asks before the data is lost.
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { CloseHost(this); });
    connect(cmdNext_, &QPushButton::clicked, this, &TfrmWizard::Next);
    connect(cmdBack_, &QPushButton::clicked, this, &TfrmWizard::Back);
    connect(cmdFinish_, &QPushButton::clicked, this, &TfrmWizard::Finish);
    connect(form_.chkTwoCD, &QCheckBox::toggled, this, &TfrmWizard::SetMultiCd);
    connect(form_.cmdGenerate, &QPushButton::clicked, this, [this] {
        // A random 32-bit value, formatted by DiscIdText, replaces the disc id.
        form_.edtMain2->setText(DiscIdText(QRandomGenerator::global()->generate()));
    });
    connect(form_.cmdFromFolder, &QPushButton::clicked, this, &TfrmWizard::FillFromFolder);
    connect(form_.chkSub6, &QCheckBox::toggled, form_.edtSub6, &QWidget::setEnabled);
    // Each option box enables or disables its row in menuRows; the number is the row's index
    // there.
    const std::pair<QCheckBox*, size_t> menuChecks[] = {{form_.chkMenu2, 0},
                                                        {form_.chkMenu3, 1},
                                                        {form_.chkMenu4, 2},
                                                        {form_.chkMenu7, 3},
                                                        {form_.chkMenu8, 4}};
    for (const auto& [box, row] : menuChecks)
        connect(box, &QCheckBox::toggled, this, [this, row = row](bool on) {
            for (QWidget* widget : form_.menuRows[row]) widget->setEnabled(on);
        });
    WireLists();
    WireChoosers();
    WirePreviews();
}

void TfrmWizard::WireLists() {
    WizardForm& f = form_;
    // The start frame must parse as an integer, but the entry keeps the text as typed; the parsed
    // value is thrown away.
    WireListButtons(f.lstChapters, f.chapterButtons, [this]() -> std::optional<QString> {
        bool number = false;
        form_.edtChaptersFrame->text().toLongLong(&number);
        if (!number) {
            ShowWizardError(this, QStringLiteral("The start frame must be a whole number!"));
            return std::nullopt;
        }
        const QString title = form_.edtChaptersTitle->text();
        // TextsWritable has already shown why when it refuses.
        if (!TextsWritable({{"Title", title}})) return std::nullopt;
        return ChapterEntry(form_.edtChaptersFrame->text(), title);
    });
    WireSplitBack(f.lstChapters, f.edtChaptersFrame, f.edtChaptersTitle);
    WireListButtons(f.lstSpecials, f.specialButtons, [this]() -> std::optional<QString> {
        const QString file = form_.edtSpecialsFile.Edit->text();
        if (file.isEmpty()) {
            ShowWizardError(this, QStringLiteral("Please choose the special's file!"));
            return std::nullopt;
        }
        const QString title = form_.edtSpecialsTitle->text();
        if (!TextsWritable({{"Title", title}})) return std::nullopt;
        return SpecialEntry(file, title);
    });
    WireSplitBack(f.lstSpecials, f.edtSpecialsFile.Edit, f.edtSpecialsTitle);
    // The second CD's file is required only while multi-CD is checked.
    WireListButtons(f.lstLanguages, f.languageButtons, [this]() -> std::optional<QString> {
        const bool multiCd = form_.chkTwoCD->isChecked();
        const QString file1 = form_.edtLangFile1.Edit->text();
        const QString file2 = form_.edtLangFile2.Edit->text();
        if (file1.isEmpty() || (multiCd && file2.isEmpty())) {
            ShowWizardError(this, QStringLiteral("Please choose the language's file of every CD!"));
            return std::nullopt;
        }
        const QString shortName = form_.edtLangShort->text();
        const QString longName = form_.edtLangLong->text();
        if (!TextsWritable({{"Short", shortName}, {"Long", longName}})) return std::nullopt;
        return LanguageEntry(multiCd, file1, file2, shortName, longName);
    });
    WireListButtons(f.lstSubtitles, f.subtitleButtons, [this]() -> std::optional<QString> {
        const QString file = form_.edtSubFile.Edit->text();
        if (file.isEmpty()) {
            ShowWizardError(this, QStringLiteral("Please choose the subtitle file!"));
            return std::nullopt;
        }
        const QString shortName = form_.edtSubShort->text();
        const QString longName = form_.edtSubLong->text();
        if (!TextsWritable({{"Short", shortName}, {"Long", longName}})) return std::nullopt;
        return SubtitleEntry(file, shortName, longName);
    });
    connect(f.cmdRemoveAll, &QPushButton::clicked, this, &TfrmWizard::RemoveAllChapters);
    connect(f.cmdImport, &QPushButton::clicked, this, &TfrmWizard::ImportChapters);
    connect(f.cmdAquire, &QPushButton::clicked, this, &TfrmWizard::AquireChapterStart);
}

// TextProblem gives an empty string when every text may be written, so empty means writable.
bool TfrmWizard::TextsWritable(std::initializer_list<std::pair<const char*, QString>> texts) {
    const QString problem = TextProblem(texts);
    if (!problem.isEmpty()) ShowWizardError(this, problem);
    return problem.isEmpty();
}

void TfrmWizard::WireChoosers() {
    WizardForm& f = form_;
    connect(f.edtMainRoot.Choose, &QPushButton::clicked, this, &TfrmWizard::ChooseRoot);
    // The two messages differ only in where the line break falls; the movie folder gets the first.
    const QString movieError =
        QStringLiteral("The chosen directory is not\r\na subdir of the movie root!");
    const QString otherError =
        QStringLiteral("The chosen directory is\r\nnot a subdir of the movie root!");
    const std::pair<FileField*, QString> folders[] = {{&f.edtMovie1, movieError},
                                                      {&f.edtLang1, otherError},
                                                      {&f.edtSub1, otherError},
                                                      {&f.edtMenu1, otherError}};
    for (const auto& [field, error] : folders)
        connect(field->Choose, &QPushButton::clicked, this,
                [this, edit = field->Edit, error = error] { ChooseFolder(edit, error); });
    auto movieFolder = [this] { return form_.edtMovie1.Edit->text(); };
    auto menuFolder = [this] { return form_.edtMenu1.Edit->text(); };
    auto languagesFolder = [this] { return form_.edtLang1.Edit->text(); };
    auto subtitlesFolder = [this] { return form_.edtSub1.Edit->text(); };
    // Each tuple holds the file field, a getter for its folder and the inList flag passed on to
    // FileNameProblem. The getter runs at click time, so the folder field's current text is used.
    const std::tuple<FileField*, std::function<QString()>, bool> files[] = {
        {&f.movieFiles[0], movieFolder, false},   {&f.movieFiles[1], movieFolder, false},
        {&f.movieFiles[2], movieFolder, false},   {&f.edtSpecialsFile, movieFolder, true},
        {&f.edtLangFile1, languagesFolder, true}, {&f.edtLangFile2, languagesFolder, true},
        {&f.edtSubFile, subtitlesFolder, true},   {&f.edtMenu3, menuFolder, false}};
    for (const auto& [field, folder, inList] : files)
        connect(field->Choose, &QPushButton::clicked, this,
                [this, edit = field->Edit, folder = folder, inList = inList] {
                    ChooseFileInto(edit, folder(), inList);
                });
    // The menu video's chooser also loads the chosen file into the video preview, using its full
    // path.
    connect(f.edtMenu2.Choose, &QPushButton::clicked, this, [this, menuFolder] {
        ChooseFileInto(form_.edtMenu2.Edit, menuFolder(), false,
                       [this](const QString& path) { services_.Video.OpenVideo(path); });
    });
}

void TfrmWizard::WirePreviews() {
    WizardForm& f = form_;
    // The full path of a CD's movie, built from the root, the movie folder and that CD's file
    // field as they read at click time.
    auto movieFile = [this](size_t cd) {
        return WizardFilePath(form_.edtMainRoot.Edit->text(), form_.edtMovie1.Edit->text(),
                              form_.movieFiles[cd].Edit->text());
    };
    for (size_t cd = 0; cd < kWizardCds; ++cd) {
        connect(f.movieLoad[cd], &QPushButton::clicked, this,
                [this, movieFile, cd] { services_.Video.OpenVideo(movieFile(cd)); });
        connect(f.movieAquire[cd], &QPushButton::clicked, this, [this, cd] {
            // Takes the frame count of whatever the video preview has loaded, which need not be
            // this CD's file.
            form_.movieFrames[cd]->setText(QString::number(services_.Video.FrameCount()));
        });
    }
    // These two buttons load the first and second CD's movies, slots 0 and 1.
    connect(f.cmdLoadMovie1, &QPushButton::clicked, this,
            [this, movieFile] { services_.Video.OpenVideo(movieFile(0)); });
    connect(f.cmdLoadMovie2, &QPushButton::clicked, this,
            [this, movieFile] { services_.Video.OpenVideo(movieFile(1)); });
    connect(f.cmdSizeFromVideo, &QPushButton::clicked, this,
            [this] { form_.edtMenu4->setText(services_.Video.VideoSizeText()); });
    connect(f.cmdSizeFromPicture, &QPushButton::clicked, this, &TfrmWizard::AquirePictureSize);
}

void TfrmWizard::SetMultiCd(bool on) {
    // The CD-number row, the rows of the later CDs, the second language file and the add-CD-1
    // option follow multi-CD.
    for (const QList<QWidget*>* row : {&form_.cdNumberRow, &form_.laterCdRows, &form_.langCd2Row})
        for (QWidget* widget : *row) widget->setEnabled(on);
    form_.chkAddCD1->setEnabled(on);
}

void TfrmWizard::ShowHelp(int entry) {
    // The entry's help text supplies both the title and the body; exec blocks until the help
    // window closes.
    const QString text = HelpText(entry);
    services_.Help.setHelp(HelpTitle(text), HelpBody(text));
    services_.Help.exec();
}

void TfrmWizard::Next() {
    const int page = currentPage();
    const WizardData data = Collect();
    // A failed check shows the error and keeps the current page.
    if (const QString error = CheckPage(page, data); !error.isEmpty())
        return ShowWizardError(this, error);
    ShowPage(NextPage(page, data.Features));
}

// BACK checks nothing, so partly filled pages can be left.
void TfrmWizard::Back() { ShowPage(BackPage(currentPage(), Collect().Features)); }

void TfrmWizard::ChooseRoot() {
    const std::optional<QString> chosen =
        services_.ChooseDir.ChooseDirectory(form_.edtMainRoot.Edit->text());
    // An empty or cancelled choice keeps the old root. cleanPath normalizes the choice, for
    // example "/a/../b/" becomes "/b".
    if (chosen && !chosen->isEmpty()) form_.edtMainRoot.Edit->setText(QDir::cleanPath(*chosen));
}

// A Directory field: a folder under the root, held relative to it. Cancel changes nothing.
void TfrmWizard::ChooseFolder(QLineEdit* field, const QString& notUnderRootError) {
    // The directory chooser opens at the root.
    const QString root = form_.edtMainRoot.Edit->text();
    const std::optional<QString> chosen = services_.ChooseDir.ChooseDirectory(root);
    if (!chosen) return;
    // An empty optional means the folder is not under the root; the field then keeps its old text.
    const std::optional<QString> relative = FolderRelativeToRoot(*chosen, root);
    if (!relative) return ShowWizardError(this, notUnderRootError);
    field->setText(*relative);
}

void TfrmWizard::ChooseFileInto(QLineEdit* field, const QString& folder, bool inList,
                                const std::function<void(const QString&)>& then) {
    // The chooser opens in the field's folder under the root. ChooserPath carries the start path
    // in and the chosen path out.
    services_.ChooseFile.ChooserPath = WizardFolderPath(form_.edtMainRoot.Edit->text(), folder);
    if (services_.ChooseFile.exec() != QDialog::Accepted) return;
    const QString path = services_.ChooseFile.ChooserPath;
    if (path.isEmpty()) return;
    // Only the file name is stored; the folder comes from the folder field when the description is
    // built.
    const QString name = QFileInfo(path).fileName();
    if (const QString problem = FileNameProblem(name, inList); !problem.isEmpty())
        return ShowWizardError(this, problem);
    field->setText(name);
    // then receives the full path, not the stored name.
    if (then) then(path);
}

void TfrmWizard::AquireChapterStart() {
    // The preview's current frame is offset by CD 1's frame count only when the option is both
    // enabled (multi-CD on) and checked. For example, frame 500 with CD 1 at 90000 frames gives
    // 90500.
    long long frame = services_.Video.CurrentFrame();
    if (form_.chkAddCD1->isEnabled() && form_.chkAddCD1->isChecked()) {
        const QString text = form_.movieFrames[0]->text();
        bool number = false;
        const long long cd1 = text.toLongLong(&number);
        // Empty or non-numeric CD 1 frame text refuses the whole step, and the start field keeps
        // its old value.
        if (!number)
            return void(QMessageBox::critical(
                this, QStringLiteral("Discwright"),
                QStringLiteral("'%1' is not a valid integer value.").arg(text)));
        frame += cd1;
    }
    form_.edtChaptersFrame->setText(QString::number(frame));
}

void TfrmWizard::RemoveAllChapters() {
    if (QMessageBox::warning(this, QStringLiteral("Discwright"),
                             QStringLiteral("Really remove all chapters?"),
                             QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        form_.lstChapters->clear();
}

// Chapter starts from a DVD's own IFO files (the longest title offered first) or from a
// converted IFO text, appended to the list.
void TfrmWizard::ImportChapters() {
    // The DVD filter comes first, so it is the one selected when the dialog opens.
    const QStringList filters{QLatin1String(kDvdFilter),
                              QLatin1String(kInsertFilters[kIfoFilter - 1]),
                              QStringLiteral("All Files (*)")};
    // The dialog opens in the movie folder under the root.
    const QString file = QFileDialog::getOpenFileName(
        this, QStringLiteral("Import chapters"),
        WizardFolderPath(form_.edtMainRoot.Edit->text(), form_.edtMovie1.Edit->text()),
        filters.join(QStringLiteral(";;")));
    if (file.isEmpty()) return;
    const std::optional<ChosenChapters> chosen = ImportChaptersInteractively(this, file);
    if (!chosen) return;
    // Chapters are appended as "Chapter N" entries, even when a problem is reported afterwards.
    for (const IfoChapter& chapter : chosen->Chapters)
        form_.lstChapters->addItem(ChapterEntry(QString::number(chapter.StartFrame),
                                                QStringLiteral("Chapter %1").arg(chapter.Number)));
    // Notes are shown only when there is no problem.
    if (!chosen->Problem.isEmpty()) return ShowWizardError(this, chosen->Problem);
    if (!chosen->Notes.isEmpty())
        QMessageBox::information(this, kCaption, chosen->Notes.join(u'\n'));
}

// The picture's size, once a picture was chosen and could be shown; Cancel changes nothing.
void TfrmWizard::AquirePictureSize() {
    // Opens in the menu folder. A picture that fails to load leaves the size field unchanged.
    services_.ChooseFile.ChooserPath =
        WizardFolderPath(form_.edtMainRoot.Edit->text(), form_.edtMenu1.Edit->text());
    if (services_.ChooseFile.exec() != QDialog::Accepted) return;
    const QString path = services_.ChooseFile.ChooserPath;
    if (path.isEmpty() || !services_.Picture.LoadPicture(path)) return;
    form_.edtMenu4->setText(services_.Picture.PictureSizeText());
}

void TfrmWizard::Finish() {
    // On the hosted pages, a false handler result or no handler at all leaves the wizard open.
    if (currentPage() != kFinishPage) {
        if (onFinish_ && onFinish_()) {
            finished_ = true;
            CloseHost(this);
        }
        return;
    }
    QString saveTo;
    // With optOpen checked, nothing is saved and saveTo stays empty. Otherwise the save dialog
    // proposes LUMO.INI in the root when the root is a folder.
    if (!form_.optOpen->isChecked()) {
        QFileDialog dialog(this, QStringLiteral("Save newly created INI File as"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        const QString root = form_.edtMainRoot.Edit->text();
        if (QFileInfo(root).isDir()) dialog.setDirectory(root);
        dialog.selectFile(QStringLiteral("LUMO.INI"));
        // Cancelling the save keeps the wizard open with all its data.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
        saveTo = dialog.selectedFiles().constFirst();
    }
    WriteDescription(saveTo);
    // Set before closing, so closeEvent accepts without asking.
    finished_ = true;
    CloseHost(this);
}

// The collected lines into a new editor window, saved to saveTo when it is given. A save that
// fails keeps the window open with its lines, untitled and changed (the editor says why), so that
// nothing the author entered is lost when the wizard closes.
void TfrmWizard::WriteDescription(const QString& saveTo) {
    TfrmEditor* editor = services_.NewEditor();
    // Sections with no lines are skipped. Each section's lines are joined with line breaks and
    // inserted at the caret of the pane that PaneIndexOf maps the section to.
    for (const WizardSectionLines& section : WizardLines(Collect()))
        if (!section.Lines.isEmpty())
            editor->InsertAtCaret(editor->pane(PaneIndexOf(section.Section)),
                                  section.Lines.join(u'\n'));
    const bool saved = !saveTo.isEmpty() && editor->SaveDescription(saveTo);
    // Only a successful save with optSave checked closes the new editor. In every other case,
    // including a failed save, it stays open and is parsed.
    if (saved && form_.optSave->isChecked()) return CloseHost(editor);
    editor->ParseDescription();
}

// An author whose data is still here is asked before it goes.
void TfrmWizard::closeEvent(QCloseEvent* event) {
    // After FINISH no question is asked; otherwise only Yes lets the window close.
    if (finished_) return event->accept();
    if (QMessageBox::warning(this, windowTitle(), QStringLiteral("Really close and abort Wizard?"),
                             QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        event->accept();
    else
        event->ignore();
}

}  // namespace lumora
