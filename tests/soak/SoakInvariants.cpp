/*
 * Checks the soak's rules against the simulated Mac and Barlo's menu bar controller, both reached
 * through a `ScriptSession`. `brokenInvariant` tests the rules in a fixed order and returns the
 * first broken one as text, or nothing. The stored preferences are checked first, even with no
 * Barlo running. Then come the hiding state, the hold count and cursor, and both dividers. The
 * reachable-icon check runs only after a settled step. `tasksLeftAfterQuit` moves virtual time
 * forward and reports any task still queued.
 */
#include "soak/SoakInvariants.h"

#include "app/AppDelegate.h"
#include "discovery/DividerTitles.h"
#include "hiding/MenuBarController.h"
#include "moving/MenuBarItemMover.h"
#include "platform/core/VirtualRunLoop.h"
#include "platform/sim/defaults/PropertyList.h"
#include "platform/sim/input/SimInput.h"
#include "settings/Preferences.h"

#include <algorithm>

namespace barlo::soak {

namespace {

// Walks the status area's order, skips ids without an entry, and returns the first entry whose
// title matches, or nullptr when none does.
const sim::StatusAreaEntry* entryTitled(const sim::StatusArea& area, std::string_view title) {
    for (const int id : area.order()) {
        const sim::StatusAreaEntry* entry = area.entry(id);
        if (entry && entry->title == title) {
            return entry;
        }
    }
    return nullptr;
}

// An item is reachable when it is placed (or narrowed) and some of it lies on the primary screen.
bool isOnScreen(const sim::StatusArea& area, const sim::StatusAreaEntry& entry, double screenWidth) {
    using State = sim::StatusAreaLayout::State;
    const auto placement = area.placement(entry.id);
    // The frame must overlap [0, screenWidth). An item pushed off the left edge, with minX −30 and
    // maxX 0, fails `maxX() > 0`.
    return placement && entry.shown && (placement->state == State::placed || placement->state == State::narrowed) &&
           placement->frame.size.width > 0 && placement->frame.maxX() > 0 && placement->frame.minX() < screenWidth;
}

// The first icon left of the divider that a click could reach; Barlo's own dividers do not count.
std::optional<std::string> reachableHiddenIcon(sim::SimMac& mac) {
    const sim::StatusArea& area = mac.menuBar().statusArea();
    const auto primary = mac.screens().primary();
    // With no primary screen, or with the overflow expanded, no icon is ever reported.
    if (!primary || area.isOverflowExpanded()) {
        return std::nullopt;
    }
    // Only entries before the divider in `order()` are candidates: reaching the divider ends the
    // search.
    for (const int id : area.order()) {
        const sim::StatusAreaEntry* entry = area.entry(id);
        if (entry->title == dividerTitle) {
            return std::nullopt;
        }
        // The always-hidden divider is Barlo's own item, so it is passed over even when it is on
        // screen.
        if (entry->title != alwaysHiddenDividerTitle && isOnScreen(area, *entry, primary->frame.size.width)) {
            return entry->title;
        }
    }
    return std::nullopt;
}

std::optional<std::string> storedPreferencesUnreadable(sim::SimMac& mac) {
    const auto file = mac.preferences().fileFor(sim::SimMac::barloDomain);
    const auto read = sim::readPropertyListFile(file);
    // Only the unreadable status counts as broken. Any other result of the read passes.
    if (read.status == sim::PropertyListFileRead::Status::unreadable) {
        return "the stored preferences do not read back";
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> brokenInvariant(script::ScriptSession& session, bool settled) {
    sim::SimMac& mac = session.mac();
    // This runs before the Barlo lookup, so it also holds between a quit and a relaunch.
    if (const auto unreadable = storedPreferencesUnreadable(mac)) {
        return unreadable;
    }
    BarloProcess* barlo = session.barlo();
    MenuBarController* controller = barlo ? barlo->appDelegate().menuBarController() : nullptr;
    // With no Barlo process or no controller, only the preferences rule applies.
    if (!controller) {
        return std::nullopt;
    }
    const HidingState& state = controller->state();
    if (state.showsAll && state.isHidden) {
        return "showsAll while isHidden";
    }
    if (controller->holdsShown() < 0) {
        return "holdsShown is negative";
    }
    // While the mover is busy, a nonzero hold count and a hidden cursor are allowed. Once it is
    // idle, both must be back to normal.
    const bool moving = controller->itemMover().isBusy().get();
    if (!moving && controller->holdsShown() != 0) {
        return "holdsShown is " + std::to_string(controller->holdsShown()) + " while nothing moves";
    }
    if (!moving && !mac.input().pointer().isCursorVisible()) {
        return "the cursor stays hidden while nothing moves";
    }
    const sim::StatusArea& area = mac.menuBar().statusArea();
    if (!entryTitled(area, dividerTitle)) {
        return "the divider is gone";
    }
    // The always-hidden divider is required only while its preference is on.
    if (barlo->preferences().alwaysHiddenSection.get() && !entryTitled(area, alwaysHiddenDividerTitle)) {
        return "the always-hidden divider is gone";
    }
    // Asleep, the monotonic clock stands still and no collapse can progress.
    if (settled && state.isHidden && mac.accessibility().isTrusted() && !mac.runLoop().isMachineAsleep()) {
        // Collapse may still be under way unless the step settled. Without accessibility trust
        // nothing can be hidden, so the check would not apply.
        if (const auto icon = reachableHiddenIcon(mac)) {
            return "collapsed, yet the hidden icon \"" + *icon + "\" is on the menu bar";
        }
    }
    return std::nullopt;
}

std::optional<std::string> tasksLeftAfterQuit(script::ScriptSession& session) {
    VirtualRunLoop* loop = session.mac().virtualRunLoop();
    // Without a virtual run loop there is no queue to inspect, and nothing is reported.
    if (!loop) {
        return std::nullopt;
    }
    // A background read Barlo started delivers its answer when its cost has
    // passed, to nobody now; past that, a job still waiting is a timer of Barlo's.
    loop->fastForwardBy(std::chrono::seconds(10));
    // Any task still pending after the fast-forward counts as broken, and the message lists them
    // all.
    if (loop->pendingTaskCount() != 0) {
        return "tasks outlive Barlo:\n" + loop->describePendingTasks();
    }
    return std::nullopt;
}

} // namespace barlo::soak
