// The list popup's part of the engine: which list is open, the opening operations of the list
// commands and buttons, the choice of an item handed to the operation of its kind, and the
// cursor and digit commands while the popup is open.
#pragma once

#include "player/engine/ListPopupLogic.h"
#include "player/engine/ListPopupView.h"
#include "player/engine/PlayerContext.h"

namespace lumora {

class ListPopup {
  public:
    explicit ListPopup(PlayerContext& context);
    ~ListPopup();
    ListPopup(const ListPopup&) = delete;
    ListPopup& operator=(const ListPopup&) = delete;

    // Without a view no list opens (the one-item shortcuts still switch).
    void SetView(ListPopupView* view);

    void OpenChapterList();
    void OpenBookmarkList();
    void OpenSpecialsList();
    void OpenLanguageList();
    void OpenSubtitleList();
    // The next language (after the last the primary) and the next subtitle (after the last
    // none), chosen as items of their lists without showing them.
    void NextLanguageChoice();
    void NextSubtitleChoice();

    // Item n of kind handed to its operation; numbers outside the list do nothing.
    void ChooseListItem(ListKind kind, int n);
    void ChooseListItem(int n) { ChooseListItem(kind_, n); }

    bool Visible() const { return view_ && view_->ListVisible(); }
    // Closes the popup; a choice still waiting for pending events is dropped.
    void Close();
    // The cursor commands: -1 up, +1 down; select chooses ListItem.
    void MoveCursor(int step);
    void SelectCursor();
    // Enter as if typed into the number entry.
    void EnterNumber();
    // A digit command: typed into the entry while it holds fewer than three characters.
    void TypeDigit(int digit);
    void PointAtListItem();

    ListKind Kind() const { return kind_; }
    int ListItem() const { return listItem_; }
    int ListCount() const { return static_cast<int>(shown_.Items.size()); }

  private:
    ListContents ContentsOf(ListKind kind) const;
    const MovieRecord* CurrentRecord() const;
    void Open(ListKind kind);
    // Closes the popup, lets pending events run, and chooses n unless the popup was closed or
    // opened again meanwhile.
    void CloseAndChoose(int n);
    void ChooseFrame(int frame);

    PlayerContext& context_;
    ListPopupView* view_ = nullptr;
    ListKind kind_ = ListKind::None;
    ListContents shown_;
    int listItem_ = 1;
    int generation_ = 0;
};

}  // namespace lumora
