// One engine on the stand-in movie window: the engine's logic without a display, without mpv
// and without waiting for media, the players' facts given by the test.
#pragma once

#include "tests/engine/EngineStandIns.h"
#include "tests/engine/standin/StandInMovie.h"

namespace lumora::test {

using StandInRig = BasicEngineRig<StandInMovie>;

}  // namespace lumora::test
