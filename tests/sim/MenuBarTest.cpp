/*
 * Checks the simulated menu bar's geometry: how menu titles are laid out around a notch, what a
 * point in the bar hits, and how the bar is drawn as text. The title cases call the layout
 * function directly, while the hit and picture cases run on the bare preset with one 30-point item
 * from a launched app. A hit is a menu title, a status item, the overflow button or the bare bar,
 * each with its owning pid and an index. After the overflow is expanded, the same points hit
 * different things.
 */
#include "MenuBarFixture.h"

#include "platform/sim/menubar/MenuTitleLayout.h"
#include "platform/sim/presets/BarePreset.h"

#include <optional>
#include <string>
#include <vector>

namespace barlo::sim {
namespace {

using Kind = MenuBarHit::Kind;

// One layout case: the titles in order, an optional notch, and the frames expected for them.
struct TitlesCase {
    const char* name;
    std::vector<std::string> titles;
    std::optional<Rect> notch;
    std::vector<MenuTitleFrame> expected;
};

class MenuTitles : public ::testing::TestWithParam<TitlesCase> {};

// Each title is 7 points per character plus 16 of padding, and the first one starts at x 10. For
// example, "Foxglove Text Editor" has 20 characters, so it is 7 × 20 + 16 = 156 wide and runs from
// 10 to 166.
TEST_P(MenuTitles, StandFromTenOnSevenPointsPerCharacterPlusPaddingAndSkipTheNotch) {
    EXPECT_EQ(layOutMenuTitles(GetParam().titles, GetParam().notch), GetParam().expected);
}

// The notch spans x 100 to 150 at the top of a 982-point-high screen.
const Rect notch{{100, 958}, {50, 24}};

// Café has 4 characters, so it is 44 wide even though é takes more than one byte. In the notch
// case, Format would run from 54 to 112, into the notch, so it moves to 150, the notch's right
// edge. In the last case, Cdefgh runs from 40 to 98 and only touches the notch at 98, so it stays
// where it is.
INSTANTIATE_TEST_SUITE_P(
    Titles, MenuTitles,
    ::testing::Values(
        TitlesCase{"bare",
                   {"Foxglove Text Editor", "File", "Edit", "View", "Window", "Help"},
                   std::nullopt,
                   {{"Foxglove Text Editor", 10, 156},
                    {"File", 166, 44},
                    {"Edit", 210, 44},
                    {"View", 254, 44},
                    {"Window", 298, 58},
                    {"Help", 356, 44}}},
        TitlesCase{"charactersNotBytes", {"Café", "Ünïcödé"}, std::nullopt, {{"Café", 10, 44}, {"Ünïcödé", 54, 65}}},
        TitlesCase{"reachingIntoTheNotch",
                   {"Edit", "Format", "View"},
                   notch,
                   {{"Edit", 10, 44}, {"Format", 150, 58}, {"View", 208, 44}}},
        TitlesCase{
            "endingAtTheNotch", {"Ab", "Cdefgh"}, Rect{{98, 958}, {50, 24}}, {{"Ab", 10, 30}, {"Cdefgh", 40, 58}}}),
    CaseName());

// The bare preset with an item of 30 points entering left of the input menu,
// at [1348, 1378]; the menus end at 400.
class MenuBarHitTest : public MenuBarFixture {
protected:
    // Six titles of 156, 44, 44, 44, 58 and 44 points starting at 10 end at 400. The first id of
    // the launched app is the test's item.
    MenuBarHitTest() {
        installBarePreset(*mac);
        item = launch("com.example.a", {{.title = "A", .length = 30}})[0];
    }

    int item = 0;
};

// One point in the bar and what a hit there should report. An empty `kind` means the point misses
// the menu bar.
struct MenuBarHitCase {
    const char* name;
    Point point;
    std::optional<Kind> kind;
    const char* owner; // bundle identifier
    int index;         // menu title index; -1 for the test's item
};

class MenuBarHitAt : public MenuBarHitTest, public ::testing::WithParamInterface<MenuBarHitCase> {};

TEST_P(MenuBarHitAt, FindsWhatStandsThere) {
    const auto hit = mac->menuBar().hitTest(GetParam().point);

    // A miss must be reported as nullopt. The other fields are only checked when there is a hit.
    ASSERT_EQ(hit.has_value(), GetParam().kind.has_value());
    if (!hit) {
        return;
    }
    EXPECT_EQ(hit->kind, *GetParam().kind);
    EXPECT_EQ(hit->pid, pidOf(GetParam().owner));
    EXPECT_EQ(hit->index, GetParam().index < 0 ? item : GetParam().index);
}

// The item spans [1348, 1378): its left edge hits it, but its right edge falls through to the bare
// bar. The bare bar belongs to the frontmost app, with index 0. Rows 0 to 23.5 are in the bar, 24
// is below it, and x from 0 up to 1512 is on the screen. 399.5 still lies in Help, the sixth
// title, index 5.
INSTANTIATE_TEST_SUITE_P(
    Points, MenuBarHitAt,
    ::testing::Values(MenuBarHitCase{"item", {1348, 0}, Kind::statusItem, "com.example.a", -1},
                      MenuBarHitCase{"itemsRightEdgeIsOutside", {1378, 12}, Kind::menuBar, "com.example.foxglove", 0},
                      MenuBarHitCase{"appMenu", {10, 12}, Kind::menuTitle, "com.example.foxglove", 0},
                      MenuBarHitCase{"lastMenu", {399.5, 23.5}, Kind::menuTitle, "com.example.foxglove", 5},
                      MenuBarHitCase{"bareMenuBar", {700, 12}, Kind::menuBar, "com.example.foxglove", 0},
                      MenuBarHitCase{"belowTheMenuBar", {1348, 24}, std::nullopt, "", 0},
                      MenuBarHitCase{"leftOfTheScreen", {-5, 12}, std::nullopt, "", 0},
                      MenuBarHitCase{"rightOfTheScreen", {1512, 12}, std::nullopt, "", 0}),
    CaseName());

// A 1300-point item does not fit, so it is placed off screen at -1316 to -16. Points there hit
// nothing, and the overflow button at 410 belongs to the system's menu bar agent.
TEST_F(MenuBarHitTest, TheOverflowButtonBelongsToTheMenuBarAgentAndItemsLieAboveMenus) {
    const int wide = launch("com.example.wide", {{.title = "Wide", .length = 1300}})[0]; // overflows
    ASSERT_EQ(frameOf(wide), strip(-1316, -16));

    const auto button = mac->menuBar().hitTest({410, 12});
    ASSERT_TRUE(button);
    EXPECT_EQ(button->kind, Kind::overflowButton);
    EXPECT_EQ(button->pid, pidOf("com.apple.MenuBarAgent"));
    EXPECT_EQ(mac->menuBar().hitTest({-1000, 12}), std::nullopt) << "overflowed items cannot be hit";

    // Once the overflow is expanded, status items are hit before menu titles where they overlap,
    // so the input menu wins at x 100.
    area().setOverflowExpanded(true); // everything else moves 1316 points left, the input menu over the menus
    const auto overMenus = mac->menuBar().hitTest({100, 12});
    ASSERT_TRUE(overMenus);
    EXPECT_EQ(overMenus->kind, Kind::statusItem);
    EXPECT_EQ(overMenus->pid, pidOf("com.apple.TextInputMenuAgent"));
    const auto shown = mac->menuBar().hitTest({1400, 12});
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->index, wide) << "the expanded overflow shows it";
}

// The bare bar is still hit after the frontmost app quits, but its pid is 0.
TEST_F(MenuBarHitTest, WithoutAFrontmostAppTheBareMenuBarBelongsToNoProcess) {
    mac->applications().quit(pidOf("com.example.foxglove"));

    const auto hit = mac->menuBar().hitTest({10, 12});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->kind, Kind::menuBar);
    EXPECT_EQ(hit->pid, 0);
}

using MenuBarPictureTest = MenuBarHitTest;

// In the picture, « is the overflow button and ~ marks a narrowed item. An untitled item shows its
// bundle identifier in parentheses. Items that don't fit are listed after "overflow:", and the
// 20,000-point item is listed after "off:". Once the overflow is expanded, Left moves into the bar
// and is marked ^.
TEST_F(MenuBarPictureTest, MarksNarrowedOverflowedOffBarUntitledAndExpandedItems) {
    launch("com.example.untitled", {{.title = "", .length = 40}});
    launch("com.example.off", {{.title = "Off", .length = 20'000}});
    launch("com.example.divider", {{.title = "Divider", .length = 1300, .narrowable = true}});
    launch("com.example.left", {{.title = "Left", .length = 22}});
    const std::string menus = "Foxglove Text Editor File Edit View Window Help | ";

    EXPECT_EQ(picture(), menus + "« [Divider]~ [(com.example.untitled)] [A] [Input] [Clock] | overflow: [Left] | "
                                 "off: [Off]");
    area().setOverflowExpanded(true);
    EXPECT_EQ(picture(), menus + "« [Divider]~ [(com.example.untitled)] [A] [Input] [Clock] [Left]^ | off: [Off]");
}

} // namespace
} // namespace barlo::sim
