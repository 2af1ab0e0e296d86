/*
 * Delivers network status to one handler through the run loop, never inline. A shared Delivery
 * lets queued jobs notice cancellation or destruction after they were posted.
 */
#include "platform/sim/system/SimNetworkPathMonitor.h"

namespace barlo::sim {

// Cancelling here drops the observer that captures `this` and marks queued jobs cancelled before
// the monitor goes away.
SimNetworkPathMonitor::~SimNetworkPathMonitor() { cancel(); }

void SimNetworkPathMonitor::start(std::function<void(NetworkPathStatus)> updateHandler) {
    if (used_) {
        return;
    }
    used_ = true;
    // Shared so queued jobs can hold it weakly. When the monitor dies, its only strong reference
    // goes, and their `lock` fails.
    delivery_ = std::make_shared<Delivery>(Delivery{std::move(updateHandler)});
    // The current status is queued before subscribing, so it reaches the handler ahead of any
    // change.
    deliverLater(status_.get());
    changes_ = status_.observe([this](NetworkPathStatus status) { deliverLater(status); });
}

void SimNetworkPathMonitor::cancel() {
    // Also set here, so a `start` after `cancel` returns at once.
    used_ = true;
    changes_.reset();
    if (delivery_) {
        delivery_->cancelled = true;
    }
}

void SimNetworkPathMonitor::deliverLater(NetworkPathStatus status) {
    loop_.post([delivery = std::weak_ptr<Delivery>(delivery_), status] {
        if (const auto alive = delivery.lock(); alive && !alive->cancelled) {
            alive->handler(status);
        }
    });
}

} // namespace barlo::sim
