// The add-bookmark popup as the engine uses it: modal, beside the mouse pointer.
#pragma once

#include <QString>
#include <optional>

namespace lumora {

class BookmarkPopupView {
  public:
    virtual ~BookmarkPopupView() = default;
    // Shows the position as text and asks for a title: what the user typed when Enter was
    // pressed, nothing after Escape. The field offers the last title again, all selected.
    virtual std::optional<QString> AskBookmarkTitle(const QString& positionText) = 0;
};

}  // namespace lumora
