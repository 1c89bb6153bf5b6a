/*
 * Owns the remote's action target, receiver and serial port, and opens or closes the port from the
 * settings.
 */
#include "player/engine/RemoteControl.h"

#include "player/engine/StateReport.h"

namespace lumora {

RemoteControl::RemoteControl(PlayerContext& context)
    : context_(context), actions_(context), receiver_(actions_), port_(receiver_) {
    context_.State.AddRow(QStringLiteral("RemoteOpen"), [this] { return IsOpen(); });
}

bool RemoteControl::OpenRemote() {
    receiver_.Reset();
    port_.Close();
    const LumoraSettings& settings = context_.Settings;
    // An inactive remote counts as success, with the port left closed.
    if (!settings.Active) return true;
    receiver_.SetDelay(settings.Delay);
    return port_.Open(RemoteDevicePath(settings.Port, settings.Device));
}

}  // namespace lumora
