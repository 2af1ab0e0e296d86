#pragma once

#include "hiding/HidingLibrary.h"

#include "platform/Logger.h"
#include "platform/Platform.h"
#include "platform/core/Task.h"
#include "platform/core/WeakPtr.h"
#include "settings/Preferences.h"

#include <string>

namespace barlo {

class MenuBarController;

// When the hidden section comes back on its own and when it hides again: the
// re-hide timer, the click outside the menu bar, the reveals for machine
// conditions and for the empty menu bar. Owned by the controller, whose
// state it reads and changes.
class RevealPolicy {
public:
    RevealPolicy(MenuBarController& controller, Platform& platform, Preferences& preferences);
    RevealPolicy(const RevealPolicy&) = delete;
    RevealPolicy& operator=(const RevealPolicy&) = delete;

    // Any change of the state ends a trigger's reveal.
    void stateDidChange() { triggerRehideTask_.cancel(); }
    // Every applyState(): a new re-hide timer and outside-click monitor for the new state.
    void stateDidApply();
    // Both re-hide timers stop: the section stays shown under a menu just opened.
    void cancelRehides();

    // Reveals for a machine condition (battery, network), hiding again after rehideDelay.
    void revealForTrigger(const std::string& reason);
    // A click on an empty part of the menu bar toggles; resting the pointer there only shows.
    void emptyBarClicked();
    void emptyBarHovered();

private:
    void scheduleRehide();
    void updateOutsideClickMonitor();
    void outsideClick();
    static Task<> rehideAfter(WeakPtr<RevealPolicy> policy, Duration delay);
    static Task<> triggerRehideAfter(WeakPtr<RevealPolicy> policy, Duration delay);

    MenuBarController& controller_;
    Platform& platform_;
    Preferences& preferences_;
    Logger log_;
    TaskHandle rehideTask_;
    Subscription outsideClickMonitor_;
    TaskHandle triggerRehideTask_;
    WeakPtrFactory<RevealPolicy> weak_{this};
};

} // namespace barlo
