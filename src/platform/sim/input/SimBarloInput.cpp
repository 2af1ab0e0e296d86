/*
 * Connects one Barlo process to the machine's SimInput: it attaches itself on construction and
 * detaches in the destructor, so the input holds it only while it exists. It passes the current
 * event on to the application, and it reaches status-item buttons by looking up item ids in the
 * status bar.
 */
#include "platform/sim/input/SimBarloInput.h"

#include "platform/sim/input/SimInput.h"
#include "platform/sim/menubar/SimStatusBar.h"
#include "platform/sim/menubar/SimStatusItem.h"
#include "platform/sim/processes/SimBarloApplication.h"

namespace barlo::sim {

SimBarloInput::SimBarloInput(SimInput& input, pid_t pid, SimEventMonitors& monitors, SimStatusBar& statusBar,
                             SimBarloApplication& application)
    : input_(input), pid_(pid), monitors_(monitors), statusBar_(statusBar), application_(application) {
    input_.attach(*this);
}

SimBarloInput::~SimBarloInput() { input_.detach(*this); }

void SimBarloInput::setCurrentEvent(std::optional<InputEvent> event) { application_.setCurrentEvent(event); }

// An id the status bar does not know is ignored and the event goes nowhere.
void SimBarloInput::click(int itemId, const InputEvent& event) {
    if (SimStatusItem* item = statusBar_.find(itemId)) {
        item->button().receive(event);
    }
}

const Menu* SimBarloInput::mainMenu() const { return application_.mainMenu().get(); }

SimStatusBarButton* SimBarloInput::button(int itemId) const {
    SimStatusItem* item = statusBar_.find(itemId);
    return item ? &item->button() : nullptr;
}

} // namespace barlo::sim
