/*
 * Builds the one-line text picture of the menu bar. It splits the status area's placements into
 * those standing on the bar, which are sorted by left edge, and those held by the closed overflow
 * or off the bar, which keep status-area order. It then joins the menu titles, the bar, the
 * overflow part and the off part with separators.
 */
#include "platform/sim/menubar/MenuBarPicture.h"

#include <algorithm>
#include <vector>

namespace barlo::sim {
namespace {

using State = StatusAreaLayout::State;

// Falls back from the app's localized name to its bundle identifier, and to "pid N" when the
// process is unknown or has neither.
std::string ownerName(const SimApplications& applications, pid_t pid) {
    const SimApplication* app = applications.find(pid);
    if (app && app->localizedName) {
        return *app->localizedName;
    }
    if (app && app->bundleIdentifier) {
        return *app->bundleIdentifier;
    }
    return "pid " + std::to_string(pid);
}

std::string itemText(const StatusArea::Placement& item, bool expanded, const SimApplications& applications) {
    if (item.id == StatusArea::overflowButtonId) {
        return "«";
    }
    // An item with an empty title shows its owner in parentheses, e.g. "[(Stats)]".
    std::string text = "[" + (item.title.empty() ? "(" + ownerName(applications, item.pid) + ")" : item.title) + "]";
    if (item.state == State::narrowed) {
        text += "~";
    } else if (item.state == State::overflowed && expanded) {
        text += "^";
    }
    return text;
}

void append(std::string& line, const std::string& word, const char* separator) {
    // Skipping empty words is what drops empty parts, and their separators, from the picture.
    if (word.empty()) {
        return;
    }
    if (!line.empty()) {
        line += separator;
    }
    line += word;
}

} // namespace

std::string describeMenuBar(const SimMenuBar& menuBar) {
    if (!menuBar.screens().primary()) {
        return "no screen";
    }
    const SimApplications& applications = menuBar.applications();
    const StatusArea& area = menuBar.statusArea();
    std::vector<StatusArea::Placement> onScreen;
    std::string overflow;
    std::string off;
    for (const int id : area.order()) {
        const auto item = area.placement(id);
        if (!item) {
            continue;
        }
        const bool onBar = item->state == State::placed || item->state == State::narrowed ||
                           (item->state == State::overflowed && area.isOverflowExpanded());
        if (onBar) {
            onScreen.push_back(*item);
        } else {
            append(item->state == State::offBar ? off : overflow, itemText(*item, false, applications), " ");
        }
    }
    if (const auto button = area.overflowButton()) {
        onScreen.push_back(*button);
    }
    // The sort is stable, so items with equal left edges keep status-area order, with the overflow
    // button after them.
    std::stable_sort(onScreen.begin(), onScreen.end(),
                     [](const auto& a, const auto& b) { return a.frame.minX() < b.frame.minX(); });

    std::string menus;
    for (const MenuTitleFrame& title : menuBar.menuTitles()) {
        append(menus, title.title, " ");
    }
    std::string bar;
    for (const auto& item : onScreen) {
        append(bar, itemText(item, area.isOverflowExpanded(), applications), " ");
    }
    std::string line = menus;
    append(line, bar, " | ");
    // The prefix is added only to a non-empty list, so an empty list stays empty and append skips
    // it.
    append(line, overflow.empty() ? overflow : "overflow: " + overflow, " | ");
    append(line, off.empty() ? off : "off: " + off, " | ");
    return line;
}

} // namespace barlo::sim
