// Bookmarks of the movie playing: the add-bookmark popup at the current movie frame, and what the
// remote channel reports of the movie's record.
#pragma once

#include "player/engine/BookmarkPopupView.h"
#include "player/engine/PlayerContext.h"

namespace lumora {

class MovieBookmarks {
  public:
    explicit MovieBookmarks(PlayerContext& context);

    void SetPopup(BookmarkPopupView* popup) { popup_ = popup; }

    // Asks for a title for the current movie frame and adds the bookmark (or moves the one of
    // that title); the bar's buttons follow. Nothing while the popup is already open.
    void AddBookmark();
    bool PopupOpen() const { return popupOpen_; }

  private:
    PlayerContext& context_;
    BookmarkPopupView* popup_ = nullptr;
    bool popupOpen_ = false;
};

}  // namespace lumora
