#pragma once

#include "settings/panes/SettingsPanesLibrary.h"

#include "platform/Accessibility.h"
#include "platform/core/Observable.h"
#include "platform/core/RunLoop.h"
#include "platform/core/Task.h"
#include "platform/core/WeakPtr.h"

namespace barlo {

// While the Menu Bar pane waits for accessibility access, it looks every
// second whether the user granted it in System Settings, and stops looking
// once it has.
class AccessWatch {
public:
    static constexpr Duration interval = seconds(1);

    AccessWatch(RunLoop& loop, const Accessibility& accessibility);
    AccessWatch(const AccessWatch&) = delete;
    AccessWatch& operator=(const AccessWatch&) = delete;

    const Observable<bool>& trusted() const { return trusted_; }

private:
    static Task<> poll(WeakPtr<AccessWatch> self);

    const Accessibility& accessibility_;
    Observable<bool> trusted_;
    WeakPtrFactory<AccessWatch> weak_{this};
    TaskHandle task_;
};

} // namespace barlo
