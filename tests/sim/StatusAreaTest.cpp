/*
 * Drives the simulated menu bar's status area through MenuBarFixture and checks where items land,
 * both in the textual picture() and as frames in points. Most tests use the bare preset. There,
 * items are placed leftwards from the input menu with a 16-point gap, so each expected x follows
 * from R, L and the item widths. Further cases check that every launch, hide, resize, menu change
 * or screen change lays the area out again at once. Remembered places follow autosave names and
 * neighbours.
 */
#include "MenuBarFixture.h"

#include "platform/sim/defaults/SimGlobalPreferences.h"
#include "platform/sim/presets/BarePreset.h"

#include <string>
#include <vector>

namespace barlo::sim {
namespace {

using State = StatusAreaLayout::State;

// The bare preset: menus end at 400, so L = 408; R = 1504; the input menu
// stands at [1394, 1418] and the clock at [1434, 1504].
class StatusAreaTest : public MenuBarFixture {
protected:
    // Every test of this fixture and its subclasses starts on the bare preset, so the numbers in
    // the class comment hold.
    StatusAreaTest() { installBarePreset(*mac); }

    // The frontmost editor's menu titles; every expected picture() begins with them before the " |
    // " separator.
    static constexpr const char* menus = "Foxglove Text Editor File Edit View Window Help";
};

// New items enter at the left end: B lands left of A, and within B, B2 enters after B1 and so
// stands left of it.
TEST_F(StatusAreaTest, ANewItemEntersAtTheLeftEnd) {
    launch("com.example.a", {{.title = "A", .length = 30}});
    launch("com.example.b", {{.title = "B1", .length = 30}, {.title = "B2", .length = 30}});

    EXPECT_EQ(picture(), std::string(menus) + " | [B2] [B1] [A] [Input] [Clock]");
}

struct RelaunchCase {
    const char* name;
    std::string autosaveName;
    std::string picture;
};

class StatusAreaRelaunch : public StatusAreaTest, public ::testing::WithParamInterface<RelaunchCase> {};

// Notes launches first, so it sits next to the input menu. After its app quits and relaunches,
// only a non-empty autosave name puts it back there. Without one it enters left of Y like any new
// item.
TEST_P(StatusAreaRelaunch, AnAutosavedItemReturnsToItsPlaceOthersEnterAtTheLeftEnd) {
    launch("com.example.notes", {{.title = "Notes", .length = 22, .autosaveName = GetParam().autosaveName}});
    launch("com.example.x", {{.title = "X", .length = 30}});
    launch("com.example.y", {{.title = "Y", .length = 30}});
    ASSERT_EQ(picture(), std::string(menus) + " | [Y] [X] [Notes] [Input] [Clock]");

    mac->applications().quit(pidOf("com.example.notes"));
    launch("com.example.notes", {{.title = "Notes", .length = 22, .autosaveName = GetParam().autosaveName}});

    EXPECT_EQ(picture(), std::string(menus) + " | " + GetParam().picture);
}

// Each case pairs an autosave name with the picture expected after the relaunch; the empty name is
// the item without one.
INSTANTIATE_TEST_SUITE_P(Names, StatusAreaRelaunch,
                         ::testing::Values(RelaunchCase{"autosaved", "notes.item", "[Y] [X] [Notes] [Input] [Clock]"},
                                           RelaunchCase{"unnamed", "", "[Notes] [Y] [X] [Input] [Clock]"}),
                         CaseName());

// Places are kept by neighbours, not by distances: items that went one by
// one, one of them wide at the time, return between the same neighbours.
TEST_F(StatusAreaTest, ItemsThatWentOneByOneReturnBetweenTheSameNeighboursWhateverTheirWidths) {
    // Both entries are narrowable and autosaved, so their places are kept across the hider's
    // relaunch.
    const StatusAreaEntry divider{.title = "Divider", .length = 22, .narrowable = true, .autosaveName = "divider"};
    const StatusAreaEntry always{.title = "Always", .length = 20, .narrowable = true, .autosaveName = "always"};
    const int dividerId = launch("com.example.hider", {divider})[0];
    launch("com.example.x", {{.title = "X", .length = 30}});
    StatusAreaEntry alwaysOfHider = always;
    alwaysOfHider.pid = pidOf("com.example.hider");
    // Always is added under the hider's pid after X launched, so it enters left of X, putting
    // hider items on both sides of X.
    const int alwaysId = area().add(alwaysOfHider);
    ASSERT_EQ(picture(), std::string(menus) + " | [Always] [X] [Divider] [Input] [Clock]");

    // Widening Divider to 483 before it goes makes its last extent differ from its relaunched 22.
    // The unchanged picture afterwards shows that places come from neighbours, not distances.
    area().setLength(dividerId, 483, true);
    // Each item is removed on its own before the hider quits, so they leave one by one.
    area().remove(dividerId);
    area().remove(alwaysId);
    mac->applications().quit(pidOf("com.example.hider"));
    launch("com.example.hider", {divider, always});

    EXPECT_EQ(picture(), std::string(menus) + " | [Always] [X] [Divider] [Input] [Clock]");
}

TEST_F(StatusAreaTest, AnItemItsAppStopsShowingLeavesTheLayoutAndComesBackInItsPlace) {
    const int a = launch("com.example.a", {{.title = "A", .length = 30}})[0];
    const int b = launch("com.example.b", {{.title = "B", .length = 40}})[0];
    const int c = launch("com.example.c", {{.title = "C", .length = 50}})[0];
    const Rect aBefore = frameOf(a);
    const Rect cBefore = frameOf(c);

    // Hiding B drops it from the layout and from its app's extras. C, left of B, moves right by
    // B's 40 points plus the 16-point gap, while A, right of B, stays put.
    area().setShown(b, false);
    EXPECT_FALSE(area().placement(b));
    EXPECT_TRUE(area().extrasOf(pidOf("com.example.b")).empty());
    EXPECT_EQ(frameOf(a), aBefore);
    EXPECT_EQ(frameOf(c), strip(cBefore.minX() + 40 + 16, cBefore.maxX() + 40 + 16));

    // Showing B again restores it between C and A and moves C back to its old frame.
    area().setShown(b, true);
    EXPECT_EQ(picture(), std::string(menus) + " | [C] [B] [A] [Input] [Clock]");
    EXPECT_EQ(frameOf(c), cBefore);
}

// Left to right: Small (100), Wide (900), Input, Clock. Wide stands at
// [478, 1378]; Small would need 100 of the 54 points left, so it overflows,
// the button takes [408, 424] and Small goes off screen.
class StatusAreaOverflow : public StatusAreaTest {
protected:
    // Wide launches first, so it sits next to the input menu; Small then enters left of it and is
    // the item that overflows.
    StatusAreaOverflow() {
        wide = launch("com.example.wide", {{.title = "Wide", .length = 900}})[0];
        small = launch("com.example.small", {{.title = "Small", .length = 100}})[0];
    }

    int wide = 0;
    int small = 0;
};

// The overflow button belongs to the MenuBarAgent process, takes the 16 points starting at L and
// carries an empty title.
TEST_F(StatusAreaOverflow, ItemsThatDoNotFitGetNegativeXAndBringUpTheButtonOfTheMenuBarAgent) {
    EXPECT_EQ(frameOf(wide), strip(478, 1378));
    EXPECT_EQ(stateOf(small), State::overflowed);
    EXPECT_LT(frameOf(small).maxX(), 0);
    EXPECT_EQ(frameOf(small).size.width, 100);

    const pid_t agent = pidOf("com.apple.MenuBarAgent");
    const auto extras = area().extrasOf(agent);
    ASSERT_EQ(extras.size(), 1U);
    EXPECT_EQ(extras[0].id, StatusArea::overflowButtonId);
    EXPECT_EQ(extras[0].frame, strip(408, 424));
    EXPECT_EQ(extras[0].title, "");
    EXPECT_EQ(picture(), std::string(menus) + " | « [Wide] [Input] [Clock] | overflow: [Small]");

    // With Small's app gone nothing overflows, so the button and the agent's extra both disappear.
    mac->applications().quit(pidOf("com.example.small"));
    EXPECT_FALSE(area().overflowButton());
    EXPECT_TRUE(area().extrasOf(agent).empty());
}

// Expanding puts Small at the right end, [1404, 1504]. Everything else, the button included,
// shifts left by 116: Small's 100 plus one gap.
TEST_F(StatusAreaOverflow, ExpandingMovesTheBarLeftByTheOverflowedWidthPlusSpacingAndClosingRestoresIt) {
    area().setOverflowExpanded(true);

    const double shift = 100 + 16;
    EXPECT_EQ(frameOf(small), strip(1404, 1504));
    EXPECT_EQ(frameOf(wide), strip(478 - shift, 1378 - shift));
    // order() runs left to right, so back() is the clock.
    EXPECT_EQ(frameOf(area().order().back()), strip(1434 - shift, 1504 - shift)) << "the clock";
    EXPECT_EQ(area().overflowButton()->frame, strip(408 - shift, 424 - shift));
    EXPECT_EQ(picture(), std::string(menus) + " | « [Wide] [Input] [Clock] [Small]^");

    area().setOverflowExpanded(false);
    EXPECT_EQ(frameOf(wide), strip(478, 1378));
    EXPECT_LT(frameOf(small).maxX(), 0);
}

// Shrinking Wide to 300 lets Small fit, which closes the expansion by itself; growing Wide back to
// 900 then overflows Small again, unexpanded.
TEST_F(StatusAreaOverflow, ClosesByItselfWhenNothingOverflowsAnyMore) {
    area().setOverflowExpanded(true);
    area().setLength(wide, 300, false);

    EXPECT_FALSE(area().isOverflowExpanded());
    area().setLength(wide, 900, false);
    EXPECT_LT(frameOf(small).maxX(), 0) << "the overflow comes back closed";
}

// A divider long enough to be narrowed shows where L is: it stands at [L, 1378].
TEST_F(StatusAreaTest, TheFrontmostAppsMenusMoveL) {
    const int divider = launch("com.example.hider", {{.title = "Divider", .length = 1400, .narrowable = true}})[0];
    EXPECT_EQ(frameOf(divider), strip(408, 1378));

    const auto shortMenus = mac->launchApplication({.bundleIdentifier = "com.example.short", .menuTitles = {"Ab"}});
    mac->applications().activate(shortMenus); // "Ab" stands at [10, 40]
    EXPECT_EQ(frameOf(divider), strip(48, 1378));

    mac->applications().setMenuTitles(shortMenus, {"Ab", "Cd"}); // [40, 70]
    EXPECT_EQ(frameOf(divider), strip(78, 1378));

    mac->applications().quit(shortMenus);
    EXPECT_EQ(frameOf(divider), strip(408, 1378)) << "the editor is frontmost again";
}

// Spacing is read per app at launch. E keeps 16, while T, launched after the preference became 4,
// uses 4. A gap is owned by the item on its right, so T1 still stands 16 points left of E.
TEST_F(StatusAreaTest, AnAppsSpacingReadAtItsLaunchIsTheGapLeftOfItsItems) {
    const int early = launch("com.example.early", {{.title = "E", .length = 30}})[0];
    SimGlobalPreferences global(mac->preferences());
    global.setValue("NSStatusItemSpacing", PropertyValue(4));
    ASSERT_TRUE(global.synchronize());
    const auto tight = launch("com.example.tight", {{.title = "T1", .length = 30}, {.title = "T2", .length = 30}});

    EXPECT_EQ(frameOf(early), strip(1348, 1378));
    EXPECT_EQ(frameOf(tight[0]), strip(1302, 1332)) << "16 points left of the earlier app's item";
    EXPECT_EQ(frameOf(tight[1]), strip(1268, 1298)) << "4 points left of its own";
}

using StatusAreaWithoutPreset = MenuBarFixture;

// With no screen, placement() is empty and picture() says so. Connecting a 1512 by 982 screen puts
// A's right edge at 1504, and disconnecting clears the placement again.
TEST_F(StatusAreaWithoutPreset, WithoutAScreenNothingIsLaidOut) {
    const int a = launch("com.example.a", {{.title = "A", .length = 30}})[0];
    EXPECT_FALSE(area().placement(a));
    EXPECT_EQ(picture(), "no screen");

    const ScreenId screen = mac->screens().connect({1512, 982});
    EXPECT_EQ(frameOf(a), strip(1474, 1504));

    mac->screens().disconnect(screen);
    EXPECT_FALSE(area().placement(a));
}

} // namespace
} // namespace barlo::sim
