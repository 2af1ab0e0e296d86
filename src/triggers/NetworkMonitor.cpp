#include "triggers/NetworkMonitor.h"

namespace barlo {

void NetworkMonitor::start() {
    if (monitor_) {
        return;
    }
    const std::uint64_t generation = ++generation_;
    monitor_ = network_.createPathMonitor();
    monitor_->start([self = weak_.getWeakPtr(), generation](NetworkPathStatus status) {
        if (self) {
            self->pathUpdated(generation, status);
        }
    });
}

void NetworkMonitor::stop() {
    ++generation_;
    if (auto monitor = std::move(monitor_)) {
        monitor->cancel();
    }
}

void NetworkMonitor::pathUpdated(std::uint64_t generation, NetworkPathStatus status) {
    if (monitor_ && generation == generation_) {
        changed_.emit(status == NetworkPathStatus::satisfied);
    }
}

} // namespace barlo
