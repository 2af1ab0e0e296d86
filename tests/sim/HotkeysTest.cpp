/*
 * Tests the simulated hotkey registry as Barlo processes use it through register and unregister
 * calls with key codes, modifier masks and ids. A combination held by the system or by any process
 * refuses further registrations until it is released. A press goes only to its holder's handlers,
 * in install order, on a later loop turn. References are valid only in their own process, and a
 * process's registrations end with it. Each Process launches its own Barlo and collects delivered
 * ids, so a test can compare what each one received.
 */
#include "MachineFixture.h"

#include "platform/sim/processes/SimBarloProcess.h"

#include <vector>

namespace barlo::sim {
namespace {

// Signature used as the first field of every EventHotKeyID here; the tests compare whole ids
// against {brlo, n}.
constexpr std::uint32_t brlo = 0x42524C4F;
// The one modifier set used for every registration. A press with any other set must match nothing.
constexpr std::uint32_t controlOptionCommand =
    CarbonModifier::control | CarbonModifier::option | CarbonModifier::command;
constexpr std::uint32_t keyM = 46;
constexpr std::uint32_t keyF = 3;

class HotkeysTest : public MachineFixture {
protected:
    // A Barlo process whose hotkey events are collected in `pressed`.
    struct Process {
        // services must be set before handler's initializer calls hotkeys(). The declaration order
        // (services, pressed, then handler) guarantees this and also destroys the subscription
        // before pressed.
        explicit Process(SimMac& mac)
            : services(mac.launchBarlo()),
              handler(hotkeys().installHotKeyPressedHandler([this](EventHotKeyID id) { pressed.push_back(id); })) {}
        Hotkeys& hotkeys() { return services->platform().hotkeys; }
        OSStatus registerKey(std::uint32_t keyCode, std::uint32_t id, EventHotKeyRef& ref) {
            return hotkeys().registerEventHotKey(keyCode, controlOptionCommand, {brlo, id}, ref);
        }

        std::unique_ptr<SimBarloProcess> services;
        std::vector<EventHotKeyID> pressed;
        Subscription handler;
    };

    SimHotkeyRegistry& registry() { return mac->hotkeys(); }
};

TEST_F(HotkeysTest, TakenCombinationFailsToRegisterAndARegisteredOneDeliversItsIdOnTheMainLoop) {
    Process barlo(*mac);
    registry().takeCombination(keyM, controlOptionCommand);

    // Refs start at 0 and are filled in only by a successful registration.
    EventHotKeyRef toggleRef = 0;
    EventHotKeyRef searchRef = 0;
    EXPECT_EQ(barlo.registerKey(keyM, 1, toggleRef), eventHotKeyExistsErr);
    ASSERT_EQ(barlo.registerKey(keyF, 2, searchRef), noErr);

    registry().press(keyF, controlOptionCommand);
    // Delivery waits for the main loop rather than happening inside press().
    EXPECT_TRUE(barlo.pressed.empty()) << "delivered inside the press";
    loop().runUntilIdle();
    EXPECT_EQ(barlo.pressed, (std::vector<EventHotKeyID>{{brlo, 2}}));

    // The system's combination and another modifier set reach no Barlo process.
    registry().press(keyM, controlOptionCommand);
    registry().press(keyF, CarbonModifier::control | CarbonModifier::command);
    loop().runUntilIdle();
    EXPECT_EQ(barlo.pressed.size(), 1U);
}

TEST_F(HotkeysTest, HeldCombinationIsTakenForEveryOtherRegistrationUntilUnregistered) {
    Process first(*mac);
    Process second(*mac);
    EventHotKeyRef held = 0;
    ASSERT_EQ(first.registerKey(keyM, 1, held), noErr);

    EventHotKeyRef probe = 0;
    // Even the holder cannot register its own combination a second time, here under id 0.
    EXPECT_EQ(first.registerKey(keyM, 0, probe), eventHotKeyExistsErr) << "the holder itself";
    EXPECT_EQ(second.registerKey(keyM, 0, probe), eventHotKeyExistsErr) << "another process";

    ASSERT_EQ(first.hotkeys().unregisterEventHotKey(held), noErr);
    EXPECT_EQ(second.registerKey(keyM, 1, probe), noErr);
    registry().press(keyM, controlOptionCommand);
    loop().runUntilIdle();
    EXPECT_TRUE(first.pressed.empty());
    EXPECT_EQ(second.pressed, (std::vector<EventHotKeyID>{{brlo, 1}}));
}

TEST_F(HotkeysTest, ReferenceIsValidOnlyInItsProcessAndUntilUnregistered) {
    Process first(*mac);
    Process second(*mac);
    EventHotKeyRef ref = 0;
    ASSERT_EQ(first.registerKey(keyM, 1, ref), noErr);

    // A reference from another process is rejected there and leaves first's registration in place,
    // as the next press shows.
    EXPECT_EQ(second.hotkeys().unregisterEventHotKey(ref), eventHotKeyInvalidErr);
    registry().press(keyM, controlOptionCommand);
    loop().runUntilIdle();
    EXPECT_EQ(first.pressed.size(), 1U) << "another process's unregister took the combination away";

    EXPECT_EQ(first.hotkeys().unregisterEventHotKey(ref), noErr);
    // After a successful unregister the same ref is no longer valid, so a second call fails.
    EXPECT_EQ(first.hotkeys().unregisterEventHotKey(ref), eventHotKeyInvalidErr);
}

TEST_F(HotkeysTest, RegistrationsEndWithTheirProcess) {
    auto old = std::make_unique<Process>(*mac);
    EventHotKeyRef ref = 0;
    ASSERT_EQ(old->registerKey(keyM, 1, ref), noErr);
    // Destroying the Process ends its Barlo, which frees keyM for the relaunch.
    old.reset();

    Process relaunched(*mac);
    EXPECT_EQ(relaunched.registerKey(keyM, 1, ref), noErr);
}

TEST_F(HotkeysTest, PressForAProcessThatEndedBeforeDeliveryReachesNothing) {
    auto barlo = std::make_unique<Process>(*mac);
    EventHotKeyRef ref = 0;
    ASSERT_EQ(barlo->registerKey(keyM, 1, ref), noErr);
    registry().press(keyM, controlOptionCommand);
    // Only services is reset; the Process object, and with it pressed, stays alive so the queued
    // press can be shown to reach nothing.
    const auto& pressed = barlo->pressed;
    barlo->services.reset();

    loop().runUntilIdle();
    EXPECT_TRUE(pressed.empty());
}

TEST_F(HotkeysTest, CombinationGivenBackByTheSystemCanBeRegistered) {
    Process barlo(*mac);
    registry().takeCombination(keyM, controlOptionCommand);
    registry().releaseCombination(keyM, controlOptionCommand);
    EventHotKeyRef ref = 0;
    EXPECT_EQ(barlo.registerKey(keyM, 1, ref), noErr);
}

TEST_F(HotkeysTest, EveryInstalledHandlerGetsTheEventInInstallOrder) {
    Process barlo(*mac);
    std::vector<int> order;
    const Subscription first = barlo.hotkeys().installHotKeyPressedHandler([&](EventHotKeyID) { order.push_back(1); });
    const Subscription second = barlo.hotkeys().installHotKeyPressedHandler([&](EventHotKeyID) { order.push_back(2); });
    EventHotKeyRef ref = 0;
    ASSERT_EQ(barlo.registerKey(keyM, 1, ref), noErr);

    registry().press(keyM, controlOptionCommand);
    loop().runUntilIdle();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(HotkeysTest, AKeyDownOfAHeldCombinationIsItsPressAndReachesNoAppWhileOtherKeysTravelOn) {
    Process barlo(*mac);
    EventHotKeyRef ref = 0;
    ASSERT_EQ(barlo.registerKey(keyM, 1, ref), noErr);
    registry().takeCombination(keyF, controlOptionCommand);
    std::vector<InputEvent> seen;
    const auto monitor = barlo.services->platform().eventMonitors.addGlobalMonitor(
        eventMask(EventType::keyDown), [&](const InputEvent& event) { seen.push_back(event); });
    const std::uint64_t held = ModifierFlag::control | ModifierFlag::option | ModifierFlag::command;

    // Caps lock rides along on a matching press without spoiling it. The system's keyF combination
    // goes to its holder, and only the control-command keyM, which nobody holds, reaches the
    // global key monitor.
    mac->user().pressKey(static_cast<std::uint16_t>(keyM), held | ModifierFlag::capsLock);
    mac->user().pressKey(static_cast<std::uint16_t>(keyF), held);
    mac->user().pressKey(static_cast<std::uint16_t>(keyM), ModifierFlag::control | ModifierFlag::command);
    loop().runUntilIdle();

    EXPECT_EQ(barlo.pressed, (std::vector<EventHotKeyID>{{brlo, 1}})) << "caps lock is no hotkey modifier";
    ASSERT_EQ(seen.size(), 1U) << "the two held combinations went to their holders only";
    EXPECT_EQ(seen[0].keyCode, keyM);
    EXPECT_EQ(seen[0].flags, ModifierFlag::control | ModifierFlag::command);
}

TEST_F(HotkeysTest, HoldingsListBarlosRegistrationsWithTheirIdsThenWhatOthersHold) {
    Process barlo(*mac);
    registry().takeCombination(keyF, controlOptionCommand);
    EventHotKeyRef ref = 0;
    ASSERT_EQ(barlo.registerKey(keyM, 1, ref), noErr);

    const auto holdings = registry().holdings();
    // Barlo's registration comes first with its id, then the system's hold with no id.
    // Unregistering leaves only the system's.
    ASSERT_EQ(holdings.size(), 2U);
    EXPECT_EQ(holdings[0].combination, (SimHotkeyRegistry::Combination{keyM, controlOptionCommand}));
    EXPECT_EQ(holdings[0].id, (EventHotKeyID{brlo, 1}));
    EXPECT_EQ(holdings[1].combination, (SimHotkeyRegistry::Combination{keyF, controlOptionCommand}));
    EXPECT_FALSE(holdings[1].id);

    ASSERT_EQ(barlo.hotkeys().unregisterEventHotKey(ref), noErr);
    EXPECT_EQ(registry().holdings().size(), 1U);
}

} // namespace
} // namespace barlo::sim
