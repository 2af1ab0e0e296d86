/*
 * Tests the app's Preferences against simulated user defaults: registered defaults on a fresh
 * home, persistence across launches, how stored values of the wrong type or outside the offered
 * range are read back, hotkey encoding, change notifications, launch-at-login state through the
 * simulated login items service, and assertions when used off the main thread. Values are planted
 * from outside with storeAndRelaunch, which rewrites the domain and starts a new process that
 * reads them.
 */
#include "support/SimMacFixture.h"

#include "platform/sim/defaults/PropertyList.h"
#include "support/Bytes.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace barlo {
namespace {

using testing::SimMacFixture;

using testing::bytesOf;
using testing::PrintTo; // NOLINT(misc-unused-using-decls): GoogleTest finds it by argument-dependent lookup

class PreferencesTest : public SimMacFixture {
protected:
    // preferences() gives the typed settings, while stored() gives the raw key-value store
    // underneath, so a test can compare what is read with what is written.
    Preferences& preferences() { return barlo().preferences(); }
    sim::SimUserDefaults& stored() { return services().userDefaults(); }

    // Writes a value into Barlo's domain from outside, as the defaults tool
    // would, and launches Barlo again so that it reads it.
    void storeAndRelaunch(const std::string& key, const PropertyValue& value) {
        // Reads the whole domain and overwrites only one key, so keys planted by earlier calls in
        // the same test stay; the mistyped-values test relies on this to keep all four keys across
        // four relaunches.
        auto domain = mac->preferences().read(sim::SimMac::barloDomain);
        domain.insert_or_assign(key, value);
        ASSERT_TRUE(mac->preferences().write(sim::SimMac::barloDomain, domain));
        launchBarlo();
    }
};

TEST_F(PreferencesTest, FreshInstallationReadsTheRegisteredDefaultsWithoutStoringThem) {
    Preferences& p = preferences();
    EXPECT_TRUE(p.autoRehideEnabled.get());
    EXPECT_EQ(p.rehideDelay.get(), 5.0);
    EXPECT_TRUE(p.rehideOnOutsideClick.get());
    EXPECT_EQ(p.dividerStyle.get(), DividerStyle::doubleChevron);
    EXPECT_FALSE(p.toggleHotkey.get());
    EXPECT_FALSE(p.searchHotkey.get());
    EXPECT_TRUE(p.showOnEmptyClick.get());
    EXPECT_FALSE(p.showOnHover.get());
    EXPECT_FALSE(p.alwaysHiddenSection.get());
    EXPECT_FALSE(p.showOnLowBattery.get());
    EXPECT_EQ(p.lowBatteryThreshold.get(), 20);
    EXPECT_FALSE(p.showOnNetworkChange.get());
    EXPECT_TRUE(p.notifyNewItems.get());
    EXPECT_EQ(p.loginItemState().get(), LoginItemState::disabled);

    // Registered defaults answer get() without being written: both the in-memory persistent domain
    // and the file on disk stay empty.
    EXPECT_TRUE(stored().persistentDomain().empty());
    const auto onDisk = sim::readPropertyListFile(mac->preferences().fileFor(sim::SimMac::barloDomain));
    EXPECT_TRUE(onDisk.dictionary.empty());
}

TEST_F(PreferencesTest, SettingIsReadByTheNextProcessOnTheSameHome) {
    preferences().rehideDelay.set(12.0);
    preferences().dividerStyle.set(DividerStyle::dot);
    preferences().showOnHover.set(true);
    preferences().lowBatteryThreshold.set(30);
    // The relaunch is a new process on the same home, so these values can only come from what the
    // set calls stored.
    launchBarlo();
    EXPECT_EQ(preferences().rehideDelay.get(), 12.0);
    EXPECT_EQ(preferences().dividerStyle.get(), DividerStyle::dot);
    EXPECT_TRUE(preferences().showOnHover.get());
    EXPECT_EQ(preferences().lowBatteryThreshold.get(), 30);
}

struct ThresholdCase {
    std::int64_t stored;
    std::int64_t read;
};

class LowBatteryThreshold : public PreferencesTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(LowBatteryThreshold, OnlyTheOfferedValuesAreReadBack) {
    storeAndRelaunch("lowBatteryThreshold", PropertyValue(GetParam().stored));
    EXPECT_EQ(preferences().lowBatteryThreshold.get(), GetParam().read);
}

// Only 10, 15, 25 and 30 are read back as stored; 12, 0, 35 and -5 all read as 20, the registered
// default.
INSTANTIATE_TEST_SUITE_P(Cases, LowBatteryThreshold,
                         ::testing::Values(ThresholdCase{12, 20}, ThresholdCase{0, 20}, ThresholdCase{35, 20},
                                           ThresholdCase{-5, 20}, ThresholdCase{10, 10}, ThresholdCase{15, 15},
                                           ThresholdCase{25, 25}, ThresholdCase{30, 30}));

TEST_F(PreferencesTest, StoredThresholdOfAnotherTypeIsConvertedFirst) {
    // A string holding a number is converted; a real is truncated, not rounded, so 15.9 reads as
    // 15, which is one of the offered values.
    storeAndRelaunch("lowBatteryThreshold", PropertyValue(std::string("25")));
    EXPECT_EQ(preferences().lowBatteryThreshold.get(), 25);
    storeAndRelaunch("lowBatteryThreshold", PropertyValue(15.9));
    EXPECT_EQ(preferences().lowBatteryThreshold.get(), 15);
}

struct StyleCase {
    PropertyValue stored;
    DividerStyle read;
};

class StoredDividerStyle : public PreferencesTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(StoredDividerStyle, UnknownOrMistypedValuesReadAsDoubleChevron) {
    storeAndRelaunch("dividerStyle", GetParam().stored);
    EXPECT_EQ(preferences().dividerStyle.get(), GetParam().read);
}

// Only the exact lowercase names match: "Dot" differs in case, and an integer or data, even data
// spelling dot, all read as the default doubleChevron.
INSTANTIATE_TEST_SUITE_P(Cases, StoredDividerStyle,
                         ::testing::Values(StyleCase{PropertyValue("dot"), DividerStyle::dot},
                                           StyleCase{PropertyValue("line"), DividerStyle::line},
                                           StyleCase{PropertyValue("Dot"), DividerStyle::doubleChevron},
                                           StyleCase{PropertyValue("zigzag"), DividerStyle::doubleChevron},
                                           StyleCase{PropertyValue(std::int64_t{2}), DividerStyle::doubleChevron},
                                           StyleCase{PropertyValue(Bytes{'d', 'o', 't'}),
                                                     DividerStyle::doubleChevron}));

TEST_F(PreferencesTest, MistypedBooleansAndDelayAreReadAsThePlatformConvertsThem) {
    // The string "NO" reads as false, the integer 1 as true, one byte of data as false, and the
    // string "7.5" as 7.5.
    storeAndRelaunch("autoRehideEnabled", PropertyValue("NO"));
    storeAndRelaunch("showOnHover", PropertyValue(std::int64_t{1}));
    storeAndRelaunch("notifyNewItems", PropertyValue(Bytes{1}));
    storeAndRelaunch("rehideDelay", PropertyValue("7.5"));
    EXPECT_FALSE(preferences().autoRehideEnabled.get());
    EXPECT_TRUE(preferences().showOnHover.get());
    EXPECT_FALSE(preferences().notifyNewItems.get());
    EXPECT_EQ(preferences().rehideDelay.get(), 7.5);
}

class UndecodableHotkey : public PreferencesTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(UndecodableHotkey, ReadsAsNoHotkeyAndKeepsTheBytesUntilTheNextWrite) {
    // Each parameter is JSON or text that does not decode into a hotkey: not JSON, a field
    // missing, a key code one past the largest 32-bit unsigned value or negative, negative
    // modifiers, an array, or a key code given as a string. Reading yields no hotkey, but the raw
    // bytes stay stored.
    storeAndRelaunch("toggleHotkey", PropertyValue(bytesOf(GetParam())));
    EXPECT_FALSE(preferences().toggleHotkey.get());
    EXPECT_EQ(stored().dataForKey("toggleHotkey"), bytesOf(GetParam()));

    // Assigning no hotkey removes the key outright instead of writing empty data.
    preferences().toggleHotkey.set(std::nullopt);
    EXPECT_FALSE(stored().objectForKey("toggleHotkey"));
}

INSTANTIATE_TEST_SUITE_P(Cases, UndecodableHotkey,
                         ::testing::Values("not json", R"({"keyCode":46})", R"({"modifiers":1835008})",
                                           R"({"keyCode":4294967296,"modifiers":1835008})",
                                           R"({"keyCode":-1,"modifiers":1835008})", R"({"keyCode":46,"modifiers":-3})",
                                           R"([46,1835008])", R"({"keyCode":"46","modifiers":1835008})"));

TEST_F(PreferencesTest, HotkeyIsStoredAsCompactJsonAndAbsenceRemovesTheKey) {
    preferences().toggleHotkey.set(Hotkey{46, 0x1C0000});
    // The encoding is compact JSON with keyCode before modifiers and no spaces; the modifiers
    // 0x1C0000 appear in decimal as 1835008.
    EXPECT_EQ(stored().dataForKey("toggleHotkey"), bytesOf(R"({"keyCode":46,"modifiers":1835008})"));
    launchBarlo();
    EXPECT_EQ(preferences().toggleHotkey.get(), (Hotkey{46, 0x1C0000}));

    preferences().toggleHotkey.set(std::nullopt);
    EXPECT_FALSE(stored().objectForKey("toggleHotkey"));
    launchBarlo();
    EXPECT_FALSE(preferences().toggleHotkey.get());
}

TEST_F(PreferencesTest, AssigningTheCurrentValueWritesAgainButNotifiesNobody) {
    int notifications = 0;
    auto subscription = preferences().autoRehideEnabled.observe([&](const bool&) { ++notifications; });
    // true equals the registered default, yet the key is still written to the persistent domain;
    // the observer stays silent because the value read does not change.
    preferences().autoRehideEnabled.set(true);
    EXPECT_EQ(notifications, 0);
    EXPECT_EQ(stored().objectForKey("autoRehideEnabled"), PropertyValue(true));
    EXPECT_TRUE(stored().persistentDomain().contains("autoRehideEnabled"));

    preferences().autoRehideEnabled.set(false);
    EXPECT_EQ(notifications, 1);
}

TEST_F(PreferencesTest, ThresholdIsStoredUnvalidated) {
    // In the same process get returns the assigned 12, even though the relaunch cases above read a
    // stored 12 as 20.
    preferences().lowBatteryThreshold.set(12);
    EXPECT_EQ(stored().objectForKey("lowBatteryThreshold"), PropertyValue(std::int64_t{12}));
    EXPECT_EQ(preferences().lowBatteryThreshold.get(), 12);
}

TEST_F(PreferencesTest, LaunchAtLoginNeedingApprovalOpensTheLoginItemsSettings) {
    mac->loginItems().setStatusAfterRegistering(LoginServiceStatus::requiresApproval);
    // With approval required, the state says so, launchAtLogin already reports true and the Login
    // Items settings open once; turning it off afterwards opens them no second time.
    preferences().setLaunchAtLogin(true);
    EXPECT_EQ(preferences().loginItemState().get(), LoginItemState::requiresApproval);
    EXPECT_TRUE(preferences().launchAtLogin());
    EXPECT_EQ(mac->loginItems().settingsOpened(), 1);

    preferences().setLaunchAtLogin(false);
    EXPECT_EQ(preferences().loginItemState().get(), LoginItemState::disabled);
    EXPECT_EQ(mac->loginItems().settingsOpened(), 1);
}

TEST_F(PreferencesTest, LaunchAtLoginEnabledDoesNotOpenTheSettings) {
    preferences().setLaunchAtLogin(true);
    EXPECT_EQ(preferences().loginItemState().get(), LoginItemState::enabled);
    EXPECT_EQ(mac->loginItems().settingsOpened(), 0);
}

TEST_F(PreferencesTest, FailedRegistrationIsLoggedThroughNSLogAndLeavesLaunchAtLoginOff) {
    mac->loginItems().setRegisterFailure("Operation not permitted");
    // A registration failure leaves launchAtLogin false and logs the error text through NSLog.
    preferences().setLaunchAtLogin(true);
    EXPECT_FALSE(preferences().launchAtLogin());
    ASSERT_FALSE(mac->log().entries().empty());
    const sim::LogEntry& line = mac->log().entries().back();
    EXPECT_TRUE(line.viaNSLog);
    EXPECT_EQ(line.text, "Launch at login change failed: Operation not permitted");
}

TEST_F(PreferencesTest, RefreshPicksUpAnApprovalGivenInSystemSettings) {
    mac->loginItems().setStatusAfterRegistering(LoginServiceStatus::requiresApproval);
    preferences().setLaunchAtLogin(true);
    std::vector<LoginItemState> seen;
    auto subscription = preferences().loginItemState().observe([&](const LoginItemState& s) { seen.push_back(s); });
    // The observer is attached while the state is requiresApproval. The first refresh finds the
    // same status and notifies nothing; only the second, after approval, reports enabled.
    preferences().refreshLoginItemState();
    mac->loginItems().setStatus(LoginServiceStatus::enabled);
    preferences().refreshLoginItemState();
    EXPECT_EQ(seen, std::vector<LoginItemState>{LoginItemState::enabled});
}

TEST_F(PreferencesTest, LoginItemStateMapsEveryStatus) {
    EXPECT_EQ(loginItemState(LoginServiceStatus::enabled), LoginItemState::enabled);
    EXPECT_EQ(loginItemState(LoginServiceStatus::requiresApproval), LoginItemState::requiresApproval);
    // Both a service that is not registered and one that cannot be found read as disabled.
    EXPECT_EQ(loginItemState(LoginServiceStatus::notRegistered), LoginItemState::disabled);
    EXPECT_EQ(loginItemState(LoginServiceStatus::notFound), LoginItemState::disabled);
}

// Reads, assignments and subscriptions from another thread stop a build with assertions.
struct OffMainThreadCase {
    const char* name;
    std::function<void(Preferences&)> use;
};

class PreferencesDeathTest : public PreferencesTest, public ::testing::WithParamInterface<OffMainThreadCase> {};

TEST_P(PreferencesDeathTest, AssertsOffTheMainThreadOnly) {
#ifdef NDEBUG
    GTEST_SKIP() << "assertions are off in this build";
#else
    // Threadsafe style runs the death test in a fresh process, which is needed because the
    // statement spawns a thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Preferences& p = preferences();
    const auto& use = GetParam().use;
    // The use must abort with the assertion message when run from another thread, and then run
    // normally on the main thread in the line below.
    EXPECT_DEATH(std::thread([&] { use(p); }).join(), "called off the main thread");
    use(p);
#endif
}

INSTANTIATE_TEST_SUITE_P(
    Uses, PreferencesDeathTest,
    ::testing::Values(
        OffMainThreadCase{"readingADelay", [](Preferences& p) { (void)p.rehideDelay.get(); }},
        OffMainThreadCase{"settingAFlag", [](Preferences& p) { p.showOnHover.set(true); }},
        OffMainThreadCase{"settingTheStyle", [](Preferences& p) { p.dividerStyle.set(DividerStyle::dot); }},
        OffMainThreadCase{"observingAHotkey", [](Preferences& p) { (void)p.toggleHotkey.observe([](const auto&) {}); }},
        OffMainThreadCase{"readingTheLoginItemState", [](Preferences& p) { (void)p.loginItemState(); }},
        OffMainThreadCase{"readingLaunchAtLogin", [](Preferences& p) { (void)p.launchAtLogin(); }}),
    testing::CaseName());

} // namespace
} // namespace barlo
