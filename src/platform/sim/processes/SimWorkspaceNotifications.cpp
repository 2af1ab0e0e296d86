/*
 * Keeps one signal per workspace notification name, made when the first observer of that name is
 * added. A post emits only on the signal of its exact name.
 */
#include "platform/sim/processes/SimWorkspaceNotifications.h"

namespace barlo::sim {

Subscription SimWorkspaceNotifications::addObserver(const std::string& name,
                                                    std::function<void(const WorkspaceNotification&)> observer) {
    // `operator[]` inserts an empty slot on the first lookup, and the check below fills it. Once
    // made, a name's signal stays in the map even after all its observers leave.
    auto& signal = signals_[name];
    if (!signal) {
        signal = std::make_unique<Signal<WorkspaceNotification>>();
    }
    return signal->connect(std::move(observer));
}

void SimWorkspaceNotifications::post(const WorkspaceNotification& notification) {
    // `find` rather than `operator[]`, so a post of a name nobody observes adds no entry and runs
    // nothing.
    if (const auto found = signals_.find(notification.name); found != signals_.end()) {
        found->second->emit(notification);
    }
}

} // namespace barlo::sim
