/*
 * Tabulates visibleTips, which takes whether a toggle hotkey exists, whether the always-hidden
 * section is on, and the stored tip state. It returns the tips still due in a fixed order: toggle
 * shortcut, search, always-hidden. Each case drops a tip either because its feature is already in
 * use or because the tip was dismissed.
 */
#include "settings/FeatureTip.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <vector>

namespace barlo::testing {

namespace {

// One row of the table: name labels the case, the two flags and state are the inputs, and expected
// is the exact ordered result.
struct DueCase {
    const char* name;
    bool hasToggleHotkey;
    bool alwaysHiddenSection;
    FeatureTipState state;
    std::vector<FeatureTip> expected;
};

using testing::PrintTo;

class VisibleTips : public ::testing::TestWithParam<DueCase> {};

TEST_P(VisibleTips, LeaveOutWhatIsDismissedOrInUseAndKeepTheOrder) {
    const DueCase& c = GetParam();
    // Comparing vectors checks order as well as membership, so a reordering fails.
    EXPECT_EQ(visibleTips(c.hasToggleHotkey, c.alwaysHiddenSection, c.state), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    TipCases, VisibleTips,
    ::testing::Values(
        DueCase{"NewUserSeesAllThreeInOrder",
                false,
                false,
                {},
                {FeatureTip::toggleShortcut, FeatureTip::search, FeatureTip::alwaysHidden}},
        DueCase{"AHotkeySatisfiesTheShortcutTip", true, false, {}, {FeatureTip::search, FeatureTip::alwaysHidden}},
        DueCase{"SearchOnceSatisfiesTheSearchTip",
                false,
                false,
                {.searchUsed = true},
                {FeatureTip::toggleShortcut, FeatureTip::alwaysHidden}},
        DueCase{"TheSectionOnSatisfiesItsTip", false, true, {}, {FeatureTip::toggleShortcut, FeatureTip::search}},
        DueCase{"DismissedStayAway",
                false,
                false,
                {.dismissed = {FeatureTip::search, FeatureTip::toggleShortcut}},
                {FeatureTip::alwaysHidden}},
        DueCase{"DismissingOneLeavesTheOthers",
                false,
                false,
                {.dismissed = {FeatureTip::alwaysHidden}},
                {FeatureTip::toggleShortcut, FeatureTip::search}},
        DueCase{"NothingDue", true, true, {.searchUsed = true}, {}}),
    CaseName());

} // namespace

} // namespace barlo::testing
