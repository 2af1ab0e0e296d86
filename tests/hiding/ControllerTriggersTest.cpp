/*
 * Tests how MenuBarController reacts to its triggers: hotkeys, clicks and hovering on bare menu
 * bar, low battery, and network loss and return. Each test drives a simulated subsystem (the key
 * registry, user input, power sources, network path, sleep and wake) and checks the hiding state,
 * the calls list and the log lines. Fixture helpers run the loop until idle after each simulated
 * event, so a trigger's reaction has landed before any assertion. Battery and network tests
 * compare the "triggers" log lines, which also record the reveal duration.
 */
#include "ControllerFixture.h"

#include "platform/sim/input/SimHotkeyRegistry.h"
#include "platform/sim/system/SimPowerSources.h"
#include "triggers/EmptyMenuBarTrigger.h"
#include "triggers/NetworkTrigger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace barlo::testing {
namespace {

// The same modifiers are used both to press the key and to define the toggle hotkey.
constexpr std::uint64_t controlOptionCommandHeld = ModifierFlag::control | ModifierFlag::option | ModifierFlag::command;
const Hotkey controlOptionCommandM{46, controlOptionCommandHeld};
// Hit tests the system answers take a millisecond.
constexpr Duration answerTime = seconds(0.01);

// Adds helpers that post one simulated event and run the loop until idle, plus a query of the sim
// hotkey registry.
class ControllerTriggersTest : public ControllerFixture {
protected:
    void pressKey(std::uint16_t keyCode, std::uint64_t flags) {
        mac->user().pressKey(keyCode, flags);
        loop().runUntilIdle();
    }
    void setBattery(int percent, bool onBattery) {
        mac->powerSources().setInternalBattery({.currentCapacity = percent, .onBattery = onBattery});
        loop().runUntilIdle();
    }
    void setNetwork(bool up) {
        mac->network().setPathStatus(up ? NetworkPathStatus::satisfied : NetworkPathStatus::unsatisfied);
        loop().runUntilIdle();
    }
    std::vector<std::string> triggerLines() { return logLines("triggers"); }
    // Barlo has registered ⌃⌥⌘M with the system.
    bool barloHoldsControlOptionCommandM() {
        // Only holdings with an id count. The key code and Carbon modifiers must both match the
        // combination set as the toggle hotkey.
        const auto holdings = mac->hotkeys().holdings();
        return std::ranges::any_of(holdings, [](const sim::SimHotkeyRegistry::Holding& holding) {
            return holding.id && holding.combination.keyCode == 46 &&
                   holding.combination.carbonModifiers ==
                       (CarbonModifier::control | CarbonModifier::option | CarbonModifier::command);
        });
    }
};

TEST_F(ControllerTriggersTest, TheToggleHotkeyTogglesFromAnotherAppAndTheSearchHotkeyAsksForSearch) {
    preferences().toggleHotkey.set(controlOptionCommandM);
    preferences().searchHotkey.set(Hotkey{3, ModifierFlag::shift | ModifierFlag::command});
    MenuBarController& c = startCollapsed();

    pressKey(46, controlOptionCommandHeld);
    // Two presses of the toggle hotkey flip the state and back again without recording any request
    // in calls.
    EXPECT_FALSE(c.state().isHidden);
    pressKey(46, controlOptionCommandHeld);
    EXPECT_TRUE(c.state().isHidden);
    EXPECT_TRUE(calls.empty());

    pressKey(3, ModifierFlag::shift | ModifierFlag::command);
    EXPECT_EQ(calls, std::vector<std::string>{"search"});
}

TEST_F(ControllerTriggersTest, ACombinationAnotherAppHoldsLogsItsLineAndTheNextReapplyTriesAgain) {
    // The combination is occupied before start, so the controller's first registration fails and
    // logs its error line.
    mac->hotkeys().takeCombination(46, CarbonModifier::control | CarbonModifier::option | CarbonModifier::command);
    preferences().toggleHotkey.set(controlOptionCommandM);
    MenuBarController& c = startCollapsed();

    EXPECT_FALSE(barloHoldsControlOptionCommandM());
    EXPECT_TRUE(called(logLines(), "error: toggle hotkey could not be registered"));
    EXPECT_FALSE(called(logLines(), "error: search hotkey could not be registered")) << "no search hotkey, no line";

    mac->hotkeys().releaseCombination(46, CarbonModifier::control | CarbonModifier::option | CarbonModifier::command);
    // Releasing the combination alone does nothing; the unrelated showOnHover change triggers the
    // re-apply that registers it.
    preferences().showOnHover.set(true);
    loop().runUntilIdle();
    pressKey(46, controlOptionCommandHeld);
    EXPECT_FALSE(c.state().isHidden) << "registered by the re-apply after a preference change";
}

TEST_F(ControllerTriggersTest, AHotkeyThatBecomesAbsentNoLongerFires) {
    preferences().toggleHotkey.set(controlOptionCommandM);
    MenuBarController& c = startCollapsed();
    // Clearing the preference unregisters the combination, so the later press reaches nothing.
    preferences().toggleHotkey.set(std::nullopt);
    loop().runUntilIdle();

    pressKey(46, controlOptionCommandHeld);
    EXPECT_TRUE(c.state().isHidden);
    EXPECT_FALSE(barloHoldsControlOptionCommandM());
}

TEST_F(ControllerTriggersTest, AClickOnBareMenuBarTogglesWhileMenuTitlesAndStatusItemsDoNothing) {
    MenuBarController& c = startCollapsed();
    c.toggle(); // the divider is short now: bare menu bar between the menus and the items
    posted.clear();

    // Each click waits answerTime for the system's hit test. The clock and the menu title are hit,
    // so neither toggles.
    mac->user().click({1460, 12}); // the clock
    loop().fastForwardBy(answerTime);
    mac->user().click({60, 12}); // a menu title
    loop().fastForwardBy(answerTime);
    // Closing the menu opened by the title click leaves the bare-bar click free to act.
    mac->menus().close();
    EXPECT_FALSE(c.state().isHidden);

    mac->user().click({700, 12});
    loop().fastForwardBy(answerTime);
    EXPECT_TRUE(c.state().isHidden);
    // Only the bare-bar click is logged, under "reveal".
    EXPECT_EQ(logLines("reveal"), std::vector<std::string>{"info: click on empty menu bar"});
}

TEST_F(ControllerTriggersTest, RestingOnEmptyMenuBarShowsOnlyWithHoverOnAndNothingWhileHeld) {
    MenuBarController& c = startCollapsed();
    const Point bare{700, 12};
    mac->user().moveTo(bare);
    // The pointer dwells past hoverDwell plus the hit test's answer time.
    loop().fastForwardBy(EmptyMenuBarTrigger::hoverDwell + answerTime);
    EXPECT_TRUE(c.state().isHidden) << "hover is off by default";

    preferences().showOnHover.set(true);
    loop().runUntilIdle();
    // During the 1 s hold, hovering on bare bar must not show the section.
    TaskHandle hold = spawn(loop(), holdFor(c.weakPtr(), seconds(1)));
    loop().runUntilIdle();
    mac->user().moveTo({705, 12});
    loop().fastForwardBy(EmptyMenuBarTrigger::hoverDwell + answerTime);
    EXPECT_TRUE(c.state().isHidden) << "held";

    // Collapsed again, the divider fills the room and the pointer rests on it.
    loop().fastForwardBy(seconds(2));
    mac->user().moveTo(bare);
    loop().fastForwardBy(EmptyMenuBarTrigger::hoverDwell + answerTime);
    EXPECT_FALSE(c.state().isHidden);
}

TEST_F(ControllerTriggersTest, LowBatteryRevealsOncePerDescentAndHidesAgainWithoutAutomaticRehide) {
    // Automatic re-hide is off, so the hide checked below can only come from the trigger's own
    // re-hide after rehideDelay.
    preferences().autoRehideEnabled.set(false);
    preferences().showOnLowBattery.set(true);
    mac->powerSources().setInternalBattery({.currentCapacity = 100});
    MenuBarController& c = startCollapsed();

    // Descending 25, 21, 19 crosses below 20 once, at 19, and that is the only reveal of this
    // descent.
    for (const int percent : {25, 21, 19}) {
        setBattery(percent, true);
    }
    EXPECT_FALSE(c.state().isHidden);
    loop().fastForwardBy(seconds(preferences().rehideDelay.get()));
    EXPECT_TRUE(c.state().isHidden) << "the trigger's re-hide";

    // Still below the threshold: 18 and 17 do not reveal again.
    setBattery(18, true);
    setBattery(17, true);
    EXPECT_TRUE(c.state().isHidden);
    // In this test, going off battery at 17 and back on at 15 lets the trigger reveal again.
    setBattery(17, false);
    setBattery(15, true);
    EXPECT_FALSE(c.state().isHidden);

    EXPECT_EQ(triggerLines(), (std::vector<std::string>{"info: battery below 20%: showing for 5.000000 s",
                                                        "info: battery below 20%: showing for 5.000000 s"}));
}

TEST_F(ControllerTriggersTest, TurningLowBatteryOnWhenAlreadyLowWaitsForTheLevelToComeBack) {
    mac->powerSources().setInternalBattery({.currentCapacity = 10, .onBattery = true});
    MenuBarController& c = startCollapsed();
    // Enabling the trigger below the threshold leaves it unarmed, so 9 does not reveal. It arms at
    // 20 and reveals at 19.
    preferences().showOnLowBattery.set(true);
    loop().runUntilIdle();

    setBattery(9, true);
    EXPECT_TRUE(c.state().isHidden);
    setBattery(20, true);
    setBattery(19, true);
    EXPECT_FALSE(c.state().isHidden);
}

TEST_F(ControllerTriggersTest, ANewThresholdAboveTheLevelStartsUnarmed) {
    preferences().showOnLowBattery.set(true);
    mac->powerSources().setInternalBattery({.currentCapacity = 25, .onBattery = true});
    MenuBarController& c = startCollapsed();
    // Raising the threshold to 30 while at 25 starts unarmed, so dropping to 24 neither reveals
    // nor logs.
    preferences().lowBatteryThreshold.set(30);
    loop().runUntilIdle();

    setBattery(24, true);
    EXPECT_TRUE(c.state().isHidden);
    EXPECT_TRUE(triggerLines().empty());
}

TEST_F(ControllerTriggersTest, AnUnreadablePowerSourceSkipsTheUpdateAndKeepsTheTriggerArmed) {
    preferences().showOnLowBattery.set(true);
    mac->powerSources().setInternalBattery({.currentCapacity = 100});
    MenuBarController& c = startCollapsed();

    // A failed read logs one error and skips the update. The trigger stays armed, so 18 reveals
    // once reads work again.
    mac->powerSources().setReadsFail(true);
    mac->powerSources().setInternalBattery({.currentCapacity = 19, .onBattery = true});
    loop().runUntilIdle();
    EXPECT_EQ(triggerLines(), std::vector<std::string>{"error: battery: power source read failed; update skipped"});

    mac->powerSources().setReadsFail(false);
    setBattery(18, true);
    EXPECT_FALSE(c.state().isHidden);
}

TEST_F(ControllerTriggersTest, APowerObserverTheSystemRefusedLeavesLowBatterySilentUntilTurnedOnAgain) {
    preferences().showOnLowBattery.set(true);
    mac->powerSources().setInternalBattery({.currentCapacity = 100});
    // Observers are refused only during start, leaving the trigger silent until the preference is
    // turned off and on again, which observes anew.
    mac->powerSources().setObserversRefused(true);
    MenuBarController& c = startCollapsed();
    mac->powerSources().setObserversRefused(false);

    setBattery(19, true);
    EXPECT_TRUE(c.state().isHidden);
    EXPECT_TRUE(triggerLines().empty());

    preferences().showOnLowBattery.set(false);
    loop().runUntilIdle();
    preferences().showOnLowBattery.set(true);
    loop().runUntilIdle();
    setBattery(20, true);
    setBattery(19, true);
    EXPECT_FALSE(c.state().isHidden);
}

TEST_F(ControllerTriggersTest, AMachineWithoutABatteryNeverWatchesItsPower) {
    preferences().showOnLowBattery.set(true);
    MenuBarController& c = startCollapsed();
    // The only description is a UPS, so no internal battery is read, no failure is logged and the
    // state stays hidden.
    mac->powerSources().setDescriptions({{{"Type", "UPS"}, {"Current Capacity", 5}, {"Max Capacity", 100}}});
    loop().runUntilIdle();
    EXPECT_TRUE(triggerLines().empty()) << "not even a failed read";
    EXPECT_TRUE(c.state().isHidden);
}

TEST_F(ControllerTriggersTest, TheNetworkIsQuietAfterLaunchThenADropThatLastsIsAnnouncedAndSoIsItsReturn) {
    preferences().showOnNetworkChange.set(true);
    // Network changes within the start-up quiet period are not announced.
    MenuBarController& c = startCollapsed(); // 5 s after launch
    setNetwork(false);
    loop().fastForwardBy(seconds(4));
    setNetwork(true);
    loop().fastForwardBy(NetworkTrigger::quietPeriod);
    EXPECT_TRUE(triggerLines().empty()) << "within the start-up quiet period";

    // A 2 s drop that comes back is not announced.
    setNetwork(false);
    loop().fastForwardBy(seconds(2));
    setNetwork(true);
    loop().fastForwardBy(seconds(10));
    EXPECT_TRUE(triggerLines().empty()) << "a drop of 2 s";

    // A drop lasting settleTime shows the section, and the return, after another settleTime, is
    // announced too.
    setNetwork(false);
    loop().fastForwardBy(NetworkTrigger::settleTime);
    EXPECT_FALSE(c.state().isHidden);
    loop().fastForwardBy(seconds(10));
    setNetwork(true);
    loop().fastForwardBy(NetworkTrigger::settleTime);

    EXPECT_EQ(triggerLines(), (std::vector<std::string>{"info: network lost: showing for 5.000000 s",
                                                        "info: network restored: showing for 5.000000 s"}));
}

TEST_F(ControllerTriggersTest, ADropWhileAsleepIsNeitherDecidedDuringTheSleepNorAfterTheWake) {
    preferences().showOnNetworkChange.set(true);
    startCollapsed();
    loop().fastForwardBy(NetworkTrigger::quietPeriod);

    setNetwork(false);
    // The drop comes just before sleep. The decision time passes while asleep, and the wake does
    // not decide it afterwards.
    mac->sleep();
    loop().runUntilIdle();
    loop().fastForwardBy(seconds(60)); // asleep: the continuous clock passes the decision time
    mac->wake();
    loop().runUntilIdle();
    setNetwork(true);
    // The return 30 s after the wake is not announced either, since no drop was ever announced.
    loop().fastForwardBy(seconds(30));

    EXPECT_TRUE(triggerLines().empty());
}

TEST_F(ControllerTriggersTest, ADropAfterTheWakesQuietPeriodIsAnnounced) {
    preferences().showOnNetworkChange.set(true);
    startCollapsed();
    mac->sleep();
    loop().runUntilIdle();
    mac->wake();
    loop().runUntilIdle();
    // After the wake's quiet period has passed, a drop lasting settleTime is announced.
    loop().fastForwardBy(NetworkTrigger::quietPeriod);

    setNetwork(false);
    loop().fastForwardBy(NetworkTrigger::settleTime);
    EXPECT_EQ(triggerLines(), std::vector<std::string>{"info: network lost: showing for 5.000000 s"});
}

TEST_F(ControllerTriggersTest, NetworkShowingTurnedOnWhileRunningTakesTheFirstUpdateAsNormalAtOnce) {
    MenuBarController& c = startCollapsed();
    // Turned on while running, the first update is taken as normal at once, with no quiet period,
    // so the drop after settleTime shows.
    preferences().showOnNetworkChange.set(true);
    loop().runUntilIdle();
    setNetwork(false);
    loop().fastForwardBy(NetworkTrigger::settleTime);
    EXPECT_FALSE(c.state().isHidden);

    // Turning the trigger off means the later return is not logged, leaving only the loss line.
    preferences().showOnNetworkChange.set(false);
    loop().runUntilIdle();
    loop().fastForwardBy(seconds(10));
    setNetwork(true);
    loop().fastForwardBy(seconds(10));
    EXPECT_EQ(triggerLines(), std::vector<std::string>{"info: network lost: showing for 5.000000 s"});
}

} // namespace
} // namespace barlo::testing
