#pragma once

#include "platform/sim/system/SimLog.h"

#include <cstddef>

namespace barlo::soak {

// Bytes the process holds on its heap now, less what the machine's log holds:
// the log keeps every line by design, everything else must stay flat.
std::size_t heapBytesBesidesLog(const sim::SimLog& log);

} // namespace barlo::soak
