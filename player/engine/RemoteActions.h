// What the remote control's receiver drives: the engine's command dispatch, the menu cursor,
// the transport and the list popup, and what the key codes ask about the player's state.
#pragma once

#include "player/controlbar/RemoteReceiver.h"
#include "player/engine/PlayerContext.h"

namespace lumora {

class RemoteActions : public RemoteTarget {
  public:
    explicit RemoteActions(PlayerContext& context) : context_(context) {}

    RemoteSituation Situation() const override;
    void DispatchCommand(int n) override;
    void MenuCursor(RemoteCursor direction) override;
    void SetPlayMode(int mode) override;
    void StepFrameForward() override;
    void RewindButton() override;
    void ForwardButton() override;
    void CloseListPopup() override;

  private:
    PlayerContext& context_;
};

}  // namespace lumora
