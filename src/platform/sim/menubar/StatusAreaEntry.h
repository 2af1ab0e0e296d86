#pragma once

#include "platform/sim/SimMacOnly.h"

#include <string>
#include <sys/types.h>

namespace barlo::sim {

// One status item as the menu bar keeps it. The machine sets `id` when the
// item is added.
struct StatusAreaEntry {
    int id = 0;
    pid_t pid = 0;
    // What accessibility reports as the item's title; empty when untitled.
    std::string title;
    // The width the item asks for, in points.
    double length = 0;
    // Its app set the length (as Barlo's dividers): narrowed rather than
    // overflowed when it does not fit.
    bool narrowable = false;
    // The app shows the item; a hidden item keeps its place but takes none.
    bool shown = true;
    std::string autosaveName;
};

} // namespace barlo::sim
