#pragma once

#include "platform/sim/SimMacOnly.h"

#include <sys/types.h>

namespace barlo::sim {

// What an event is aimed at, as the machine decides it after the taps.
struct EventTarget {
    enum class Kind {
        window,
        statusItem,
        overflowButton,
        menuTitle,
        // The bare menu bar, the frontmost app's.
        menuBar,
        // The open menu takes every event while it is open.
        openMenu,
        desktop,
        // Keys without a key window go to the frontmost app.
        application,
    };

    Kind kind = Kind::desktop;
    // The process it belongs to; 0 for none (the desktop, the system).
    pid_t pid = 0;
    // The window's or status item's id, or the menu title's index.
    int index = 0;
};

} // namespace barlo::sim
