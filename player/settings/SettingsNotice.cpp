/*
 * Turns load and save results into message popups. saveFailureShown_ is shared by both entry
 * points, because a load result may also carry a save result.
 */
#include "player/settings/SettingsNotice.h"

#include "common/PopupTexts.h"

namespace lumora {

void SettingsFileNotice::AfterLoad(const SettingsLoadResult& result) {
    if (result.ReadFailed)
        popup_.ShowMessagePopup(PopupMessage(Popup::SettingsUnreadable, {result.ReadPath}), false);
    // A save carried by a load gets the same once-only failure notice as any other save.
    if (result.Save) AfterSave(*result.Save);
}

void SettingsFileNotice::AfterSave(const SettingsSaveResult& result) {
    if (result.Saved) {
        saveFailureShown_ = false;
        return;
    }
    if (saveFailureShown_) return;
    saveFailureShown_ = true;
    popup_.ShowMessagePopup(PopupMessage(Popup::SettingsUnsaved, {result.Path, result.Error}),
                            false);
}

}  // namespace lumora
