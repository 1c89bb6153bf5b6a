// Tells the user through the message popup that the settings file could not be read or saved.
// A save failure is shown once; it is shown again only after a later save has succeeded, so a
// folder that stays read-only does not bring the popup up at every save.
#pragma once

#include "common/MessageSink.h"
#include "player/settings/SettingsFile.h"

namespace lumora {

class SettingsFileNotice {
  public:
    explicit SettingsFileNotice(MessageSink& popup) : popup_(popup) {}

    void AfterLoad(const SettingsLoadResult& result);
    void AfterSave(const SettingsSaveResult& result);

  private:
    MessageSink& popup_;
    bool saveFailureShown_ = false;
};

}  // namespace lumora
