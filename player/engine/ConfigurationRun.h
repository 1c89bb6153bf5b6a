// The control bar's configuration button: the dialog shown modally and, after OK, the new
// settings put to work in order: the subtitle on screen looked up again, the remote reopened,
// the movie window placed, the bar's hints and clock, always-on-top, then the file saved and the
// bar refreshed. Cancel changes nothing, not even the file.
#pragma once

#include <functional>

#include "player/engine/ConfigDialogView.h"
#include "player/engine/PlayerContext.h"

namespace lumora {

class ConfigurationRun {
  public:
    struct Hooks {
        std::function<bool()> ReopenRemote;        // false when the port cannot be opened
        std::function<void(bool)> SetBarTooltips;  // the bar's hints on or off
    };
    ConfigurationRun(PlayerContext& context, ConfigDialogView& dialog, Hooks hooks);

    // Opens the dialog; true when it was closed by OK.
    bool OpenConfiguration();

  private:
    void ApplyAfterOk();

    PlayerContext& context_;
    ConfigDialogView& dialog_;
    Hooks hooks_;
};

}  // namespace lumora
