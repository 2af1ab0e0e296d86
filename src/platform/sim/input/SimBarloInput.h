#pragma once

#include "platform/InputEvent.h"
#include "platform/Menu.h"
#include "platform/sim/SimMacOnly.h"

#include <optional>
#include <sys/types.h>

namespace barlo::sim {

class SimBarloApplication;
class SimEventMonitors;
class SimInput;
class SimStatusBar;
class SimStatusBarButton;

// Barlo's end of the machine's input (see SimInput): what reaches one Barlo
// process, for as long as it runs.
//
// Rules:
// - While an event reaches the process (its local monitors and its target)
//   it is the application's current event; at other times there is none.
// - An event on one of its status items reaches that item's button (see
//   SimStatusBarButton::receive).
class SimBarloInput {
public:
    SimBarloInput(SimInput& input, pid_t pid, SimEventMonitors& monitors, SimStatusBar& statusBar,
                  SimBarloApplication& application);
    ~SimBarloInput();
    SimBarloInput(const SimBarloInput&) = delete;
    SimBarloInput& operator=(const SimBarloInput&) = delete;

    pid_t pid() const { return pid_; }
    SimEventMonitors& monitors() { return monitors_; }
    void setCurrentEvent(std::optional<InputEvent> event);
    void click(int itemId, const InputEvent& event);
    // The menu the process installed as its main menu; null before it did.
    const Menu* mainMenu() const;
    // The button of the process's item `itemId`, while the process holds it.
    SimStatusBarButton* button(int itemId) const;

private:
    SimInput& input_;
    pid_t pid_;
    SimEventMonitors& monitors_;
    SimStatusBar& statusBar_;
    SimBarloApplication& application_;
};

} // namespace barlo::sim
