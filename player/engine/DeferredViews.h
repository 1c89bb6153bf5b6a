// The dialogs the player may never open (the configuration dialog, the playlist editor, the list
// popup) stand behind these views: each is made the first time it is shown and kept from then
// on; until then it answers as a closed one would, so start-up does not pay for building them.
#pragma once

#include <functional>
#include <memory>

#include "player/engine/ConfigDialogView.h"
#include "player/engine/ListPopupView.h"
#include "player/engine/PlaylistEditorView.h"

namespace lumora {

// One view made by make() on the first Get() and kept.
template <typename View>
class MadeOnFirstUse {
  public:
    explicit MadeOnFirstUse(std::function<std::unique_ptr<View>()> make) : make_(std::move(make)) {}
    View& Get() {
        if (!made_) made_ = make_();
        return *made_;
    }
    // The view when it was made, else null.
    View* IfMade() const { return made_.get(); }

  private:
    std::function<std::unique_ptr<View>()> make_;
    std::unique_ptr<View> made_;
};

class DeferredConfigDialog : public ConfigDialogView {
  public:
    explicit DeferredConfigDialog(std::function<std::unique_ptr<ConfigDialogView>()> make)
        : dialog_(std::move(make)) {}
    bool EditConfiguration(LumoraSettings& settings) override;
    bool ConfigurationOpen() const override;
    QString ConfigurationPage() const override;

  private:
    MadeOnFirstUse<ConfigDialogView> dialog_;
};

class DeferredPlaylistEditor : public PlaylistEditorView {
  public:
    explicit DeferredPlaylistEditor(std::function<std::unique_ptr<PlaylistEditorView>()> make)
        : editor_(std::move(make)) {}
    std::optional<QStringList> EditPlaylist(const QStringList& entries) override;

  private:
    MadeOnFirstUse<PlaylistEditorView> editor_;
};

// The popup's choices and passed keys reach whoever set Chosen and KeyPassed here.
class DeferredListPopup : public ListPopupView {
  public:
    explicit DeferredListPopup(std::function<std::unique_ptr<ListPopupView>()> make)
        : popup_(std::move(make)) {}
    void ShowList(const ListContents& list) override;
    void HideList() override;
    bool ListVisible() const override;
    void PointAtItem(int k) override;
    QString EntryText() const override;
    void SetEntryText(const QString& text) override;

  private:
    ListPopupView& Made();

    MadeOnFirstUse<ListPopupView> popup_;
};

}  // namespace lumora
