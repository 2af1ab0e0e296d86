#pragma once

#include "MachineFixture.h"
#include "platform/sim/menubar/MenuBarPicture.h"
#include "platform/sim/processes/SimBarloProcess.h"
#include "support/CaseName.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace barlo {

// Found by GoogleTest through the type's namespace.
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << "{x " << rect.minX() << "..." << rect.maxX() << ", y " << rect.minY() << "..." << rect.maxY() << "}";
}

} // namespace barlo

namespace barlo::sim {

using testing::CaseName;

namespace {
// GoogleTest looks for the printer in the case's own namespace.
using testing::PrintTo;
} // namespace

// A menu bar frame (accessibility space) from minX to maxX.
inline Rect strip(double minX, double maxX) { return {{minX, 0}, {maxX - minX, SimScreens::statusBarThickness}}; }

// A machine whose menu bar the test looks at.
class MenuBarFixture : public MachineFixture {
protected:
    StatusArea& area() { return mac->menuBar().statusArea(); }
    std::string picture() { return describeMenuBar(mac->menuBar()); }

    Rect frameOf(int id) {
        const auto placement = area().placement(id);
        if (!placement) {
            ADD_FAILURE() << "item " << id << " has no frame";
            return {};
        }
        return placement->frame;
    }

    StatusAreaLayout::State stateOf(int id) {
        const auto placement = area().placement(id);
        return placement ? placement->state : StatusAreaLayout::State::placed;
    }

    // Launches an app named after its bundle identifier with `items`; returns
    // the ids of its items in the order it added them.
    std::vector<int> launch(const std::string& bundleIdentifier, std::vector<StatusAreaEntry> items,
                            std::vector<std::string> menuTitles = {}) {
        const pid_t pid = mac->launchApplication({.bundleIdentifier = bundleIdentifier,
                                                  .localizedName = bundleIdentifier,
                                                  .menuTitles = std::move(menuTitles)},
                                                 std::move(items));
        std::vector<int> ids;
        for (const int id : area().order()) {
            if (area().entry(id)->pid == pid) {
                ids.push_back(id);
            }
        }
        std::sort(ids.begin(), ids.end()); // ids count up as items are added
        return ids;
    }

    pid_t pidOf(const std::string& bundleIdentifier) {
        const SimApplication* app = mac->applications().firstWithBundleIdentifier(bundleIdentifier);
        return app ? app->pid : 0;
    }
};

} // namespace barlo::sim
