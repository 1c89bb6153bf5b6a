// The infrared remote control: its receiver on the serial port of the settings, driving the
// engine. Open from start-up (when [REMOTE] Active) until exit.
#pragma once

#include "player/controlbar/RemotePort.h"
#include "player/controlbar/RemoteReceiver.h"
#include "player/engine/PlayerContext.h"
#include "player/engine/RemoteActions.h"

namespace lumora {

class RemoteControl {
  public:
    explicit RemoteControl(PlayerContext& context);

    // Empties the receiver and closes the port; then, when the remote is active, takes the
    // delay of the settings and opens their port. False when that port cannot be opened.
    bool OpenRemote();
    void CloseRemote() { port_.Close(); }
    bool IsOpen() const { return port_.IsOpen(); }

  private:
    PlayerContext& context_;
    RemoteActions actions_;
    RemoteReceiver receiver_;
    RemotePort port_;
};

}  // namespace lumora
