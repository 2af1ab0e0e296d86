/*
 * Tests the menu bar accessibility reader against the simulated machine in DiscoveryFixture. Each
 * test launches apps with menu bar items and may tamper with the simulated accessibility layer:
 * overridden or withheld attributes, latency, unresponsiveness or revoked trust. It then compares
 * what extras, extrasByProcess, allExtras, hitTest and the overflow-button calls return with the
 * frames the simulated menu bar reports. Durations are read from the fixture's loop, so costs such
 * as three asks at 40ms are exact virtual times. Two parameterised suites cover how one bad
 * attribute changes one item's reading, and when requestAccess prompts.
 */
#include "DiscoveryFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace barlo::testing {
namespace {

// Cases print as their names.
using sim::PrintTo;

using namespace std::chrono_literals;

// Keeps the extras' order, so a comparison checks the order of the items as well as which titles
// appear.
std::vector<std::string> titlesOf(const std::vector<MenuBarExtra>& extras) {
    std::vector<std::string> titles;
    for (const MenuBarExtra& extra : extras) {
        titles.push_back(extra.title);
    }
    return titles;
}

// Shares the fixture's machine setup; the parameterised suites below derive from it.
class MenuBarAccessibilityTest : public DiscoveryFixture {};

// What one knob on an item's attribute does to its reading; the item's
// sibling is always read as it is.
struct ReadingCase {
    const char* name;
    // The attribute tampered with on the item alone, such as "AXTitle" or "AXPosition".
    const char* attribute;
    std::optional<AXAttributeValue> answer; // nothing: the attribute has no value
    // False when the reader must skip the item entirely, leaving only the sibling in the result.
    bool listed;
    // The title expected in the reading; empty when the title could not be read as text.
    std::string title;
    // When false, the expected origin is a zero Point instead of the item's real origin.
    bool keepsOrigin;
    // When false, the expected size is a zero Size instead of the item's real size.
    bool keepsSize;
};

class ReadItemTest : public MenuBarAccessibilityTest, public ::testing::WithParamInterface<ReadingCase> {};

// Only the item is tampered with and never the sibling, so a failed read of one item must not cost
// the other its place in the list.
TEST_P(ReadItemTest, ReadsOrSkipsTheItemAndStillListsItsSibling) {
    const ReadingCase& c = GetParam();
    const pid_t pid = launch("com.example.a", {{.title = "Sibling", .length = 30}, {.title = "Item", .length = 40}});
    const int sibling = itemsOf(pid).at(0);
    const int item = itemsOf(pid).at(1);
    // With an answer, the item reports that value for the attribute instead of its real one;
    // without one, it reports no value at all.
    if (c.answer) {
        mac->accessibility().answerAttributeWith(item, c.attribute, *c.answer);
    } else {
        mac->accessibility().withholdAttribute(item, c.attribute);
    }

    const auto extras = accessibility().extras(accessibility().applicationElement(pid));

    // The sibling always comes first, with its real frame.
    std::vector<MenuBarExtra> expected{{pid, "Sibling", frameOf(sibling)}};
    if (c.listed) {
        const Rect real = frameOf(item);
        // For PositionOfAnotherKind this builds {{0, 0}, the real size}: the origin is dropped and
        // the size is kept.
        expected.push_back({pid, c.title, {c.keepsOrigin ? real.origin : Point{}, c.keepsSize ? real.size : Size{}}});
    }
    EXPECT_EQ(extras, expected);
}

// A tampered help attribute leaves the reading intact. A missing or non-text title keeps the item
// but with an empty title. A position or size that is not an AXValue drops the item. A position
// answered with a size-kind AXValue zeroes only the origin, and a missing size zeroes only the
// size.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadItemTest,
    ::testing::Values(ReadingCase{"AsItStands", "AXHelp", std::string("ignored"), true, "Item", true, true},
                      ReadingCase{"TitleMissing", "AXTitle", std::nullopt, true, "", true, true},
                      ReadingCase{"TitleNotText", "AXTitle", 3.0, true, "", true, true},
                      ReadingCase{"PositionNotAnAXValue", "AXPosition", std::string("12, 0"), false, "", false, false},
                      ReadingCase{"SizeNotAnAXValue", "AXSize", true, false, "", false, false},
                      ReadingCase{"PositionOfAnotherKind", "AXPosition",
                                  AXValue{.type = AXValue::Type::cgSize, .size = {5, 5}}, true, "Item", false, true},
                      ReadingCase{"SizeWithoutValue", "AXSize", std::nullopt, true, "Item", true, false}),
    sim::CaseName());

// The bare app has no items, the hiding app's only item is not shown, Barlo has no own item here,
// and 9999 was returned by no launch. None of them gets a key.
TEST_F(MenuBarAccessibilityTest, ExtrasByProcessListsOnlyProcessesWithItems) {
    const pid_t withItems = launch("com.example.items", {{.title = "B", .length = 20}, {.title = "A", .length = 20}});
    launch("com.example.bare", {});
    const pid_t hidingAll = launch("com.example.hiding", {{.title = "Hidden", .length = 20, .shown = false}});

    const auto result = finish(accessibility().extrasByProcess({withItems, hidingAll, barloPid(), 9999}));

    ASSERT_EQ(result.value.size(), 1U);
    // The titles keep the order in which the app's items were given.
    EXPECT_EQ(titlesOf(result.value.at(withItems)), (std::vector<std::string>{"B", "A"}));
}

TEST_F(MenuBarAccessibilityTest, ReadersRunConcurrentlySoTheSlowestAloneSetsTheCost) {
    // Each read asks three times (bar, children, the item) or four (two items).
    const pid_t first = launch("com.example.first", {{.title = "F", .length = 20}}, {.latency = 40ms});
    const pid_t second =
        launch("com.example.second", {{.title = "S1", .length = 20}, {.title = "S2", .length = 20}}, {.latency = 20ms});

    const auto result = finish(accessibility().extrasByProcess({first, second}));

    EXPECT_EQ(result.value.size(), 2U);
    // Three asks at 40ms against four at 20ms: run together, the reads cost max(120, 80) = 120ms.
    // One after the other they would cost 200ms.
    EXPECT_EQ(result.took, 3 * 40ms) << "the readers ran one after the other";
}

// The hung app gets no key at all, not an empty list. The fast reader ends well inside the
// timeout, so one timeout alone sets the cost.
TEST_F(MenuBarAccessibilityTest, AnUnresponsiveAppContributesNothingAndCostsOneTimeout) {
    const pid_t fast = launch("com.example.fast", {{.title = "Fast", .length = 20}});
    const pid_t hung = launch("com.example.hung", {{.title = "Hung", .length = 20}}, {.unresponsive = true});

    const auto result = finish(accessibility().extrasByProcess({fast, hung}));

    EXPECT_EQ(result.value.count(hung), 0U);
    EXPECT_EQ(titlesOf(result.value.at(fast)), std::vector<std::string>{"Fast"});
    EXPECT_EQ(result.took, seconds(MenuBarAccessibility::messagingTimeout));
}

// The order comes from the running applications, not from where the items stand on the bar: second
// was launched before first.
TEST_F(MenuBarAccessibilityTest, AllExtrasFollowsTheRunningApplicationsOrder) {
    launch("com.example.second", {{.title = "S1", .length = 20}, {.title = "S2", .length = 20}});
    launch("com.example.first", {{.title = "F", .length = 20}});

    const auto result = finish(accessibility().allExtras());

    // The system agents launched before both apps: the clock's, then the input menu's.
    EXPECT_EQ(titlesOf(result.value), (std::vector<std::string>{"Clock", "Input", "S1", "S2", "F"}));
}

// Two calls yield the same underlying element, which is the sense in which it is made once.
TEST_F(MenuBarAccessibilityTest, OwnApplicationElementFindsBarlosItemsAndIsMadeOnce) {
    const auto divider = ownItem(483, "Barlo divider");
    const AXUIElement& element = barlo().ownApplicationElement();
    EXPECT_EQ(element.get(), barlo().ownApplicationElement().get());

    const auto own = accessibility().extras(element);

    // The worked example of the bare machine.
    const std::vector<MenuBarExtra> expected{{barloPid(), "Barlo divider", {{895, 0}, {483, 24}}}};
    EXPECT_EQ(own, expected);
}

TEST_F(MenuBarAccessibilityTest, OwnApplicationElementWaitsOnlyTheShortTimeout) {
    const auto divider = ownItem(483, "Barlo divider");
    const AXUIElement& element = barlo().ownApplicationElement();
    // The app turns unresponsive only after the element exists, so the timeout applies even to
    // reads through an element already made.
    mac->accessibility().setResponder(barloPid(), {.unresponsive = true});

    const auto start = loop().monotonicNow();
    EXPECT_EQ(accessibility().extras(element), std::vector<MenuBarExtra>{});
    EXPECT_EQ(loop().monotonicNow() - start, seconds(MenuBarAccessibility::messagingTimeout));
}

// A point on an item reports the item's role and its app. Empty bar space reports the bar and the
// frontmost app. A point off the bar reports nothing.
TEST_F(MenuBarAccessibilityTest, HitTestTellsItemsMenuBarAndNothing) {
    const pid_t pid = launch("com.example.a", {{.title = "A", .length = 30}});
    const Rect item = frameOf(itemsOf(pid).at(0));
    // The bar itself is expected to belong to whichever app is frontmost.
    const pid_t frontmost = mac->applications().frontmost()->pid;

    EXPECT_EQ(accessibility().hitTest(item.center()), (MenuBarAccessibility::Hit{"AXMenuBarItem", pid}));
    EXPECT_EQ(accessibility().hitTest({700, 12}), (MenuBarAccessibility::Hit{"AXMenuBar", frontmost}));
    EXPECT_EQ(accessibility().hitTest({700, 500}), std::nullopt) << "the empty desktop";
}

TEST_F(MenuBarAccessibilityTest, OverflowButtonIsTheNarrowChildOfTheFirstMenuBarAgent) {
    // With no wide item nothing overflows, so no button exists.
    EXPECT_FALSE(accessibility().overflowButtonElement()) << "nothing overflows yet";
    // A second agent's narrow untitled item is never taken for the button.
    launch(std::string(MenuBarAccessibility::overflowButtonOwner), {{.title = "", .length = 10}});
    EXPECT_FALSE(accessibility().overflowButtonElement());

    // A 1200-point item overflows the bar, which makes the overflow button appear.
    launch("com.example.wide", {{.title = "Wide", .length = 1200}});
    const AXUIElement button = accessibility().overflowButtonElement();
    ASSERT_TRUE(button);
    const auto reading = accessibility().readItem(button);
    ASSERT_TRUE(reading);
    // The element found reads back with the frame the simulated bar gives the button.
    EXPECT_EQ(reading->frame, area().overflowButton()->frame);
}

// The press blocks for at least clickPause, yet the bar only expands once the loop delivers the
// posted events.
TEST_F(MenuBarAccessibilityTest, PressingTheOverflowButtonClicksItWithAPause) {
    launch("com.example.wide", {{.title = "Wide", .length = 1200}});

    const auto start = loop().monotonicNow();
    EXPECT_TRUE(accessibility().pressOverflowButton());
    EXPECT_GE(loop().monotonicNow() - start, MenuBarAccessibility::clickPause);
    EXPECT_FALSE(area().isOverflowExpanded()) << "the events travel on the main loop";
    loop().runUntilIdle();
    EXPECT_TRUE(area().isOverflowExpanded());
}

TEST_F(MenuBarAccessibilityTest, PressingWithoutAnOverflowButtonPostsNothing) {
    launch("com.example.a", {{.title = "A", .length = 30}});
    // The pointer is parked away from the bar, so any posted click would move it.
    const Point away{700, 500};
    mac->input().pointer().moveTo(away);

    const auto start = loop().monotonicNow();
    EXPECT_FALSE(accessibility().pressOverflowButton());
    // Finding no button must return before any click pause is spent.
    EXPECT_LT(loop().monotonicNow() - start, MenuBarAccessibility::clickPause) << "paused for a click";
    loop().runUntilIdle();
    EXPECT_EQ(mac->input().pointer().location(), away) << "an event went somewhere";
}

TEST_F(MenuBarAccessibilityTest, WithoutPermissionEveryReadIsEmpty) {
    const pid_t pid = launch("com.example.wide", {{.title = "Wide", .length = 1200}});
    // The frame is taken while still trusted, so the hit-test point below is the centre of a real
    // item.
    const Rect item = frameOf(itemsOf(pid).at(0));
    mac->accessibility().setTrusted(false);

    // Each read below returns its empty form: an empty list, nullopt, a null element or false.
    EXPECT_FALSE(accessibility().isTrusted());
    EXPECT_EQ(accessibility().extras(accessibility().applicationElement(pid)), std::vector<MenuBarExtra>{});
    EXPECT_EQ(finish(accessibility().allExtras()).value, std::vector<MenuBarExtra>{});
    EXPECT_EQ(accessibility().hitTest(item.center()), std::nullopt);
    EXPECT_FALSE(accessibility().overflowButtonElement());
    EXPECT_FALSE(accessibility().pressOverflowButton());
}

struct AccessCase {
    const char* name;
    // Whether the simulated machine trusts Barlo before requestAccess is called.
    bool trusted;
    // Whether requestAccess is expected to leave the system prompt showing.
    bool promptShown;
};

class RequestAccessTest : public MenuBarAccessibilityTest, public ::testing::WithParamInterface<AccessCase> {};

// Both cases end trusted: either through the prompt answered yes, or because trust was there from
// the start.
TEST_P(RequestAccessTest, PromptsOnlyWhileUntrusted) {
    mac->accessibility().setTrusted(GetParam().trusted);
    accessibility().requestAccess();
    EXPECT_EQ(mac->accessibility().isPromptShown(), GetParam().promptShown);
    mac->accessibility().answerPrompt(true);
    EXPECT_TRUE(accessibility().isTrusted());
}

INSTANTIATE_TEST_SUITE_P(Cases, RequestAccessTest,
                         ::testing::Values(AccessCase{"Untrusted", false, true}, AccessCase{"Trusted", true, false}),
                         sim::CaseName());

} // namespace
} // namespace barlo::testing
