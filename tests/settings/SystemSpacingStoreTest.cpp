/*
 * Checks how the store turns the two global preference keys, spacing and selection padding, into a
 * spacing step and how applying a step writes them back. The fixture writes values by hand through
 * its own SimGlobalPreferences over the simulated Mac's preferences and synchronises them, so the
 * store reads them as another process's values. storedElsewhere reads through a fresh instance,
 * which sees only what the store synchronised. As the cases show, 8 and 8 read as tighter, 4 and 4
 * as tightest, neither key as the default step, and any other pair as no step.
 */
#include "settings/SystemSpacingStore.h"
#include "platform/sim/defaults/SimGlobalPreferences.h"
#include "support/CaseName.h"
#include "support/SimMacFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace barlo::testing {

namespace {

using sim::SimGlobalPreferences;

class SystemSpacingStoreTest : public SimMacFixture {
protected:
    // Each call builds a new store over the platform's global preferences, so a store made after
    // writeByHand reads the hand-written values.
    SystemSpacingStore store() { return SystemSpacingStore(services().platform().globalPreferences); }
    // What another process reads from the shared file: only synchronised values reach it.
    std::optional<PropertyValue> storedElsewhere(const char* key) {
        return SimGlobalPreferences(mac->preferences()).copyValue(key);
    }
    // Passing std::nullopt for a key leaves it unset, which the NeitherSet case expects to read as
    // the default step.
    void writeByHand(const std::optional<PropertyValue>& spacing, const std::optional<PropertyValue>& padding) {
        SimGlobalPreferences global(mac->preferences());
        global.setValue(SystemSpacingStore::spacingKey, spacing);
        global.setValue(SystemSpacingStore::selectionPaddingKey, padding);
        // Publishes both values to the shared file so that a store built afterwards reads them.
        ASSERT_TRUE(global.synchronize());
    }
};

// An expected value of std::nullopt means the pair matches no step, as with a hand-set spacing of
// 6.
struct ReadCase {
    const char* name;
    std::optional<PropertyValue> spacing;
    std::optional<PropertyValue> padding;
    std::optional<SpacingStep> expected;
};

using testing::PrintTo;

class ReadingTheSystemsValues : public SystemSpacingStoreTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadingTheSystemsValues, GivesTheStepBothMatchOrNoneForCustom) {
    writeByHand(GetParam().spacing, GetParam().padding);
    EXPECT_EQ(store().current(), GetParam().expected);
}

// As the cases show, reals count by their whole part, so 8.0 and 8.4 read as 8 and 8, giving
// tighter. Two strings read as if neither key were set, while a boolean spacing next to a padding
// of 8 gives no step.
INSTANTIATE_TEST_SUITE_P(
    SpacingCases, ReadingTheSystemsValues,
    ::testing::Values(ReadCase{"NeitherSet", std::nullopt, std::nullopt, SpacingStep::defaultStep},
                      ReadCase{"OnlySelectionPadding", std::nullopt, PropertyValue(8), std::nullopt},
                      ReadCase{"OnlySpacing", PropertyValue(4), std::nullopt, std::nullopt},
                      ReadCase{"BothFour", PropertyValue(4), PropertyValue(4), SpacingStep::tightest},
                      ReadCase{"BothEight", PropertyValue(8), PropertyValue(8), SpacingStep::tighter},
                      ReadCase{"RealsCountByTheirWholePart", PropertyValue(8.0), PropertyValue(8.4),
                               SpacingStep::tighter},
                      ReadCase{"HandSetSix", PropertyValue(6), std::nullopt, std::nullopt},
                      ReadCase{"Mixed", PropertyValue(8), PropertyValue(4), std::nullopt},
                      ReadCase{"StringsAreNoNumbers", PropertyValue("8"), PropertyValue("8"), SpacingStep::defaultStep},
                      ReadCase{"BooleansAreNoNumbers", PropertyValue(true), PropertyValue(8), std::nullopt}),
    CaseName());

// Both keys are compared with integer PropertyValues, 8 for tighter and 4 for tightest, read
// through a fresh preferences instance that sees only synchronised values.
TEST_F(SystemSpacingStoreTest, TighterAndTightestWriteIntegersToBothKeysForEveryoneToRead) {
    SystemSpacingStore spacing = store();
    spacing.apply(SpacingStep::tighter);
    EXPECT_EQ(storedElsewhere(SystemSpacingStore::spacingKey), PropertyValue(8));
    EXPECT_EQ(storedElsewhere(SystemSpacingStore::selectionPaddingKey), PropertyValue(8));
    EXPECT_EQ(spacing.current(), SpacingStep::tighter);

    spacing.apply(SpacingStep::tightest);
    EXPECT_EQ(storedElsewhere(SystemSpacingStore::spacingKey), PropertyValue(4));
    EXPECT_EQ(storedElsewhere(SystemSpacingStore::selectionPaddingKey), PropertyValue(4));
}

// Only spacing is set, to 6, beforehand; applying the default step still leaves neither key
// readable from the shared file.
TEST_F(SystemSpacingStoreTest, DefaultRemovesBothKeysEvenWhenOnlyOneWasSet) {
    writeByHand(PropertyValue(6), std::nullopt);
    SystemSpacingStore spacing = store();
    spacing.apply(SpacingStep::defaultStep);
    EXPECT_EQ(storedElsewhere(SystemSpacingStore::spacingKey), std::nullopt);
    EXPECT_EQ(storedElsewhere(SystemSpacingStore::selectionPaddingKey), std::nullopt);
    EXPECT_EQ(spacing.current(), SpacingStep::defaultStep);
}

} // namespace

} // namespace barlo::testing
