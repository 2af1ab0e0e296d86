/*
 * Tests the simulated menus that status items and pop-ups open. Each case uses one four-row menu:
 * a search command, a separator, Quit with a key equivalent, and a disabled row. Its actions only
 * record their titles, so the tests can see whether an action ran and when. Menus open on a click,
 * on performClick or on popUpMenu, and they are placed inside the visible frame. A chosen action
 * runs later on the main loop, and the menu closes on a choice, a click elsewhere, Escape, or when
 * its process ends.
 */
#include "InputFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace barlo::sim {
namespace {

using Anchor = SimMenus::OpenMenu::Anchor;

class MenusTest : public InputFixture {
protected:
    // The separator makes row 2 lie below a shorter gap than rows 1 and 3. The disabled row exists
    // to check that it cannot be chosen.
    MenusTest() {
        menu->addItem("Search Menu Bar Items…", [this] { chosen.push_back("Search Menu Bar Items…"); });
        menu->addItem(MenuItem::separator());
        menu->addItem(
            "Quit Barlo", [this] { chosen.push_back("Quit Barlo"); }, "q");
        menu->addItem(
            MenuItem{.title = "Disabled", .action = [this] { chosen.push_back("Disabled"); }, .enabled = false});
    }

    SimMenus& menus() { return mac->menus(); }
    bool isOpen() { return menus().openMenu().has_value(); }

    // The middle of the menu's row `row` (accessibility space).
    Point rowCentre(int row) {
        const Rect frame = menus().openMenu()->frame;
        double top = frame.minY();
        for (int i = 0; i < row; ++i) {
            top += menu->items()[static_cast<std::size_t>(i)].kind == MenuItem::Kind::separator
                       ? SimMenus::separatorHeight
                       : SimMenus::rowHeight;
        }
        return {frame.midX(), top + SimMenus::rowHeight / 2};
    }

    // Shared, so an open menu can still refer to it after an item lets go of it.
    std::shared_ptr<Menu> menu = std::make_shared<Menu>();
    // The titles of actions that actually ran, in order.
    std::vector<std::string> chosen;
};

// An item with a menu opens the menu instead of calling its button's action, so `actions` must
// stay 0.
TEST_F(MenusTest, AClickOnAnItemWithAMenuOpensItBelowTheItemInsteadOfTheAction) {
    int actions = 0;
    const auto item = barloItem(22, "Barlo divider");
    item->button().setAction([&actions] { ++actions; });
    item->setMenu(menu);

    user().click(centreOf("Barlo divider"));
    loop().runUntilIdle();

    ASSERT_TRUE(isOpen());
    EXPECT_EQ(menus().openMenu()->menu, menu);
    EXPECT_EQ(menus().openMenu()->anchor, Anchor::statusItem);
    // Hanging from the item's left edge, the menu would run past the screen's
    // right edge: it ends at the item's right edge instead.
    EXPECT_EQ(menus().openMenu()->frame.minY(), SimScreens::statusBarThickness);
    EXPECT_EQ(menus().openMenu()->frame.maxX(), frameOf(idOf(item)).maxX());
    EXPECT_LE(menus().openMenu()->frame.maxX(), mac->screens().primary()->frame.maxX());
    EXPECT_EQ(actions, 0);
}

// The open menu keeps its own reference, so clearing the item's menu afterwards does not close it.
TEST_F(MenusTest, PerformClickOpensTheItemsMenuWhichStaysOpenWhenTheItemLetsGo) {
    const auto item = barloItem(22, "Barlo divider");
    item->setMenu(menu);
    item->button().performClick();
    item->setMenu(nullptr);

    ASSERT_TRUE(isOpen());
    EXPECT_EQ(menus().openMenu()->menu, menu);
}

// Choosing closes the menu at once but only queues the action. `chosen` fills up only after the
// loop runs.
TEST_F(MenusTest, AChosenItemRunsItsActionOnTheMainLoopAndTheMenuCloses) {
    platform().menus.popUpMenu(menu, {300, 700});

    EXPECT_TRUE(menus().chooseMenuItem("Quit Barlo"));
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(chosen.empty()) << "not inside the choice";

    loop().runUntilIdle();
    EXPECT_EQ(chosen, (std::vector<std::string>{"Quit Barlo"}));
}

// A disabled title and an unknown title both return false and leave the menu open.
TEST_F(MenusTest, OnlyEnabledCommandsCanBeChosen) {
    platform().menus.popUpMenu(menu, {300, 700});

    EXPECT_FALSE(menus().chooseMenuItem("Disabled"));
    EXPECT_FALSE(menus().chooseMenuItem("Nothing like it"));
    loop().runUntilIdle();

    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(chosen.empty());
}

// The click on the desktop is used up by closing the menu, so the window stays key.
TEST_F(MenusTest, AClickElsewhereClosesTheMenuAndGoesNoFurther) {
    const auto window = platform().windows.createWindow({{100, 100}, {300, 200}}, WindowStyle::titled);
    window->makeKeyAndOrderFront();
    platform().menus.popUpMenu(menu, {800, 700});

    user().click(desktop);
    loop().runUntilIdle();

    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(window->isKeyWindow()) << "the click that closed the menu reached nothing else";
}

// Row 2 is the third row, Quit Barlo, below the search row and the separator.
TEST_F(MenusTest, APoppedUpMenuStandsAtItsPointAndAReleaseOnARowChoosesIt) {
    platform().menus.popUpMenu(menu, {300, 700});

    // "Search Menu Bar Items…" (22 characters, the last of three bytes) is the
    // longest title: 7 x 22 + 60 points wide.
    EXPECT_EQ(menus().openMenu()->frame,
              (Rect{userPoint({300, 700}), {7 * 22 + 60, 3 * SimMenus::rowHeight + SimMenus::separatorHeight}}));

    user().click(rowCentre(2));
    loop().runUntilIdle();
    EXPECT_EQ(chosen, (std::vector<std::string>{"Quit Barlo"}));
    EXPECT_FALSE(isOpen());
}

// Pop-ups near the edges of the 1512 × 982 screen (accessibility space);
// the menu is 214 × 78 points.
struct PopUpCase {
    const char* name;
    Point at;
    Point expectedTopLeft;
};

// Each case flips its accessibility point before popping up, because popUpMenu takes the other
// space.
class PopUpPlacement : public MenusTest, public ::testing::WithParamInterface<PopUpCase> {};

// 214 is 7 × 22 + 60. Running past the right or bottom edge pulls the menu back by its full size.
// For example, 1400 + 214 = 1614 > 1512, so the menu starts at 1186. A point inside the menu bar
// is pushed down to y 24, the top of the visible frame.
TEST_P(PopUpPlacement, LiesInsideTheVisibleFrame) {
    const Rect visible = mac->screens().flipped(mac->screens().primary()->visibleFrame);
    ASSERT_EQ(visible, (Rect{{0, 24}, {1512, 958}}));
    platform().menus.popUpMenu(menu, mac->screens().flipped(GetParam().at));

    const Rect frame = menus().openMenu()->frame;
    EXPECT_EQ(frame.origin, GetParam().expectedTopLeft);
    EXPECT_GE(frame.minX(), visible.minX());
    EXPECT_GE(frame.minY(), visible.minY());
    EXPECT_LE(frame.maxX(), visible.maxX());
    EXPECT_LE(frame.maxY(), visible.maxY());
}

INSTANTIATE_TEST_SUITE_P(Edges, PopUpPlacement,
                         ::testing::Values(PopUpCase{"Inside", {300, 300}, {300, 300}},
                                           PopUpCase{"RightEdge", {1400, 300}, {1400 - 214, 300}},
                                           PopUpCase{"BottomEdge", {300, 950}, {300, 950 - 78}},
                                           PopUpCase{"BottomRightCorner", {1500, 970}, {1500 - 214, 970 - 78}},
                                           PopUpCase{"InTheMenuBar", {300, 5}, {300, 24}}),
                         [](const ::testing::TestParamInfo<PopUpCase>& popUp) {
                             return std::string(popUp.param.name);
                         });

// A key equivalent adds a 20-point gap and 7 points for each of its four glyphs, ⌃⌥⌘F. An image
// adds 22 points.
TEST_F(MenusTest, KeyEquivalentsAndImagesWidenTheirRows) {
    auto wide = std::make_shared<Menu>();
    MenuItem& search = wide->addItem(
        "Search Menu Bar Items…", [] {}, "f");
    search.keyEquivalentModifierMask = ModifierFlag::control | ModifierFlag::option | ModifierFlag::command;
    platform().menus.popUpMenu(wide, {300, 700});
    // 22 characters, 20 points apart, then ⌃⌥⌘F.
    EXPECT_EQ(menus().openMenu()->frame.size.width, 7 * 22 + 60 + 20 + 7 * 4);

    auto withImage = std::make_shared<Menu>();
    MenuItem row{.title = "Search Menu Bar Items…", .image = PixelImage{.width = 1, .height = 1, .pixels = {0}}};
    withImage->addItem(std::move(row));
    platform().menus.popUpMenu(withImage, {300, 700});
    EXPECT_EQ(menus().openMenu()->frame.size.width, 7 * 22 + 60 + 22);
}

TEST_F(MenusTest, EscapeClosesTheMenu) {
    platform().menus.popUpMenu(menu, {300, 700});

    user().pressKey(SimMenus::escapeKeyCode);
    loop().runUntilIdle();

    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(chosen.empty());
}

struct OtherAppCase {
    const char* name;
    Point click;
    Anchor anchor;
};

class OtherAppsMenus : public MenusTest, public ::testing::WithParamInterface<OtherAppCase> {};

// The open menu's owner and index must match what a hit test at the same point reports, so the
// menu is tied to the item or title that was clicked.
TEST_P(OtherAppsMenus, OpenOnAClickAndCloseOnTheNext) {
    user().click(GetParam().click);
    loop().runUntilIdle();

    ASSERT_TRUE(isOpen());
    const auto hit = mac->menuBar().hitTest(GetParam().click);
    EXPECT_EQ(menus().openMenu()->owner, hit->pid);
    EXPECT_EQ(menus().openMenu()->index, hit->index);
    EXPECT_EQ(menus().openMenu()->anchor, GetParam().anchor);

    user().click(desktop);
    loop().runUntilIdle();
    EXPECT_FALSE(isOpen());
}

INSTANTIATE_TEST_SUITE_P(Clicks, OtherAppsMenus,
                         ::testing::Values(OtherAppCase{"statusItem", {1406, 12}, Anchor::statusItem},
                                           OtherAppCase{"menuTitle", {188, 12}, Anchor::menuTitle}),
                         CaseName());

// The first choice queues the search action. Popping the menu up again leaves an open menu. Ending
// the Barlo process then closes it, and the queued action never runs.
TEST_F(MenusTest, AMenuClosesWhenItsAppQuitsAndItsActionIsDropped) {
    platform().menus.popUpMenu(menu, {300, 700});
    ASSERT_TRUE(menus().chooseMenuItem("Search Menu Bar Items…"));
    platform().menus.popUpMenu(menu, {300, 700});

    barlo.reset();
    loop().runUntilIdle();

    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(chosen.empty()) << "the chosen action was waiting for a process that ended";
}

} // namespace
} // namespace barlo::sim
