/*
 * Tests when a revealed menu bar section hides again: the rehide timer, outside-click monitoring,
 * trigger reveals and the empty menu bar trigger. Most tests start collapsed with startCollapsed,
 * reveal with toggle or a trigger such as batteryRunsLow, then drive the simulated clock with
 * fastForwardBy or runUntilIdle. They then check state().isHidden, the posted sequence or the
 * logged lines. Parameterized suites vary the timer settings and the click points, and the
 * MenuBarStrip test calls the strip geometry helpers directly on a hand-built screen list.
 */
#include "ControllerFixture.h"

#include "platform/core/Sleep.h"
#include "triggers/EmptyMenuBarTrigger.h"
#include "triggers/MenuBarStripGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace barlo::testing {
namespace {

using RevealPolicyTest = ControllerFixture;

// Reads the preference on every call, so a test that changed the delay gets the new value; the
// shown logs and timings imply a default of 5 s.
Duration rehideDelay(Preferences& preferences) { return seconds(preferences.rehideDelay.get()); }

// Each wait stops one second short, so the section is hidden only after the last second of a full
// delay counted from applyState.
TEST_F(RevealPolicyTest, AShownSectionHidesAgainAfterTheDelayAndEveryApplyStateRestartsTheTimer) {
    MenuBarController& c = startCollapsed();
    c.toggle();

    loop().fastForwardBy(rehideDelay(preferences()) - seconds(1));
    c.applyState();
    loop().fastForwardBy(rehideDelay(preferences()) - seconds(1));
    EXPECT_FALSE(c.state().isHidden) << "restarted by applyState";

    loop().fastForwardBy(seconds(1));
    EXPECT_TRUE(c.state().isHidden);
    // Only the reveal and the final rehide were posted; the applyState in between added no entry.
    EXPECT_EQ(posted, (std::vector<bool>{false, true}));
}

// One timer setting under which a manually shown section must still be shown after 60 s; name
// labels the case.
struct TimerCase {
    const char* name;
    bool enabled;
    double delay;
};

class NoRehideTimer : public ControllerFixture, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(NoRehideTimer, Runs) {
    preferences().autoRehideEnabled.set(GetParam().enabled);
    preferences().rehideDelay.set(GetParam().delay);
    MenuBarController& c = startCollapsed();
    c.toggle();
    loop().fastForwardBy(seconds(60));
    EXPECT_FALSE(c.state().isHidden);
}

// Zero, negative, huge, infinite and NaN delays each leave a manual reveal with no rehide timer,
// unlike a trigger reveal, where zero hides at once.
INSTANTIATE_TEST_SUITE_P(Cases, NoRehideTimer,
                         ::testing::Values(TimerCase{"whenDisabled", false, 5}, TimerCase{"withDelayZero", true, 0},
                                           TimerCase{"withNegativeDelay", true, -3},
                                           TimerCase{"withADelayBeyondTheClock", true, 1e10},
                                           TimerCase{"withAnInfiniteDelay", true, HUGE_VAL},
                                           TimerCase{"withADelayThatIsNoNumber", true, NAN}),
                         CaseName());

// The new 20 s delay is set while the 5 s timer runs; runUntilIdle lets the change be handled
// before the clock moves.
TEST_F(RevealPolicyTest, ChangingTheDelayLeavesARunningTimerAloneAndTheNextApplyStateUsesIt) {
    MenuBarController& c = startCollapsed();
    c.toggle();
    preferences().rehideDelay.set(20.0);
    loop().runUntilIdle();

    loop().fastForwardBy(seconds(5));
    EXPECT_TRUE(c.state().isHidden) << "the running timer kept its 5 seconds";

    c.toggle();
    // The second reveal uses 20 s: shown at 19 s, hidden at 20 s.
    loop().fastForwardBy(seconds(19));
    EXPECT_FALSE(c.state().isHidden);
    loop().fastForwardBy(seconds(1));
    EXPECT_TRUE(c.state().isHidden);
}

// One click point and whether that click must hide the shown section.
struct OutsideClickCase {
    const char* name;
    // Accessibility space: y = 0 is the top row of the primary screen.
    Point at;
    bool hides;
};

class OutsideClicks : public ControllerFixture, public ::testing::WithParamInterface<OutsideClickCase> {};

TEST_P(OutsideClicks, HideOnlyBelowTheMenuBarStrip) {
    // The added screen makes the x = 2000 cases land on a second screen with its own strip.
    mac->screens().connect({2560, 1440}); // right of the built-in screen, tops aligned
    MenuBarController& c = startCollapsed();
    c.toggle();

    mac->user().click(GetParam().at);
    loop().runUntilIdle();

    EXPECT_EQ(c.state().isHidden, GetParam().hides);
}

// Rows 0 to 23 keep the section shown and row 25 hides it, on either screen; clicks on menu titles
// or other items inside the strip never hide.
INSTANTIATE_TEST_SUITE_P(Cases, OutsideClicks,
                         ::testing::Values(OutsideClickCase{"onTheDesktop", {700, 500}, true},
                                           OutsideClickCase{"justBelowTheStrip", {700, 25}, true},
                                           OutsideClickCase{"onTheMenuTitles", {100, 12}, false},
                                           OutsideClickCase{"onAnotherAppsItem", {1400, 12}, false},
                                           OutsideClickCase{"lowestRowOfTheStrip", {700, 23}, false},
                                           OutsideClickCase{"topmostRow", {700, 0}, false},
                                           OutsideClickCase{"topmostRowOfTheSecondScreen", {2000, 0}, false},
                                           OutsideClickCase{"belowTheSecondScreensStrip", {2000, 300}, true}),
                         CaseName());

TEST_F(RevealPolicyTest, ARightClickBelowTheMenuBarHidesToo) {
    MenuBarController& c = startCollapsed();
    c.toggle();
    mac->user().rightClick({700, 500});
    loop().runUntilIdle();
    EXPECT_TRUE(c.state().isHidden);
}

// Covers both cases in which no outside click may hide: the preference off, or the section
// collapsed.
TEST_F(RevealPolicyTest, WithoutOutsideClicksEnabledOrWhileCollapsedNoMonitorWatches) {
    preferences().rehideOnOutsideClick.set(false);
    MenuBarController& c = startCollapsed();
    c.toggle();
    mac->user().click({700, 500});
    loop().runUntilIdle();
    EXPECT_FALSE(c.state().isHidden);

    preferences().rehideOnOutsideClick.set(true);
    c.hide();
    // Cleared after hide so that any entry now could only come from the click.
    posted.clear();
    mac->user().click({700, 500});
    loop().runUntilIdle();
    EXPECT_TRUE(posted.empty()) << "a collapsed section has no outside-click monitor";
}

// A monitor refused at reveal time is not installed later when the system allows it again; only a
// new reveal tries again.
TEST_F(RevealPolicyTest, AnOutsideClickMonitorTheSystemRefusedIsTriedAgainByTheNextApplyState) {
    MenuBarController& c = startCollapsed();
    mac->input().setGlobalMonitorsRefused(true);
    c.toggle();
    mac->input().setGlobalMonitorsRefused(false);
    mac->user().click({700, 500});
    loop().runUntilIdle();
    EXPECT_FALSE(c.state().isHidden) << "no monitor saw the click";

    c.hide();
    c.toggle();
    mac->user().click({700, 500});
    loop().runUntilIdle();
    EXPECT_TRUE(c.state().isHidden);
}

// Uses y-up coordinates, unlike the accessibility space: the primary frame spans y 0 to 982, and
// the second screen spans y -458 to 982, so both tops sit at 982.
TEST(MenuBarStrip, TheTopEdgeOfAScreenBelongsToItsStrip) {
    const std::vector<ScreenInfo> screens{{.frame = {{0, 0}, {1512, 982}}}, {.frame = {{1512, -458}, {2560, 1440}}}};

    EXPECT_EQ(screenUnderPointer({700, 982}, screens)->frame, screens[0].frame);
    EXPECT_EQ(screenUnderPointer({2000, 982}, screens)->frame, screens[1].frame);
    // The top edge y = 982 is inside a screen, while y = 983 is above both.
    EXPECT_FALSE(screenUnderPointer({700, 983}, screens));
    EXPECT_TRUE(isInMenuBarStrip({700, 982}, screens, 24));
    // With a 24-point strip, the lowest point counted is 982 - 24 = 958, inclusive; 957.5 falls
    // below it.
    EXPECT_TRUE(isInMenuBarStrip({700, 958}, screens, 24));
    EXPECT_FALSE(isInMenuBarStrip({700, 957.5}, screens, 24));
    EXPECT_FALSE(isInMenuBarStrip({700, 983}, screens, 24)) << "above every screen";
}

// A trigger reveal sets its own rehide with the preference delay, even though automatic rehide is
// off.
TEST_F(RevealPolicyTest, ATriggerRevealShowsAndHidesAgainAfterTheDelayEvenWithoutAutomaticRehide) {
    preferences().autoRehideEnabled.set(false);
    MenuBarController& c = startCollapsed();

    batteryRunsLow();
    EXPECT_FALSE(c.state().isHidden);
    loop().fastForwardBy(rehideDelay(preferences()) - seconds(0.1));
    EXPECT_FALSE(c.state().isHidden);
    loop().fastForwardBy(seconds(0.1));

    EXPECT_TRUE(c.state().isHidden);
    EXPECT_EQ(logLines("triggers"), std::vector<std::string>{"info: battery below 20%: showing for 5.000000 s"});
}

// Unlike a manual reveal, a zero delay here still hides: shown, then hidden at once, as the posted
// pair records.
TEST_F(RevealPolicyTest, ATriggerRevealWithDelayZeroHidesAgainAtOnce) {
    preferences().rehideDelay.set(0.0);
    MenuBarController& c = startCollapsed();
    batteryRunsLow();
    loop().runUntilIdle();
    EXPECT_TRUE(c.state().isHidden);
    EXPECT_EQ(posted, (std::vector<bool>{false, true}));
}

// While the hold task runs, the trigger leaves the section hidden and logs that it is held; after
// cancel and toggle, it logs that the section is already shown.
TEST_F(RevealPolicyTest, ATriggerRevealDoesNothingWhileShownOrHeld) {
    MenuBarController& c = startCollapsed();
    TaskHandle hold = spawn(loop(), holdFor(c.weakPtr(), seconds(3600)));
    loop().runUntilIdle();

    batteryRunsLow();
    EXPECT_TRUE(c.state().isHidden);
    hold.cancel();
    loop().runUntilIdle();
    c.toggle();
    batteryRunsLow();

    EXPECT_EQ(logLines("triggers"), (std::vector<std::string>{"info: battery below 20%: section held open",
                                                              "info: battery below 20%: already shown"}));
}

// The hold starts during the 5 s trigger reveal, and at 10 s it still keeps the section shown.
TEST_F(RevealPolicyTest, AHoldAtTheEndOfATriggerRevealKeepsTheSectionShown) {
    preferences().autoRehideEnabled.set(false);
    MenuBarController& c = startCollapsed();
    batteryRunsLow();
    TaskHandle hold = spawn(loop(), holdFor(c.weakPtr(), seconds(3600)));

    loop().fastForwardBy(seconds(10));

    EXPECT_FALSE(c.state().isHidden);
}

// showAll replaces the trigger reveal, so its pending rehide must not fire; with automatic rehide
// off, no other timer runs.
TEST_F(RevealPolicyTest, AnyStateChangeCancelsTheTriggerRehide) {
    preferences().autoRehideEnabled.set(false);
    MenuBarController& c = startCollapsed();
    batteryRunsLow();
    c.showAll();
    loop().fastForwardBy(seconds(10));
    EXPECT_FALSE(c.state().isHidden);
}

TEST_F(RevealPolicyTest, TheEmptyMenuBarClickTogglesAndItsHoverOnlyShows) {
    // A small margin past the dwell or the click, so that the controller's response has run before
    // the check.
    constexpr Duration answerTime = seconds(0.01);
    preferences().showOnHover.set(true);
    MenuBarController& c = startCollapsed();

    // Collapsed, the divider fills the bare menu bar: resting on it counts.
    mac->user().moveTo({700, 12});
    loop().fastForwardBy(EmptyMenuBarTrigger::hoverDwell + answerTime);
    EXPECT_FALSE(c.state().isHidden);
    mac->user().moveTo({705, 12});
    loop().fastForwardBy(EmptyMenuBarTrigger::hoverDwell + answerTime);
    EXPECT_FALSE(c.state().isHidden) << "hovering while shown does nothing";
    mac->user().click({700, 12});
    loop().fastForwardBy(answerTime);
    EXPECT_TRUE(c.state().isHidden);
}

} // namespace
} // namespace barlo::testing
