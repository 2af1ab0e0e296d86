/*
 * Freezes the accessibility view of the menu bar when it is constructed. It copies a responder for
 * each running app, the frontmost pid, the menu titles, the status items grouped by owner, and one
 * status-bar strip per screen; the menu bar itself is not kept. element answers queries about
 * targets from these copies, and elementAt hit-tests a point against the strips, the items, the
 * titles and then the knob windows. Knobs can override an app's responder, withhold the overflow
 * button and supply the windows.
 */
#include "platform/sim/accessibility/AccessibilitySnapshot.h"

#include "platform/sim/menubar/SimMenuBar.h"

#include <algorithm>

namespace barlo::sim {

using Kind = SimAXElement::Kind;
using Target = SimAXElement::Target;

AccessibilitySnapshot::AccessibilitySnapshot(const SimMenuBar& menuBar, Knobs knobs) : knobs_(std::move(knobs)) {
    const SimApplications& applications = menuBar.applications();
    for (const SimApplication* app : applications.running()) {
        // A knob entry for a pid replaces that app's own latency and unresponsive flag. An entry
        // for a pid that is not running is never used.
        const auto changed = knobs_.responders.find(app->pid);
        responders_.emplace(app->pid, changed != knobs_.responders.end()
                                          ? changed->second
                                          : Responder{app->accessibilityLatency, app->unresponsive});
    }
    if (const SimApplication* frontmost = applications.frontmost()) {
        frontmost_ = frontmost->pid;
    }
    menuTitles_ = menuBar.menuTitles();

    const StatusArea& area = menuBar.statusArea();
    // The set removes duplicate owners and orders them by pid.
    std::set<pid_t> owners;
    for (const int id : area.order()) {
        // Ids that have no placement are skipped.
        if (const auto placement = area.placement(id)) {
            owners.insert(placement->pid);
        }
    }
    const auto button = area.overflowButton();
    // The overflow button's owner counts as an owner unless the knob withholds the button.
    if (button && !knobs_.overflowButtonWithheld) {
        owners.insert(button->pid);
    }
    for (const pid_t owner : owners) {
        std::vector<int>& ids = extras_[owner];
        for (const StatusArea::Placement& placement : area.extrasOf(owner)) {
            // A withheld overflow button is left out of both its owner's list and items_, even
            // when that owner has other items.
            if (placement.id == StatusArea::overflowButtonId && knobs_.overflowButtonWithheld) {
                continue;
            }
            ids.push_back(placement.id);
            items_.emplace(placement.id, placement);
        }
    }

    const SimScreens& screens = menuBar.screens();
    for (const ScreenInfo& screen : screens.screens()) {
        const Rect frame = screens.flipped(screen.frame);
        // Each strip spans its screen's width at statusBarThickness height from the flipped
        // origin. Strips follow the order of screens(), so the first strip belongs to the first
        // screen listed.
        strips_.push_back({frame.origin, {frame.size.width, SimScreens::statusBarThickness}});
    }
}

std::optional<AccessibilitySnapshot::Element> AccessibilitySnapshot::element(const Target& target) const {
    switch (target.kind) {
    case Kind::systemWide:
        // The system-wide element is always present and answers with system latency.
        return Element{.responder = {systemLatency}, .role = "AXSystemWide"};
    case Kind::application: {
        const auto responder = responderOf(target.pid);
        if (!responder) {
            return std::nullopt;
        }
        Element app{.responder = *responder, .role = "AXApplication"};
        // An app gets an extras menu bar whenever it was counted as an owner, even if its list
        // ended up empty.
        if (extras_.contains(target.pid)) {
            app.extrasMenuBar = Target{Kind::extrasMenuBar, target.pid};
        }
        return app;
    }
    case Kind::extrasMenuBar: {
        const auto responder = responderOf(target.pid);
        if (!responder) {
            return std::nullopt;
        }
        std::vector<Target> children;
        if (const auto ids = extras_.find(target.pid); ids != extras_.end()) {
            for (const int id : ids->second) {
                children.push_back({Kind::statusItem, items_.at(id).pid, id});
            }
        }
        return Element{.responder = *responder, .role = "AXMenuBar", .children = std::move(children)};
    }
    case Kind::statusItem: {
        const auto item = items_.find(target.index);
        if (item == items_.end()) {
            return std::nullopt;
        }
        const StatusArea::Placement& placement = item->second;
        // The overflow button answers with system latency. Other items take their owner's
        // responder, or system latency when the owner is not running.
        const Responder responder =
            placement.id == StatusArea::overflowButtonId ? Responder{systemLatency} : responderOrSystem(placement.pid);
        return Element{
            .responder = responder, .role = "AXMenuBarItem", .title = placement.title, .frame = placement.frame};
    }
    case Kind::menuTitle: {
        // Menu titles belong only to the frontmost app. Pid 0, any other pid, or an index outside
        // menuTitles_ gives no element; with three titles, index 3 fails.
        if (target.pid == 0 || target.pid != frontmost_ || target.index < 0 ||
            static_cast<std::size_t>(target.index) >= menuTitles_.size()) {
            return std::nullopt;
        }
        const MenuTitleFrame& menu = menuTitles_[static_cast<std::size_t>(target.index)];
        return Element{.responder = responderOrSystem(target.pid),
                       .role = "AXMenuBarItem",
                       .title = menu.title,
                       .frame = Rect{{menu.minX, 0}, {menu.width, SimScreens::statusBarThickness}}};
    }
    case Kind::menuBar:
        // Pid 0 asks for the bar with no app; any other pid must be a running app.
        if (target.pid != 0 && !responders_.contains(target.pid)) {
            return std::nullopt;
        }
        return Element{.responder = {systemLatency}, .role = "AXMenuBar"};
    case Kind::window: {
        // A linear search of the knob windows by id; the first match is used.
        const auto window = std::find_if(knobs_.windows.begin(), knobs_.windows.end(),
                                         [&](const Window& candidate) { return candidate.id == target.index; });
        if (window == knobs_.windows.end()) {
            return std::nullopt;
        }
        return Element{.responder = responderOrSystem(window->pid), .role = "AXWindow", .frame = window->frame};
    }
    }
    // Reached only for a kind value outside the enumerators.
    return std::nullopt;
}

std::optional<Target> AccessibilitySnapshot::elementAt(Point point) const {
    if (strips_.empty()) {
        return std::nullopt;
    }
    // Only the first strip holds status items and menu titles. Items are tested first, in id
    // order; then titles are tested by x, from minX included to maxX excluded.
    if (strips_.front().contains(point)) {
        for (const auto& [id, item] : items_) {
            if (item.frame.contains(point)) {
                return Target{Kind::statusItem, item.pid, id};
            }
        }
        for (std::size_t i = 0; i < menuTitles_.size(); ++i) {
            if (point.x >= menuTitles_[i].minX && point.x < menuTitles_[i].maxX()) {
                return Target{Kind::menuTitle, frontmost_, static_cast<int>(i)};
            }
        }
        return Target{Kind::menuBar, frontmost_};
    }
    // A point in any other screen's strip is the bare menu bar of the frontmost app.
    if (std::any_of(std::next(strips_.begin()), strips_.end(),
                    [&](const Rect& strip) { return strip.contains(point); })) {
        return Target{Kind::menuBar, frontmost_};
    }
    // Windows are tested in knob order, and the first window containing the point wins.
    for (const Window& window : knobs_.windows) {
        if (window.frame.contains(point)) {
            return Target{Kind::window, window.pid, window.id};
        }
    }
    // A point outside every strip and window has no element.
    return std::nullopt;
}

std::optional<AccessibilitySnapshot::Responder> AccessibilitySnapshot::responderOf(pid_t pid) const {
    const auto responder = responders_.find(pid);
    if (responder == responders_.end()) {
        return std::nullopt;
    }
    return responder->second;
}

AccessibilitySnapshot::Responder AccessibilitySnapshot::responderOrSystem(pid_t pid) const {
    // An unknown pid falls back to system latency instead of failing.
    return responderOf(pid).value_or(Responder{systemLatency});
}

} // namespace barlo::sim
