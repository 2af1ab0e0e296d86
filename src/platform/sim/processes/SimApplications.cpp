/*
 * Keeps the machine's running apps in launch order, each in its own heap object, plus an
 * activation history whose last still-running entry is the frontmost app. `launch` assigns a pid
 * and the spacing read from preferences, stores the app, emits `launched`, then queues the
 * workspace notification on the run loop. `quit` removes the app and its activation entries before
 * emitting `terminated` and, if it was frontmost, `frontmostChanged`. Lookups are linear scans
 * returning pointers that stay valid until that app quits, because vector growth moves only the
 * owning pointers.
 */
#include "platform/sim/processes/SimApplications.h"

#include "platform/sim/defaults/SimGlobalPreferences.h"

#include <algorithm>

namespace barlo::sim {

// Integers are checked before reals, so an integer value is never read as a real. A value of 3
// gives 3.0; -4 or -2.5 give 0.0; a string value falls through to the default of 16.
double SimApplications::readStatusItemSpacing() const {
    const auto stored = preferences_.read(SimGlobalPreferences::domain);
    const auto found = stored.find("NSStatusItemSpacing");
    if (found == stored.end()) {
        return defaultStatusItemSpacing;
    }
    if (const auto* integer = found->second.get<std::int64_t>()) {
        return std::max(0.0, static_cast<double>(*integer));
    }
    if (const auto* real = found->second.get<double>()) {
        return std::max(0.0, *real);
    }
    return defaultStatusItemSpacing;
}

void SimApplications::postToWorkspace(const std::string& name, const SimApplication& app) {
    // The notification is built now from the app as launched, so a quit before the job runs does
    // not alter it. The centre is captured by reference and must outlive the posted job.
    loop_.post([&notifications = notifications_, notification = WorkspaceNotification{name, app.runningApplication()}] {
        notifications.post(notification);
    });
}

pid_t SimApplications::launch(SimApplication app) {
    // Only a zero pid is replaced, and only then does the counter advance: the first such app gets
    // 401, the next 402.
    if (app.pid == 0) {
        app.pid = nextPid_++;
    }
    // Any spacing the caller put in `app` is overwritten by the preference as it stands at this
    // moment.
    app.statusItemSpacing = readStatusItemSpacing();
    // The reference points at the heap object, not the vector slot, so later launches that
    // reallocate `apps_` leave it valid.
    const SimApplication& launched = *apps_.emplace_back(std::make_unique<SimApplication>(std::move(app)));
    launched_.emit(launched);
    postToWorkspace(WorkspaceNotificationName::didLaunchApplication, launched);
    return launched.pid;
}

std::vector<std::unique_ptr<SimApplication>>::iterator SimApplications::position(pid_t pid) {
    return std::find_if(apps_.begin(), apps_.end(), [pid](const auto& app) { return app->pid == pid; });
}

void SimApplications::quit(pid_t pid) {
    const auto found = position(pid);
    if (found == apps_.end()) {
        return;
    }
    // Measured before erasing, because afterwards `frontmost()` can no longer find the app.
    const bool wasFrontmost = frontmost() == found->get();
    // Moved out so the signal handlers and the workspace post still get the app after it has left
    // the list.
    const SimApplication gone = std::move(**found);
    apps_.erase(found);
    // Dropping the pid from the history makes `frontmost` fall back to the most recent earlier
    // activation that still runs.
    std::erase(activations_, pid);
    terminated_.emit(gone);
    if (wasFrontmost) {
        frontmostChanged_.emit();
    }
    postToWorkspace(WorkspaceNotificationName::didTerminateApplication, gone);
}

void SimApplications::activate(pid_t pid) {
    const SimApplication* app = find(pid);
    // Activating the app that is already frontmost changes nothing and emits nothing.
    if (!app || app->activationPolicy == ActivationPolicy::prohibited || app == frontmost()) {
        return;
    }
    // Erasing first keeps one entry per pid, so re-activating only moves it to the end.
    std::erase(activations_, pid);
    activations_.push_back(pid);
    frontmostChanged_.emit();
}

void SimApplications::setMenuTitles(pid_t pid, std::vector<std::string> titles) {
    const auto found = position(pid);
    if (found == apps_.end()) {
        return;
    }
    (*found)->menuTitles = std::move(titles);
    // A menu change in a background app emits nothing.
    if (frontmost() == found->get()) {
        frontmostChanged_.emit();
    }
}

std::vector<const SimApplication*> SimApplications::running() const {
    std::vector<const SimApplication*> result;
    result.reserve(apps_.size());
    for (const auto& app : apps_) {
        result.push_back(app.get());
    }
    return result;
}

const SimApplication* SimApplications::find(pid_t pid) const {
    for (const auto& app : apps_) {
        if (app->pid == pid) {
            return app.get();
        }
    }
    return nullptr;
}

const SimApplication* SimApplications::frontmost() const {
    // An app that was launched but never activated is never frontmost.
    return activations_.empty() ? nullptr : find(activations_.back());
}

const SimApplication* SimApplications::firstWithBundleIdentifier(std::string_view bundleIdentifier) const {
    for (const auto& app : apps_) {
        if (app->bundleIdentifier == bundleIdentifier) {
            return app.get();
        }
    }
    return nullptr;
}

} // namespace barlo::sim
