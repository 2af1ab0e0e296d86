/*
 * Holds the machine's network path status and creates monitors bound to this network and its loop.
 */
#include "platform/sim/SimNetwork.h"

#include "platform/sim/SimNetworkPathMonitor.h"

namespace barlo::sim {

std::unique_ptr<NetworkPathMonitor> SimNetwork::createPathMonitor() {
    return std::make_unique<SimNetworkPathMonitor>(loop_, *this);
}

void SimNetwork::setPathStatus(NetworkPathStatus status) {
    // Emits only on a real change, so observers never see the same status twice in a row.
    if (status != status_) {
        status_ = status;
        changed_.emit(status);
    }
}

Subscription SimNetwork::observeChanges(std::function<void(NetworkPathStatus)> observer) const {
    return changed_.connect(std::move(observer));
}

} // namespace barlo::sim
