#pragma once

#include "platform/Workspace.h"
#include "platform/sim/SimMacOnly.h"

namespace barlo::sim {

class SimMac;

// The shared workspace as one Barlo process sees it: a view of the machine's
// running applications (SimApplications), workspace notification centre,
// file viewer and "Reduce motion" setting. `runningApplications` lists
// every running app in launch order, Barlo and the system agents included.
class SimWorkspace final : public Workspace {
public:
    explicit SimWorkspace(SimMac& mac) : mac_(mac) {}

    std::vector<RunningApplication> runningApplications() const override;
    std::optional<RunningApplication> frontmostApplication() const override;
    std::optional<RunningApplication> runningApplication(pid_t processIdentifier) const override;
    Subscription addObserver(const std::string& name,
                             std::function<void(const WorkspaceNotification&)> observer) override;
    void activateFileViewerSelecting(const std::vector<std::filesystem::path>& files) override;
    bool accessibilityDisplayShouldReduceMotion() const override;
    void openURL(const std::string& url) override;

private:
    SimMac& mac_;
};

} // namespace barlo::sim
