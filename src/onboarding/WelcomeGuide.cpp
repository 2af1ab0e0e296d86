/*
 * Holds the guide's state. At construction the detector starts from the controller's hiding state,
 * trust is read once, the hiding notification is subscribed to and a polling task starts. Steps
 * move through WelcomeSteps, which returns nothing at either end, so the step then stays where it
 * is. Each change is published through the observables' set calls.
 */
#include "onboarding/WelcomeGuide.h"

#include "hiding/MenuBarController.h"
#include "platform/core/Sleep.h"

namespace barlo {

namespace {

// Without a controller the guide assumes the icons are hidden, so that the
// try-it step first asks the user to show them.
FirstHideDetector startingDetector(const MenuBarController* controller) {
    return {.lastIsHidden = controller ? controller->state().isHidden : true, .didHide = false};
}

} // namespace

WelcomeGuide::WelcomeGuide(Platform& platform, MenuBarController* controller)
    : platform_(platform), controller_(controller), detector_(startingDetector(controller)),
      trusted_(platform.accessibility.isProcessTrusted()) {
    hidingChanges_ = platform_.defaultCenter.addObserver(
        MenuBarController::hidingDidChangeNotification,
        [this](const Notification& notification) { hidingDidChange(notification); });
    // The task gets a weak pointer, so it stops on its own once the guide is destroyed.
    trustPoll_ = spawn(platform_.runLoop, pollTrust(weak_.getWeakPtr()));
}

void WelcomeGuide::goForward() {
    if (const auto next = WelcomeSteps::next(step_.get())) {
        step_.set(*next);
    }
}

void WelcomeGuide::goBack() {
    if (const auto previous = WelcomeSteps::previous(step_.get())) {
        step_.set(*previous);
    }
}

void WelcomeGuide::requestAccess() { platform_.accessibility.isProcessTrustedWithOptions(true); }

// Once access is granted there is nothing left to watch for.
Task<> WelcomeGuide::pollTrust(WeakPtr<WelcomeGuide> self) {
    // self is checked again after each pause, because the guide may be destroyed while sleeping;
    // the loop ends as soon as trust is granted.
    while (self && !self->trusted_.get()) {
        auto pause = sleepFor(trustPollInterval);
        co_await pause;
        if (self) {
            self->trusted_.set(self->platform_.accessibility.isProcessTrusted());
        }
    }
}

void WelcomeGuide::hidingDidChange(const Notification& notification) {
    const auto entry = notification.userInfo.find("isHidden");
    // A notification without a boolean isHidden entry is ignored.
    if (entry == notification.userInfo.end() || !entry->second.is<bool>()) {
        return;
    }
    // Copying, observing and setting back publishes the updated detector to observers as one
    // change.
    FirstHideDetector detector = detector_.get();
    detector.observe(*entry->second.get<bool>());
    detector_.set(detector);
}

} // namespace barlo
