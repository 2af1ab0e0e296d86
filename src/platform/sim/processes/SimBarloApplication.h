#pragma once

#include "platform/Application.h"
#include "platform/core/RunLoop.h"
#include "platform/core/Signal.h"
#include "platform/core/WeakPtr.h"
#include "platform/sim/SimMacOnly.h"

#include <string>
#include <vector>

namespace barlo::sim {

class SimAppShortcuts;
class SimLaunchServices;

// One Barlo process's application object.
//
// - `run` returns at once (the process entry already drives the loop) and
//   posts applicationDidFinishLaunching to the main loop. A second `run` does
//   nothing.
// - URLs and shortcut actions (from SimLaunchServices) wait until `run`,
//   which posts them in arrival order ahead of applicationDidFinishLaunching:
//   the platform hands an app the URLs it was launched to open before it
//   finishes launching. After `run` each is posted as it arrives. Either way
//   they reach the delegate, or the offered action, on the main loop, and
//   nothing reaches a process that has ended.
// - A URL that arrives while there is no delegate is dropped; a shortcut
//   action runs the action with that title offered when it is delivered,
//   after activating Barlo when that action opens its app when run.
// - `currentEvent` is the event the machine's input is handing the process,
//   if any (see SimBarloInput); `activate` makes Barlo active (see
//   SimWindowServer) through `activated`.
// - The activation policy starts regular (the bundle declares no role), the
//   policy set, the main menu, activations, terminate requests and
//   announcements are recorded. Terminating is up to the process's owner,
//   which learns of each request through `terminateRequested`.
// - `finishedLaunching` is the machine's side of the notification a Mac
//   posts when an app has finished launching: it follows the delegate's
//   applicationDidFinishLaunching, once, with or without a delegate.
// - The application icon is Barlo's colour square, 128 pixels wide.
class SimBarloApplication final : public Application {
public:
    SimBarloApplication(RunLoop& loop, SimLaunchServices& launchServices, const SimAppShortcuts& shortcuts);
    ~SimBarloApplication() override;
    SimBarloApplication(const SimBarloApplication&) = delete;
    SimBarloApplication& operator=(const SimBarloApplication&) = delete;

    void setDelegate(ApplicationDelegate* delegate) override { delegate_ = delegate; }
    void setActivationPolicy(ActivationPolicy policy) override { activationPolicy_ = policy; }
    void setMainMenu(std::shared_ptr<Menu> menu) override { mainMenu_ = std::move(menu); }
    void run() override;
    std::optional<InputEvent> currentEvent() const override { return currentEvent_; }
    void activate() override {
        ++activations_;
        activated_.emit();
    }
    void terminate() override {
        ++terminateRequests_;
        terminateRequested_.emit();
    }
    pid_t processIdentifier() const override { return processIdentifier_; }
    void postAccessibilityAnnouncement(const std::string& text) override { announcements_.push_back(text); }
    PlatformImage applicationIconImage() const override;

    // From SimLaunchServices.
    void openURLs(std::vector<std::string> urls);
    void performShortcutAction(std::string title);

    ActivationPolicy activationPolicy() const { return activationPolicy_; }
    const std::shared_ptr<Menu>& mainMenu() const { return mainMenu_; }
    int activations() const { return activations_; }
    int terminateRequests() const { return terminateRequests_; }
    const std::vector<std::string>& announcements() const { return announcements_; }

    // From the machine's input and window server.
    void setCurrentEvent(std::optional<InputEvent> event) { currentEvent_ = event; }
    const Signal<>& activated() const { return activated_; }
    const Signal<>& terminateRequested() const { return terminateRequested_; }
    const Signal<>& finishedLaunching() const { return finishedLaunching_; }

private:
    void arrive(RunLoop::Job job);
    void postWhileRunning(RunLoop::Job job);

    RunLoop& loop_;
    SimLaunchServices& launchServices_;
    const SimAppShortcuts& shortcuts_;
    pid_t processIdentifier_ = 0;
    ApplicationDelegate* delegate_ = nullptr;
    ActivationPolicy activationPolicy_ = ActivationPolicy::regular;
    std::shared_ptr<Menu> mainMenu_;
    int activations_ = 0;
    int terminateRequests_ = 0;
    std::vector<std::string> announcements_;
    std::optional<InputEvent> currentEvent_;
    Signal<> activated_;
    Signal<> terminateRequested_;
    Signal<> finishedLaunching_;
    bool running_ = false;
    std::vector<RunLoop::Job> waitingForRun_;
    WeakPtrFactory<SimBarloApplication> weak_{this};
};

} // namespace barlo::sim
