/*
 * Tests the simulated power sources. The test sets a battery or raw descriptions, and reading them
 * returns platform-style property dictionaries. Reads can be made to fail, which returns nullopt.
 * Every battery update, or a posted update, notifies each observer once on the main loop. Adding
 * an observer can be made to fail, which returns nullopt.
 */
#include "MachineFixture.h"

namespace barlo::sim {
namespace {

class PowerSourcesTest : public MachineFixture {
protected:
    SimPowerSources& power() { return mac->powerSources(); }
    // Returns nullopt when the observer is refused. Dropping the subscription stops notifications.
    std::optional<Subscription> countChanges(int& count) {
        return power().addChangeObserver([&count] { ++count; });
    }
};

TEST_F(PowerSourcesTest, NewMachineHasNoSources) {
    // With no sources, a read gives an empty list rather than nullopt.
    EXPECT_EQ(power().copyPowerSourceDescriptions(), std::vector<PropertyDictionary>{});
}

TEST_F(PowerSourcesTest, InternalBatteryIsDescribedWithThePlatformKeys) {
    power().setInternalBattery({.currentCapacity = 20, .maxCapacity = 40, .onBattery = true});
    const auto onBattery = power().copyPowerSourceDescriptions();
    ASSERT_TRUE(onBattery);
    ASSERT_EQ(onBattery->size(), 1U);
    const PropertyDictionary& battery = onBattery->front();
    EXPECT_EQ(battery.at("Type"), PropertyValue("InternalBattery"));
    EXPECT_EQ(battery.at("Is Present"), PropertyValue(true));
    EXPECT_EQ(battery.at("Current Capacity"), PropertyValue(20));
    EXPECT_EQ(battery.at("Max Capacity"), PropertyValue(40));
    EXPECT_EQ(battery.at("Power Source State"), PropertyValue("Battery Power"));

    // The power source state depends only on `onBattery`.
    power().setInternalBattery({.currentCapacity = 20, .maxCapacity = 40, .onBattery = false});
    EXPECT_EQ(power().copyPowerSourceDescriptions()->front().at("Power Source State"), PropertyValue("AC Power"));
}

TEST_F(PowerSourcesTest, EveryBatteryChangeNotifiesEachObserverOnceOnTheMainLoop) {
    int first = 0;
    int second = 0;
    const auto a = countChanges(first);
    const auto b = countChanges(second);

    power().setInternalBattery({.currentCapacity = 50, .maxCapacity = 100, .onBattery = true});
    EXPECT_EQ(first, 0) << "notified inside the change";
    loop().runUntilIdle();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);

    // The same values again still count as an update.
    power().setInternalBattery({.currentCapacity = 50, .maxCapacity = 100, .onBattery = true});
    loop().runUntilIdle();
    EXPECT_EQ(first, 2);
}

// The notification is queued by the change, but the observer is gone by the time the loop runs it.
TEST_F(PowerSourcesTest, ObserverRemovedBeforeTheNotificationRunsGetsNothing) {
    int count = 0;
    auto observer = countChanges(count);
    power().setInternalBattery({});
    observer.reset();
    loop().runUntilIdle();
    EXPECT_EQ(count, 0);
}

TEST_F(PowerSourcesTest, FailingReadGivesNothingAndIsNoChange) {
    int count = 0;
    const auto observer = countChanges(count);
    power().setInternalBattery({.currentCapacity = 80, .maxCapacity = 100, .onBattery = true});
    loop().runUntilIdle();

    // Turning failure on does not notify, so the count stays 1.
    power().setReadsFail(true);
    EXPECT_EQ(power().copyPowerSourceDescriptions(), std::nullopt);
    loop().runUntilIdle();
    EXPECT_EQ(count, 1);

    power().postUpdate();
    loop().runUntilIdle();
    EXPECT_EQ(count, 2) << "the periodic update comes while reads fail";

    power().setReadsFail(false);
    ASSERT_TRUE(power().copyPowerSourceDescriptions());
    EXPECT_EQ(power().copyPowerSourceDescriptions()->size(), 1U);
}

// A refused observer never hears anything, while earlier and later observers each hear the one
// update.
TEST_F(PowerSourcesTest, WhileObserversAreRefusedNoneCanBeAddedAndEarlierOnesStillHear) {
    int earlier = 0;
    const auto before = countChanges(earlier);
    power().setObserversRefused(true);
    int refused = 0;
    EXPECT_FALSE(countChanges(refused));
    power().setObserversRefused(false);
    int later = 0;
    const auto after = countChanges(later);
    ASSERT_TRUE(before);
    ASSERT_TRUE(after);

    power().postUpdate();
    loop().runUntilIdle();
    EXPECT_EQ(earlier, 1);
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(later, 1);
}

// The descriptions come back exactly as they were put in, whatever their keys.
TEST_F(PowerSourcesTest, AnyDescriptionsCanBePutIn) {
    const std::vector<PropertyDictionary> sources{{{"Type", "UPS"}, {"Current Capacity", 10}},
                                                  {{"Type", "InternalBattery"}}};
    power().setDescriptions(sources);
    EXPECT_EQ(power().copyPowerSourceDescriptions(), sources);
}

} // namespace
} // namespace barlo::sim
