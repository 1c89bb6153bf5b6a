// Memory freed by the player's many threads (the media decoders, the software renderer) stays in
// the C library's per-thread arenas, so the process's resident size tells what it once needed,
// not what it uses. Handing the free pages back at quiet moments keeps it at what it uses.
#pragma once

namespace lumora {

// Returns the free pages of every arena to the system; true when any were returned.
bool ReleaseFreeMemory();

}  // namespace lumora
