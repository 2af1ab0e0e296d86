#include "hiding/RevealPolicy.h"

#include "hiding/MenuBarController.h"
#include "hiding/MenuBarStrip.h"
#include "platform/core/Sleep.h"

namespace barlo {

namespace {

constexpr EventMask mouseDowns = eventMask(EventType::leftMouseDown) | eventMask(EventType::rightMouseDown);

} // namespace

RevealPolicy::RevealPolicy(MenuBarController& controller, Platform& platform, Preferences& preferences)
    : controller_(controller), platform_(platform), preferences_(preferences), log_(platform.log, "triggers") {}

void RevealPolicy::stateDidApply() {
    scheduleRehide();
    updateOutsideClickMonitor();
}

void RevealPolicy::cancelRehides() {
    rehideTask_.cancel();
    triggerRehideTask_.cancel();
}

void RevealPolicy::scheduleRehide() {
    rehideTask_.cancel();
    const double delay = preferences_.rehideDelay.get();
    if (preferences_.autoRehideEnabled.get() && !controller_.state().isHidden && delay > 0) {
        rehideTask_ = spawn(platform_.runLoop, rehideAfter(weak_.getWeakPtr(), seconds(delay)));
    }
}

Task<> RevealPolicy::rehideAfter(WeakPtr<RevealPolicy> policy, Duration delay) {
    auto pause = sleepFor(delay);
    co_await pause;
    if (RevealPolicy* self = policy.get()) {
        self->controller_.hide();
    }
}

void RevealPolicy::updateOutsideClickMonitor() {
    outsideClickMonitor_.reset();
    if (controller_.state().isHidden || !preferences_.rehideOnOutsideClick.get()) {
        return;
    }
    outsideClickMonitor_ =
        platform_.eventMonitors.addGlobalMonitor(mouseDowns, [this](const InputEvent&) { outsideClick(); });
}

// Hides on a later turn: the monitor that calls this is replaced by the hiding.
void RevealPolicy::outsideClick() {
    const Point location = platform_.eventMonitors.mouseLocation();
    if (isInMenuBarStrip(location, platform_.screens.screens(), platform_.statusBar.thickness())) {
        return;
    }
    platform_.runLoop.post([controller = controller_.weakPtr()] {
        if (MenuBarController* self = controller.get()) {
            self->hide();
        }
    });
}

void RevealPolicy::revealForTrigger(const std::string& reason) {
    if (!controller_.state().isHidden) {
        log_.info("%{public}s: already shown", reason);
        return;
    }
    if (controller_.holdsShown() != 0) {
        log_.info("%{public}s: section held open", reason);
        return;
    }
    const double delay = preferences_.rehideDelay.get();
    log_.info("%{public}s: showing for %{public}f s", reason, delay);
    controller_.show();
    triggerRehideTask_ = spawn(platform_.runLoop, triggerRehideAfter(weak_.getWeakPtr(), seconds(delay)));
}

Task<> RevealPolicy::triggerRehideAfter(WeakPtr<RevealPolicy> policy, Duration delay) {
    auto pause = sleepFor(delay);
    co_await pause;
    if (RevealPolicy* self = policy.get()) {
        self->triggerRehideTask_.cancel();
        if (self->controller_.holdsShown() == 0) {
            self->controller_.hide();
        }
    }
}

void RevealPolicy::emptyBarClicked() {
    if (controller_.holdsShown() == 0) {
        controller_.toggle();
    }
}

void RevealPolicy::emptyBarHovered() {
    if (controller_.holdsShown() == 0 && controller_.state().isHidden) {
        controller_.show();
    }
}

} // namespace barlo
