/*
 * Builds the bookmarks page and edits the movie records of a LumoraSettings in place. Refill must
 * come first: it stores the settings pointer and lists the movies. Until then SelectedMovie yields
 * nullptr, so every handler does nothing. List rows count from 0, while movie and bookmark slots
 * in the settings count from 1, so row r maps to slot r + 1. Choosing a movie fills the three
 * read-only value fields and relists its bookmarks. Each button handler changes the record through
 * the MovieRecords functions and then relists to show the result.
 */
#include "player/config/BookmarksPage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "player/config/ConfigControls.h"
#include "player/config/MovieRecords.h"

namespace lumora {
namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

QPushButton* PageButton(const char* name, const char* text) {
    auto* button = new QPushButton(S(text));
    button->setObjectName(S(name));
    return button;
}

}  // namespace

BookmarksPage::BookmarksPage(QWidget* parent) : QWidget(parent) {
    // Default prompt; callers can replace the public askTitle, for example to answer without a
    // dialog. Cancel yields nullopt, which makes the rename a no-op.
    askTitle = [this](const QString& title) -> std::optional<QString> {
        bool ok = false;
        const QString text = QInputDialog::getText(
            this, S("Edit Bookmark"), S("Enter new bookmark text"), QLineEdit::Normal, title, &ok);
        if (!ok) return std::nullopt;
        return text;
    };
    auto* layout = new QGridLayout(this);
    layout->addWidget(Heading(S("EDIT BOOKMARKS / STORED MOVIE DATA")), 0, 0, 1, 2);

    auto* movieBox = new QGroupBox(S("Stored movies"));
    auto* movieLayout = new QGridLayout(movieBox);
    movies_ = new QListWidget;
    movies_->setObjectName(S("lstMovies"));
    connect(movies_, &QListWidget::currentRowChanged, this, &BookmarksPage::ShowMovie);
    movieLayout->addWidget(movies_, 0, 0, 1, 3);
    const char* labels[] = {"Last position (frame):", "Last language:", "Last subtitle:"};
    const char* names[] = {"edtLastPos", "edtLastLang", "edtLastSub"};
    const char* clears[] = {"cmdClearPos", "cmdClearLang", "cmdClearSub"};
    // One row per remembered value; i is captured by value so each Clear button clears its own
    // field and record member.
    for (int i = 0; i < 3; ++i) {
        values_[i] = NamedEdit(S(names[i]));
        values_[i]->setReadOnly(true);
        QPushButton* clear = PageButton(clears[i], "Clear");
        connect(clear, &QPushButton::clicked, this, [this, i] { ClearValue(i); });
        movieLayout->addWidget(new QLabel(S(labels[i])), i + 1, 0);
        movieLayout->addWidget(values_[i], i + 1, 1);
        movieLayout->addWidget(clear, i + 1, 2);
    }
    QPushButton* removeAudio = PageButton("cmdRemoveAudio", "Remove Temp Audio");
    connect(removeAudio, &QPushButton::clicked, this, &BookmarksPage::cmdRemoveAudioClick);
    QPushButton* deleteMovie = PageButton("cmdDeleteMovie", "Delete");
    connect(deleteMovie, &QPushButton::clicked, this, &BookmarksPage::cmdDeleteMovieClick);
    movieLayout->addWidget(removeAudio, 4, 0);
    movieLayout->addWidget(deleteMovie, 4, 1);
    layout->addWidget(movieBox, 1, 0);

    auto* bookmarkBox = new QGroupBox(S("Bookmarks of the movie"));
    auto* bookmarkLayout = new QGridLayout(bookmarkBox);
    bookmarks_ = new QListWidget;
    bookmarks_->setObjectName(S("lstBookmarks"));
    bookmarkLayout->addWidget(bookmarks_, 0, 0, 1, 2);
    QPushButton* rename = PageButton("cmdRename", "Rename");
    connect(rename, &QPushButton::clicked, this, &BookmarksPage::cmdRenameClick);
    QPushButton* remove = PageButton("cmdDeleteBookmark", "Delete");
    connect(remove, &QPushButton::clicked, this, &BookmarksPage::cmdDeleteBookmarkClick);
    QPushButton* up = PageButton("cmdMoveUp", "Move Up");
    connect(up, &QPushButton::clicked, this, [this] { cmdMoveClick(-1); });
    QPushButton* down = PageButton("cmdMoveDown", "Move Down");
    connect(down, &QPushButton::clicked, this, [this] { cmdMoveClick(+1); });
    bookmarkLayout->addWidget(rename, 1, 0);
    bookmarkLayout->addWidget(remove, 1, 1);
    bookmarkLayout->addWidget(up, 2, 0);
    bookmarkLayout->addWidget(down, 2, 1);
    layout->addWidget(bookmarkBox, 1, 1);
}

void BookmarksPage::Refill(LumoraSettings& settings) {
    settings_ = &settings;
    // Keeps currentRowChanged quiet while the list is rebuilt, so ShowMovie does not run for
    // passing rows; it is called once, explicitly, below.
    const QSignalBlocker quiet(movies_);
    movies_->clear();
    // Starts at slot 1 because slot 0 is not a movie. The count is capped at kMovieCapacity, so a
    // larger MovieCount never lists slots past the array.
    for (int i = 1; i <= std::min(settings.MovieCount, kMovieCapacity); ++i)
        movies_->addItem(settings.Movies[static_cast<size_t>(i)].Movie);
    movies_->setCurrentRow(-1);
    ShowMovie();
}

MovieRecord* BookmarksPage::SelectedMovie() const {
    const int row = movies_->currentRow();
    // Checks the row against MovieCount, so a row past the stored movies gives nullptr; row 0 maps
    // to slot 1.
    if (!settings_ || row < 0 || row >= settings_->MovieCount) return nullptr;
    return &settings_->Movies[static_cast<size_t>(row + 1)];
}

int BookmarksPage::SelectedBookmark() const {
    const MovieRecord* record = SelectedMovie();
    const int row = bookmarks_->currentRow();
    // For example, row 2 gives bookmark 3; no movie or no current row gives 0.
    return record && row >= 0 && row < record->BookmarkCount ? row + 1 : 0;
}

void BookmarksPage::ShowMovie() {
    const MovieRecord* record = SelectedMovie();
    values_[0]->setText(record ? QString::number(record->LastPlayPosition) : QString());
    values_[1]->setText(record ? QString::number(record->LastLang) : QString());
    values_[2]->setText(record ? QString::number(record->LastSub) : QString());
    // A newly shown movie starts with no bookmark selected.
    ShowBookmarks(0);
}

void BookmarksPage::ShowBookmarks(int selected) {
    bookmarks_->clear();
    if (const MovieRecord* record = SelectedMovie())
        for (int i = 1; i <= std::min(record->BookmarkCount, kBookmarkCapacity); ++i)
            bookmarks_->addItem(record->BookmarkTitle[static_cast<size_t>(i)]);
    // Bookmark numbers count from 1 and rows from 0, so 0 becomes row -1, which is no selection.
    bookmarks_->setCurrentRow(selected - 1);
}

void BookmarksPage::ClearValue(int which) {
    MovieRecord* record = SelectedMovie();
    if (!record) return;
    // The order must match values_ and the Clear buttons: 0 position, 1 language, 2 subtitle.
    int* values[] = {&record->LastPlayPosition, &record->LastLang, &record->LastSub};
    *values[which] = 0;
    values_[which]->setText(QStringLiteral("0"));
}

void BookmarksPage::cmdRenameClick() {
    MovieRecord* record = SelectedMovie();
    const int bookmark = SelectedBookmark();
    // A nonzero bookmark implies a selected movie, so record is not null from here on.
    if (!bookmark) return;
    const std::optional<QString> title =
        askTitle(record->BookmarkTitle[static_cast<size_t>(bookmark)]);
    if (!title) return;
    // On false the warning explains the rule the title broke, and the list is not rebuilt.
    if (!RenameBookmark(*record, bookmark, *title)) {
        QMessageBox::warning(this, S("Lumora Player"),
                             S("A bookmark title must not be empty\nand must not contain \";\"."));
        return;
    }
    ShowBookmarks(bookmark);
}

void BookmarksPage::cmdDeleteBookmarkClick() {
    const int bookmark = SelectedBookmark();
    if (!bookmark || !DeleteBookmark(*SelectedMovie(), bookmark)) return;
    // Keeps the selection at the same number, or the new last bookmark if the last one was
    // deleted. For example, deleting 3 of 3 selects 2, and deleting the only one selects nothing.
    ShowBookmarks(std::min(bookmark, SelectedMovie()->BookmarkCount));
}

void BookmarksPage::cmdMoveClick(int step) {
    const int bookmark = SelectedBookmark();
    if (!bookmark) return;
    // The selection moves to the number MoveBookmark returns.
    ShowBookmarks(MoveBookmark(*SelectedMovie(), bookmark, step));
}

void BookmarksPage::cmdRemoveAudioClick() {
    if (const MovieRecord* record = SelectedMovie())
        RemoveTempAudio(settings_->AudioDir, record->ID);
}

void BookmarksPage::cmdDeleteMovieClick() {
    // The row is read first because Refill below clears the list.
    const int row = movies_->currentRow();
    if (!SelectedMovie()) return;
    // The temporary audio goes before the record, while the record's ID can still be reached.
    cmdRemoveAudioClick();
    DeleteMovieRecord(*settings_, row + 1);
    // Relists all movies with none selected, which also empties the value fields and bookmark
    // list.
    Refill(*settings_);
}

}  // namespace lumora
