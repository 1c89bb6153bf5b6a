// DispatchCommand: a command number from a key, the mouse wheel, the remote control or
// `lumop --remote command N`, checked against its guard and run.
#pragma once

#include "player/commands/PlayerCommands.h"
#include "player/engine/PlayerContext.h"

namespace lumora {

class CommandDispatch {
  public:
    explicit CommandDispatch(PlayerContext& context);

    // Runs command n when its guard allows it now; numbers that are no command do nothing.
    // True when the command ran.
    bool DispatchCommand(int n);
    // A control bar button's command: the button was shown, so only the exit state stops it.
    void RunButton(int n);

  private:
    void Run(Command command);

    PlayerContext& context_;
};

}  // namespace lumora
