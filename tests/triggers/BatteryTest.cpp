/*
 * Checks how a battery reading is taken from the power sources' descriptions, when the low-battery
 * trigger fires, and how the monitor reports changes. The Readings cases set descriptions on a
 * simulated power-sources object and compare what readBattery returns. The Descents cases feed a
 * BatteryTrigger a sequence of readings and record the index of each step that fires. The monitor
 * tests count changed() notifications after running the virtual loop until idle.
 */
#include "platform/core/VirtualRunLoop.h"
#include "platform/sim/system/SimPowerSources.h"
#include "support/CaseName.h"
#include "triggers/BatteryMonitor.h"
#include "triggers/BatteryReading.h"
#include "triggers/BatteryTrigger.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace barlo::testing {
namespace {

using testing::PrintTo; // NOLINT(misc-unused-using-decls): GoogleTest finds it by argument-dependent lookup

// Builds one power-source description with the keys the reader looks at; the state defaults to
// running on battery, so a plain battery(x, y) reads as on battery.
PropertyDictionary battery(std::int64_t current, std::int64_t maximum, const char* state = "Battery Power") {
    return {{"Type", "InternalBattery"},
            {"Current Capacity", current},
            {"Max Capacity", maximum},
            {"Power Source State", state}};
}

// The power sources of a machine on virtual time.
class PowerSourcesTest : public ::testing::Test {
protected:
    // Declared before power, so the loop already exists when power is built with it.
    VirtualRunLoop loop;
    sim::SimPowerSources power{loop};
};

// One case: the descriptions set on the machine and the reading expected, or nullopt where none
// should result.
struct ReadingCase {
    const char* name;
    std::vector<PropertyDictionary> descriptions;
    std::optional<BatteryReading> reading;
};

class Readings : public PowerSourcesTest, public ::testing::WithParamInterface<ReadingCase> {};

TEST_P(Readings, TakeTheFirstInternalBatteryWithBothCapacities) {
    power.setDescriptions(GetParam().descriptions);
    EXPECT_EQ(readBattery(power), GetParam().reading);
}

// A source of another type whose capacities must not be taken as the battery's.
const PropertyDictionary ups{{"Type", "UPS"}, {"Current Capacity", 5}, {"Max Capacity", 100}};

INSTANTIATE_TEST_SUITE_P(
    Cases, Readings,
    ::testing::Values(
        ReadingCase{"halfRoundsUp", {battery(199, 200)}, BatteryReading{100, true}},
        ReadingCase{"smallestHalfRoundsAwayFromZero", {battery(1, 200)}, BatteryReading{1, true}},
        ReadingCase{"belowHalfRoundsDown", {battery(989, 2000)}, BatteryReading{49, true}},
        ReadingCase{"capacityUnitsAreNotPercent", {battery(20, 40, "AC Power")}, BatteryReading{50, false}},
        ReadingCase{"otherSourcesAreSkipped", {ups, battery(19, 100)}, BatteryReading{19, true}},
        ReadingCase{"aBatteryWithoutCapacitiesIsSkipped",
                    {{{"Type", "InternalBattery"}, {"Current Capacity", 5}}, battery(30, 100)},
                    BatteryReading{30, true}},
        ReadingCase{"aZeroMaximumIsSkipped", {battery(5, 0), battery(40, 100)}, BatteryReading{40, true}},
        ReadingCase{"capacitiesMustBeIntegers",
                    {{{"Type", "InternalBattery"}, {"Current Capacity", 5.0}, {"Max Capacity", 10.0}}},
                    std::nullopt},
        ReadingCase{"withoutAStateNotOnBattery",
                    {{{"Type", "InternalBattery"}, {"Current Capacity", 5}, {"Max Capacity", 10}}},
                    BatteryReading{50, false}},
        ReadingCase{
            "aStateThatIsNoTextIsNotOnBattery",
            {{{"Type", "InternalBattery"}, {"Current Capacity", 5}, {"Max Capacity", 10}, {"Power Source State", 1}}},
            BatteryReading{50, false}},
        ReadingCase{"aDesktopHasNone", {}, std::nullopt}, ReadingCase{"onlyAUps", {ups}, std::nullopt}),
    CaseName());

// Even with a battery set, a failing read gives no reading, and hasInternalBattery reports false.
TEST_F(PowerSourcesTest, AFailedReadGivesNothingAndNoBattery) {
    power.setInternalBattery({.currentCapacity = 50});
    EXPECT_TRUE(hasInternalBattery(power));
    power.setReadsFail(true);
    EXPECT_EQ(readBattery(power), std::nullopt);
    EXPECT_FALSE(hasInternalBattery(power));
}

// One reading: on battery at `percent`, or plugged in.
struct Step {
    std::int64_t percent;
    bool onBattery;
};

// threshold is the percent below which the trigger fires, and atCreation is the reading it is
// built with.
struct DescentCase {
    const char* name;
    std::int64_t threshold;
    std::optional<BatteryReading> atCreation;
    std::vector<Step> steps;
    // The indexes of the steps that fire.
    std::vector<std::size_t> fires;
};

class Descents : public ::testing::TestWithParam<DescentCase> {};

TEST_P(Descents, FireOncePerDescentBelowTheThreshold) {
    const DescentCase& c = GetParam();
    // atCreation decides whether the trigger starts armed: the cases show that a low reading, or
    // no reading at all, leaves it unarmed until a reading at or above the threshold arrives.
    BatteryTrigger trigger = BatteryTrigger::create(c.threshold, c.atCreation);
    std::vector<std::size_t> fired;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        if (trigger.update({.percent = c.steps[i].percent, .onBattery = c.steps[i].onBattery})) {
            fired.push_back(i);
        }
    }
    EXPECT_EQ(fired, c.fires);
}

// Full and plugged in, so a trigger created with it starts armed.
const BatteryReading full{100, false};

// In the first case, with threshold 20, step 2 (19 on battery) fires; steps 3 and 4 stay silent;
// step 5, on external power, re-arms; and step 6 (15 on battery) fires again. A reading equal to
// the threshold also re-arms, as the second case shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, Descents,
    ::testing::Values(
        DescentCase{"onceAt19ThenPluggingInReArms",
                    20,
                    full,
                    {{25, true}, {21, true}, {19, true}, {18, true}, {17, true}, {17, false}, {15, true}},
                    {2, 6}},
        DescentCase{"backAtTheThresholdReArms", 20, full, {{19, true}, {20, true}, {19, true}}, {0, 2}},
        DescentCase{"onExternalPowerNeverFires", 20, full, {{10, false}, {5, false}}, {}},
        DescentCase{"createdLowOnBatteryWaitsForAReArm",
                    20,
                    BatteryReading{15, true},
                    {{14, true}, {12, true}, {21, true}, {19, true}},
                    {3}},
        DescentCase{
            "createdWithoutAReadingWaitsForAReArm", 20, std::nullopt, {{15, true}, {20, true}, {19, true}}, {2}},
        DescentCase{"newThresholdAboveTheLevelStartsUnarmed", 30, BatteryReading{25, true}, {{24, true}}, {}}),
    CaseName());

// A monitor of the machine's power sources, counting its notifications.
class BatteryMonitorTest : public PowerSourcesTest {
protected:
    BatteryMonitor monitor{power};
    int changes = 0;
    // Declared after monitor, so it connects to a monitor already built; each notification adds
    // one to changes.
    const Subscription counting = monitor.changed().connect([this] { ++changes; });
};

// The second start must not add a second observer, which would count the change at 50 twice; after
// stop, the change at 40 goes unreported.
TEST_F(BatteryMonitorTest, NotifiesOncePerChangeWhileStartedHoweverOftenStarted) {
    monitor.start();
    monitor.start();
    power.setInternalBattery({.currentCapacity = 50});
    loop.runUntilIdle();
    EXPECT_EQ(changes, 1);

    monitor.stop();
    power.setInternalBattery({.currentCapacity = 40});
    loop.runUntilIdle();
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(monitor.isStarted());
}

// The start tried while the system refuses observers leaves the monitor stopped, and lifting the
// refusal does not start it; only the second start() makes the change at 40 count.
TEST_F(BatteryMonitorTest, StaysStoppedWhenTheSystemCannotCreateItsSourceAndStartsAtTheNextTry) {
    power.setObserversRefused(true);
    monitor.start();
    power.setObserversRefused(false);
    EXPECT_FALSE(monitor.isStarted());
    power.setInternalBattery({.currentCapacity = 50});
    loop.runUntilIdle();
    EXPECT_EQ(changes, 0);

    monitor.start();
    power.setInternalBattery({.currentCapacity = 40});
    loop.runUntilIdle();
    EXPECT_EQ(changes, 1);
}

} // namespace
} // namespace barlo::testing
