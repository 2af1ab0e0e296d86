#pragma once

#include "platform/NotificationCenter.h"
#include "platform/sim/SimMacOnly.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace barlo::sim {

// A process's default notification centre. Every post is also kept, so that
// tests can see what was posted.
class SimNotificationCenter final : public NotificationCenter {
public:
    void post(const Notification& notification) override;
    Subscription addObserver(const std::string& name, std::function<void(const Notification&)> observer) override;

    const std::vector<Notification>& posted() const { return posted_; }

private:
    std::map<std::string, std::unique_ptr<Signal<Notification>>> signals_;
    std::vector<Notification> posted_;
};

} // namespace barlo::sim
