#pragma once

#include "hiding/HidingLibrary.h"

#include "hiding/SectionControl.h"
#include "platform/Logger.h"
#include "platform/Platform.h"
#include "platform/core/Task.h"
#include "platform/core/WeakPtr.h"
#include "settings/Preferences.h"
#include "triggers/BatteryMonitor.h"
#include "triggers/BatteryTrigger.h"
#include "triggers/NetworkMonitor.h"
#include "triggers/NetworkTrigger.h"

#include <optional>
#include <string>
#include <vector>

namespace barlo {

// When the hidden section comes back on its own and when it hides again: the
// re-hide timer, the click outside the menu bar, the reveals for machine
// conditions (low battery, the network lost or restored) and for the empty
// menu bar. Owned by the controller, whose section it reads and changes.
class RevealPolicy {
public:
    RevealPolicy(SectionControl& section, Platform& platform, Preferences& preferences);
    RevealPolicy(const RevealPolicy&) = delete;
    RevealPolicy& operator=(const RevealPolicy&) = delete;

    // Any change of the state ends a trigger's reveal.
    void stateDidChange() { triggerRehideTask_.cancel(); }
    // Every applyState(): a new re-hide timer and outside-click monitor for the new state.
    void stateDidApply();
    // Every applyPreferences(): the battery and network triggers as the preferences ask.
    void syncConditionTriggers();
    // Both re-hide timers stop: the section stays shown under a menu just opened.
    void cancelRehides();
    // A re-hide that fell due while the section was held happens now.
    void holdsReleased();

    // A click on an empty part of the menu bar toggles; resting the pointer there only shows.
    void emptyBarClicked();
    void emptyBarHovered();

private:
    // Reveals for a machine condition (battery, network), hiding again after rehideDelay.
    void revealForTrigger(const std::string& reason);
    void scheduleRehide();
    void updateOutsideClickMonitor();
    void outsideClick();
    static Task<> rehideAfter(WeakPtr<RevealPolicy> policy, Duration delay);
    static Task<> triggerRehideAfter(WeakPtr<RevealPolicy> policy, Duration delay);
    // Hides now, or once the last hold is released.
    void rehide();

    void syncBatteryTrigger();
    void syncNetworkTrigger();
    void powerSourceChanged();
    void networkPathChanged(bool connected);
    void scheduleNetworkDecision();
    void decideNetwork();
    static Task<> decideNetworkAt(WeakPtr<RevealPolicy> policy, ContinuousInstant deadline);
    void willSleep();
    void didWake();

    SectionControl& section_;
    Platform& platform_;
    Preferences& preferences_;
    Logger log_;
    TaskHandle rehideTask_;
    // Absent while shown only when the system refused it; the next applyState() tries again.
    std::optional<Subscription> outsideClickMonitor_;
    TaskHandle triggerRehideTask_;
    bool rehideDue_ = false;
    BatteryMonitor batteryMonitor_;
    std::optional<BatteryTrigger> batteryTrigger_;
    NetworkMonitor networkMonitor_;
    std::optional<NetworkTrigger> networkTrigger_;
    TaskHandle networkTickTask_;
    bool isAsleep_ = false;
    std::vector<Subscription> observations_;
    WeakPtrFactory<RevealPolicy> weak_{this};
};

} // namespace barlo
