/*
 * Declares a per-process notification centre that routes each post to the observers added under
 * that same name.
 */
#pragma once

#include "platform/NotificationCenter.h"
#include "platform/sim/SimMacOnly.h"

#include <map>
#include <memory>
#include <string>

namespace barlo::sim {

// A process's default notification centre.
class SimNotificationCenter final : public NotificationCenter {
public:
    void post(const Notification& notification) override;
    Subscription addObserver(const std::string& name, std::function<void(const Notification&)> observer) override;

private:
    // One signal per name, made on first observe and never removed.
    std::map<std::string, std::unique_ptr<Signal<Notification>>> signals_;
};

} // namespace barlo::sim
