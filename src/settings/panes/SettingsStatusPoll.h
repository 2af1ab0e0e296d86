#pragma once

#include "settings/panes/SettingsPanesLibrary.h"

#include "platform/Accessibility.h"
#include "platform/core/Observable.h"
#include "platform/core/RunLoop.h"
#include "platform/core/Task.h"
#include "platform/core/WeakPtr.h"
#include "settings/Preferences.h"

namespace barlo {

// While the General pane is on screen, it follows what the user changes in
// System Settings: the accessibility permission and the login item's
// approval. Polling starts with the object and stops when it goes.
class SettingsStatusPoll {
public:
    static constexpr Duration interval = seconds(1);

    SettingsStatusPoll(RunLoop& loop, const Accessibility& accessibility, Preferences& preferences);
    SettingsStatusPoll(const SettingsStatusPoll&) = delete;
    SettingsStatusPoll& operator=(const SettingsStatusPoll&) = delete;

    // Whether Barlo may use the accessibility interface, as last read.
    const Observable<bool>& trusted() const { return trusted_; }

private:
    static Task<> poll(WeakPtr<SettingsStatusPoll> self);
    void read();

    const Accessibility& accessibility_;
    Preferences& preferences_;
    Observable<bool> trusted_;
    WeakPtrFactory<SettingsStatusPoll> weak_{this};
    TaskHandle task_;
};

} // namespace barlo
