/*
 * Reports network path status to one handler, always through the run loop, first the current
 * status and then each change.
 */
#include "platform/sim/SimNetworkPathMonitor.h"

#include "platform/sim/SimNetwork.h"

namespace barlo::sim {

SimNetworkPathMonitor::~SimNetworkPathMonitor() { cancel(); }

// A monitor starts only once; a second start, or a start after cancel, is ignored.
void SimNetworkPathMonitor::start(std::function<void(NetworkPathStatus)> updateHandler) {
    if (used_) {
        return;
    }
    used_ = true;
    // The handler lives in a shared Delivery. Posted callbacks hold only weak pointers to it, so
    // they do nothing once the monitor is destroyed.
    delivery_ = std::make_shared<Delivery>(Delivery{std::move(updateHandler)});
    // The current status is posted before subscribing, so the first report always comes before any
    // change.
    deliverLater(network_.pathStatus());
    changes_ = network_.observeChanges([this](NetworkPathStatus status) { deliverLater(status); });
}

void SimNetworkPathMonitor::cancel() {
    // Setting used_ here also makes any later start do nothing.
    used_ = true;
    changes_.reset();
    if (delivery_) {
        // Deliveries already posted still run, but they see the flag and skip the handler.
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
