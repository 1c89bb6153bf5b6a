/*
 * Builds and runs the playlist editor: a file browser (a place combo, a folder tree and a file
 * list filtered by a mask) above the playlist list and its buttons. EditPlaylist places the dialog
 * at the pointer, loads the given entries into the list widget, runs it modally and hands the list
 * back only when it was accepted. The list buttons follow one path: read the list with Entries,
 * let a PlaylistEditing function change that copy, rebuild the widget with SetEntries and show any
 * message in the note label. Two file system models serve the browser, one for the folders in the
 * tree and one for the files of the shown folder. ShowFolder keeps the combo, the tree and the
 * file list in step. One event filter moves the window by its title label and takes file drops on
 * the playlist.
 */
#include "player/dialogs/TfrmPlaylist.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QListView>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

#include "player/dialogs/PopupShape.h"
#include "player/dialogs/PopupWindow.h"
#include "player/engine/PopupPlace.h"
#include "player/playlists/BrowserPlaces.h"
#include "player/playlists/PlaylistEditing.h"

namespace lumora {
namespace {

constexpr int kWidth = 420;
constexpr int kHeight = 560;
// Height of the band paintEvent draws at the bottom; the layout's bottom margin reserves the same
// height, so no widget covers it.
constexpr int kFootHeight = 18;

struct FileFilter {
    const char* Name;
    const char* Mask;
};
// Each filter's name becomes the combo's text and its mask the item's data; the first row is the
// filter in force when the dialog is built.
constexpr FileFilter kFilters[] = {
    {"Video/Audio Files", "*.AVI;*.MPG;*.MP3;*.WAV;*.ASF;*.LST;*.M3U"},
    {"All Files", "*.*"},
};

// The mask's patterns as the file list takes them ("*.*" is every file, also one without a dot).
QStringList MaskPatterns(const QString& mask) {
    QStringList patterns;
    // Empty pieces are skipped and spaces trimmed, so "*.AVI; *.MP3;" gives the two patterns
    // "*.AVI" and "*.MP3".
    for (const QString& part : mask.split(u';', Qt::SkipEmptyParts)) {
        const QString pattern = part.trimmed();
        patterns.append(pattern == u"*.*" ? QStringLiteral("*") : pattern);
    }
    return patterns;
}

// With auto-default off, Enter in the dialog goes to the default button, cmdOK_, rather than to
// whichever button has focus.
QPushButton* Button(const char* text, QWidget* parent) {
    auto* button = new QPushButton(QString::fromLatin1(text), parent);
    button->setAutoDefault(false);
    return button;
}

// Only local files are kept; URLs of other schemes are dropped, so a drop made only of those gives
// an empty list.
QStringList LocalFiles(const QMimeData& data) {
    QStringList paths;
    for (const QUrl& url : data.urls())
        if (url.isLocalFile()) paths.append(url.toLocalFile());
    return paths;
}

}  // namespace

TfrmPlaylist::TfrmPlaylist(QWidget* parent)
    : QDialog(parent),
      imgTop_(new QLabel(QStringLiteral("Playlist Editor"), this)),
      DriveComboBox1_(new QComboBox(this)),
      DirectoryListBox1_(new QTreeView(this)),
      filPlaylist_(new QListView(this)),
      folders_(new QFileSystemModel(this)),
      files_(new QFileSystemModel(this)),
      edtFilter_(new QLineEdit(this)),
      fltFiles_(new QComboBox(this)),
      lstPlaylist_(new QListWidget(this)),
      lblNote_(new QLabel(this)),
      cmdOK_(Button("OK", this)) {
    setObjectName(QStringLiteral("TfrmPlaylist"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setModal(true);
    setFixedSize(kWidth, kHeight);
    // The window's outline comes from PopupRegion for this fixed size, so the mask never needs
    // renewing; paintEvent draws the face inside the same shape.
    setMask(PopupRegion(size()));
    setFont(QFont(QStringLiteral("Arial"), 9));
    // The object names set below, Label1 for the title and note for the note label, are what
    // select the bold title and the pale note colour in this sheet.
    setStyleSheet(QStringLiteral(
        "QListView, QListWidget, QTreeView, QLineEdit, QComboBox { background: #402020;"
        " color: #eaea00; selection-background-color: #eaea00; selection-color: #402020; }"
        "QLabel { color: white; } QLabel#Label1 { font-size: 15px; font-weight: bold; }"
        "QLabel#note { color: #ffd0a0; }"));
    imgTop_->setObjectName(QStringLiteral("Label1"));
    imgTop_->setAlignment(Qt::AlignCenter);
    imgTop_->setFixedHeight(34);
    imgTop_->setCursor(Qt::SizeAllCursor);
    // The title label is the drag handle: eventFilter moves the window while the left button is
    // held on it.
    imgTop_->installEventFilter(this);
    lblNote_->setObjectName(QStringLiteral("note"));
    lblNote_->setWordWrap(true);

    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    folders_->setRootPath(QStringLiteral("/"));
    DirectoryListBox1_->setModel(folders_);
    // Only the name column stays in the tree; the model's other columns hold size, type and date.
    for (int column = 1; column < folders_->columnCount(); ++column)
        DirectoryListBox1_->hideColumn(column);
    DirectoryListBox1_->setHeaderHidden(true);
    files_->setFilter(QDir::Files);
    // Files that miss the mask are hidden rather than shown greyed out.
    files_->setNameFilterDisables(false);
    filPlaylist_->setModel(files_);
    filPlaylist_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstPlaylist_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Drops land on the viewport, and the event filter consumes them there, so the list widget's
    // own drop handling never runs.
    lstPlaylist_->viewport()->setAcceptDrops(true);
    lstPlaylist_->viewport()->installEventFilter(this);
    // The first place is the folder the browser opens on when the dialog is built.
    for (const QString& place : BrowserPlaces()) DriveComboBox1_->addItem(place);
    for (const FileFilter& filter : kFilters)
        fltFiles_->addItem(QString::fromLatin1(filter.Name), QString::fromLatin1(filter.Mask));

    auto* browser = new QGridLayout;
    browser->addWidget(DriveComboBox1_, 0, 0);
    browser->addWidget(fltFiles_, 0, 1);
    browser->addWidget(DirectoryListBox1_, 1, 0);
    browser->addWidget(filPlaylist_, 1, 1);
    auto* maskRow = new QHBoxLayout;
    maskRow->addWidget(new QLabel(QStringLiteral("Mask:"), this));
    maskRow->addWidget(edtFilter_, 1);
    browser->addLayout(maskRow, 2, 0, 1, 2);
    auto* listButtons = new QHBoxLayout;
    auto* cmdAdd = Button("Add", this);
    auto* cmdRemove = Button("Remove", this);
    auto* cmdClear = Button("Clear", this);
    for (QPushButton* button : {cmdAdd, cmdRemove, cmdClear}) listButtons->addWidget(button);
    auto* orderButtons = new QHBoxLayout;
    auto* cmdMoveUp = Button("Move Up", this);
    auto* cmdMoveDown = Button("Move Down", this);
    auto* cmdImport = Button("Import", this);
    auto* cmdExport = Button("Export", this);
    for (QPushButton* button : {cmdMoveUp, cmdMoveDown, cmdImport, cmdExport})
        orderButtons->addWidget(button);
    auto* closeButtons = new QHBoxLayout;
    auto* cmdCancel = Button("Cancel", this);
    cmdOK_->setDefault(true);
    closeButtons->addStretch();
    closeButtons->addWidget(cmdOK_);
    closeButtons->addWidget(cmdCancel);
    closeButtons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 4, 20, kFootHeight + 4);
    layout->setSpacing(5);
    layout->addWidget(imgTop_);
    // The browser and the playlist share the spare height three to four.
    layout->addLayout(browser, 3);
    layout->addLayout(listButtons);
    layout->addWidget(lstPlaylist_, 4);
    layout->addLayout(orderButtons);
    layout->addWidget(lblNote_);
    layout->addLayout(closeButtons);

    // The file dialogs sit in public function members, so other code can replace them; each starts
    // in the browser's shown folder.
    chooseImportFile = [this](const QString& folder) {
        return QFileDialog::getOpenFileName(
            this, QStringLiteral("Import Playlist"), folder,
            QStringLiteral("Playlist Files (*.LST *.M3U *.lst *.m3u);;All Files (*)"));
    };
    // The save dialog asks before it replaces a file.
    chooseExportFile = [this](const QString& folder) {
        QFileDialog dialog(this, QStringLiteral("Export Playlist"), folder,
                           QStringLiteral("Playlist Files (*.LST *.lst);;All Files (*)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // A name typed without a suffix gets .LST added.
        dialog.setDefaultSuffix(QStringLiteral("LST"));
        // A dialog accepted without a file still yields an empty path, which the callers treat as
        // cancelled.
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };

    // Choosing a place shows it; setting the combo in code does not emit textActivated, so
    // ShowFolder's own update of the combo does not loop back here.
    connect(DriveComboBox1_, &QComboBox::textActivated, this, &TfrmPlaylist::ShowFolder);
    connect(DirectoryListBox1_, &QTreeView::clicked, this, [this](const QModelIndex& index) {
        // Clicking a folder roots the file list at it; setRootPath returns that folder's index in
        // the file model.
        filPlaylist_->setRootIndex(files_->setRootPath(folders_->filePath(index)));
    });
    connect(edtFilter_, &QLineEdit::textChanged, this, &TfrmPlaylist::ApplyMask);
    // Picking a filter only writes its mask into the edit; the edit's textChanged then applies it,
    // so a mask typed by hand works the same way.
    connect(fltFiles_, &QComboBox::currentIndexChanged, this,
            [this] { edtFilter_->setText(fltFiles_->currentData().toString()); });
    // A double click adds every selected file, the clicked one among them.
    connect(filPlaylist_, &QListView::doubleClicked, this, &TfrmPlaylist::cmdAddClick);
    connect(lstPlaylist_, &QListWidget::itemDoubleClicked, this, &TfrmPlaylist::cmdRemoveClick);
    connect(cmdAdd, &QPushButton::clicked, this, &TfrmPlaylist::cmdAddClick);
    connect(cmdRemove, &QPushButton::clicked, this, &TfrmPlaylist::cmdRemoveClick);
    connect(cmdClear, &QPushButton::clicked, this, &TfrmPlaylist::cmdClearClick);
    connect(cmdMoveUp, &QPushButton::clicked, this, &TfrmPlaylist::cmdMoveUpClick);
    connect(cmdMoveDown, &QPushButton::clicked, this, &TfrmPlaylist::cmdMoveDownClick);
    connect(cmdImport, &QPushButton::clicked, this, &TfrmPlaylist::cmdImportClick);
    connect(cmdExport, &QPushButton::clicked, this, &TfrmPlaylist::cmdExportClick);
    connect(cmdOK_, &QPushButton::clicked, this, &TfrmPlaylist::cmdOKClick);
    connect(cmdCancel, &QPushButton::clicked, this, &TfrmPlaylist::cmdCancelClick);
    // The edit starts empty, so this change fires ApplyMask and the file list is filtered from the
    // start.
    edtFilter_->setText(fltFiles_->currentData().toString());
    ShowFolder(DriveComboBox1_->itemText(0));
}

std::optional<QStringList> TfrmPlaylist::EditPlaylist(const QStringList& entries) {
    const QPoint pointer = QCursor::pos();
    // The dialog opens at the pointer, placed against the screen the pointer is on.
    move(PlacePopupAtPointer(pointer, size(), ScreenAt(pointer)));
    SetEntries(entries);
    // Clears the note left from the last run.
    Tell(QString());
    // When the first entry is an existing file the browser opens on its folder; otherwise it keeps
    // the folder shown last time.
    if (!entries.isEmpty() && QFileInfo(entries.first()).isFile())
        ShowFolder(QFileInfo(entries.first()).absolutePath());
    // Puts back the current filter's mask, replacing a mask typed by hand in an earlier run.
    edtFilter_->setText(fltFiles_->currentData().toString());
    // On Cancel nothing is returned, so the caller's list stays as it was even after Clear or
    // Remove.
    if (exec() != QDialog::Accepted) return std::nullopt;
    return Entries();
}

void TfrmPlaylist::ShowFolder(const QString& folder) {
    const QModelIndex index = folders_->index(folder);
    // A folder the model cannot index leaves the browser as it is.
    if (!index.isValid()) return;
    // The folder tree starts at the place the folder lies in, as a drive's tree starts at its root.
    int place = -1;
    // Picks the longest place that contains the folder. With places / and /home/user, the folder
    // /home/user/Music matches both and /home/user wins by length; the added slash keeps
    // /home/username out of /home/user.
    for (int i = 0; i < DriveComboBox1_->count(); ++i) {
        const QString root = DriveComboBox1_->itemText(i);
        const bool inside = folder == root || root == u"/" ||
                            folder.startsWith(root.endsWith(u'/') ? root : root + u'/');
        if (inside && (place < 0 || root.size() > DriveComboBox1_->itemText(place).size()))
            place = i;
    }
    if (place >= 0) {
        DriveComboBox1_->setCurrentIndex(place);
        // The tree is rooted at the chosen place, so it shows only that place's folders.
        DirectoryListBox1_->setRootIndex(folders_->index(DriveComboBox1_->itemText(place)));
    }
    DirectoryListBox1_->setCurrentIndex(index);
    DirectoryListBox1_->scrollTo(index);
    DirectoryListBox1_->expand(index);
    // The file list follows the same folder, which ShownFolder then reports.
    filPlaylist_->setRootIndex(files_->setRootPath(folder));
}

QString TfrmPlaylist::ShownFolder() const { return files_->rootPath(); }

void TfrmPlaylist::SelectFiles(const QStringList& names) {
    // The earlier selection is dropped first; names are taken relative to the shown folder, and
    // one the model does not know is skipped.
    filPlaylist_->clearSelection();
    for (const QString& name : names) {
        const QModelIndex index = files_->index(QDir(ShownFolder()).filePath(name));
        if (index.isValid())
            filPlaylist_->selectionModel()->select(index, QItemSelectionModel::Select);
    }
}

QStringList TfrmPlaylist::Entries() const {
    QStringList entries;
    for (int row = 0; row < lstPlaylist_->count(); ++row)
        entries.append(lstPlaylist_->item(row)->text());
    return entries;
}

void TfrmPlaylist::SetEntries(const QStringList& entries, int focus) {
    // Rebuilds the list from entries; focus becomes the current row only when it is a valid row,
    // otherwise no row is set current here.
    lstPlaylist_->clear();
    lstPlaylist_->addItems(entries);
    if (focus >= 0 && focus < lstPlaylist_->count()) lstPlaylist_->setCurrentRow(focus);
}

void TfrmPlaylist::Tell(const QString& message) { lblNote_->setText(message); }

void TfrmPlaylist::ApplyMask(const QString& mask) { files_->setNameFilters(MaskPatterns(mask)); }

void TfrmPlaylist::DropFiles(const QStringList& paths) {
    QStringList entries = Entries();
    // AddPlaylistFiles changes the copy and reports a message and whether anything changed; the
    // message is shown either way, but the list is rebuilt, keeping its current row, only on a
    // change.
    const PlaylistEdit edit = AddPlaylistFiles(entries, paths);
    Tell(edit.Message);
    if (edit.Changed) SetEntries(entries, lstPlaylist_->currentRow());
}

void TfrmPlaylist::cmdAddClick() {
    QModelIndexList selected = filPlaylist_->selectionModel()->selectedIndexes();
    // The selection comes back in the order it was made; sorting by row adds the files in the
    // order the list shows them.
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList paths;
    for (const QModelIndex& index : selected) paths.append(files_->filePath(index));
    DropFiles(paths);
}

void TfrmPlaylist::cmdRemoveClick() {
    QStringList entries = Entries();
    // Collects the row of each selected entry for RemovePlaylistEntries; the rebuilt list gets no
    // current row.
    QList<int> rows;
    for (const QListWidgetItem* item : lstPlaylist_->selectedItems())
        rows.append(lstPlaylist_->row(item));
    RemovePlaylistEntries(entries, rows);
    SetEntries(entries);
}

// Clears at once without asking; Cancel still leaves the caller's list unchanged.
void TfrmPlaylist::cmdClearClick() { SetEntries({}); }

void TfrmPlaylist::cmdMoveUpClick() {
    QStringList entries = Entries();
    // The row MovePlaylistEntry returns becomes the current row after the rebuild.
    SetEntries(entries, MovePlaylistEntry(entries, lstPlaylist_->currentRow(), -1));
}

void TfrmPlaylist::cmdMoveDownClick() {
    QStringList entries = Entries();
    SetEntries(entries, MovePlaylistEntry(entries, lstPlaylist_->currentRow(), +1));
}

void TfrmPlaylist::cmdImportClick() {
    const QString path = chooseImportFile(ShownFolder());
    // A cancelled dialog gives an empty path and changes nothing.
    if (path.isEmpty()) return;
    QStringList entries = Entries();
    // The imported entries go into the copy; the message is shown and the list rebuilt with no
    // current row.
    const PlaylistEdit edit = ImportPlaylistFile(entries, path);
    Tell(edit.Message);
    SetEntries(entries);
}

void TfrmPlaylist::cmdExportClick() {
    const QString path = chooseExportFile(ShownFolder());
    if (path.isEmpty()) return;
    // ExportPlaylistFile returns an error text, empty on success, and that choice picks the note.
    const QString error = ExportPlaylistFile(path, Entries());
    Tell(error.isEmpty() ? QStringLiteral("Exported to %1.").arg(path)
                         : QStringLiteral("The playlist could not be exported: %1").arg(error));
}

void TfrmPlaylist::cmdOKClick() { accept(); }

void TfrmPlaylist::cmdCancelClick() { reject(); }

void TfrmPlaylist::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = PopupShape(size());
    // The face darkens from top to bottom, with the lighter part in the top 8 percent: at 560
    // pixels high, roughly the first 45 pixels.
    QLinearGradient face(0, 0, 0, height());
    face.setColorAt(0, QColor(0x5a, 0x2c, 0x2c));
    face.setColorAt(0.08, QColor(0x30, 0x18, 0x18));
    face.setColorAt(1, QColor(0x20, 0x10, 0x10));
    painter.fillPath(shape, face);
    // The foot picture, kept at the bottom.
    QLinearGradient foot(0, height() - kFootHeight, 0, height());
    foot.setColorAt(0, QColor(0x30, 0x18, 0x18));
    foot.setColorAt(1, QColor(0x6a, 0x34, 0x34));
    // The foot band is clipped to the rounded shape, so its square rectangle, rows 542 to 560 at
    // this height, does not paint past the bottom corners; clipping is turned off again for the
    // outline.
    painter.setClipPath(shape);
    painter.fillRect(QRect(0, height() - kFootHeight, width(), kFootHeight), foot);
    painter.setClipping(false);
    painter.setPen(QPen(QColor(0xc0, 0x90, 0x70), 2));
    painter.drawPath(shape);
}

bool TfrmPlaylist::eventFilter(QObject* watched, QEvent* event) {
    if (watched == imgTop_) {
        // The event is a mouse event only for the mouse's types.
        const auto mouse = [event] { return static_cast<QMouseEvent*>(event); };
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                // A press records the pointer's offset from the window's top-left and a move keeps
                // that offset: a window at (100,100) pressed at (150,110) stores (50,10), and a
                // pointer at (300,200) moves it to (250,190). A press with another button ends
                // dragging but is still consumed, like every mouse event on the title.
                dragging_ = mouse()->button() == Qt::LeftButton;
                dragFrom_ = mouse()->globalPosition().toPoint() - pos();
                return true;
            case QEvent::MouseMove:
                if (dragging_) move(mouse()->globalPosition().toPoint() - dragFrom_);
                return true;
            case QEvent::MouseButtonRelease:
                dragging_ = false;
                return true;
            default:
                return false;
        }
    }
    if (watched == lstPlaylist_->viewport()) {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto* drag = static_cast<QDropEvent*>(event);
            // Only drags carrying URLs are accepted; the event is consumed either way, so the
            // list's own drag handling does not run.
            if (drag->mimeData()->hasUrls()) drag->acceptProposedAction();
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            // The drop is accepted even when no local file remains.
            DropFiles(LocalFiles(*drop->mimeData()));
            drop->acceptProposedAction();
            return true;
        }
    }
    // Other events and objects go to the base filter.
    return QDialog::eventFilter(watched, event);
}

// Ignores every close request that arrives as a close event, so such a request leaves the dialog
// open; accept and reject are what end exec here.
void TfrmPlaylist::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace lumora
