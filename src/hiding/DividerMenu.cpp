// The divider menu: Barlo's one menu, built anew from the current state at
// every opening, with the hidden icons first and every command after them.
#include "hiding/MenuBarController.h"

#include "discovery/ItemLookup.h"
#include "hiding/HiddenMenuRow.h"
#include "moving/MenuBarItemMover.h"
#include "platform/ImageResizing.h"
#include "triggers/HotkeyText.h"

namespace barlo {

namespace {

// Enabled shows a check, needing approval a mixed mark, and disabled, like any value the switch
// does not return for, no mark.
MenuItemState checkState(LoginItemState state) {
    switch (state) {
    case LoginItemState::enabled:
        return MenuItemState::on;
    case LoginItemState::requiresApproval:
        return MenuItemState::mixed;
    case LoginItemState::disabled:
        break;
    }
    return MenuItemState::off;
}

} // namespace

std::shared_ptr<Menu> MenuBarController::dividerMenu() {
    auto menu = std::make_shared<Menu>();
    // Hidden rows are listed only while the process has the accessibility permission.
    if (platform_.accessibility.isProcessTrusted()) {
        addHiddenRows(*menu);
    }
    MenuItem& toggleItem =
        menu->addItem(state_.isHidden ? "Show Hidden Items" : "Hide Items", whileAlive(&MenuBarController::menuToggle));
    presentHotkey(toggleItem, preferences.toggleHotkey.get(), platform_.keyboardLayout);
    // "Show All Items" appears only when an always-hidden divider exists and not everything is
    // shown already.
    if (alwaysHiddenItem_ && !state_.showsAll) {
        menu->addItem("Show All Items", whileAlive(&MenuBarController::menuShowAll));
    }
    MenuItem& searchItem = menu->addItem("Search Menu Bar Items…", whileAlive(&MenuBarController::openSearch));
    presentHotkey(searchItem, preferences.searchHotkey.get(), platform_.keyboardLayout);
    menu->addItem(MenuItem::separator());

    menu->addItem("Settings…", whileAlive(&MenuBarController::openSettings), ",");
    // An approval given in System Settings meanwhile shows at once.
    preferences.refreshLoginItemState();
    const LoginItemState loginItem = preferences.loginItemState().get();
    // While approval is pending the title says so, and its action opens System Settings instead of
    // toggling.
    menu->addItem(loginItem == LoginItemState::requiresApproval ? "Launch at Login (Needs Approval…)"
                                                                : "Launch at Login",
                  whileAlive(&MenuBarController::toggleLaunchAtLogin))
        .state = checkState(loginItem);
    menu->addItem("Check for Updates…", whileAlive(&MenuBarController::checkForUpdates));
    menu->addItem(MenuItem::separator());

    menu->addItem("Recalibrate", whileAlive(&MenuBarController::recalibrate));
    menu->addItem("Save Diagnostics…", whileAlive(&MenuBarController::saveDiagnostics));
    menu->addItem(MenuItem::separator());

    // No target of its own: the application quits.
    menu->addItem(
        "Quit Barlo", [&application = platform_.application] { application.terminate(); }, "q");
    return menu;
}

// The rows show the index as it stands; the refresh started here serves the
// next opening.
void MenuBarController::addHiddenRows(Menu& menu) {
    // A refresh starts only when the mover is idle, nothing holds the section shown, and no
    // refresh is running, so at most one runs.
    if (!isItemMoverBusy() && holdsShown_ == 0 && !indexRefreshTask_.isActive()) {
        indexRefreshTask_ = spawn(platform_.runLoop, itemIndex.refresh());
    }
    const std::vector<MenuBarItemInfo> hidden = itemIndex.hiddenItems();
    // hiddenRows caps the list at maxHiddenRows; `hasMore` then adds "More…", which opens search.
    const HiddenMenuRows rows = hiddenRows(hidden, maxHiddenRows);
    if (rows.rows.empty()) {
        return;
    }
    menu.addItem(MenuItem::sectionHeader("Hidden"));
    for (const HiddenMenuRow& row : rows.rows) {
        MenuItem item{.title = row.title, .representedObject = row.id};
        // The action holds the controller weakly and the row's id; a controller gone by the time
        // of the click does nothing.
        item.action = [self = weakPtr(), object = item.representedObject] {
            if (MenuBarController* controller = self.get()) {
                controller->revealFromMenu(object);
            }
        };
        // Items without an icon get a row without an image; icons are resized to a
        // hiddenRowIconSize square.
        if (const MenuBarItemInfo* info = findItem(hidden, row.id); info && info->icon) {
            item.image = resizedCopy(*info->icon, {hiddenRowIconSize, hiddenRowIconSize});
        }
        menu.addItem(std::move(item));
    }
    if (rows.hasMore) {
        menu.addItem("More…", whileAlive(&MenuBarController::openSearch));
    }
    menu.addItem(MenuItem::separator());
}

// Attached to the divider: the system opens the menu below it, and the item
// carries no menu afterwards.
void MenuBarController::showDividerMenu() {
    // The menu stays attached only for the click: performClick opens it below the divider, then it
    // is removed so ordinary clicks no longer open it.
    separatorItem_->setMenu(dividerMenu());
    separatorItem_->button().performClick();
    separatorItem_->setMenu(nullptr);
}

void MenuBarController::showDividerMenu(Point location) { platform_.menus.popUpMenu(dividerMenu(), location); }

void MenuBarController::revealFromMenu(const std::any& representedObject) {
    if (isItemMoverBusy()) {
        return;
    }
    // A represented object that is not a MenuBarItemID opens nothing.
    if (const auto* id = std::any_cast<MenuBarItemID>(&representedObject)) {
        openItemTask_ = spawn(platform_.runLoop, openItem(weakPtr(), *id));
    }
}

void MenuBarController::toggleLaunchAtLogin() {
    const LoginItemState state = preferences.loginItemState().get();
    if (state == LoginItemState::requiresApproval) {
        platform_.loginItems.openSystemSettingsLoginItems();
        return;
    }
    // Disabled turns launch at login on; enabled turns it off.
    preferences.setLaunchAtLogin(state == LoginItemState::disabled);
}

} // namespace barlo
