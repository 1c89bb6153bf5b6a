#include "player/settings/SettingsNotice.h"

namespace lumora {

void SettingsFileNotice::AfterLoad(const SettingsLoadResult& result) {
    if (result.ReadFailed)
        popup_.ShowMessagePopup(QStringLiteral("12 Unable to read settings file|") +
                                    result.ReadPath + QStringLiteral("|Using default settings"),
                                false);
    if (result.Save) AfterSave(*result.Save);
}

void SettingsFileNotice::AfterSave(const SettingsSaveResult& result) {
    if (result.Saved) {
        saveFailureShown_ = false;
        return;
    }
    if (saveFailureShown_) return;
    saveFailureShown_ = true;
    popup_.ShowMessagePopup(
        QStringLiteral("12 Unable to save settings file|") + result.Path + u'|' + result.Error,
        false);
}

}  // namespace lumora
