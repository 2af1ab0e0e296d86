// The reveal and re-hide policy of MenuBarController: the timers that hide
// the section again, the outside click, the reveals for machine conditions
// and for the empty menu bar, sleep and wake.
#include "hiding/MenuBarController.h"
#include "hiding/MenuBarStrip.h"
#include "platform/Sleep.h"

namespace barlo {

namespace {

constexpr EventMask mouseDowns = eventMask(EventType::leftMouseDown) | eventMask(EventType::rightMouseDown);

} // namespace

void MenuBarController::scheduleRehide() {
    rehideTask_.cancel();
    const double delay = preferences.rehideDelay.get();
    if (preferences.autoRehideEnabled.get() && !state_.isHidden && delay > 0) {
        rehideTask_ = spawn(platform_.runLoop, rehideAfter(weakPtr(), seconds(delay)));
    }
}

Task<> MenuBarController::rehideAfter(WeakPtr<MenuBarController> controller, Duration delay) {
    auto pause = sleepFor(delay);
    co_await pause;
    if (MenuBarController* self = controller.get()) {
        self->hide();
    }
}

void MenuBarController::updateOutsideClickMonitor() {
    outsideClickMonitor_.reset();
    if (state_.isHidden || !preferences.rehideOnOutsideClick.get()) {
        return;
    }
    outsideClickMonitor_ =
        platform_.eventMonitors.addGlobalMonitor(mouseDowns, [this](const InputEvent&) { outsideClick(); });
}

void MenuBarController::outsideClick() {
    const Point location = platform_.eventMonitors.mouseLocation();
    if (!isInMenuBarStrip(location, platform_.screens.screens(), platform_.statusBar.thickness())) {
        later(&MenuBarController::hide);
    }
}

void MenuBarController::revealForTrigger(const std::string& reason) {
    if (!state_.isHidden) {
        triggersLog_.info("%{public}s: already shown", reason);
        return;
    }
    if (holdsShown_ != 0) {
        triggersLog_.info("%{public}s: section held open", reason);
        return;
    }
    const double delay = preferences.rehideDelay.get();
    triggersLog_.info("%{public}s: showing for %{public}f s", reason, delay);
    show();
    triggerRehideTask_ = spawn(platform_.runLoop, triggerRehideAfter(weakPtr(), seconds(delay)));
}

Task<> MenuBarController::triggerRehideAfter(WeakPtr<MenuBarController> controller, Duration delay) {
    auto pause = sleepFor(delay);
    co_await pause;
    if (MenuBarController* self = controller.get()) {
        self->triggerRehideTask_.cancel();
        if (self->holdsShown_ == 0) {
            self->hide();
        }
    }
}

void MenuBarController::emptyBarClicked() {
    if (holdsShown_ == 0) {
        toggle();
    }
}

void MenuBarController::emptyBarHovered() {
    if (holdsShown_ == 0 && state_.isHidden) {
        show();
    }
}

void MenuBarController::willSleep() {
    isAsleep_ = true;
    networkTickTask.cancel();
}

void MenuBarController::didWake() {
    isAsleep_ = false;
    callSeam(seams_.networkTriggerDidWake, *this);
}

} // namespace barlo
