#pragma once

#include "desktop/window/DesktopWindow.h"
#include "platform/sim/SimMac.h"
#include "running/RunningBarlo.h"

#include <filesystem>
#include <memory>

namespace barlo::desktop {

// Barlo on the default simulated Mac, on real time, in a window: the laptop
// preset with a fresh home folder and accessibility access granted, Barlo
// launched as at login, and the window that shows it. A barlo:// URL or
// shortcut action launches Barlo again after it quits. Starting over trades
// the machine for a new one with a new home, where Barlo is installed, has
// never run and has no access yet.
class Desktop {
public:
    Desktop();
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    sim::SimMac& mac() { return *mac_; }
    DesktopWindow& window() { return *window_; }

private:
    // A new machine on real time with its own home; its launcher starts Barlo.
    void makeMachine();
    void dropMachine();
    void setUpAsUsedBefore();
    void showWindow();
    void startOver();

    std::filesystem::path home_;
    int machines_ = 0;
    std::unique_ptr<sim::SimMac> mac_;
    RunningBarlo barlo_;
    std::unique_ptr<DesktopWindow> window_;
    Subscription startOverRequests_;
};

// Runs the desktop until the person closes the window.
int runDesktop();

} // namespace barlo::desktop
