// The configuration dialog as the engine uses it: modal, over the settings in use.
#pragma once

#include <QString>

#include "player/settings/LumoraSettings.h"

namespace lumora {

class ConfigDialogView {
  public:
    virtual ~ConfigDialogView() = default;
    // Shows the settings; OK stores the controls into them (true), Cancel leaves them (false).
    // The pages that act at once (the stored movies) change settings either way.
    virtual bool EditConfiguration(LumoraSettings& settings) = 0;
    virtual bool ConfigurationOpen() const = 0;
    // The name of the page shown ("Misc", "Source", ...).
    virtual QString ConfigurationPage() const = 0;
};

}  // namespace lumora
