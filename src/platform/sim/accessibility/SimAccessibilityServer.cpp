/*
 * Keeps the machine's accessibility knobs and publishes an immutable snapshot of the menu bar plus
 * knobs, which request threads fetch through `current` under the mutex. Every setter changes
 * `knobs_`, then publishes before returning; each status-area layout also republishes.
 * Overflow-button withholding is ended by a run-loop timer that clears the knob and publishes
 * again.
 */
#include "platform/sim/accessibility/SimAccessibilityServer.h"

#include "platform/sim/menubar/SimMenuBar.h"

namespace barlo::sim {

SimAccessibilityServer::SimAccessibilityServer(const SimMenuBar& menuBar, RunLoop& loop)
    : menuBar_(menuBar), loop_(loop) {
    // Publishing once here means `current` has a snapshot before the first layout.
    publish();
    laidOut_ = menuBar_.statusArea().laidOut().connect([this] { publish(); });
}

SimAccessibilityServer::~SimAccessibilityServer() {
    // A pending release timer captures `this`, so it must not fire after destruction.
    if (overflowButtonRelease_) {
        loop_.cancel(*overflowButtonRelease_);
    }
}

void SimAccessibilityServer::setTrusted(bool trusted) {
    knobs_.trusted = trusted;
    publish();
    permissionChanged_.emit();
}

void SimAccessibilityServer::requestTrust() {
    // Trusted, or with a prompt already up, asking emits nothing.
    if (!knobs_.trusted && !promptShown_) {
        promptShown_ = true;
        permissionChanged_.emit();
    }
}

void SimAccessibilityServer::answerPrompt(bool grant) {
    if (!promptShown_) {
        return;
    }
    promptShown_ = false;
    if (grant) {
        // `setTrusted` publishes and emits, so a grant signals once.
        setTrusted(true);
    } else {
        permissionChanged_.emit();
    }
}

void SimAccessibilityServer::setResponder(pid_t pid, AccessibilitySnapshot::Responder responder) {
    knobs_.responders.insert_or_assign(pid, responder);
    publish();
}

void SimAccessibilityServer::answerAttributeWith(int item, std::string attribute, AXAttributeValue value) {
    knobs_.answers.insert_or_assign({item, std::move(attribute)}, std::move(value));
    publish();
}

void SimAccessibilityServer::withholdAttribute(int item, std::string attribute) {
    knobs_.withheld.insert({item, std::move(attribute)});
    publish();
}

void SimAccessibilityServer::setWindows(std::vector<AccessibilitySnapshot::Window> frontToBack) {
    knobs_.windows = std::move(frontToBack);
    publish();
}

void SimAccessibilityServer::withholdOverflowButtonFor(Duration duration) {
    // Cancelling the earlier release makes the new duration start afresh instead of being cut
    // short.
    if (overflowButtonRelease_) {
        loop_.cancel(*overflowButtonRelease_);
    }
    knobs_.overflowButtonWithheld = true;
    publish();
    overflowButtonRelease_ = loop_.postAt(loop_.monotonicNow() + duration, [this] {
        overflowButtonRelease_.reset();
        knobs_.overflowButtonWithheld = false;
        publish();
    });
}

std::shared_ptr<const AccessibilitySnapshot> SimAccessibilityServer::current() const {
    const std::lock_guard lock(mutex_);
    return current_;
}

void SimAccessibilityServer::publish() {
    // The snapshot is built outside the lock, so readers wait only for the pointer swap.
    auto next = std::make_shared<const AccessibilitySnapshot>(menuBar_, knobs_);
    const std::lock_guard lock(mutex_);
    current_.swap(next); // `next` now holds the old snapshot and drops it after unlocking
}

} // namespace barlo::sim
