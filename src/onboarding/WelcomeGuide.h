#pragma once

#include "onboarding/OnboardingLibrary.h"

#include "onboarding/FirstHideDetector.h"
#include "onboarding/WelcomeStep.h"
#include "platform/Platform.h"
#include "platform/core/Observable.h"
#include "platform/core/Signal.h"
#include "platform/core/Task.h"
#include "platform/core/WeakPtr.h"

namespace barlo {

class MenuBarController;

// One presentation of the welcome guide: the step on screen, the watch for
// the user's first hide and whether Barlo has accessibility access. It
// starts at the first step and follows the hiding notification and the
// permission for as long as it lives; the next presentation starts over.
class WelcomeGuide {
public:
    static constexpr Duration trustPollInterval = seconds(1);

    // `controller` is absent when the guide opens before start-up made it.
    WelcomeGuide(Platform& platform, MenuBarController* controller);
    WelcomeGuide(const WelcomeGuide&) = delete;
    WelcomeGuide& operator=(const WelcomeGuide&) = delete;

    MenuBarController* controller() const { return controller_; }
    const Observable<WelcomeStep>& step() const { return step_; }
    const Observable<FirstHideDetector>& detector() const { return detector_; }
    const Observable<bool>& trusted() const { return trusted_; }
    // The choose step lists the icons when Barlo can read and move them.
    bool listsItems() const { return trusted_.get() && controller_; }

    // "Skip" and "Continue"; nothing on the last step.
    void goForward();
    // "Back"; nothing on the first step.
    void goBack();
    // "Grant Access…": the system asks the user.
    void requestAccess();

private:
    static Task<> pollTrust(WeakPtr<WelcomeGuide> self);
    void hidingDidChange(const Notification& notification);

    Platform& platform_;
    MenuBarController* controller_;
    Observable<WelcomeStep> step_{WelcomeStep::intro};
    Observable<FirstHideDetector> detector_;
    Observable<bool> trusted_;
    Subscription hidingChanges_;
    TaskHandle trustPoll_;
    WeakPtrFactory<WelcomeGuide> weak_{this};
};

} // namespace barlo
