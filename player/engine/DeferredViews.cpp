/*
 * Each deferred view forwards to a real view held by MadeOnFirstUse. Calls that must show
 * something (EditConfiguration, EditPlaylist, ShowList) create the view through Get; queries,
 * hiding and pointing use IfMade and answer as a closed view would: not open, empty page, not
 * visible, empty text.
 */
#include "player/engine/DeferredViews.h"

namespace lumora {

bool DeferredConfigDialog::EditConfiguration(LumoraSettings& settings) {
    return dialog_.Get().EditConfiguration(settings);
}

bool DeferredConfigDialog::ConfigurationOpen() const {
    const ConfigDialogView* dialog = dialog_.IfMade();
    return dialog && dialog->ConfigurationOpen();
}

QString DeferredConfigDialog::ConfigurationPage() const {
    const ConfigDialogView* dialog = dialog_.IfMade();
    return dialog ? dialog->ConfigurationPage() : QString();
}

std::optional<QStringList> DeferredPlaylistEditor::EditPlaylist(const QStringList& entries) {
    return editor_.Get().EditPlaylist(entries);
}

ListPopupView& DeferredListPopup::Made() {
    // first is read before Get, because Get makes the popup and IfMade would then no longer be
    // null; the callbacks are wired only once, when the popup is created.
    const bool first = !popup_.IfMade();
    ListPopupView& popup = popup_.Get();
    if (first) {
        // The lambdas read this object's Chosen and KeyPassed at the time of each event, so
        // callbacks set or changed later still arrive.
        popup.Chosen = [this](int k) {
            if (Chosen) Chosen(k);
        };
        popup.KeyPassed = [this](int scanCode, bool isF4, bool altOnly) {
            if (KeyPassed) KeyPassed(scanCode, isF4, altOnly);
        };
    }
    return popup;
}

void DeferredListPopup::ShowList(const ListContents& list) { Made().ShowList(list); }

// A popup never made is hidden and empty already.
void DeferredListPopup::HideList() {
    if (ListPopupView* popup = popup_.IfMade()) popup->HideList();
}

bool DeferredListPopup::ListVisible() const {
    const ListPopupView* popup = popup_.IfMade();
    return popup && popup->ListVisible();
}

void DeferredListPopup::PointAtItem(int k) {
    if (ListPopupView* popup = popup_.IfMade()) popup->PointAtItem(k);
}

QString DeferredListPopup::EntryText() const {
    const ListPopupView* popup = popup_.IfMade();
    return popup ? popup->EntryText() : QString();
}

// The entry starts empty each time the popup shows, so text typed before it exists is dropped
// as the popup itself would drop it.
void DeferredListPopup::SetEntryText(const QString& text) {
    if (ListPopupView* popup = popup_.IfMade()) popup->SetEntryText(text);
}

}  // namespace lumora
