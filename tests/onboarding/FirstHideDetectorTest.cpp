/*
 * Tests the detector behind the guide's try-it step and the arithmetic of its three steps. The
 * detector keeps the last hidden state it saw; its phase becomes done on the first change from
 * shown to hidden and then stays done. The step functions number the steps from one and return
 * nothing when asked to step past either end.
 */
#include "onboarding/FirstHideDetector.h"
#include "onboarding/WelcomeStep.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <vector>

namespace barlo::testing {
namespace {

// The hidden state when the guide opened, the isHidden values observed in order, and the expected
// phase after each one.
struct DetectorCase {
    const char* name;
    bool startsHidden;
    std::vector<bool> changes;
    std::vector<TryItPhase> phases; // after each change
};

class FirstHide : public ::testing::TestWithParam<DetectorCase> {};

TEST_P(FirstHide, OnlyAChangeFromShownToHiddenCountsAndItIsNeverForgotten) {
    // The designated initializer sets the state the guide was opened in; each observe then
    // compares against this value.
    FirstHideDetector detector{.lastIsHidden = GetParam().startsHidden};
    std::vector<TryItPhase> phases;
    for (const bool isHidden : GetParam().changes) {
        detector.observe(isHidden);
        phases.push_back(detector.phase());
    }
    EXPECT_EQ(phases, GetParam().phases);
}

using enum TryItPhase;
// Opened hidden, a show gives shown and the next hide gives done; opened shown, one hide is
// enough; once done, later shows and hides leave it done.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstHide,
    ::testing::Values(DetectorCase{"openedHiddenShownThenHidden", true, {false, true}, {shown, done}},
                      DetectorCase{"openedShownHiddenOnce", false, {true}, {done}},
                      DetectorCase{
                          "doneStaysThroughShowing", false, {true, false, true, false}, {done, done, done, done}},
                      // A repeated "hidden" while already hidden is no hide of the user's.
                      DetectorCase{"hiddenAgainWhileHidden", true, {true, true}, {hiddenNow, hiddenNow}},
                      DetectorCase{"shownAgainWhileShown", false, {false}, {shown}}),
    CaseName());

// Before any observe call, the phase follows the starting state alone.
TEST(FirstHide, StartsInThePhaseOfTheStateItWasOpenedIn) {
    EXPECT_EQ(FirstHideDetector{.lastIsHidden = true}.phase(), TryItPhase::hiddenNow);
    EXPECT_EQ(FirstHideDetector{.lastIsHidden = false}.phase(), TryItPhase::shown);
}

// The steps run intro, choose, tryIt, numbered 1 to total; next and previous return nullopt past
// either end.
TEST(WelcomeSteps, CountFromOneOfThreeAndStopAtBothEnds) {
    EXPECT_EQ(WelcomeSteps::number(WelcomeStep::intro), 1);
    EXPECT_EQ(WelcomeSteps::number(WelcomeStep::tryIt), WelcomeSteps::total);
    EXPECT_EQ(WelcomeSteps::next(WelcomeStep::intro), WelcomeStep::choose) << "the second step, not the end";
    EXPECT_EQ(WelcomeSteps::next(WelcomeStep::choose), WelcomeStep::tryIt);
    EXPECT_EQ(WelcomeSteps::next(WelcomeStep::tryIt), std::nullopt);
    EXPECT_EQ(WelcomeSteps::previous(WelcomeStep::tryIt), WelcomeStep::choose);
    EXPECT_EQ(WelcomeSteps::previous(WelcomeStep::intro), std::nullopt);
}

} // namespace
} // namespace barlo::testing
