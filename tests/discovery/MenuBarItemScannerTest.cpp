/*
 * Tests MenuBarItemScanner::scan on the simulated machine. It checks which processes' items become
 * MenuBarItemInfo entries and the ordinals they get. It checks their reachable, displayed, hidden
 * and always-hidden flags relative to Barlo's own dividers, as well as the overflow button's
 * frame, each item's app name and icon, and the scan's cost and log line. Apps launched later
 * stand left of earlier ones, which the cases use to place items on either side of a divider.
 * Items come out left to right, and describe turns each one into a single comparable string.
 */
#include "DiscoveryFixture.h"

#include "discovery/MenuBarItemScanner.h"
#include "platform/sim/processes/AppIcon.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace barlo::testing {
namespace {

// Cases print as their names.
using sim::PrintTo;

using namespace std::chrono_literals;

// An item as "bundle|title|ordinal" and the flags that hold.
std::string describe(const MenuBarItemInfo& item) {
    // The flags are appended in a fixed order, for example "com.example.left|Left|0 reachable
    // displayed hidden".
    std::string text = item.id.compactDescription();
    for (const auto& [holds, word] : {std::pair{item.isReachable, " reachable"},
                                      {item.isDisplayed, " displayed"},
                                      {item.isHidden, " hidden"},
                                      {item.isAlwaysHidden, " always-hidden"}}) {
        if (holds) {
            text += word;
        }
    }
    return text;
}

std::vector<std::string> describe(const std::vector<MenuBarItemInfo>& items) {
    std::vector<std::string> lines;
    for (const MenuBarItemInfo& item : items) {
        lines.push_back(describe(item));
    }
    return lines;
}

class MenuBarItemScannerTest : public DiscoveryFixture {
protected:
    // A fresh scanner on each call; only the scan's value is kept, not its duration.
    MenuBarItemScanner::Scan scan() { return finish(MenuBarItemScanner(platform()).scan()).value; }
};

// Ordinals follow the app's own item order, not position, so ordinal 1 is listed first because it
// stands leftmost.
TEST_F(MenuBarItemScannerTest, UntitledItemsCountInTheAppsOrderWhereverTheyStand) {
    // The second untitled item enters left of the first.
    launch("com.example.twins", {{.title = "", .length = 20}, {.title = "", .length = 20}});

    EXPECT_EQ(describe(scan().items), (std::vector<std::string>{"com.example.twins||1 reachable displayed",
                                                                "com.example.twins||0 reachable displayed"}));
}

// Left to right: Left, [always-hidden divider], Middle, [divider], Right,
// each divider only where the case has it.
struct DividerCase {
    const char* name;
    // Whether Barlo's divider stands between Middle and Right.
    bool divider;
    // Whether Barlo's always-hidden divider stands between Left and Middle.
    bool alwaysHiddenDivider;
    std::vector<std::string> expected;
};

class DividerTest : public MenuBarItemScannerTest, public ::testing::WithParamInterface<DividerCase> {};

TEST_P(DividerTest, ItemsLeftOfADividerAreInItsSection) {
    // Holds Barlo's own items for the whole test.
    std::vector<std::shared_ptr<StatusItem>> own;
    launch("com.example.right", {{.title = "Right", .length = 20}});
    if (GetParam().divider) {
        own.push_back(ownItem(20, std::string(dividerTitle)));
    }
    launch("com.example.middle", {{.title = "Middle", .length = 20}});
    if (GetParam().alwaysHiddenDivider) {
        own.push_back(ownItem(20, std::string(alwaysHiddenDividerTitle)));
    }
    launch("com.example.left", {{.title = "Left", .length = 20}});

    const auto result = scan();

    EXPECT_EQ(describe(result.items), GetParam().expected);
    // Finds the own item's frame on the simulated bar, or nullopt when this case has no such
    // divider, so the scan's separator fields are expected empty then.
    const auto frameOfOwn = [&](std::string_view title) -> std::optional<Rect> {
        for (const auto& placement : area().extrasOf(barloPid())) {
            if (placement.title == title) {
                return placement.frame;
            }
        }
        return std::nullopt;
    };
    EXPECT_EQ(result.separator, frameOfOwn(dividerTitle));
    EXPECT_EQ(result.alwaysHiddenSeparator, frameOfOwn(alwaysHiddenDividerTitle));
}

// Left of both dividers means hidden and always-hidden; Middle is only hidden. Without a divider
// nothing is hidden.
INSTANTIATE_TEST_SUITE_P(
    Cases, DividerTest,
    ::testing::Values(DividerCase{"Both",
                                  true,
                                  true,
                                  {"com.example.left|Left|0 reachable displayed hidden always-hidden",
                                   "com.example.middle|Middle|0 reachable displayed hidden",
                                   "com.example.right|Right|0 reachable displayed"}},
                      DividerCase{"NoAlwaysHiddenDivider",
                                  true,
                                  false,
                                  {"com.example.left|Left|0 reachable displayed hidden",
                                   "com.example.middle|Middle|0 reachable displayed hidden",
                                   "com.example.right|Right|0 reachable displayed"}},
                      DividerCase{"NoDivider",
                                  false,
                                  false,
                                  {"com.example.left|Left|0 reachable displayed",
                                   "com.example.middle|Middle|0 reachable displayed",
                                   "com.example.right|Right|0 reachable displayed"}}),
    sim::CaseName());

// Right, Wide, the divider, Left (40 points): Left has no room and sits in
// the system's overflow. Expanded, the overflow lays Left out right of the
// clock, yet in the menu bar's order it still comes before the divider.
TEST_F(MenuBarItemScannerTest, TheExpandedOverflowsItemsStayOnTheirSideOfTheDivider) {
    launch("com.example.right", {{.title = "Right", .length = 20}});
    launch("com.example.wide", {{.title = "Wide", .length = 850}});
    const auto divider = ownItem(20, std::string(dividerTitle));
    launch("com.example.left", {{.title = "Left", .length = 40}});
    // Closed, Left sits in the overflow: displayed and hidden, but not reachable.
    const std::vector<std::string> closed{"com.example.left|Left|0 displayed hidden",
                                          "com.example.wide|Wide|0 reachable displayed",
                                          "com.example.right|Right|0 reachable displayed"};
    ASSERT_EQ(describe(scan().items), closed);

    area().setOverflowExpanded(true);
    const auto expanded = scan();

    ASSERT_EQ(expanded.items.size(), 3U);
    const MenuBarItemInfo& left = expanded.items.back();
    EXPECT_GT(left.frame.minX(), 1504 - 40 - 1) << "laid out right of the clock";
    // Expanding only adds reachable; hidden still follows the menu bar's order, not the x
    // position.
    EXPECT_EQ(describe(left), "com.example.left|Left|0 reachable displayed hidden");
    EXPECT_EQ(describe(expanded.items[0]), "com.example.wide|Wide|0 reachable displayed");
    EXPECT_EQ(describe(expanded.items[1]), "com.example.right|Right|0 reachable displayed");
}

// Where the item stands decides whether it can be clicked, and whether the
// user can still get at it.
struct ReachCase {
    const char* name;
    // The target item's width in points.
    double length;
    // A 1200-point item right of it overflows it and everything left of it.
    bool overflowed;
    // Whether the item can be clicked where it stands.
    bool reachable;
    // Whether the user can still get at it, on the bar or through the overflow button.
    bool displayed;
};

class ReachTest : public MenuBarItemScannerTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(ReachTest, AnItemOutOfReachStaysDisplayedOnlyWhileTheOverflowButtonExists) {
    if (GetParam().overflowed) {
        launch("com.example.wide", {{.title = "Wide", .length = 1200}});
    }
    // Launched after the wide item, the target stands left of it.
    launch("com.example.target", {{.title = "Target", .length = GetParam().length}});

    const auto result = scan();

    const auto target = std::find_if(result.items.begin(), result.items.end(), [](const MenuBarItemInfo& item) {
        return item.id.bundleID == "com.example.target";
    });
    ASSERT_NE(target, result.items.end());
    EXPECT_EQ(target->isReachable, GetParam().reachable);
    EXPECT_EQ(target->isDisplayed, GetParam().displayed);
    EXPECT_EQ(result.overflowButton.has_value(), GetParam().overflowed);
}

// An overflowed item is displayed but not reachable, because the button exists. An item pushed off
// the screen, with no button, or an item with no width is neither.
INSTANTIATE_TEST_SUITE_P(Cases, ReachTest,
                         ::testing::Values(ReachCase{"OnTheBar", 30, false, true, true},
                                           ReachCase{"InTheOverflow", 30, true, false, true},
                                           ReachCase{"PushedOffTheScreen", 10'001, false, false, false},
                                           ReachCase{"NoWidth", 0, false, false, false}),
                         sim::CaseName());

// The wide item is itself overflowed, so it is displayed but not reachable. The agent owning the
// button never appears among the items.
TEST_F(MenuBarItemScannerTest, TheOverflowButtonIsFoundAndItsOwnerNeverListed) {
    launch("com.example.wide", {{.title = "Wide", .length = 1200}});

    const auto result = scan();

    ASSERT_TRUE(area().overflowButton());
    EXPECT_EQ(result.overflowButton, area().overflowButton()->frame);
    EXPECT_EQ(describe(result.items), std::vector<std::string>{"com.example.wide|Wide|0 displayed"});
}

struct AgentEntryCase {
    const char* name;
    // The agent entry's title; empty for an untitled entry.
    std::string title;
    bool takenForTheButton;
};

class OverflowAgentTest : public MenuBarItemScannerTest, public ::testing::WithParamInterface<AgentEntryCase> {};

// Only the untitled 10-point entry is taken for the button, and neither entry ever becomes an
// item.
TEST_P(OverflowAgentTest, OnlyANarrowUntitledEntryOfAnyMenuBarAgentIsTheButton) {
    // A second agent; the first has no entries while nothing overflows.
    const pid_t agent =
        launch(std::string(MenuBarAccessibility::overflowButtonOwner), {{.title = GetParam().title, .length = 10}});

    const auto result = scan();

    EXPECT_EQ(result.overflowButton.has_value(), GetParam().takenForTheButton);
    if (GetParam().takenForTheButton) {
        EXPECT_EQ(result.overflowButton, frameOf(itemsOf(agent).at(0)));
    }
    EXPECT_EQ(result.items, std::vector<MenuBarItemInfo>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, OverflowAgentTest,
                         ::testing::Values(AgentEntryCase{"Titled", "Agent", false},
                                           AgentEntryCase{"Untitled", "", true}),
                         sim::CaseName());

// Five entries stand in the bar, yet the system agents, Barlo's own item and the app with no
// bundle ID are all left out.
TEST_F(MenuBarItemScannerTest, SystemAgentsBarloAndAppsWithoutBundleIDAreNeverItems) {
    const auto own = ownItem(30, "Barlo's own");
    // No bundle ID, so this app's items cannot be given an ID.
    launch(std::nullopt, {{.title = "Anonymous", .length = 20}}, {.name = "Anonymous"});
    launch("com.example.listed", {{.title = "Listed", .length = 20}});
    ASSERT_EQ(area().order().size(), 5U) << "Clock, Input and the three above stand in the menu bar";

    EXPECT_EQ(describe(scan().items), std::vector<std::string>{"com.example.listed|Listed|0 reachable displayed"});
}

// The name falls back to the bundle ID when it is missing or empty, and the icon is set only where
// the app supplied one.
TEST_F(MenuBarItemScannerTest, ItemsCarryTheirAppsNameOrBundleIDAndIcon) {
    const PixelImage icon = sim::appIcon("com.example.named");
    const pid_t named = launch("com.example.named", {{.title = "A", .length = 20}, {.title = "B", .length = 20}},
                               {.name = "Named App", .icon = icon});
    const pid_t unnamed = launch("com.example.unnamed", {{.title = "C", .length = 20}});
    const pid_t blank = launch("com.example.blank", {{.title = "D", .length = 20}}, {.name = ""});
    // Keyed by pid, since each item carries the pid of its app.
    const std::map<pid_t, std::string> appNames{
        {named, "Named App"}, {unnamed, "com.example.unnamed"}, {blank, "com.example.blank"}};

    const auto result = scan();

    // Items A and B of the named app, C and D.
    ASSERT_EQ(result.items.size(), 4U);
    for (const MenuBarItemInfo& item : result.items) {
        const bool isNamed = item.id.bundleID == "com.example.named";
        EXPECT_EQ(item.appName, appNames.at(item.pid)) << "an empty name is no name";
        EXPECT_EQ(item.icon, isNamed ? std::optional<PlatformImage>(icon) : std::nullopt);
    }
}

TEST_F(MenuBarItemScannerTest, AnUnresponsiveAppContributesNothingAndCostsTheTimeout) {
    constexpr Duration latency = 1ms;
    launch("com.example.hung", {{.title = "Hung", .length = 20}}, {.unresponsive = true});
    launch("com.example.fast", {{.title = "Fast", .length = 20}}, {.latency = latency});

    const auto result = finish(MenuBarItemScanner(platform()).scan());

    EXPECT_EQ(describe(result.value.items), std::vector<std::string>{"com.example.fast|Fast|0 reachable displayed"});
    // The fast app's hit test runs in its own reader, long before the hung one times out.
    EXPECT_EQ(result.took, seconds(MenuBarAccessibility::messagingTimeout));
    EXPECT_EQ(scanLines(), std::vector<std::string>{"scanned 1 items in 0.250 seconds"});
}

// The quick app was launched last, so it stands leftmost, with Two left of One.
TEST_F(MenuBarItemScannerTest, AScanCostsItsSlowestAppWithThatAppsHitTests) {
    constexpr Duration slow = 60ms;
    launch("com.example.hung", {{.title = "Hung", .length = 20}}, {.unresponsive = true});
    launch("com.example.slow", {{.title = "Slow", .length = 20}}, {.latency = slow});
    launch("com.example.quick", {{.title = "One", .length = 20}, {.title = "Two", .length = 20}}, {.latency = 1ms});

    const auto result = finish(MenuBarItemScanner(platform()).scan());

    EXPECT_EQ(describe(result.value.items), (std::vector<std::string>{"com.example.quick|Two|0 reachable displayed",
                                                                      "com.example.quick|One|0 reachable displayed",
                                                                      "com.example.slow|Slow|0 reachable displayed"}));
    // The slow app's reader: its bar, its children, its item, then the hit
    // test at the item and the role of what it found, all at its latency.
    EXPECT_EQ(result.took, 5 * slow);
}

TEST_F(MenuBarItemScannerTest, WithoutPermissionAScanFindsNothing) {
    launch("com.example.wide", {{.title = "Wide", .length = 1200}});
    const auto divider = ownItem(20, std::string(dividerTitle));
    mac->accessibility().setTrusted(false);

    // An untrusted scan equals a default-constructed Scan: no items, no dividers and no overflow
    // button.
    EXPECT_EQ(scan(), MenuBarItemScanner::Scan{});
}

} // namespace
} // namespace barlo::testing
