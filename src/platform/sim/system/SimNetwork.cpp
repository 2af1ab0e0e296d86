/*
 * Hands out path monitors that all watch the one machine-wide observable status that
 * `setPathStatus` changes.
 */
#include "platform/sim/system/SimNetwork.h"

#include "platform/sim/system/SimNetworkPathMonitor.h"

namespace barlo::sim {

std::unique_ptr<NetworkPathMonitor> SimNetwork::createPathMonitor() {
    return std::make_unique<SimNetworkPathMonitor>(loop_, status_);
}

void SimNetwork::setPathStatus(NetworkPathStatus status) { status_.set(status); }

} // namespace barlo::sim
