#pragma once

#include "platform/core/RunLoop.h"
#include "platform/core/Signal.h"
#include "platform/sim/SimMacOnly.h"
#include "platform/sim/defaults/PreferencesFolder.h"
#include "platform/sim/processes/SimApplication.h"
#include "platform/sim/processes/SimWorkspaceNotifications.h"

#include <memory>
#include <string_view>
#include <vector>

namespace barlo::sim {

// The running applications, in launch order.
//
// Rules:
// - An app launched without a process identifier gets a new one, counting
//   up from `firstProcessIdentifier`; Barlo comes with the one its launch
//   services gave it.
// - At its launch an app reads "NSStatusItemSpacing" from the global
//   preferences file: an integer or real number, below zero counting as
//   zero; 16 when absent or of another type. It keeps that spacing until it
//   quits.
// - Launching never changes the frontmost app. `activate` makes an app
//   frontmost, except a prohibited (background-only) one. When the frontmost
//   app quits, the most recently activated app still running becomes
//   frontmost; none when there is none.
// - `launched` and `terminated` are emitted after the list changed;
//   `frontmostChanged` when another app became frontmost or the frontmost
//   app's menus changed.
// - A launch or quit is posted to the workspace notification centre, with
//   the application as it was launched, on the next turn of the main run
//   loop: observers see it once the launch (and whatever the launcher did
//   along with it, such as adding status items) is complete.
class SimApplications {
public:
    static constexpr pid_t firstProcessIdentifier = 401;
    static constexpr double defaultStatusItemSpacing = 16;

    SimApplications(const PreferencesFolder& preferences, RunLoop& loop, SimWorkspaceNotifications& notifications)
        : preferences_(preferences), loop_(loop), notifications_(notifications) {}

    pid_t launch(SimApplication app);
    void quit(pid_t pid);
    void activate(pid_t pid);
    void setMenuTitles(pid_t pid, std::vector<std::string> titles);

    std::vector<const SimApplication*> running() const;
    const SimApplication* find(pid_t pid) const;
    const SimApplication* frontmost() const;
    // The first in launch order with this bundle identifier.
    const SimApplication* firstWithBundleIdentifier(std::string_view bundleIdentifier) const;

    const Signal<SimApplication>& launched() const { return launched_; }
    const Signal<SimApplication>& terminated() const { return terminated_; }
    const Signal<>& frontmostChanged() const { return frontmostChanged_; }

private:
    double readStatusItemSpacing() const;
    std::vector<std::unique_ptr<SimApplication>>::iterator position(pid_t pid);
    void postToWorkspace(const std::string& name, const SimApplication& app);

    const PreferencesFolder& preferences_;
    RunLoop& loop_;
    SimWorkspaceNotifications& notifications_;
    std::vector<std::unique_ptr<SimApplication>> apps_;
    // Activated apps still running, the most recent last.
    std::vector<pid_t> activations_;
    pid_t nextPid_ = firstProcessIdentifier;
    Signal<SimApplication> launched_;
    Signal<SimApplication> terminated_;
    Signal<> frontmostChanged_;
};

} // namespace barlo::sim
