/*
 * A per-process notification centre mapping each name to its own signal, made lazily. Posts reach
 * only observers of the exact name.
 */
#include "platform/sim/system/SimNotificationCenter.h"

namespace barlo::sim {

void SimNotificationCenter::post(const Notification& notification) {
    // A lookup without insertion, so posting an unobserved name adds nothing and does nothing.
    if (const auto found = signals_.find(notification.name); found != signals_.end()) {
        found->second->emit(notification);
    }
}

Subscription SimNotificationCenter::addObserver(const std::string& name,
                                                std::function<void(const Notification&)> observer) {
    // The first observer of a name creates its signal. Later ones join the same signal.
    auto& signal = signals_[name];
    if (!signal) {
        signal = std::make_unique<Signal<Notification>>();
    }
    return signal->connect(std::move(observer));
}

} // namespace barlo::sim
