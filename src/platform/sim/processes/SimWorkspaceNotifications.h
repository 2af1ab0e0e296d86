#pragma once

#include "platform/Workspace.h"
#include "platform/sim/SimMacOnly.h"

#include <map>
#include <memory>
#include <string>

namespace barlo::sim {

// The machine's workspace notification centre. Each Barlo process's
// workspace adds its observers here, so that a post reaches the observers of
// every process. A post runs the observers of its name at once, in the order
// they were added: SimMac posts on the main thread, and the observers ask
// for the main queue.
class SimWorkspaceNotifications {
public:
    Subscription addObserver(const std::string& name, std::function<void(const WorkspaceNotification&)> observer);
    void post(const WorkspaceNotification& notification);

private:
    std::map<std::string, std::unique_ptr<Signal<WorkspaceNotification>>> signals_;
};

} // namespace barlo::sim
