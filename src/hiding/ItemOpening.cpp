// The controller's openItem: what the search panel and the divider menu's
// hidden rows do with a chosen item.
#include "hiding/MenuBarController.h"

#include "discovery/ItemLookup.h"
#include "discovery/MenuBarAccessibility.h"
#include "discovery/MenuBarItemScanner.h"
#include "platform/core/Sleep.h"

namespace barlo {

namespace {

// A cancelled wait does not stop the sequence: the scan and the click still follow.
Task<> settleBeforeOpening() {
    auto pause =
        sleepFor(MenuBarController::openItemSettle, {.clock = ClockKind::continuous, .onCancel = OnCancel::ignore});
    co_await pause;
}

} // namespace

Task<> MenuBarController::openItem(WeakPtr<MenuBarController> controller, MenuBarItemID id) {
    MenuBarController* self = controller.get();
    if (!self) {
        co_return;
    }
    if (self->state_.isHidden) {
        self->show();
        auto shown = settleBeforeOpening();
        co_await shown;
    }
    self = controller.get();
    if (!self) {
        co_return;
    }
    const MenuBarItemScanner scanner(self->platform_);
    auto scanning = scanner.scan();
    MenuBarItemScanner::Scan scan = co_await scanning;
    self = controller.get();
    if (!self) {
        co_return;
    }
    if (self->alwaysHiddenItem_ && !self->state_.showsAll) {
        const MenuBarItemInfo* item = findItem(scan.items, id);
        if (!item || !item->isReachable) {
            self->showAll();
            auto shownAll = settleBeforeOpening();
            co_await shownAll;
            auto rescanning = scanner.scan();
            MenuBarItemScanner::Scan rescan = co_await rescanning;
            scan = std::move(rescan);
            self = controller.get();
            if (!self) {
                co_return;
            }
        }
    }
    const MenuBarItemInfo* item = findItem(scan.items, id);
    if (!item || !item->isReachable) {
        self->log_.info("search: %{public}s is not reachable; section left shown", id.compactDescription());
        co_return;
    }
    self->revealPolicy_.cancelRehides();
    MenuBarAccessibility(self->platform_).click(item->frame.center());
}

} // namespace barlo
