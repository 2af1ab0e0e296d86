/*
 * Tests the manager that holds global hotkeys in named slots through the simulated system's hotkey
 * service. The fixture builds a manager on Barlo's platform hotkeys and run loop and records each
 * slot that its pressed() signal reports. press() has the system deliver a combination, then runs
 * the loop until idle so the manager's queued delivery arrives. The cases cover turning modifier
 * flags into Carbon modifiers, unusable combinations, combinations held by other apps,
 * re-registration, the availability probe, and teardown.
 */
#include "triggers/HotkeyManager.h"
#include "platform/sim/processes/SimBarloProcess.h"
#include "support/CaseName.h"
#include "support/SimMacFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace barlo::testing {
namespace {

using testing::PrintTo; // NOLINT(misc-unused-using-decls): GoogleTest finds it by argument-dependent lookup
using Slot = HotkeyManager::Slot;

constexpr std::uint64_t controlOptionCommand = ModifierFlag::control | ModifierFlag::option | ModifierFlag::command;
const Hotkey toggleCombination{46, controlOptionCommand}; // ⌃⌥⌘M

class HotkeyManagerTest : public SimMacFixture {
protected:
    // Kept apart from the constructor so a test that replaces the manager can subscribe the new
    // one.
    HotkeyManagerTest() { connect(); }

    void connect() {
        presses = manager->pressed().connect([this](Slot slot) { pressed.push_back(slot); });
    }
    Hotkeys& hotkeys() { return services().platform().hotkeys; }
    // The user presses the combination, whoever holds it.
    void press(std::uint32_t keyCode, std::uint32_t carbon) {
        mac->hotkeys().press(keyCode, carbon);
        loop().runUntilIdle();
    }

    // Held by pointer so a test can destroy it partway through and build a new one on the same
    // hotkeys.
    std::unique_ptr<HotkeyManager> manager =
        std::make_unique<HotkeyManager>(services().platform().hotkeys, services().platform().runLoop);
    std::vector<Slot> pressed;
    Subscription presses;
};

struct RegistrationCase {
    const char* name;
    Hotkey hotkey;
    Slot slot;
    // The Carbon modifier value the system must see the combination registered with.
    std::uint32_t carbon;
};

class Registrations : public HotkeyManagerTest, public ::testing::WithParamInterface<RegistrationCase> {};

TEST_P(Registrations, UseTheCarbonModifiersAndTheSlotsId) {
    const RegistrationCase& c = GetParam();
    ASSERT_TRUE(manager->registerHotkey(c.hotkey, c.slot));
    EXPECT_TRUE(manager->isRegistered(c.slot));

    // Only the exact Carbon combination is held: other modifier sets reach nobody.
    press(c.hotkey.keyCode, c.carbon ^ CarbonModifier::control);
    EXPECT_TRUE(pressed.empty());
    press(c.hotkey.keyCode, c.carbon);
    EXPECT_EQ(pressed, std::vector<Slot>{c.slot});

    // A second registration of the same combination under the manager's signature must be refused
    // as existing, which proves the manager holds exactly that Carbon combination.
    EventHotKeyRef probe = 0;
    EXPECT_EQ(hotkeys().registerEventHotKey(c.hotkey.keyCode, c.carbon, {HotkeyManager::signature, 9}, probe),
              eventHotKeyExistsErr);
}

// The tests expect control, option and command to give 0x1900, and shift with command to give
// 0x300; caps lock and function bits are dropped, so the third case registers the same 0x1900 as
// the first.
INSTANTIATE_TEST_SUITE_P(
    Cases, Registrations,
    ::testing::Values(RegistrationCase{"toggleControlOptionCommandM", toggleCombination, Slot::toggle, 0x1900},
                      RegistrationCase{
                          "searchShiftCommandF", {3, ModifierFlag::shift | ModifierFlag::command}, Slot::search, 0x300},
                      RegistrationCase{"recordedExtraBitsAreDropped",
                                       {46, controlOptionCommand | ModifierFlag::capsLock | ModifierFlag::function},
                                       Slot::toggle,
                                       0x1900}),
    CaseName());

struct UnusableCase {
    const char* name;
    std::optional<Hotkey> hotkey;
};

class UnusableHotkeys : public HotkeyManagerTest, public ::testing::WithParamInterface<UnusableCase> {};

// No hotkey, or one without a usable modifier, still counts as success: the slot ends up empty,
// and the combination it held before is released.
TEST_P(UnusableHotkeys, LeaveTheSlotEmptyWithoutFailing) {
    ASSERT_TRUE(manager->registerHotkey(toggleCombination, Slot::toggle));
    EXPECT_TRUE(manager->registerHotkey(GetParam().hotkey, Slot::toggle)) << "no failure to report";
    EXPECT_FALSE(manager->isRegistered(Slot::toggle));
    press(46, 0x1900);
    EXPECT_TRUE(pressed.empty()) << "the old combination was given back";
}

// Caps lock alone and function alone do not count as modifiers.
INSTANTIATE_TEST_SUITE_P(Cases, UnusableHotkeys,
                         ::testing::Values(UnusableCase{"absent", std::nullopt},
                                           UnusableCase{"noModifier", Hotkey{46, 0}},
                                           UnusableCase{"capsLockOnly", Hotkey{46, ModifierFlag::capsLock}},
                                           UnusableCase{"functionOnly", Hotkey{46, ModifierFlag::function}}),
                         CaseName());

// While another app holds key 46 with 0x1900, registration fails and the slot stays empty; once
// that app releases it, the same call succeeds.
TEST_F(HotkeyManagerTest, ACombinationAnotherAppHoldsFailsAndLeavesTheSlotEmptyUntilItIsFree) {
    mac->hotkeys().takeCombination(46, 0x1900);
    EXPECT_FALSE(manager->registerHotkey(toggleCombination, Slot::toggle));
    EXPECT_FALSE(manager->isRegistered(Slot::toggle));

    mac->hotkeys().releaseCombination(46, 0x1900);
    EXPECT_TRUE(manager->registerHotkey(toggleCombination, Slot::toggle));
    press(46, 0x1900);
    EXPECT_EQ(pressed, std::vector<Slot>{Slot::toggle});
}

// The new combination replaces the old one: a press of the old combination reaches nobody, and the
// probe reports it free again.
TEST_F(HotkeyManagerTest, RegisteringASlotAgainGivesItsOldCombinationBack) {
    ASSERT_TRUE(manager->registerHotkey(toggleCombination, Slot::toggle));
    ASSERT_TRUE(manager->registerHotkey(Hotkey{3, controlOptionCommand}, Slot::toggle));

    press(46, 0x1900);
    EXPECT_TRUE(pressed.empty());
    EXPECT_TRUE(isHotkeyAvailable(hotkeys(), toggleCombination));
    press(3, 0x1900);
    EXPECT_EQ(pressed, std::vector<Slot>{Slot::toggle});
}

// isHotkeyAvailable works by trying to register the combination, so Barlo's own slot counts as
// taken, and the probe must release whatever it took or the registration that follows would fail.
TEST_F(HotkeyManagerTest, TheProbeCountsWhatAnyoneHoldsBarloIncludedAsTakenAndLeavesAFreeOneFree) {
    const Hotkey searchCombination{3, controlOptionCommand};
    EXPECT_TRUE(isHotkeyAvailable(hotkeys(), searchCombination));
    EXPECT_TRUE(manager->registerHotkey(searchCombination, Slot::search)) << "the probe held nothing afterwards";
    EXPECT_FALSE(isHotkeyAvailable(hotkeys(), searchCombination)) << "held by Barlo's own slot";

    mac->hotkeys().takeCombination(46, 0x1900);
    EXPECT_FALSE(isHotkeyAvailable(hotkeys(), toggleCombination));
}

TEST_F(HotkeyManagerTest, ThePressArrivesAfterTheEventCallbackHasReturned) {
    ASSERT_TRUE(manager->registerHotkey(toggleCombination, Slot::toggle));
    std::vector<Slot> seenInsideTheCallback;
    // A second handler on the system's hotkeys copies pressed during the callback; finding it
    // still empty shows the slot is delivered later, from the run loop.
    const Subscription later =
        hotkeys().installHotKeyPressedHandler([&](EventHotKeyID) { seenInsideTheCallback = pressed; });

    press(46, 0x1900);

    EXPECT_TRUE(seenInsideTheCallback.empty()) << "the slot's action ran inside the callback";
    EXPECT_EQ(pressed, std::vector<Slot>{Slot::toggle});
}

TEST_F(HotkeyManagerTest, AnIdThatNamesNoSlotIsIgnored) {
    // probeId belongs to the availability probe, so a press carrying it maps to no slot.
    EventHotKeyRef ref = 0;
    ASSERT_EQ(hotkeys().registerEventHotKey(46, 0x1900, {HotkeyManager::signature, HotkeyManager::probeId}, ref),
              noErr);
    press(46, 0x1900);
    EXPECT_TRUE(pressed.empty());
}

// The press is queued before the manager is destroyed, and running the loop afterwards must
// deliver nothing; the new manager's successful registration shows the old one released the
// combination.
TEST_F(HotkeyManagerTest, AManagerGoneGivesItsCombinationsBackAndAPendingPressReachesNothing) {
    ASSERT_TRUE(manager->registerHotkey(toggleCombination, Slot::toggle));
    mac->hotkeys().press(46, 0x1900);
    manager.reset();
    loop().runUntilIdle();
    EXPECT_TRUE(pressed.empty());

    manager = std::make_unique<HotkeyManager>(hotkeys(), services().platform().runLoop);
    connect();
    EXPECT_TRUE(manager->registerHotkey(toggleCombination, Slot::toggle));
}

} // namespace
} // namespace barlo::testing
