#include "StartUpFixture.h"

#include "app/AutomationQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace barlo::testing {
namespace {

constexpr HidingState collapsed{.isHidden = true, .showsAll = false};
constexpr HidingState shown{.isHidden = false, .showsAll = false};
constexpr HidingState allShown{.isHidden = false, .showsAll = true};

struct DeliveryCase {
    const char* name;
    bool alwaysHidden;
    // Each entry is one delivery of URLs, opened together.
    std::vector<std::vector<std::string>> deliveries;
    HidingState after;
    std::vector<bool> posted;
    std::vector<std::string> calls;
};

class URLDeliveries : public StartUpFixture, public ::testing::WithParamInterface<DeliveryCase> {};

TEST_P(URLDeliveries, RunTheirCommandsInTheOrderGiven) {
    launch();
    barlo().preferences().alwaysHiddenSection.set(GetParam().alwaysHidden);
    settle();
    calls.clear();

    for (const auto& urls : GetParam().deliveries) {
        mac->launchServices().openURLs(urls);
        loop().runUntilIdle();
    }

    EXPECT_EQ(controller().state(), GetParam().after);
    EXPECT_EQ(posted, GetParam().posted);
    EXPECT_EQ(calls, GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, URLDeliveries,
    ::testing::Values(
        DeliveryCase{"showWhileCollapsed", false, {{"barlo://show"}}, shown, {false}, {}},
        DeliveryCase{"showAllShowsTheAlwaysHiddenSectionToo", true, {{"barlo://show-all"}}, allShown, {false}, {}},
        DeliveryCase{"showAllWithoutAlwaysHiddenDivider", false, {{"barlo://show-all"}}, allShown, {false}, {}},
        DeliveryCase{"showAllWithoutTheHyphenIsNoCommand", true, {{"barlo://showall"}}, collapsed, {}, {}},
        DeliveryCase{"hideTwiceCollapsesOnce",
                     false,
                     {{"barlo://show"}, {"barlo://hide"}, {"barlo://hide"}},
                     collapsed,
                     {false, true},
                     {}},
        DeliveryCase{"twoURLsInOneDeliveryRunInOrder",
                     false,
                     {{"barlo://toggle", "barlo://hide"}},
                     collapsed,
                     {false, true},
                     {}},
        DeliveryCase{"theOtherOrderEndsShown", false, {{"barlo://hide", "barlo://toggle"}}, shown, {false}, {}},
        DeliveryCase{"extraPartsAreIgnored", false, {{"BARLO://Toggle/extra?x=1"}}, shown, {false}, {}},
        DeliveryCase{"searchInCapitals", false, {{"BARLO://SEARCH"}}, collapsed, {}, {"search updaterStarted"}},
        DeliveryCase{"settingsTwice",
                     false,
                     {{"barlo://settings"}, {"barlo://settings"}},
                     collapsed,
                     {},
                     {"settings", "settings"}},
        DeliveryCase{
            "otherSchemesAndNoHostDoNothing", false, {{"https://toggle", "barlo:", "barlo:toggle"}}, collapsed, {}, {}},
        DeliveryCase{"percentEscapesAreNotDecoded", false, {{"barlo://sh%6Fw"}}, collapsed, {}, {}}),
    CaseName());

TEST(AutomationQueue, HoldsCommandsUntilAControllerIsConnected) {
    AutomationQueue queue;
    queue.perform(AutomationAction::toggle);
    queue.perform(AutomationAction::show);
    EXPECT_EQ(queue.pendingActions(),
              (std::vector<AutomationAction>{AutomationAction::toggle, AutomationAction::show}));
}

TEST_F(StartUpFixture, ASettingsCommandActivatesBarloEachTime) {
    launchAndSettle();
    const int before = services().application().activations();
    mac->openURL("barlo://settings");
    loop().runUntilIdle();
    const int afterFirst = services().application().activations();
    EXPECT_GT(afterFirst, before);
    mac->openURL("barlo://settings");
    loop().runUntilIdle();
    EXPECT_GT(services().application().activations(), afterFirst);
}

TEST_F(StartUpFixture, ShortcutActionsRunWhileBarloRunsAndLaunchItWhenItDoesNot) {
    launchAndSettle();
    const int activations = services().application().activations();
    mac->runShortcutAction("Toggle Hidden Items");
    loop().runUntilIdle();
    EXPECT_EQ(services().application().activations(), activations);
    mac->runShortcutAction("Search Menu Bar Items");
    loop().runUntilIdle();
    EXPECT_EQ(calls.back(), "search updaterStarted");
    EXPECT_EQ(services().application().activations(), activations + 1) << "search brings Barlo to the front";

    quit();
    mac->runShortcutAction("Toggle Hidden Items");
    ASSERT_TRUE(running.process()) << "launched for the action";
    loop().runUntilIdle();
    EXPECT_FALSE(controller().state().isHidden);
}

} // namespace
} // namespace barlo::testing
