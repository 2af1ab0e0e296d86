/*
 * Forwards each workspace query and action of one process to the shared SimMac: its application
 * list, workspace notification centre, file viewer, reduce-motion setting and web browser. Nothing
 * is cached here, so every call reads or changes the machine as it is at that moment.
 */
#include "platform/sim/processes/SimWorkspace.h"

#include "platform/sim/SimMac.h"

namespace barlo::sim {
namespace {

// Turns a possibly null application into an optional description. Null, as for no frontmost app or
// an unknown pid, gives nullopt.
std::optional<RunningApplication> describe(const SimApplication* app) {
    return app ? std::optional(app->runningApplication()) : std::nullopt;
}

} // namespace

// Builds a fresh list on each call, in the order `running()` yields, holding the descriptions as
// they are at call time.
std::vector<RunningApplication> SimWorkspace::runningApplications() const {
    std::vector<RunningApplication> result;
    for (const SimApplication* app : mac_.applications().running()) {
        result.push_back(app->runningApplication());
    }
    return result;
}

std::optional<RunningApplication> SimWorkspace::frontmostApplication() const {
    return describe(mac_.applications().frontmost());
}

std::optional<RunningApplication> SimWorkspace::runningApplication(pid_t processIdentifier) const {
    return describe(mac_.applications().find(processIdentifier));
}

Subscription SimWorkspace::addObserver(const std::string& name,
                                       std::function<void(const WorkspaceNotification&)> observer) {
    // Observers go into the machine-wide centre rather than a per-process one, so they also hear
    // posts made on behalf of other processes.
    return mac_.workspaceNotifications().addObserver(name, std::move(observer));
}

void SimWorkspace::activateFileViewerSelecting(const std::vector<std::filesystem::path>& files) {
    mac_.fileViewer().activateSelecting(files);
}

bool SimWorkspace::accessibilityDisplayShouldReduceMotion() const { return mac_.reduceMotion(); }

void SimWorkspace::openURL(const std::string& url) { mac_.webBrowser().open(url); }

} // namespace barlo::sim
