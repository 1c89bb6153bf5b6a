// The list popup as the engine uses it: it shows a list at the pointer, moves the pointer onto an
// item, and reports a choice, a close without one and the keys it does not keep.
#pragma once

#include <QString>
#include <functional>

#include "player/engine/ListPopupLogic.h"

namespace lumora {

class ListPopupView {
  public:
    virtual ~ListPopupView() = default;
    // Shows the list at the pointer with an empty number entry, above every window.
    virtual void ShowList(const ListContents& list) = 0;
    // Hides the popup and empties its items.
    virtual void HideList() = 0;
    virtual bool ListVisible() const = 0;
    // Moves the pointer onto item k (1..count).
    virtual void PointAtItem(int k) = 0;
    virtual QString EntryText() const = 0;
    virtual void SetEntryText(const QString& text) = 0;

    // A click on item k or Enter with a valid number: the popup is already hidden.
    std::function<void(int k)> Chosen;
    // A released key the popup does not keep, as the player's other windows report keys.
    std::function<void(int scanCode, bool isF4, bool altOnly)> KeyPassed;
};

}  // namespace lumora
