/*
 * Opens a chosen status item as a coroutine spawned on the run loop and kept in openings_. It
 * shows the hidden section if needed and scans. If the item is still out of reach, it shows the
 * always-hidden section or presses the system overflow button and scans again. It then cancels
 * pending re-hides and clicks the item's centre, checking the weak pointer after every wait.
 */
#include "hiding/ItemOpening.h"

#include "discovery/ItemLookup.h"
#include "discovery/MenuBarAccessibility.h"
#include "discovery/MenuBarItemScanner.h"
#include "platform/core/Sleep.h"

namespace barlo {

namespace {

// A cancelled wait does not stop the sequence: the scan and the click still follow.
Task<> settleBeforeOpening() {
    auto pause = sleepFor(ItemOpening::openItemSettle, {.clock = ClockKind::continuous, .onCancel = OnCancel::ignore});
    co_await pause;
}

} // namespace

ItemOpening::ItemOpening(SectionControl& section, RevealPolicy& revealPolicy, Platform& platform)
    : section_(section), revealPolicy_(revealPolicy), platform_(platform), log_(platform.log, "menubar") {}

void ItemOpening::openItem(const MenuBarItemID& id) {
    openings_.add(spawn(platform_.runLoop, opening(weak_.getWeakPtr(), id)));
}

Task<> ItemOpening::opening(WeakPtr<ItemOpening> self, MenuBarItemID id) {
    if (!self) {
        co_return;
    }
    // Only a collapsed section is shown and waited for; a section already shown goes straight to
    // the scan.
    if (self->section_.state().isHidden) {
        self->section_.show();
        auto shown = settleBeforeOpening();
        co_await shown;
    }
    if (!self) {
        co_return;
    }
    const MenuBarItemScanner scanner(self->platform_);
    auto scanning = scanner.scan();
    MenuBarItemScanner::Scan scan = co_await scanning;
    if (!self) {
        co_return;
    }
    // Showing all is tried only while an always-hidden divider exists and is tucked, and only for
    // an item missing from the scan or not reachable.
    if (self->section_.hasAlwaysHiddenDivider() && !self->section_.state().showsAll) {
        const MenuBarItemInfo* item = findItem(scan.items, id);
        if (!item || !item->isReachable) {
            self->section_.showAll();
            auto shownAll = settleBeforeOpening();
            co_await shownAll;
            // The settle outlives a cancel: Barlo may have quit meanwhile.
            if (!self) {
                co_return;
            }
            auto rescanning = scanner.scan();
            MenuBarItemScanner::Scan rescan = co_await rescanning;
            scan = std::move(rescan);
            if (!self) {
                co_return;
            }
        }
    }
    // The overflow is pressed only for an item that is displayed yet unreachable, and only when
    // the scan found an overflow button.
    if (const MenuBarItemInfo* item = findItem(scan.items, id);
        item && !item->isReachable && item->isDisplayed && scan.overflowButton) {
        // In the system's overflow: the user would open it with « and reach in.
        MenuBarAccessibility(self->platform_).pressOverflowButton();
        auto opened = sleepFor(overflowOpenSettle, {.clock = ClockKind::continuous, .onCancel = OnCancel::ignore});
        co_await opened;
        if (!self) {
            co_return;
        }
        auto rescanning = scanner.scan();
        MenuBarItemScanner::Scan rescan = co_await rescanning;
        scan = std::move(rescan);
        if (!self) {
            co_return;
        }
    }
    const MenuBarItemInfo* item = findItem(scan.items, id);
    // Whatever was shown for the search stays shown; nothing is clicked.
    if (!item || !item->isReachable) {
        self->log_.info("search: %{public}s is not reachable; section left shown", id.compactDescription());
        co_return;
    }
    // Pending re-hides are cancelled first so they cannot collapse the section around the item
    // being clicked.
    self->revealPolicy_.cancelRehides();
    MenuBarAccessibility(self->platform_).click(item->frame.center());
}

} // namespace barlo
