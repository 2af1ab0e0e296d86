/*
 * Adds a power-source change observer only when none is held, and forwards each of its
 * notifications through changed_.
 */
#include "triggers/BatteryMonitor.h"

namespace barlo {

void BatteryMonitor::start() {
    if (!source_) {
        source_ = powerSources_.addChangeObserver([this] { changed_.emit(); });
    }
}

} // namespace barlo
