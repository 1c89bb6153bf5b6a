#include "authoring/editor/TfrmEditor.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTime>
#include <QToolBar>
#include <QVBoxLayout>

#include "authoring/editor/ChapterImport.h"
#include "authoring/editor/ChapterImportDialog.h"
#include "authoring/editor/DescriptionFile.h"
#include "authoring/editor/DescriptionParse.h"
#include "authoring/editor/DescriptionVerdict.h"
#include "authoring/editor/EditorInserts.h"
#include "authoring/editor/IfoChapters.h"
#include "authoring/previews/TfrmPicture.h"
#include "authoring/previews/TfrmVideo.h"
#include "platform/dvd/DvdTitles.h"
#include "platform/system/DiscPaths.h"
#include "platform/system/TextFile.h"

namespace lumora {
namespace {

// The title of every message box the editor shows, except the close question, which uses the file
// path.
const QString kCaption = QStringLiteral("Discwright");

void ShowError(QWidget* parent, const QString& text) {
    QMessageBox::critical(parent, kCaption, text);
}

// The trailing "/" is what RelativeFolder strips as a prefix: "/d/show/a.ini" gives "/d/show/".
QString FolderWithSlash(const QString& path) {
    QString folder = QFileInfo(path).absolutePath();
    if (!folder.endsWith(u'/')) folder += u'/';
    return folder;
}

}  // namespace

TfrmEditor::TfrmEditor(TfrmVideo& video, TfrmPicture& picture, QWidget* parent)
    : QWidget(parent),
      video_(video),
      picture_(picture),
      tabs_(new QTabWidget),
      lstPages_(new QListWidget),
      cmbPictures_(new QComboBox),
      cmbMovies_(new QComboBox),
      lblStatus_(new QLabel) {
    // One vertical splitter per tab; the last one, TOP, is remembered in topTab_.
    std::array<QSplitter*, 5> tabSplitters{};
    const char* tabNames[] = {"STANDARD", "EXTENDED", "CHAPTERS", "PAGES+SELECTIONS", "TOP"};
    tabs_->setElideMode(Qt::ElideNone);
    for (size_t t = 0; t < tabSplitters.size(); ++t) {
        tabSplitters[t] = new QSplitter(Qt::Vertical);
        tabs_->addTab(tabSplitters[t], QLatin1String(tabNames[t]));
    }
    topTab_ = static_cast<int>(tabSplitters.size()) - 1;
    // A pane lands only in the tab whose name equals its Tab. MakePaneBlock, which fills panes_
    // and menus_, runs only on such a match, so each pane's Tab has to be one of the five names.
    for (int i = 0; i < kPaneCount; ++i) {
        const QString tab = QLatin1String(EditorPanes()[static_cast<size_t>(i)].Tab);
        for (size_t t = 0; t < tabSplitters.size(); ++t)
            if (tab == QLatin1String(tabNames[t])) tabSplitters[t]->addWidget(MakePaneBlock(i));
    }
    // The page list sits in the PAGES+SELECTIONS tab, and clicking one of its entries jumps to
    // that page.
    tabSplitters[3]->addWidget(lstPages_);
    tabSplitters[3]->setStretchFactor(0, 3);
    tabSplitters[3]->setStretchFactor(1, 1);

    auto* pictureBar = new QToolBar(QStringLiteral("Picture File"));
    pictureBar->addWidget(new QLabel(QStringLiteral("Picture File ")));
    pictureBar->addWidget(cmbPictures_);
    auto* movieBar = new QToolBar(QStringLiteral("Movie File"));
    movieBar->addWidget(new QLabel(QStringLiteral("Movie File ")));
    movieBar->addWidget(cmbMovies_);
    for (QComboBox* box : {cmbPictures_, cmbMovies_}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(30);
    }
    lblStatus_->setObjectName(QStringLiteral("lblStatus"));
    lblStatus_->setContentsMargins(4, 2, 4, 2);
    lblStatus_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    layout->addWidget(tabs_, 1);
    layout->addWidget(pictureBar);
    layout->addWidget(movieBar);
    layout->addWidget(lblStatus_);
    // Every tab's name whole, TOP's too: the window is as wide as its tabs need.
    size_ = QSize(std::max(405, tabs_->tabBar()->sizeHint().width() + 8), 509);
    resize(size_);
    // TOP is hidden after the width has been measured with it, and appears only once the top pane
    // holds text.
    tabs_->setTabVisible(topTab_, false);
    // With no file yet, the title reads "Untitled" and descriptionFolder_ is empty, so file
    // insertion refuses until the description is saved.
    SetFile(QString());

    // activated fires only on a user's choice, not when ParseDescription clears and refills the
    // boxes, so a refresh opens nothing in the previews.
    connect(cmbMovies_, &QComboBox::activated, this,
            [this](int i) { video_.OpenVideo(FindExistingPath(cmbMovies_->itemText(i))); });
    connect(cmbPictures_, &QComboBox::activated, this,
            [this](int i) { picture_.LoadPicture(FindExistingPath(cmbPictures_->itemText(i))); });
    connect(lstPages_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ShowPage(item->text()); });
}

// Builds one pane: a title button over a non-wrapping text box, each of which opens the pane's
// menu.
QWidget* TfrmEditor::MakePaneBlock(int index) {
    const EditorPane& info = EditorPanes()[static_cast<size_t>(index)];
    auto* block = new QWidget;
    auto* title = new QPushButton(QLatin1String(info.Title));
    title->setStyleSheet(QStringLiteral("text-align: left; padding: 1px 4px; font-weight: bold;"));
    auto* edit = new QPlainTextEdit;
    edit->setObjectName(QLatin1String(info.Name));
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter gives the menu shortcuts precedence over the text box's own keys.
    edit->installEventFilter(this);
    // Stored before BuildMenu, which adds the shortcut actions to pane(index).
    panes_[static_cast<size_t>(index)] = edit;
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(title);
    layout->addWidget(edit);
    BuildMenu(index);
    // Every change marks the file modified, including setPlainText during loading; LoadDescription
    // and InsertAllDefaults clear the mark afterwards. Nothing here hides the TOP tab again once
    // it has been shown.
    connect(edit, &QPlainTextEdit::textChanged, this, [this, index] {
        SetModified(true);
        if (index == kTopPane && !pane(kTopPane)->document()->isEmpty()) ShowTopTab();
    });
    // The position arrives in viewport coordinates, hence the mapping to global ones.
    connect(edit, &QPlainTextEdit::customContextMenuRequested, this, [this, index](QPoint at) {
        menus_[static_cast<size_t>(index)]->popup(pane(index)->viewport()->mapToGlobal(at));
    });
    // The title bar opens the menu where the mouse button is released.
    connect(title, &QPushButton::clicked, this,
            [this, index] { menus_[static_cast<size_t>(index)]->popup(QCursor::pos()); });
    return block;
}

// A pane without a section matches no item and gets an empty menu.
void TfrmEditor::BuildMenu(int index) {
    const std::optional<DescriptionSection> section =
        EditorPanes()[static_cast<size_t>(index)].Section;
    QPlainTextEdit* target = pane(index);
    auto* menu = new QMenu(this);
    menus_[static_cast<size_t>(index)] = menu;
    QMenu* submenu = nullptr;
    for (const EditorMenuItem& item : EditorMenuItems()) {
        if (item.Pane != section) continue;
        QMenu* into = menu;
        if (item.Submenu) {
            // Consecutive items with the same Submenu share one submenu. The same name appearing
            // again after other items starts a second submenu of that name.
            if (!submenu || submenu->title() != QLatin1String(item.Submenu))
                submenu = menu->addMenu(QLatin1String(item.Submenu));
            into = submenu;
        }
        QAction* action = into->addAction(QLatin1String(item.Caption));
        if (item.Shortcut) {
            action->setShortcut(QKeySequence(QLatin1String(item.Shortcut)));
            // WidgetShortcut, together with adding the action to the pane, makes the shortcut work
            // only while that pane has focus, so different panes can reuse the same keys.
            action->setShortcutContext(Qt::WidgetShortcut);
            target->addAction(action);
        }
        if (item.Action == EditorAction::ToggleAddCd1) {
            // The CD1 toggle only holds a check mark that AcquireChapterFrame reads; it runs
            // nothing.
            action->setCheckable(true);
            addCd1_ = action;
            continue;
        }
        // item is captured by reference, so the table that EditorMenuItems returns has to outlive
        // the menu.
        connect(action, &QAction::triggered, this, [this, &item, index] { Run(item, index); });
    }
}

// findChildren searches the submenus too. The first action with the exact caption wins, and
// nullptr comes back when none has it.
QAction* TfrmEditor::paneAction(DescriptionSection section, const QString& caption) const {
    const QMenu* menu = menus_[static_cast<size_t>(PaneIndexOf(section))];
    for (QAction* action : menu->findChildren<QAction*>())
        if (action->text() == caption) return action;
    return nullptr;
}

// A pane's shortcuts come before its own keys: Ctrl+C clears the MAIN pane rather than copying.
bool TfrmEditor::eventFilter(QObject* watched, QEvent* event) {
    // Ignoring ShortcutOverride hands the key to the shortcut system, and returning true keeps
    // QPlainTextEdit from accepting it for itself. Only keys equal to the shortcut of an action
    // added to this pane are diverted this way.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const QAction* action : static_cast<QWidget*>(watched)->actions()) {
            if (action->shortcut() == pressed) {
                event->ignore();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmEditor::Run(const EditorMenuItem& item, int index) {
    QPlainTextEdit* target = pane(index);
    const DescriptionSection section = item.Pane;
    auto insert = [&](const QString& text) { InsertAtCaret(target, text); };
    switch (item.Action) {
        case EditorAction::CalculateId:
            // A random 32-bit number written as eight hexadecimal digits.
            return insert(DiscIdText(QRandomGenerator::global()->generate()));
        case EditorAction::ClearSection:
            return target->clear();
        case EditorAction::InsertDefaults:
            return insert(DefaultEntries(section));
        case EditorAction::AcquireFrameCount:
            return insert(QString::number(video_.FrameCount()));
        case EditorAction::InsertFile:
            return InsertFile(index);
        case EditorAction::AcquireVideoSize:
            return insert(video_.VideoSizeText());
        case EditorAction::AcquirePictureSize:
            return insert(picture_.PictureSizeText());
        case EditorAction::InsertText:
            return insert(QLatin1String(item.Text));
        case EditorAction::AcquireChapterFrame: {
            // When no menu has the toggle, addCd1_ is null and counts as unchecked. The MOVIE pane
            // is read in pane form.
            const std::optional<long long> frame =
                ChapterFrame(video_.CurrentFrame(), addCd1_ && addCd1_->isChecked(),
                             ShownText(PaneIndexOf(DescriptionSection::Movie)));
            if (!frame)
                return ShowError(this, QStringLiteral("CD1Frames is not a valid integer value."));
            return insert(QString::number(*frame));
        }
        case EditorAction::ToggleAddCd1:
            return;
        case EditorAction::ImportIfo:
            return ImportIfoChapters(target);
        case EditorAction::InsertPageSkeleton:
            return insert(PageSkeleton());
        case EditorAction::InsertSelectionSkeleton:
            return insert(SelectionSkeleton());
        case EditorAction::PageWizard:
        case EditorAction::SelectionWizard:
            // The wizard starts from what the description says now.
            ParseDescription();
            emit wizardRequested(item.Action);
            return;
        case EditorAction::AcquirePictureArea:
            // Nothing is inserted when the preview has no area to give.
            if (const std::optional<QString> area = picture_.AreaText()) insert(*area);
            return;
        case EditorAction::AcquireVideoArea:
            if (const std::optional<QString> area = video_.drawing().AreaText()) insert(*area);
            return;
        case EditorAction::AcquireFrame:
            return insert(QString::number(video_.CurrentFrame()));
    }
}

// These folders come from the last ParseDescription and are empty before it has run.
QString TfrmEditor::FolderOf(EditorFolder folder) const {
    switch (folder) {
        case EditorFolder::Movie:
            return movieFolder_;
        case EditorFolder::Menu:
            return menuFolder_;
        case EditorFolder::Languages:
            return languagesFolder_;
        case EditorFolder::Subtitles:
            return subtitlesFolder_;
    }
    return {};
}

void TfrmEditor::InsertFile(int index) {
    const std::optional<DescriptionSection> section =
        EditorPanes()[static_cast<size_t>(index)].Section;
    // Panes without a file-inserting command do nothing.
    const FileInsert* command = section ? FileInsertOf(*section) : nullptr;
    if (!command) return;
    // Relative folders need the description's folder, and SetFile sets it only when an existing
    // file is loaded or the description is saved.
    if (descriptionFolder_.isEmpty()) {
        QMessageBox::information(
            this, kCaption, QStringLiteral("INI File must be saved\nbefore using this funtion!"));
        return;
    }
    QString start = FolderOf(command->StartsIn);
    // The start is the command's folder from the description, or else the description's own
    // folder.
    if (start.isEmpty()) start = descriptionFolder_;
    QStringList filters;
    for (const char* filter : kInsertFilters) filters.append(QLatin1String(filter));
    // Filter is 1-based, so 3 preselects "Picture Files".
    QString chosenFilter = filters[command->Filter - 1];
    const QString file = QFileDialog::getOpenFileName(
        this, QStringLiteral("Open"), start, filters.join(QStringLiteral(";;")), &chosenFilter);
    if (file.isEmpty()) return;
    QPlainTextEdit* target = pane(index);
    // The pane-form text is joined with '\n', so its offsets equal the cursor positions used
    // below.
    const QString shown = ShownText(index);
    std::optional<QString> folder;
    if (command->RewritesDirectory)
        folder = RelativeFolder(descriptionFolder_, file, DirectorySeparatorOf(shown));
    const QTextCursor selection = target->textCursor();
    const RewrittenPane inserted =
        InsertFileName(shown, selection.selectionStart(), selection.selectionEnd(),
                       ToPaneText(QFileInfo(file).fileName(), standIns_), folder);
    // A single replacing edit, which also marks the file modified.
    SetShownText(index, inserted.text);
    QTextCursor caret = target->textCursor();
    caret.setPosition(inserted.caret);
    target->setTextCursor(caret);
    // Parsing after the new text is in place lets the lists and folders pick up the new name and
    // Directory.
    if (command->Parses) ParseDescription();
    // The previews get the full path that was chosen, not the inserted name.
    if (command->OpensVideo) video_.OpenVideo(file);
    if (command->LoadsPicture) picture_.LoadPicture(file);
}

void TfrmEditor::ImportIfoChapters(QPlainTextEdit* pane) {
    QStringList filters;
    for (const char* filter : kInsertFilters) filters.append(QLatin1String(filter));
    // A DVD's own files too, before "All Files".
    filters.insert(filters.size() - 1, QLatin1String(kDvdFilter));
    QString chosenFilter = filters[kIfoFilter - 1];
    // An empty descriptionFolder_ leaves the starting folder to the dialog.
    const QString file =
        QFileDialog::getOpenFileName(this, QStringLiteral("Open"), descriptionFolder_,
                                     filters.join(QStringLiteral(";;")), &chosenFilter);
    if (file.isEmpty()) return;
    const std::optional<ChosenChapters> chosen = ImportChaptersInteractively(this, file);
    if (!chosen) return;
    // Chapters read before a problem are inserted anyway, and then the problem is shown; the notes
    // appear only when there was no problem.
    if (!chosen->Chapters.empty()) InsertAtCaret(pane, IfoChapterLines(chosen->Chapters));
    if (!chosen->Problem.isEmpty()) return ShowError(this, chosen->Problem);
    if (!chosen->Notes.isEmpty())
        QMessageBox::information(this, kCaption, chosen->Notes.join(u'\n'));
}

void TfrmEditor::InsertAtCaret(QPlainTextEdit* pane, const QString& text) {
    QString lines = text;
    // Pane lines are blocks split at '\n', and a CR left in place would stay inside a line's text.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QTextCursor cursor = pane->textCursor();
    cursor.clearSelection();  // at the caret: a selected text stays
    cursor.insertText(ToPaneText(lines, standIns_));
    // Setting the cursor back puts the visible caret after the inserted text.
    pane->setTextCursor(cursor);
}

void TfrmEditor::ShowPane(int index) {
    const QString tab = QLatin1String(EditorPanes()[static_cast<size_t>(index)].Tab);
    for (int t = 0; t < tabs_->count(); ++t)
        if (tabs_->tabText(t) == tab) tabs_->setCurrentIndex(t);
    pane(index)->setFocus();
}

void TfrmEditor::ShowPage(const QString& entry) {
    QPlainTextEdit* pages = pane(kPagesPane);
    QTextCursor caret = pages->textCursor();
    // Going to the end first means the move back to the header comes from below, so
    // ensureCursorVisible brings the header to the top of the view. When no header is found, the
    // caret stays at the end.
    caret.movePosition(QTextCursor::End);
    pages->setTextCursor(caret);
    ShowPane(kPagesPane);
    // The entry's text before ":" is the page number looked for.
    const qsizetype at = PageHeaderPosition(ShownText(kPagesPane), PageOfListEntry(entry));
    if (at < 0) return;
    caret.setPosition(static_cast<int>(at));
    pages->setTextCursor(caret);
    pages->ensureCursorVisible();
}

QString TfrmEditor::ShownText(int index) const {
    // The blocks' own text: toPlainText() would turn no-break spaces into spaces.
    QStringList lines;
    for (QTextBlock block = pane(index)->document()->begin(); block.isValid(); block = block.next())
        lines.append(block.text());
    // One line per block, joined with '\n', so offsets in this string match QTextCursor positions.
    return lines.join(u'\n');
}

void TfrmEditor::SetShownText(int index, const QString& text) {
    // Selecting everything and inserting makes one edit that the undo history keeps, whereas
    // setPlainText would clear that history.
    QTextCursor all(pane(index)->document());
    all.select(QTextCursor::Document);
    all.insertText(text);
}

PaneTexts TfrmEditor::paneTexts() const {
    PaneTexts texts;
    for (int i = 0; i < kPaneCount; ++i)
        texts[static_cast<size_t>(i)] = FromPaneText(ShownText(i), standIns_);
    return texts;
}

void TfrmEditor::SetFile(const QString& path) {
    filePath_ = path;
    descriptionFolder_ = path.isEmpty() ? QString() : FolderWithSlash(path);
    // "[*]" is where setWindowModified shows the modified mark.
    setWindowTitle((path.isEmpty() ? QStringLiteral("Untitled") : path) + QStringLiteral("[*]"));
}

void TfrmEditor::SetModified(bool modified) {
    modified_ = modified;
    setWindowModified(modified);
}

void TfrmEditor::ShowTopTab() { tabs_->setTabVisible(topTab_, true); }

void TfrmEditor::ShowStatus(const QString& text, bool failed) {
    // A failed action shows in bold dark red; any other status uses the default look.
    lblStatus_->setStyleSheet(failed ? QStringLiteral("color: #b00000; font-weight: bold;")
                                     : QString());
    lblStatus_->setText(text);
}

bool TfrmEditor::LoadDescription(const QString& path) {
    const QString file = QFileInfo(path).absoluteFilePath();
    // A path that does not exist yet is taken as a new file. Only the title and filePath_ change,
    // the panes keep their text, and descriptionFolder_ stays as it was until the first save.
    if (!QFileInfo::exists(file)) {
        setWindowTitle(file + QStringLiteral("[*]"));
        filePath_ = file;
        return true;
    }
    QString error;
    const std::optional<LoadedDescription> loaded = ReadDescriptionFile(file, error);
    if (!loaded) {
        ShowError(this, file + QStringLiteral(":\n") + error);
        return false;
    }
    standIns_ = ChooseStandIns(loaded->Text);
    for (int i = 0; i < kPaneCount; ++i)
        pane(i)->setPlainText(ToPaneText(loaded->Split.Panes[static_cast<size_t>(i)], standIns_));
    SetFile(file);
    // This runs after SetFile, so folders are resolved against the new description folder.
    ParseDescription();
    // Filling the panes set the modified mark, but loading is not a change.
    SetModified(false);
    ShowStatus(QStringLiteral("Opened: ") + VerdictText(loaded->AsItStands) + u'.', false);
    // The notes are kept until ShowOpeningNotes is called.
    openingNotes_ = OpeningNotes(*loaded);
    // When TellingTopLines finds anything in the top section, the top pane is brought up.
    if (!TellingTopLines(loaded->Split.Top, 1).isEmpty()) ShowPane(kTopPane);
    return true;
}

void TfrmEditor::ShowOpeningNotes() {
    if (openingNotes_.isEmpty()) return;
    const QString notes = openingNotes_.join(QStringLiteral("\n\n"));
    // Cleared before the box opens, so the notes are shown only once.
    openingNotes_.clear();
    QMessageBox::warning(this, kCaption, notes);
}

bool TfrmEditor::SaveDescription(const QString& path) {
    const QString file = QFileInfo(path).absoluteFilePath();
    const PaneTexts texts = paneTexts();
    QString error;
    // On failure the modified mark and the panes stay as they are, so nothing is lost.
    if (!WriteDescriptionPanes(file, texts, error)) {
        ShowStatus(QStringLiteral("Not saved: ") + error, true);
        ShowError(this, QStringLiteral("%1 could not be saved:\n%2\n\nThe file on the disk is as "
                                       "it was, and your changes are still here.")
                            .arg(file, error));
        return false;
    }
    SetModified(false);
    // SetFile comes before judging, because a Save As into another folder changes
    // descriptionFolder_, from which the verdict is measured.
    SetFile(file);
    const PlayerVerdict verdict =
        JudgeDescription(EncodeDescription(JoinPanes(texts)), descriptionFolder_);
    ShowStatus(
        QStringLiteral("Saved at %1: %2.")
            .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), VerdictText(verdict)),
        false);
    return true;
}

void TfrmEditor::ParseDescription() {
    // Works on file-form text. Clearing and refilling the boxes and the list resets their current
    // entries.
    const EditorLists lists = ParseDescriptionPanes(paneTexts(), descriptionFolder_);
    movieFolder_ = lists.MovieFolder;
    menuFolder_ = lists.MenuFolder;
    menuVideoPath_ = lists.MenuVideoPath;
    languagesFolder_ = lists.LanguagesFolder;
    subtitlesFolder_ = lists.SubtitlesFolder;
    cmbMovies_->clear();
    cmbMovies_->addItems(lists.Movies);
    cmbPictures_->clear();
    cmbPictures_->addItems(lists.Pictures);
    lstPages_->clear();
    lstPages_->addItems(lists.Pages);
}

void TfrmEditor::InsertAllDefaults() {
    for (const DescriptionSection section :
         {DescriptionSection::Main, DescriptionSection::Movie, DescriptionSection::Menu,
          DescriptionSection::Specials, DescriptionSection::Subtitles,
          DescriptionSection::Languages})
        InsertAtCaret(pane(PaneIndexOf(section)), DefaultEntries(section));
    // The defaults alone do not count as an unsaved change.
    SetModified(false);
}

bool TfrmEditor::Save() {
    // A description without a path is saved through the Save As dialog.
    if (filePath_.isEmpty()) return SaveAs();
    return SaveDescription(filePath_);
}

bool TfrmEditor::SaveAs() {
    QFileDialog dialog(this, QStringLiteral("Save As"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QLatin1String(kSaveFilter));
    // A name typed without an extension gets ".INI" added.
    dialog.setDefaultSuffix(QLatin1String(kDefaultSuffix));
    if (!filePath_.isEmpty()) {
        dialog.setDirectory(QFileInfo(filePath_).absolutePath());
        dialog.selectFile(QFileInfo(filePath_).fileName());
    }
    // Cancelling returns false, just as a failed save does.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    return SaveDescription(dialog.selectedFiles().constFirst());
}

// Closes only when there is nothing to lose: no changes, changes saved, or the author chose not
// to save them. The windows the editor owns (its page and selection wizards) close first, each
// asking about what was entered in it; the editor stays while one of them does.
void TfrmEditor::closeEvent(QCloseEvent* event) {
    // close() returns false when a wizard refuses, and the editor then stays open.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isWindow() && child->isVisible() && !child->close()) return event->ignore();
    if (!modified_) return event->accept();
    const QMessageBox::StandardButton answer = QMessageBox::warning(
        this, filePath_, QStringLiteral("File has changed. Save before quitting?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Cancel, or Yes with a save that failed or was cancelled in the Save As dialog, keeps the
    // window open.
    if (answer == QMessageBox::No || (answer == QMessageBox::Yes && Save()))
        event->accept();
    else
        event->ignore();
}

}  // namespace lumora
