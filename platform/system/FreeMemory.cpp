/*
 * Hands free heap memory back; malloc_trim returns 1 when it released any.
 */
#include "platform/system/FreeMemory.h"

#include <malloc.h>

namespace lumora {

bool ReleaseFreeMemory() { return ::malloc_trim(0) == 1; }

}  // namespace lumora
