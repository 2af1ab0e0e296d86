/*
 * Tests shouldShowWelcome against values stored in the user defaults under the guide's own key and
 * under the calibration key. The guide shows only when neither key marks an earlier run. A value
 * set in the defaults beforehand stands for what the defaults tool or an earlier version left
 * behind.
 */
#include "onboarding/FirstLaunchRule.h"
#include "hiding/CalibrationStore.h"
#include "support/CaseName.h"
#include "support/SimMacFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace barlo::testing {
namespace {

// An empty optional leaves that key unset; otherwise the value is stored before the rule is asked.
struct RuleCase {
    const char* name;
    std::optional<PropertyValue> welcomeShown;
    std::optional<PropertyValue> calibratedWidths;
    bool shows;
};

class FirstLaunchRule : public SimMacFixture, public ::testing::WithParamInterface<RuleCase> {};

// The stored values as the defaults tool or an older version left them.
TEST_P(FirstLaunchRule, ShowsTheGuideOnlyToAnInstallationThatNeverRan) {
    UserDefaults& defaults = services().platform().standardUserDefaults;
    // Each key is written only when the case gives a value, so "fresh" leaves the defaults empty.
    if (GetParam().welcomeShown) {
        defaults.setObject(*GetParam().welcomeShown, welcomeShownKey);
    }
    if (GetParam().calibratedWidths) {
        defaults.setObject(*GetParam().calibratedWidths, CalibrationStore::key);
    }
    EXPECT_EQ(shouldShowWelcome(defaults), GetParam().shows);
}

// true under welcomeShownKey suppresses the guide and false does not; the text "YES" also counts
// as shown; under the calibration key a dictionary of widths and the string "junk" both count as
// an earlier run.
INSTANTIATE_TEST_SUITE_P(Cases, FirstLaunchRule,
                         ::testing::Values(RuleCase{"fresh", std::nullopt, std::nullopt, true},
                                           RuleCase{"shownBefore", true, std::nullopt, false},
                                           RuleCase{"shownIsFalse", false, std::nullopt, true},
                                           RuleCase{"shownAsText", "YES", std::nullopt, false},
                                           RuleCase{"earlierVersionCalibrated", std::nullopt,
                                                    PropertyDictionary{{"1512x982@0,0", 483.0}}, false},
                                           // Any object counts, even one the calibration would not read.
                                           RuleCase{"calibratedWidthsOfAnotherType", std::nullopt, "junk", false}),
                         CaseName());

} // namespace
} // namespace barlo::testing
