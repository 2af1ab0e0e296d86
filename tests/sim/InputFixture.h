#pragma once

#include "MenuBarFixture.h"
#include "platform/sim/menubar/SimStatusItem.h"
#include "platform/sim/presets/BarePreset.h"
#include "platform/sim/processes/SimBarloProcess.h"

#include <memory>
#include <string>
#include <vector>

namespace barlo::sim {

// A point of the bare desktop (accessibility space): below the menu bar, clear of the tests' windows.
inline constexpr Point desktop{700, 500};

// Barlo, trusted, on the bare preset: the frontmost editor's menus end at
// 400, the input menu stands at [1394, 1418] and the clock at [1434, 1504].
class InputFixture : public MenuBarFixture {
protected:
    InputFixture() {
        installBarePreset(*mac);
        barlo = mac->launchBarlo();
        mac->accessibility().setTrusted(true);
    }

    Platform& platform() { return barlo->platform(); }
    SimUser& user() { return mac->user(); }
    pid_t barloPid() { return barlo->application().processIdentifier(); }

    // One of Barlo's status items, with its accessibility title.
    std::shared_ptr<StatusItem> barloItem(double length, const std::string& title) {
        auto item = platform().statusBar.statusItem(length);
        item->button().setAccessibilityTitle(title);
        return item;
    }
    static int idOf(const std::shared_ptr<StatusItem>& item) { return dynamic_cast<SimStatusItem&>(*item).id(); }

    int itemTitled(const std::string& title) {
        for (const int id : area().order()) {
            if (area().entry(id)->title == title) {
                return id;
            }
        }
        ADD_FAILURE() << "no item titled " << title;
        return -1;
    }
    Point centreOf(const std::string& title) { return frameOf(itemTitled(title)).center(); }

    // The items' titles, left to right.
    std::vector<std::string> titles() {
        std::vector<std::string> result;
        for (const int id : area().order()) {
            result.push_back(area().entry(id)->title);
        }
        return result;
    }

    // A point of screen space in accessibility space, where the user points.
    Point userPoint(Point screenPoint) { return mac->screens().flipped(screenPoint); }

    std::unique_ptr<SimBarloProcess> barlo;
};

} // namespace barlo::sim
