#pragma once

#include "platform/Image.h"
#include "platform/core/Signal.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace barlo {

enum class ActivationPolicy { regular = 0, accessory = 1, prohibited = 2 };

// NSRunningApplication as a value.
struct RunningApplication {
    pid_t processIdentifier = 0;
    std::optional<std::string> bundleIdentifier;
    std::optional<std::string> localizedName;
    std::optional<PlatformImage> icon;
    ActivationPolicy activationPolicy = ActivationPolicy::regular;
    bool operator==(const RunningApplication&) const = default;
};

// The workspace notification centre's notifications, by name.
namespace WorkspaceNotificationName {
inline const std::string didLaunchApplication = "NSWorkspaceDidLaunchApplicationNotification";
inline const std::string didTerminateApplication = "NSWorkspaceDidTerminateApplicationNotification";
inline const std::string willSleep = "NSWorkspaceWillSleepNotification";
inline const std::string didWake = "NSWorkspaceDidWakeNotification";
} // namespace WorkspaceNotificationName

struct WorkspaceNotification {
    std::string name;
    // NSWorkspaceApplicationKey of the user info, where the notification carries one.
    std::optional<RunningApplication> application;
};

// NSWorkspace.
class Workspace {
public:
    virtual ~Workspace() = default;

    // In launch order.
    virtual std::vector<RunningApplication> runningApplications() const = 0;
    virtual std::optional<RunningApplication> frontmostApplication() const = 0;
    virtual std::optional<RunningApplication> runningApplication(pid_t processIdentifier) const = 0;
    // Observers run on the main queue.
    virtual Subscription addObserver(const std::string& name,
                                     std::function<void(const WorkspaceNotification&)> observer) = 0;
    virtual void activateFileViewerSelecting(const std::vector<std::filesystem::path>& files) = 0;
    virtual bool accessibilityDisplayShouldReduceMotion() const = 0;
    // openURL: in the default browser.
    virtual void openURL(const std::string& url) = 0;
};

} // namespace barlo
