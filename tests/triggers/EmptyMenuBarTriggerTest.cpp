/*
 * Tests the trigger that reacts to a click on, or a pointer resting over, the empty part of the
 * menu bar. Each test configures which gestures are on, then drives the simulated user's clicks
 * and moves. It then fast-forwards the virtual loop past the hit-test delay, and the hover dwell
 * where needed, before counting the clicked and hovered signals and the log's reveal lines. The
 * parameterized cases map points to whether a click fires; the other tests cover repeated and
 * refused configuration, missing permission, the dwell's timing, and the strip check in screen
 * coordinates.
 */
#include "triggers/EmptyMenuBarTrigger.h"
#include "platform/sim/presets/BarePreset.h"
#include "platform/sim/processes/SimBarloProcess.h"
#include "support/CaseName.h"
#include "support/SimMacFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace barlo::testing {
namespace {

using testing::PrintTo; // NOLINT(misc-unused-using-decls): GoogleTest finds it by argument-dependent lookup

// The answer of the system's hit test arrives this long after it was asked.
constexpr Duration hitTestTime = seconds(0.01);

// The bare machine, trusted, with a trigger of Barlo's that counts what it
// detects. Points are in accessibility space: y = 0 is the top row.
class EmptyMenuBarTriggerTest : public SimMacFixture {
protected:
    // Installs the bare preset and grants accessibility trust before any test configures the
    // trigger; both connections are kept in subscriptions for the whole test.
    EmptyMenuBarTriggerTest() {
        sim::installBarePreset(*mac);
        mac->accessibility().setTrusted(true);
        subscriptions.push_back(trigger.clicked().connect([this] { ++clicks; }));
        subscriptions.push_back(trigger.hovered().connect([this] { ++hovers; }));
    }

    // A point at the horizontal middle of the named menu's title, at y 12 inside the strip; an
    // unknown title records a failure and returns a default point.
    Point menuTitle(const std::string& title) {
        for (const sim::MenuTitleFrame& frame : mac->menuBar().menuTitles()) {
            if (frame.title == title) {
                return {frame.minX + frame.width / 2, 12};
            }
        }
        ADD_FAILURE() << "no menu " << title;
        return {};
    }
    // The text of each log entry in the reveal category, in log order.
    std::vector<std::string> revealLines() {
        std::vector<std::string> lines;
        for (const sim::LogEntry& entry : mac->log().entries()) {
            if (entry.category == "reveal") {
                lines.push_back(entry.text);
            }
        }
        return lines;
    }

    // Member initializers run after SimMacFixture's constructor, so Barlo is already launched when
    // services() is called here.
    EmptyMenuBarTrigger trigger{services().platform()};
    int clicks = 0;
    int hovers = 0;
    std::vector<Subscription> subscriptions;
};

// Points on the built-in screen: the middle of the bare bar, far below it, and on the clock's
// status item.
const Point bareMenuBar{700, 12};
const Point belowTheMenuBar{700, 500};
const Point clock{1460, 12};

struct ClickCase {
    const char* name;
    Point at;
    bool fires;
};

class Clicks : public EmptyMenuBarTriggerTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(Clicks, FireOnlyOnBareMenuBar) {
    // The second screen lets the cases check that x 2000 is on a menu bar strip at y 10 but not at
    // y 300.
    mac->screens().connect({2560, 1440}); // right of the built-in screen, tops aligned
    trigger.configure(true, false);

    mac->user().click(GetParam().at);
    // The click is judged only once the hit test's answer arrives, so at least hitTestTime must
    // pass.
    loop().fastForwardBy(hitTestTime);

    EXPECT_EQ(clicks, GetParam().fires ? 1 : 0);
    EXPECT_EQ(revealLines(),
              GetParam().fires ? std::vector<std::string>{"click on empty menu bar"} : std::vector<std::string>{});
}

// The strip spans rows 0 through 23 in accessibility space, so y 0 and y 23 fire while y 500 does
// not; a status item such as the clock counts as not empty.
INSTANTIATE_TEST_SUITE_P(Cases, Clicks,
                         ::testing::Values(ClickCase{"onBareMenuBar", bareMenuBar, true},
                                           ClickCase{"onTheTopmostRow", {700, 0}, true},
                                           ClickCase{"onTheLowestRowOfTheStrip", {700, 23}, true},
                                           ClickCase{"onAStatusItem", clock, false},
                                           ClickCase{"belowTheMenuBar", belowTheMenuBar, false},
                                           ClickCase{"onTheSecondScreensStrip", {2000, 10}, true},
                                           ClickCase{"belowTheSecondScreensStrip", {2000, 300}, false}),
                         CaseName());

TEST_F(EmptyMenuBarTriggerTest, AClickOnAMenuTitleDoesNothing) {
    trigger.configure(true, false);
    mac->user().click(menuTitle("File"));
    loop().fastForwardBy(hitTestTime);
    EXPECT_EQ(clicks, 0);
}

// A second identical configure must not add a second monitor, which would count the one click
// twice.
TEST_F(EmptyMenuBarTriggerTest, ConfiguringTheSameValuesAgainChangesNothingAndOffStopsWatching) {
    trigger.configure(true, false);
    trigger.configure(true, false);
    mac->user().click(bareMenuBar);
    loop().fastForwardBy(hitTestTime);
    EXPECT_EQ(clicks, 1) << "one monitor";

    trigger.configure(false, false);
    mac->user().click(bareMenuBar);
    loop().fastForwardBy(hitTestTime);
    EXPECT_EQ(clicks, 1);
}

// Refused monitors leave both gestures off, and lifting the refusal changes nothing until the next
// configure call installs them.
TEST_F(EmptyMenuBarTriggerTest, MonitorsTheSystemRefusedLeaveBothGesturesOffUntilTheNextConfigure) {
    mac->input().setGlobalMonitorsRefused(true);
    trigger.configure(true, true);
    mac->input().setGlobalMonitorsRefused(false);
    mac->user().click(bareMenuBar);
    mac->user().moveTo({720, 12});
    loop().fastForwardBy(EmptyMenuBarTrigger::hoverDwell + hitTestTime);
    EXPECT_EQ(clicks + hovers, 0);

    trigger.configure(true, true);
    mac->user().click(bareMenuBar);
    mac->user().moveTo({710, 12});
    loop().fastForwardBy(EmptyMenuBarTrigger::hoverDwell + hitTestTime);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(hovers, 1);
}

TEST_F(EmptyMenuBarTriggerTest, WithoutThePermissionNeitherGestureFiresAndNothingIsLogged) {
    mac->accessibility().setTrusted(false);
    trigger.configure(true, true);
    mac->user().click(bareMenuBar);
    mac->user().moveTo({720, 12});
    loop().fastForwardBy(EmptyMenuBarTrigger::hoverDwell + hitTestTime);
    EXPECT_EQ(clicks + hovers, 0);
    EXPECT_TRUE(revealLines().empty());
}

// Leaving the strip before the dwell ends cancels it; the two later seconds show that no late
// hover fires.
TEST_F(EmptyMenuBarTriggerTest, APointerThatLeavesTheStripWithinTheDwellNeverFires) {
    trigger.configure(false, true);
    mac->user().moveTo(bareMenuBar);
    loop().fastForwardBy(EmptyMenuBarTrigger::hoverDwell - hitTestTime);
    mac->user().moveTo(belowTheMenuBar);
    loop().fastForwardBy(seconds(2));
    EXPECT_EQ(hovers, 0);
}

// A second move within the dwell restarts it rather than adding a second one; a pointer at rest
// starts no new dwell, and only the move to x 720 does.
TEST_F(EmptyMenuBarTriggerTest, APointerRestingOnEmptyMenuBarFiresOnceAndMovingOnStartsANewDwell) {
    trigger.configure(false, true);
    mac->user().moveTo(bareMenuBar);
    mac->user().moveTo({710, 12});
    loop().fastForwardBy(EmptyMenuBarTrigger::hoverDwell + hitTestTime);
    EXPECT_EQ(hovers, 1) << "one dwell for both moves";
    EXPECT_EQ(revealLines(), std::vector<std::string>{"hover on empty menu bar"});

    loop().fastForwardBy(seconds(5));
    EXPECT_EQ(hovers, 1) << "resting produces no new dwell";
    mac->user().moveTo({720, 12});
    loop().fastForwardBy(EmptyMenuBarTrigger::hoverDwell + hitTestTime);
    EXPECT_EQ(hovers, 2);
}

// Only the position at the dwell's end is checked, and the clock is a status item, so nothing
// fires.
TEST_F(EmptyMenuBarTriggerTest, ThePlaceThePointerReachedByTheEndOfTheDwellDecides) {
    trigger.configure(false, true);
    mac->user().moveTo(bareMenuBar);
    mac->user().moveTo(clock);
    loop().fastForwardBy(EmptyMenuBarTrigger::hoverDwell + hitTestTime);
    EXPECT_EQ(hovers, 0);
}

TEST_F(EmptyMenuBarTriggerTest, TurningHoverOffCancelsThePendingDwell) {
    trigger.configure(false, true);
    mac->user().moveTo(bareMenuBar);
    // Lets the move be handled so a dwell is pending before hover is turned off.
    loop().runUntilIdle();
    trigger.configure(false, false);
    loop().fastForwardBy(seconds(1));
    EXPECT_EQ(hovers, 0);
}

// isOnMenuBarStrip takes screen coordinates with y growing upward, unlike the accessibility points
// above: the built-in screen's top row is 982, and the strip reaches 24 points below it, so y 958
// is in and y 957.5 is out; x 1600 lies on no screen because no second screen is connected here.
TEST_F(EmptyMenuBarTriggerTest, TheStripIsTheTopOfTheScreenUnderThePointerInScreenSpace) {
    const double top = 982;
    EXPECT_TRUE(trigger.isOnMenuBarStrip({700, top})) << "the topmost row reports y = maxY";
    EXPECT_TRUE(trigger.isOnMenuBarStrip({700, top - 24}));
    EXPECT_FALSE(trigger.isOnMenuBarStrip({700, top - 24.5}));
    EXPECT_FALSE(trigger.isOnMenuBarStrip({1600, top})) << "on no screen";
}

} // namespace
} // namespace barlo::testing
