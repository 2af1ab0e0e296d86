/*
 * Exercises the menu Barlo opens on a right click of its divider: rows that follow the hiding
 * state, key equivalents taken from the hotkeys, the login row, the fixed commands, and
 * hidden-item rows drawn from the item index. rows flattens a menu into strings so a whole menu
 * compares in one expectation, and withCommands appends the command tail that ends each expected
 * menu. Each opening shows the index as it stands and starts a refresh, which letTheRefreshFinish
 * lets complete, so tests open twice when they need the refreshed rows.
 */
#include "hiding/ControllerFixture.h"
#include "moving/MenuBarItemMover.h"
#include "platform/sim/processes/AppIcon.h"
#include "platform/sim/windows/SimMenus.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace barlo::testing {
namespace {

// Each row as the menu shows it: "---" for a separator, "[Title]" for a section header.
std::vector<std::string> rows(const Menu& menu) {
    std::vector<std::string> out;
    for (const MenuItem& item : menu.items()) {
        // Every kind maps to exactly one row, so the result has one entry per menu item.
        switch (item.kind) {
        case MenuItem::Kind::separator:
            out.emplace_back("---");
            break;
        case MenuItem::Kind::sectionHeader:
            out.push_back("[" + item.title + "]");
            break;
        case MenuItem::Kind::command:
            out.push_back(item.title);
            break;
        }
    }
    return out;
}

// Matches command rows by exact title, so a title carrying a key hint must be given in full;
// nullptr when there is no such row.
const MenuItem* rowTitled(const Menu& menu, const std::string& title) {
    for (const MenuItem& item : menu.items()) {
        if (item.kind == MenuItem::Kind::command && item.title == title) {
            return &item;
        }
    }
    return nullptr;
}

// The tail that ends every expected menu here, after the state rows and any hidden-item rows.
const std::vector<std::string> commands{
    "Search Menu Bar Items…", "---", "Settings…", "Launch at Login", "Check for Updates…", "---", "Recalibrate",
    "Save Diagnostics…",      "---", "Quit Barlo"};

std::vector<std::string> withCommands(std::vector<std::string> first) {
    first.insert(first.end(), commands.begin(), commands.end());
    return first;
}

class DividerMenu : public ControllerFixture {
protected:
    // Another app whose one item stands left of the divider.
    void launchHiddenApp(const std::string& name, std::vector<std::string> titles = {""}) {
        // Each title becomes a 24-point item; by default the app gets one item with an empty
        // title.
        std::vector<sim::StatusAreaEntry> items;
        for (std::string& title : titles) {
            items.push_back({.title = std::move(title), .length = 24});
        }
        // The bundle identifier and the icon both derive from `name`, which later tests use to
        // find rows and represented objects.
        mac->launchApplication({.bundleIdentifier = "com.example." + name,
                                .localizedName = name,
                                .icon = sim::appIcon("com.example." + name)},
                               std::move(items));
    }
    // The apps launched after Barlo stand left of its divider; its first
    // collapse hides them.
    MenuBarController& startWithHiddenApps(const std::vector<std::string>& names) {
        startController();
        for (const std::string& name : names) {
            launchHiddenApp(name);
        }
        loop().fastForwardBy(untilCollapseSettles());
        // The call log is cleared once the collapse settles, so a test sees only the calls made
        // after setup.
        calls.clear();
        return *controller;
    }
    // Opens the menu on the divider as the user does, and lets its index refresh run.
    const Menu& openByRightClick() {
        // Right-clicks at the divider's right end; a left click there would toggle the section
        // instead.
        mac->user().moveTo(rightEndOf(controller->separatorItem()));
        mac->user().press(sim::SimUser::Button::right);
        mac->user().release(sim::SimUser::Button::right);
        // Running until idle opens the menu and starts its refresh, but gives the refresh none of
        // the time it needs to finish.
        loop().runUntilIdle();
        const auto& open = mac->menus().openMenu();
        EXPECT_TRUE(open && open->menu) << "a menu of Barlo's is open";
        return *open->menu;
    }
    // The index refresh an opening started reads the other apps' items.
    void letTheRefreshFinish() { loop().fastForwardBy(seconds(1)); }
    void choose(const std::string& title) {
        ASSERT_TRUE(mac->menus().chooseMenuItem(title)) << title;
        loop().runUntilIdle();
    }
    std::optional<std::string> openMenuOwner() {
        const auto& menu = mac->menus().openMenu();
        // Nullopt when no menu is open or the open menu is Barlo's own, which carries a Menu; any
        // other open menu belongs to an app, named by its localized name or '?'.
        if (!menu || menu->menu) {
            return std::nullopt;
        }
        const auto* owner = mac->applications().find(menu->owner);
        return owner && owner->localizedName ? *owner->localizedName : "?";
    }
};

struct StateCase {
    std::string name;
    bool alwaysHiddenDivider;
    HidingState state;
    std::vector<std::string> firstRows;
};

class DividerMenuStates : public DividerMenu, public ::testing::WithParamInterface<StateCase> {};

TEST_P(DividerMenuStates, TheFirstRowsFollowTheState) {
    // Without the permission there are no hidden-item rows, so the menu holds only the state rows
    // and the commands.
    mac->accessibility().setTrusted(false);
    preferences().alwaysHiddenSection.set(GetParam().alwaysHiddenDivider);
    MenuBarController& c = startCollapsed();
    const HidingState wanted = GetParam().state;
    // The case's state picks the call: showsAll leads to showAll, isHidden to hide, and anything
    // else to tuckAlwaysHidden.
    wanted.showsAll ? c.showAll() : (wanted.isHidden ? c.hide() : c.tuckAlwaysHidden());

    EXPECT_EQ(rows(openByRightClick()), withCommands(GetParam().firstRows));
}

// Show All Items appears only when the always-hidden divider is enabled, and not while everything
// is already shown.
INSTANTIATE_TEST_SUITE_P(
    Cases, DividerMenuStates,
    ::testing::Values(StateCase{"Collapsed", false, collapsed, {"Show Hidden Items"}},
                      StateCase{"Shown", false, shown, {"Hide Items"}},
                      StateCase{"CollapsedWithAlwaysHidden", true, collapsed, {"Show Hidden Items", "Show All Items"}},
                      StateCase{"ShownWithAlwaysHidden", true, shown, {"Hide Items", "Show All Items"}},
                      StateCase{"AllShown", true, allShown, {"Hide Items"}}),
    CaseName());

TEST_F(DividerMenu, KeyEquivalentsFollowTheHotkeys) {
    constexpr std::uint32_t keyM = 46;
    constexpr std::uint32_t keyF = 3;
    // No layout key types anything for it, so it has no key equivalent.
    constexpr std::uint32_t untypable = 1U << 20;
    preferences().toggleHotkey.set(
        Hotkey{.keyCode = keyM, .modifiers = ModifierFlag::control | ModifierFlag::option | ModifierFlag::command});
    // A search hotkey on a key that no layout types.
    preferences().searchHotkey.set(Hotkey{.keyCode = untypable, .modifiers = ModifierFlag::command});
    startCollapsed();

    // A pointer, so that the second opening can replace the menu whose rows are read.
    const Menu* menu = &openByRightClick();
    const MenuItem* toggleRow = rowTitled(*menu, "Show Hidden Items");
    ASSERT_TRUE(toggleRow);
    EXPECT_EQ(toggleRow->keyEquivalent, "m");
    EXPECT_EQ(toggleRow->keyEquivalentModifierMask,
              ModifierFlag::control | ModifierFlag::option | ModifierFlag::command);
    EXPECT_TRUE(rowTitled(*menu, "Search Menu Bar Items…  (⌘?)")) << "shown in the title instead";
    EXPECT_EQ(rowTitled(*menu, "Settings…")->keyEquivalent, ",");
    EXPECT_EQ(rowTitled(*menu, "Quit Barlo")->keyEquivalent, "q");

    // Hotkeys are read at each opening: clearing the toggle hotkey and changing the search one
    // take effect at the next opening.
    preferences().toggleHotkey.set(std::nullopt);
    preferences().searchHotkey.set(Hotkey{.keyCode = keyF, .modifiers = ModifierFlag::shift | ModifierFlag::command});
    menu = &openByRightClick();
    EXPECT_EQ(rowTitled(*menu, "Show Hidden Items")->keyEquivalent, "");
    const MenuItem* searchRow = rowTitled(*menu, "Search Menu Bar Items…");
    ASSERT_TRUE(searchRow);
    EXPECT_EQ(searchRow->keyEquivalent, "f");
    EXPECT_EQ(searchRow->keyEquivalentModifierMask, ModifierFlag::shift | ModifierFlag::command);
}

struct LoginCase {
    std::string name;
    LoginServiceStatus status;
    std::string title;
    MenuItemState state;
    LoginServiceStatus afterChoosing;
    int settingsOpened;
};

class DividerMenuLogin : public DividerMenu, public ::testing::WithParamInterface<LoginCase> {};

// The system's status is read at every opening: an approval given in System
// Settings meanwhile shows at once.
TEST_P(DividerMenuLogin, TheLoginRowShowsTheSystemsStatusAndChangesIt) {
    const LoginCase& param = GetParam();
    startCollapsed();
    // The status is set after starting, so only the reading made at opening can see it.
    mac->loginItems().setStatus(param.status);

    const MenuItem* row = rowTitled(openByRightClick(), param.title);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->state, param.state);

    // Chosen by the same title the row shows, which differs while approval is needed.
    choose(param.title);
    EXPECT_EQ(mac->loginItems().status(), param.afterChoosing);
    EXPECT_EQ(mac->loginItems().settingsOpened(), param.settingsOpened);
}

// Choosing the row flips between enabled and notRegistered; a status awaiting approval stays as it
// is and opens the system's settings once instead.
INSTANTIATE_TEST_SUITE_P(Cases, DividerMenuLogin,
                         ::testing::Values(LoginCase{"Disabled", LoginServiceStatus::notRegistered, "Launch at Login",
                                                     MenuItemState::off, LoginServiceStatus::enabled, 0},
                                           LoginCase{"Enabled", LoginServiceStatus::enabled, "Launch at Login",
                                                     MenuItemState::on, LoginServiceStatus::notRegistered, 0},
                                           LoginCase{"NeedsApproval", LoginServiceStatus::requiresApproval,
                                                     "Launch at Login (Needs Approval…)", MenuItemState::mixed,
                                                     LoginServiceStatus::requiresApproval, 1}),
                         CaseName());

enum class Effect { toggled, allShown, search, settings, updates, widthsForgotten };

struct CommandCase {
    std::string name;
    std::string row;
    Effect effect;
};

class DividerMenuCommand : public DividerMenu, public ::testing::WithParamInterface<CommandCase> {
protected:
    // Maps each effect to what the fixture can observe: the controller's state, a recorded call,
    // or the calibration key gone from the defaults.
    bool happened(Effect effect) {
        switch (effect) {
        case Effect::toggled:
            return controller->state() == shown;
        case Effect::allShown:
            return controller->state() == allShown;
        case Effect::search:
            return called(calls, "search");
        case Effect::settings:
            return called(calls, "settings");
        case Effect::updates:
            return called(calls, "updates");
        case Effect::widthsForgotten:
            return !defaults().objectForKey(CalibrationStore::key);
        }
        // Reached only for a value outside the enumerators.
        return false;
    }
};

TEST_P(DividerMenuCommand, EachCommandRowDoesItsCommand) {
    // Enabled so that the Show All Items row exists.
    preferences().alwaysHiddenSection.set(true);
    startCollapsed();
    ASSERT_TRUE(storedWidth()) << "a stored width to forget";
    openByRightClick();
    // Cleared after opening, so a call the opening itself records cannot pass for the command's.
    calls.clear();
    ASSERT_FALSE(happened(GetParam().effect)) << "not before choosing";

    choose(GetParam().row);
    EXPECT_TRUE(happened(GetParam().effect));
}

// Recalibrate's effect is the stored calibration being removed, which is why the test first
// requires a stored width.
INSTANTIATE_TEST_SUITE_P(Cases, DividerMenuCommand,
                         ::testing::Values(CommandCase{"Toggle", "Show Hidden Items", Effect::toggled},
                                           CommandCase{"ShowAll", "Show All Items", Effect::allShown},
                                           CommandCase{"Search", "Search Menu Bar Items…", Effect::search},
                                           CommandCase{"Settings", "Settings…", Effect::settings},
                                           CommandCase{"Updates", "Check for Updates…", Effect::updates},
                                           CommandCase{"Recalibrate", "Recalibrate", Effect::widthsForgotten}),
                         CaseName());

TEST_F(DividerMenu, TheMenuOpensBelowTheDividerAndLeavesItWithoutAMenu) {
    MenuBarController& c = startCollapsed();
    openByRightClick();
    const auto& open = mac->menus().openMenu();
    ASSERT_TRUE(open);
    EXPECT_EQ(open->anchor, sim::SimMenus::OpenMenu::Anchor::statusItem);
    // The menu hangs from the divider's status item, identified by its id.
    EXPECT_EQ(open->index, idOf(c.separatorItem()));

    // Escape closes the menu without choosing anything.
    mac->user().pressKey(sim::SimMenus::escapeKeyCode);
    loop().runUntilIdle();
    ASSERT_FALSE(mac->menus().openMenu());
    // With the menu closed, a left click toggles the section to shown and opens no menu.
    mac->user().click(rightEndOf(c.separatorItem()));
    loop().runUntilIdle();
    EXPECT_FALSE(mac->menus().openMenu()) << "a left click toggles, as without the menu";
    EXPECT_EQ(c.state(), shown);
}

// The first opening starts the index refresh but shows the index as it was:
// without the app that launched since. The next opening shows what that
// refresh found.
TEST_F(DividerMenu, RowsShowTheIndexAsItWasAndTheOpeningRefreshesItForTheNext) {
    MenuBarController& c = startWithHiddenApps({"Clock"});
    ASSERT_EQ(c.itemIndex().items().get().size(), 1U) << "the new-item watcher's first look";
    // Launched after the index was filled, so only a refresh can add it.
    launchHiddenApp("Notes");

    // The first opening shows the index before its refresh: a header, Clock, a separator and the
    // toggle row.
    EXPECT_EQ(rows(openByRightClick()), withCommands({"[Hidden]", "Clock", "---", "Show Hidden Items"}));
    letTheRefreshFinish();
    ASSERT_EQ(c.itemIndex().items().get().size(), 2U) << "the opening refreshed the index";

    const Menu& second = openByRightClick();
    EXPECT_EQ(rows(second), withCommands({"[Hidden]", "Notes", "Clock", "---", "Show Hidden Items"}))
        << "left to right: a new icon enters at the left end";
    // Each hidden row carries a 16 × 16 pixel icon and the item's id, with the bundle identifier
    // that launchHiddenApp built.
    for (const std::string name : {"Clock", "Notes"}) {
        const MenuItem* row = rowTitled(second, name);
        ASSERT_TRUE(row && row->image);
        const auto* icon = std::get_if<PixelImage>(&*row->image);
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->width, 16);
        EXPECT_EQ(icon->height, 16);
        EXPECT_EQ(std::any_cast<MenuBarItemID>(row->representedObject).bundleID, "com.example." + name);
    }
}

TEST_F(DividerMenu, WithoutAccessibilityThereAreNoRowsAndNoRefresh) {
    MenuBarController& c = startWithHiddenApps({"Clock"});
    (void)openByRightClick();
    letTheRefreshFinish();
    // The refresh has filled the index, so the rows vanish below only because the permission was
    // withdrawn.
    ASSERT_FALSE(c.itemIndex().items().get().empty());

    mac->accessibility().setTrusted(false);
    EXPECT_EQ(rows(openByRightClick()), withCommands({"Show Hidden Items"}));
}

TEST_F(DividerMenu, AnOpeningWhileTheSectionIsHeldStartsNoRefresh) {
    MenuBarController& c = startWithHiddenApps({"Clock"});
    // The time of the last scan, compared after the opening to show that no scan ran.
    const auto lastScan = c.itemIndex().lastScan().get();
    TaskHandle holding = spawn(loop(), holdFor(c.weakPtr(), seconds(5)));
    // Waiting out the hold's settle time makes the section held when the menu opens.
    loop().fastForwardBy(MenuBarController::holdSettle);
    (void)openByRightClick();
    loop().fastForwardBy(seconds(1));
    EXPECT_EQ(c.itemIndex().lastScan().get(), lastScan);
}

TEST_F(DividerMenu, ChoosingAHiddenRowOpensThatItem) {
    MenuBarController& c = startWithHiddenApps({"Clock", "Notes"});
    (void)openByRightClick();
    // The refresh this first opening started must finish before the second opening can list both
    // apps.
    letTheRefreshFinish();
    (void)openByRightClick();

    choose("Notes");
    // Two seconds let the controller show the section and click the item open.
    loop().fastForwardBy(seconds(2));
    EXPECT_EQ(c.state(), shown);
    EXPECT_EQ(openMenuOwner(), "Notes") << "the item was clicked open";
}

TEST_F(DividerMenu, ThirteenHiddenIconsGiveTwelveRowsAndMoreOpensSearch) {
    std::vector<std::string> names;
    // Thirteen apps, AppA through AppM, each with one item left of the divider.
    for (char letter = 'A'; letter <= 'M'; ++letter) {
        names.push_back(std::string("App") + letter);
    }
    MenuBarController& c = startWithHiddenApps(names);
    (void)openByRightClick();
    letTheRefreshFinish();
    ASSERT_EQ(c.itemIndex().hiddenItems().size(), 13U);

    // Row 0 is the Hidden header and rows 1 to 12 hold AppM down to AppB, twelve rows, so AppA,
    // the rightmost, is left out and More… takes row 13 before the separator.
    const std::vector<std::string> shownRows = rows(openByRightClick());
    ASSERT_GE(shownRows.size(), 15U);
    EXPECT_EQ(shownRows[1], "AppM") << "the last launched stands leftmost";
    EXPECT_EQ(shownRows[12], "AppB");
    EXPECT_EQ(shownRows[13], "More…");
    EXPECT_EQ(shownRows[14], "---");

    calls.clear();
    choose("More…");
    // More… opens search and records no other call.
    EXPECT_EQ(calls, std::vector<std::string>{"search"});
}

TEST_F(DividerMenu, AHiddenRowDoesNothingWhileTheMoverIsBusy) {
    MenuBarController& c = startWithHiddenApps({"Clock", "Notes"});
    (void)openByRightClick();
    letTheRefreshFinish();
    (void)openByRightClick();
    // The Notes item's id: its bundle, an empty title and the first ordinal.
    const MenuBarItemID notes{.bundleID = "com.example.Notes", .title = "", .ordinal = 0};
    // A move left running keeps the mover busy for the rest of the test.
    TaskHandle moving = spawn(loop(), c.itemMover().move(notes, false));
    loop().runUntilIdle();
    ASSERT_TRUE(c.itemMover().isBusy().get());

    // Chosen while the mover is busy: no app's menu opens at once, nor during the ten seconds
    // after.
    choose("Clock");
    EXPECT_FALSE(openMenuOwner());
    loop().fastForwardBy(seconds(10));
    EXPECT_NE(openMenuOwner(), "Clock") << "the row chosen while busy opened nothing";
}

} // namespace
} // namespace barlo::testing
