#pragma once

#include "platform/sim/SimMacOnly.h"

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace barlo::sim {

class SimBarloApplication;

// Routes what the user opens to the app that declares it, launching the app
// when it does not run.
//
// - Barlo's bundle declares the URL scheme "barlo", compared without regard
//   to case; a URL of another scheme reaches no Barlo process. URLs opened
//   together reach Barlo together, in the order given.
// - Shortcut actions are Barlo's, found by title in the process that gets them.
// - Barlo runs while a SimBarloApplication of it exists; when several do (a
//   relaunch overlapping the old process), the earliest launched gets them.
// - When Barlo does not run, the launcher set by the owner of Barlo's process
//   entry starts it, and the new process gets the URLs or the action (see
//   SimBarloApplication for when they reach its delegate). Without a
//   launcher, or when the launcher starts no process, they are dropped.
// - Each Barlo process gets a new process identifier.
class SimLaunchServices {
public:
    static constexpr const char* barloScheme = "barlo";

    void setBarloLauncher(std::function<void()> launcher) { launcher_ = std::move(launcher); }
    void openURLs(const std::vector<std::string>& urls);
    void runShortcutAction(const std::string& title);
    // The user opens Barlo's application: the launcher starts it unless it runs.
    void openBarlo();

    // For SimBarloApplication: a Barlo process starts or ends.
    pid_t attach(SimBarloApplication& application);
    void detach(const SimBarloApplication& application);

private:
    using Request = std::function<void(SimBarloApplication&)>;
    void send(Request request);

    std::function<void()> launcher_;
    std::vector<SimBarloApplication*> running_;
    std::vector<Request> awaitingLaunch_;
    pid_t nextProcessIdentifier_ = 40001;
};

} // namespace barlo::sim
