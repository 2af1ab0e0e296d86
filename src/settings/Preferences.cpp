/*
 * Builds every setting from the user defaults. The defaults are registered first, then each
 * StoredProperty gets its current value and a writer that stores new values under the same key.
 * Reads that could hold bad values fall back: an unknown divider style to doubleChevron, a
 * threshold outside the picker's steps to 20, undecodable hotkey data to none. The login-item
 * state is asked of the service at creation and after every change attempt, and is never stored.
 */
#include "settings/Preferences.h"

#include <string>

namespace barlo {

namespace {

constexpr std::int64_t defaultLowBatteryThreshold = 20;

// The writer keeps a reference to the defaults and the key pointer, so both must outlive the
// property.
StoredProperty<bool> boolProperty(UserDefaults& defaults, const char* key) {
    return {defaults.boolForKey(key), [&defaults, key](const bool& value) { defaults.setBool(value, key); }};
}

// Returns its argument so that registration runs inside the member initializer list, before any
// property reads its value.
UserDefaults& registered(UserDefaults& defaults) {
    defaults.registerDefaults({
        {"autoRehideEnabled", true},
        {"rehideDelay", 5.0},
        {"rehideOnOutsideClick", true},
        {"showOnEmptyClick", true},
        {"showOnHover", false},
        {"alwaysHiddenSection", false},
        {"showOnLowBattery", false},
        {"lowBatteryThreshold", std::int64_t{defaultLowBatteryThreshold}},
        {"showOnNetworkChange", false},
        {"notifyNewItems", true},
    });
    return defaults;
}

// A stored 20 is refused here but comes back through the fallback anyway; 12 or 0 also read as 20.
std::int64_t readLowBatteryThreshold(const UserDefaults& defaults) {
    const std::int64_t stored = defaults.integerForKey("lowBatteryThreshold");
    const bool accepted = stored == 10 || stored == 15 || stored == 25 || stored == 30;
    return accepted ? stored : defaultLowBatteryThreshold;
}

// A missing key and a name that matches no style both give doubleChevron.
DividerStyle readDividerStyle(const UserDefaults& defaults) {
    const auto raw = defaults.stringForKey("dividerStyle");
    return raw ? DividerStyles::fromRawValue(*raw).value_or(DividerStyle::doubleChevron) : DividerStyle::doubleChevron;
}

// Assigning none removes the key instead of storing empty data, so the next read finds no data and
// yields none.
StoredProperty<std::optional<Hotkey>> hotkeyProperty(UserDefaults& defaults, const char* key) {
    const auto stored = defaults.dataForKey(key);
    return {stored ? Hotkey::decode(*stored) : std::nullopt, [&defaults, key](const std::optional<Hotkey>& hotkey) {
                if (hotkey) {
                    defaults.setObject(PropertyValue(hotkey->encoded()), key);
                } else {
                    defaults.removeObject(key);
                }
            }};
}

} // namespace

// defaults is the first member, so registration runs before any later initializer reads a key. The
// writers capturing this use defaults, which is set by then.
Preferences::Preferences(UserDefaults& userDefaults, LoginItemService& loginItems, UnifiedLog& log)
    : defaults(registered(userDefaults)), autoRehideEnabled(boolProperty(defaults, "autoRehideEnabled")),
      rehideDelay(defaults.doubleForKey("rehideDelay"),
                  [this](const double& value) { defaults.setDouble(value, "rehideDelay"); }),
      rehideOnOutsideClick(boolProperty(defaults, "rehideOnOutsideClick")),
      dividerStyle(readDividerStyle(defaults),
                   [this](const DividerStyle& style) {
                       // Stored as the style's raw name, the same form readDividerStyle parses
                       // back.
                       defaults.setObject(PropertyValue(std::string(DividerStyles::rawValue(style))), "dividerStyle");
                   }),
      toggleHotkey(hotkeyProperty(defaults, "toggleHotkey")), searchHotkey(hotkeyProperty(defaults, "searchHotkey")),
      showOnEmptyClick(boolProperty(defaults, "showOnEmptyClick")),
      alwaysHiddenSection(boolProperty(defaults, "alwaysHiddenSection")),
      showOnHover(boolProperty(defaults, "showOnHover")), showOnLowBattery(boolProperty(defaults, "showOnLowBattery")),
      lowBatteryThreshold(readLowBatteryThreshold(defaults),
                          [this](const std::int64_t& value) { defaults.setInteger(value, "lowBatteryThreshold"); }),
      showOnNetworkChange(boolProperty(defaults, "showOnNetworkChange")),
      notifyNewItems(boolProperty(defaults, "notifyNewItems")), loginItems_(loginItems), log_(log),
      loginItemState_(barlo::loginItemState(loginItems.status())) {}

bool Preferences::launchAtLogin() const {
    sequence_.check();
    return loginItemState_.get() != LoginItemState::disabled;
}

void Preferences::setLaunchAtLogin(bool enabled) {
    sequence_.check();
    // The outcome only decides whether to log. The state is re-read either way, so after a failure
    // it still shows what the system reports.
    const Result<void> outcome = enabled ? loginItems_.registerService() : loginItems_.unregisterService();
    if (!outcome) {
        log_.nslog("Launch at login change failed: " + outcome.error().description);
    }
    refreshLoginItemState();
    // Only an enable that leaves the item awaiting approval opens the login items in System
    // Settings; disabling never does.
    if (enabled && loginItemState_.get() == LoginItemState::requiresApproval) {
        loginItems_.openSystemSettingsLoginItems();
    }
}

void Preferences::refreshLoginItemState() {
    sequence_.check();
    loginItemState_.set(barlo::loginItemState(loginItems_.status()));
}

} // namespace barlo
