// One engine on the real movie window and media players, with stand-ins for the control bar,
// the message popup, the file dialogs and the CD drives, as the engine tests drive it.
#pragma once

#include "player/engine/TfrmMovie.h"
#include "tests/engine/EngineStandIns.h"

namespace lumora::test {

using EngineRig = BasicEngineRig<TfrmMovie>;

}  // namespace lumora::test
