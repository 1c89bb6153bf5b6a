// The bookmarks page: the stored movies and their bookmarks, edited at once in the settings (the
// file gets them at the next save; Cancel keeps them).
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "player/settings/LumoraSettings.h"

class QLineEdit;
class QListWidget;

namespace lumora {

class BookmarksPage : public QWidget {
    Q_OBJECT
  public:
    explicit BookmarksPage(QWidget* parent = nullptr);

    // Lists the movies of settings, which the page edits from now on; no movie selected.
    void Refill(LumoraSettings& settings);

    // Asks for a bookmark's new title, preset with the old one; nothing when cancelled.
    std::function<std::optional<QString>(const QString&)> askTitle;

    void cmdRenameClick();
    void cmdDeleteBookmarkClick();
    void cmdMoveClick(int step);
    void cmdRemoveAudioClick();
    void cmdDeleteMovieClick();
    void ClearValue(int which);  // 0 position, 1 language, 2 subtitle

  private:
    MovieRecord* SelectedMovie() const;
    int SelectedBookmark() const;  // 1.., 0 for none
    void ShowMovie();
    void ShowBookmarks(int selected);

    LumoraSettings* settings_ = nullptr;
    QListWidget* movies_ = nullptr;
    QListWidget* bookmarks_ = nullptr;
    QLineEdit* values_[3] = {};
};

}  // namespace lumora
