/*
 * Decides when the hidden section shows or hides apart from the user's own toggles: a timed rehide
 * after each applied state, a hide on any click outside the menu bar, reveals on an empty-bar
 * click or hover, and reveals for low battery or a network change followed by their own timed
 * rehide. A rehide that comes while holdsShown is nonzero is remembered in rehideDue_ and carried
 * out by holdsReleased. The network trigger is decided at the deadlines it reports, one timer at a
 * time, and not at all while the machine sleeps. The constructor subscribes to battery, network,
 * sleep and wake changes, storing each subscription in observations_.
 */
#include "hiding/RevealPolicy.h"

#include "platform/NumberFormat.h"
#include "platform/core/Sleep.h"
#include "triggers/BatteryReading.h"
#include "triggers/MenuBarStripGeometry.h"

#include <utility>

namespace barlo {

namespace {

// Left and right presses both count as clicks outside.
constexpr EventMask mouseDowns = eventMask(EventType::leftMouseDown) | eventMask(EventType::rightMouseDown);

} // namespace

RevealPolicy::RevealPolicy(SectionControl& section, Platform& platform, Preferences& preferences)
    : section_(section), platform_(platform), preferences_(preferences), log_(platform.log, "triggers"),
      batteryMonitor_(platform.powerSources), networkMonitor_(platform.network) {
    // The callbacks capture this, so the subscriptions are held in observations_ alongside the
    // monitors they observe.
    observations_.push_back(batteryMonitor_.changed().connect([this] { powerSourceChanged(); }));
    observations_.push_back(
        networkMonitor_.changed().connect([this](bool connected) { networkPathChanged(connected); }));
    observations_.push_back(platform_.workspace.addObserver(WorkspaceNotificationName::willSleep,
                                                            [this](const WorkspaceNotification&) { willSleep(); }));
    observations_.push_back(platform_.workspace.addObserver(WorkspaceNotificationName::didWake,
                                                            [this](const WorkspaceNotification&) { didWake(); }));
}

void RevealPolicy::stateDidApply() {
    // Both the timer and the monitor depend on whether the section is now hidden, so each applied
    // state renews them.
    scheduleRehide();
    updateOutsideClickMonitor();
}

void RevealPolicy::cancelRehides() {
    rehideTask_.cancel();
    triggerRehideTask_.cancel();
}

void RevealPolicy::scheduleRehide() {
    rehideTask_.cancel();
    // A rehide deferred under the earlier state is dropped along with its timer.
    rehideDue_ = false;
    const double delay = preferences_.rehideDelay.get();
    // No timer unless auto rehide is on, the section is shown and the delay is positive: a delay
    // of 0 never rehides on its own.
    if (preferences_.autoRehideEnabled.get() && !section_.state().isHidden && delay > 0) {
        rehideTask_ = spawn(platform_.runLoop, rehideAfter(weak_.getWeakPtr(), seconds(delay)));
    }
}

Task<> RevealPolicy::rehideAfter(WeakPtr<RevealPolicy> policy, Duration delay) {
    auto pause = sleepFor(delay);
    co_await pause;
    if (RevealPolicy* self = policy.get()) {
        self->rehide();
    }
}

void RevealPolicy::rehide() {
    // A nonzero hold count only postpones the rehide; holdsReleased hides once the holds end.
    if (section_.holdsShown() != 0) {
        rehideDue_ = true;
    } else {
        section_.hide();
    }
}

void RevealPolicy::holdsReleased() {
    // The flag is cleared whatever happens, and the hide is skipped if the section was hidden
    // meanwhile.
    if (std::exchange(rehideDue_, false) && !section_.state().isHidden) {
        section_.hide();
    }
}

void RevealPolicy::updateOutsideClickMonitor() {
    // The old monitor goes first, so at most one exists, and none while the section is hidden or
    // the preference is off.
    outsideClickMonitor_.reset();
    if (section_.state().isHidden || !preferences_.rehideOnOutsideClick.get()) {
        return;
    }
    outsideClickMonitor_ =
        platform_.eventMonitors.addGlobalMonitor(mouseDowns, [this](const InputEvent&) { outsideClick(); });
}

// Hides on a later turn: the monitor that calls this is replaced by the hiding.
void RevealPolicy::outsideClick() {
    const Point location = platform_.eventMonitors.mouseLocation();
    // A press inside the menu bar strip is not outside; the pointer's position is read at once
    // rather than taken from the event.
    if (isInMenuBarStrip(location, platform_.screens.screens(), platform_.statusBar.thickness())) {
        return;
    }
    platform_.runLoop.post([policy = weak_.getWeakPtr()] {
        if (RevealPolicy* self = policy.get()) {
            self->section_.hide();
        }
    });
}

void RevealPolicy::revealForTrigger(const std::string& reason) {
    // A trigger only reveals a hidden section that nothing holds open; otherwise it is logged and
    // dropped.
    if (!section_.state().isHidden) {
        log_.info("%{public}s: already shown", reason);
        return;
    }
    if (section_.holdsShown() != 0) {
        log_.info("%{public}s: section held open", reason);
        return;
    }
    const double delay = preferences_.rehideDelay.get();
    log_.info("%{public}s: showing for %{public}f s", reason, delay);
    section_.show();
    // Unlike scheduleRehide, this timer ignores autoRehideEnabled and starts even with a delay of
    // 0.
    triggerRehideTask_ = spawn(platform_.runLoop, triggerRehideAfter(weak_.getWeakPtr(), seconds(delay)));
}

Task<> RevealPolicy::triggerRehideAfter(WeakPtr<RevealPolicy> policy, Duration delay) {
    auto pause = sleepFor(delay);
    co_await pause;
    if (RevealPolicy* self = policy.get()) {
        self->triggerRehideTask_.cancel();
        self->rehide();
    }
}

void RevealPolicy::emptyBarClicked() {
    // Nothing happens while the section is held open, whichever way it stands.
    if (section_.holdsShown() == 0) {
        section_.toggle();
    }
}

void RevealPolicy::emptyBarHovered() {
    // Hovering only shows; it never hides a shown section.
    if (section_.holdsShown() == 0 && section_.state().isHidden) {
        section_.show();
    }
}

// The low-battery condition holds only on a machine with an internal battery.
void RevealPolicy::syncConditionTriggers() {
    syncBatteryTrigger();
    syncNetworkTrigger();
}

void RevealPolicy::syncBatteryTrigger() {
    const bool active = preferences_.showOnLowBattery.get() && hasInternalBattery(platform_.powerSources);
    const std::int64_t threshold = preferences_.lowBatteryThreshold.get();
    // A changed threshold, say 20 to 15, builds a new trigger starting from the current reading.
    if (active && (!batteryTrigger_ || batteryTrigger_->threshold != threshold)) {
        batteryTrigger_ = BatteryTrigger::create(threshold, readBattery(platform_.powerSources));
        batteryMonitor_.start();
    } else if (!active && batteryTrigger_) {
        batteryMonitor_.stop();
        batteryTrigger_.reset();
    }
}

void RevealPolicy::powerSourceChanged() {
    if (!batteryTrigger_) {
        return;
    }
    // A failed read leaves the trigger's state as it was, so the next good reading is compared
    // with the last good one.
    const auto reading = readBattery(platform_.powerSources);
    if (!reading) {
        log_.error("battery: power source read failed; update skipped");
        return;
    }
    if (batteryTrigger_->update(*reading)) {
        revealForTrigger("battery below " + formatInteger(batteryTrigger_->threshold) + "%");
    }
}

// Changes reported while Barlo starts are absorbed by a quiet period; turned
// on later, the first path update is the baseline at once.
void RevealPolicy::syncNetworkTrigger() {
    const bool wanted = preferences_.showOnNetworkChange.get();
    if (wanted && !networkTrigger_) {
        networkTrigger_.emplace();
        // A quiet period starts only while the section is not yet running.
        if (!section_.isRunning()) {
            networkTrigger_->quiet(platform_.runLoop.continuousNow() + NetworkTrigger::quietPeriod);
        }
        networkMonitor_.start();
        scheduleNetworkDecision();
    } else if (!wanted && networkTrigger_) {
        networkMonitor_.stop();
        networkTrigger_.reset();
        networkTickTask_.cancel();
    }
}

void RevealPolicy::networkPathChanged(bool connected) {
    if (!networkTrigger_) {
        return;
    }
    // Each change is timestamped on the continuous clock, which keeps counting through sleep, and
    // may move the next deadline.
    networkTrigger_->observe(connected, platform_.runLoop.continuousNow());
    scheduleNetworkDecision();
}

void RevealPolicy::scheduleNetworkDecision() {
    networkTickTask_.cancel();
    // Replaces any pending tick; none while asleep, and none when the trigger reports no deadline.
    if (isAsleep_ || !networkTrigger_) {
        return;
    }
    if (const auto deadline = networkTrigger_->nextDeadline()) {
        networkTickTask_ = spawn(platform_.runLoop, decideNetworkAt(weak_.getWeakPtr(), *deadline));
    }
}

Task<> RevealPolicy::decideNetworkAt(WeakPtr<RevealPolicy> policy, ContinuousInstant deadline) {
    auto pause = sleepUntil(deadline);
    co_await pause;
    if (RevealPolicy* self = policy.get()) {
        self->decideNetwork();
    }
}

void RevealPolicy::decideNetwork() {
    if (isAsleep_ || !networkTrigger_) {
        return;
    }
    // evaluate yields a connection state only when it decides to reveal; either way the next
    // deadline is scheduled afterwards.
    if (const auto connected = networkTrigger_->evaluate(platform_.runLoop.continuousNow())) {
        revealForTrigger(*connected ? "network restored" : "network lost");
    }
    scheduleNetworkDecision();
}

void RevealPolicy::willSleep() {
    isAsleep_ = true;
    // The trigger keeps its state through sleep; only its timer stops.
    networkTickTask_.cancel();
}

// What the network did while the machine slept is absorbed by a quiet period.
void RevealPolicy::didWake() {
    isAsleep_ = false;
    if (networkTrigger_) {
        // The quiet period starts at the moment of waking and then sets the next decision.
        networkTrigger_->quiet(platform_.runLoop.continuousNow() + NetworkTrigger::quietPeriod);
        scheduleNetworkDecision();
    }
}

} // namespace barlo
