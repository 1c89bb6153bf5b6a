// The playlist editor as the engine uses it: modal, at the mouse pointer.
#pragma once

#include <QStringList>
#include <optional>

namespace lumora {

class PlaylistEditorView {
  public:
    virtual ~PlaylistEditorView() = default;
    // Edits a working copy of entries: the new playlist on OK, nothing on Cancel.
    virtual std::optional<QStringList> EditPlaylist(const QStringList& entries) = 0;
};

}  // namespace lumora
