#include "hiding/DividerMenu.h"

#include "discovery/ItemLookup.h"
#include "discovery/MenuBarAccessibility.h"
#include "hiding/HiddenMenuRow.h"
#include "platform/ImageResizing.h"
#include "triggers/HotkeyText.h"

namespace barlo {

namespace {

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

DividerMenu::DividerMenu(SectionControl& section, DividerCommands& commands, Companions companions, Platform& platform,
                         Preferences& preferences)
    : section_(section), commands_(commands), companions_(companions), platform_(platform), preferences_(preferences) {}

std::function<void()> DividerMenu::whileAlive(std::function<void(DividerMenu&)> command) const {
    return [self = weak_.getWeakPtr(), command = std::move(command)] {
        if (DividerMenu* menu = self.get()) {
            command(*menu);
        }
    };
}

std::shared_ptr<Menu> DividerMenu::menu() {
    auto menu = std::make_shared<Menu>();
    if (MenuBarAccessibility(platform_).isTrusted()) {
        addHiddenRows(*menu);
    }
    const HidingState& state = section_.state();
    MenuItem& toggleItem = menu->addItem(state.isHidden ? "Show Hidden Items" : "Hide Items",
                                         whileAlive([](DividerMenu& self) { self.section_.toggle(); }));
    presentHotkey(toggleItem, preferences_.toggleHotkey.get(), platform_.keyboardLayout);
    if (section_.hasAlwaysHiddenDivider() && !state.showsAll) {
        menu->addItem("Show All Items", whileAlive([](DividerMenu& self) { self.section_.showAll(); }));
    }
    const auto openSearch = whileAlive([](DividerMenu& self) { self.commands_.openSearch(); });
    MenuItem& searchItem = menu->addItem("Search Menu Bar Items…", openSearch);
    presentHotkey(searchItem, preferences_.searchHotkey.get(), platform_.keyboardLayout);
    menu->addItem(MenuItem::separator());

    menu->addItem("Settings…", whileAlive([](DividerMenu& self) { self.commands_.openSettings(); }), ",");
    // An approval given in System Settings meanwhile shows at once.
    preferences_.refreshLoginItemState();
    const LoginItemState loginItem = preferences_.loginItemState().get();
    menu->addItem(loginItem == LoginItemState::requiresApproval ? "Launch at Login (Needs Approval…)"
                                                                : "Launch at Login",
                  whileAlive([](DividerMenu& self) { self.toggleLaunchAtLogin(); }))
        .state = checkState(loginItem);
    menu->addItem("Check for Updates…", whileAlive([](DividerMenu& self) { self.updateCheckRequested_.emit(); }));
    menu->addItem(MenuItem::separator());

    menu->addItem("Recalibrate", whileAlive([](DividerMenu& self) { self.commands_.recalibrate(); }));
    menu->addItem("Save Diagnostics…",
                  whileAlive([](DividerMenu& self) { self.companions_.diagnostics.saveDiagnostics(); }));
    menu->addItem(MenuItem::separator());

    // No target of its own: the application quits.
    menu->addItem(
        "Quit Barlo", [&application = platform_.application] { application.terminate(); }, "q");
    return menu;
}

// The rows show the index as it stands; the refresh started here serves the
// next opening.
void DividerMenu::addHiddenRows(Menu& menu) {
    MenuBarItemIndex& index = companions_.itemIndex;
    if (!commands_.isItemMoverBusy() && section_.holdsShown() == 0 && !indexRefreshTask_.isActive()) {
        indexRefreshTask_ = spawn(platform_.runLoop, index.refresh());
    }
    const std::vector<MenuBarItemInfo> hidden = index.hiddenItems();
    const HiddenMenuRows rows = hiddenRows(hidden, maxHiddenRows);
    if (rows.rows.empty()) {
        return;
    }
    menu.addItem(MenuItem::sectionHeader("Hidden"));
    for (const HiddenMenuRow& row : rows.rows) {
        MenuItem item{.title = row.title, .representedObject = row.id};
        item.action = whileAlive([object = item.representedObject](DividerMenu& self) { self.revealFromMenu(object); });
        if (const MenuBarItemInfo* info = findItem(hidden, row.id); info && info->icon) {
            item.image = resizedCopy(*info->icon, {hiddenRowIconSize, hiddenRowIconSize});
        }
        menu.addItem(std::move(item));
    }
    if (rows.hasMore) {
        menu.addItem("More…", whileAlive([](DividerMenu& self) { self.commands_.openSearch(); }));
    }
    menu.addItem(MenuItem::separator());
}

// Attached to the divider: the system opens the menu below it, and the item
// carries no menu afterwards.
void DividerMenu::showBelow(StatusItem& divider) {
    divider.setMenu(menu());
    divider.button().performClick();
    divider.setMenu(nullptr);
}

void DividerMenu::showAt(Point location) { platform_.menus.popUpMenu(menu(), location); }

void DividerMenu::revealFromMenu(const std::any& representedObject) {
    if (commands_.isItemMoverBusy()) {
        return;
    }
    if (const auto* id = std::any_cast<MenuBarItemID>(&representedObject)) {
        companions_.itemOpening.openItem(*id);
    }
}

void DividerMenu::toggleLaunchAtLogin() {
    const LoginItemState state = preferences_.loginItemState().get();
    if (state == LoginItemState::requiresApproval) {
        platform_.loginItems.openSystemSettingsLoginItems();
        return;
    }
    preferences_.setLaunchAtLogin(state == LoginItemState::disabled);
}

} // namespace barlo
