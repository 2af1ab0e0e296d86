/*
 * Tests WelcomeGuide's state without its window: the try-it detector fed by the controller's
 * hiding notification, the accessibility trust poll, and moving between steps. With no controller
 * the detector starts from hidden. The tests count pending tasks on the loop to prove the poll
 * stops once access is granted or once the guide is destroyed.
 */
#include "onboarding/WelcomeGuide.h"
#include "hiding/MenuBarController.h"
#include "platform/sim/presets/BarePreset.h"
#include "support/SimMacFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace barlo::testing {
namespace {

// The guide's own state, without its window: a bare machine, Barlo started
// without its entry, the notification posted as the controller posts it.
class WelcomeGuideTest : public SimMacFixture {
protected:
    WelcomeGuideTest() {
        // The preset comes first; the 5-second fast-forward then runs out the machine's own
        // timers, so pendingTaskCount later counts only what the guide scheduled.
        sim::installBarePreset(*mac);
        // What the machine set off on its own is done: what stays pending is the guide's.
        loop().fastForwardBy(seconds(5));
    }

    // The controller defaults to null, the case in which the guide cannot read the current hidden
    // state.
    std::unique_ptr<WelcomeGuide> open(MenuBarController* controller = nullptr) {
        return std::make_unique<WelcomeGuide>(services().platform(), controller);
    }
    // Posted on the platform's default center under the controller's notification name, the same
    // way the controller posts it.
    void post(PropertyDictionary userInfo) {
        services().platform().defaultCenter.post(
            {.name = MenuBarController::hidingDidChangeNotification, .userInfo = std::move(userInfo)});
    }
};

TEST_F(WelcomeGuideTest, WithoutAControllerItStartsFromHiddenAndFollowsTheNotification) {
    const auto guide = open();
    // With no controller to ask, the detector assumes the icons are hidden.
    EXPECT_EQ(guide->detector().get().phase(), TryItPhase::hiddenNow) << "first asks the user to show the icons";
    post({{"isHidden", false}});
    EXPECT_EQ(guide->detector().get().phase(), TryItPhase::shown);
    post({{"isHidden", true}});
    EXPECT_EQ(guide->detector().get().phase(), TryItPhase::done);
}

TEST_F(WelcomeGuideTest, ANotificationWithoutABooleanIsHiddenChangesNothing) {
    const auto guide = open();
    post({{"isHidden", false}});
    int changes = 0;
    // The subscription lives to the end of the test; changes counts every call to the detector's
    // observers.
    const Subscription watching = guide->detector().observe([&](const FirstHideDetector&) { ++changes; });

    // Only a boolean under "isHidden" is read: an empty dictionary, another key, a string and an
    // integer are all ignored.
    post({});
    post({{"hidden", true}});
    post({{"isHidden", "YES"}});
    post({{"isHidden", 1}});

    EXPECT_EQ(changes, 0);
    EXPECT_EQ(guide->detector().get().phase(), TryItPhase::shown);
}

TEST_F(WelcomeGuideTest, AccessGrantedWhileOpenShowsWithinASecondAndThePollThenStops) {
    const auto guide = open();
    EXPECT_FALSE(guide->trusted().get());
    // While untrusted the poll keeps running and keeps reporting false.
    loop().fastForwardBy(WelcomeGuide::trustPollInterval * 3);
    EXPECT_FALSE(guide->trusted().get());

    mac->accessibility().setTrusted(true);
    // Trust is noticed within one poll interval, after which no task is left on the loop.
    loop().fastForwardBy(WelcomeGuide::trustPollInterval);
    EXPECT_TRUE(guide->trusted().get());
    EXPECT_EQ(loop().pendingTaskCount(), 0U) << loop().describePendingTasks();
}

TEST_F(WelcomeGuideTest, AGuideThatWentStopsPolling) {
    // The fixture's settling leaves the loop empty, so any task seen next is the guide's.
    ASSERT_EQ(loop().pendingTaskCount(), 0U) << loop().describePendingTasks();
    auto guide = open();
    EXPECT_GT(loop().pendingTaskCount(), 0U) << "it polls while untrusted";
    // Destroying the guide must cancel its poll; the post and the time after it check that nothing
    // of the guide's is left scheduled.
    guide.reset();
    post({{"isHidden", false}});
    loop().fastForwardBy(WelcomeGuide::trustPollInterval * 2);
    EXPECT_EQ(loop().pendingTaskCount(), 0U) << loop().describePendingTasks();
}

// goBack on the first step and goForward on the last step both leave the step where it is.
TEST_F(WelcomeGuideTest, StepsMoveOneAtATimeAndStopAtTheEnds) {
    const auto guide = open();
    guide->goBack();
    EXPECT_EQ(guide->step().get(), WelcomeStep::intro);
    guide->goForward();
    EXPECT_EQ(guide->step().get(), WelcomeStep::choose);
    guide->goForward();
    guide->goForward();
    EXPECT_EQ(guide->step().get(), WelcomeStep::tryIt);
    guide->goBack();
    EXPECT_EQ(guide->step().get(), WelcomeStep::choose);
}

} // namespace
} // namespace barlo::testing
