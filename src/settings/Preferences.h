#pragma once

#include "settings/SettingsModelLibrary.h"

#include "platform/LoginItemService.h"
#include "platform/UnifiedLog.h"
#include "platform/UserDefaults.h"
#include "platform/core/Observable.h"
#include "platform/core/SequenceChecker.h"
#include "settings/DividerStyle.h"
#include "settings/Hotkey.h"
#include "settings/LoginItemState.h"
#include "settings/StoredProperty.h"

#include <optional>

namespace barlo {

// Every user setting, kept in the application's user defaults. Values are
// read once, at creation; every assignment writes through at once; readers
// are told about real changes only.
class Preferences {
public:
    // Registers the defaults and reads every setting. Main thread only, as every use.
    Preferences(UserDefaults& defaults, LoginItemService& loginItems, UnifiedLog& log);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    UserDefaults& defaults;

    StoredProperty<bool> autoRehideEnabled;
    // Seconds; not clamped.
    StoredProperty<double> rehideDelay;
    StoredProperty<bool> rehideOnOutsideClick;
    StoredProperty<DividerStyle> dividerStyle;
    StoredProperty<std::optional<Hotkey>> toggleHotkey;
    StoredProperty<std::optional<Hotkey>> searchHotkey;
    StoredProperty<bool> showOnEmptyClick;
    StoredProperty<bool> alwaysHiddenSection;
    StoredProperty<bool> showOnHover;
    StoredProperty<bool> showOnLowBattery;
    // Percent; any value is stored, only 10, 15, 20, 25 and 30 are read back.
    StoredProperty<std::int64_t> lowBatteryThreshold;
    StoredProperty<bool> showOnNetworkChange;
    StoredProperty<bool> notifyNewItems;

    // The system's status of the login item; not stored.
    const Observable<LoginItemState>& loginItemState() const {
        sequence_.check();
        return loginItemState_;
    }

    // True also while the system waits for the user's approval.
    bool launchAtLogin() const;
    // Registers or unregisters the login item; a failure is logged and the
    // state shows whatever the system reports afterwards.
    void setLaunchAtLogin(bool enabled);
    void refreshLoginItemState();

private:
    SequenceChecker sequence_;
    LoginItemService& loginItems_;
    UnifiedLog& log_;
    Observable<LoginItemState> loginItemState_;
};

} // namespace barlo
