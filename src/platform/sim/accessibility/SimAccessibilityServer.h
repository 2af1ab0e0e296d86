#pragma once

#include "platform/Accessibility.h"
#include "platform/core/RunLoop.h"
#include "platform/core/Signal.h"
#include "platform/sim/SimMacOnly.h"
#include "platform/sim/accessibility/AccessibilitySnapshot.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace barlo::sim {

class SimMenuBar;

// The system side of accessibility: the permission, the knobs "the rest of
// the system" sets, and the snapshot every request reads (see
// AccessibilitySnapshot and SimAccessibility). Everything but `current` is
// for the main thread.
//
// Rules:
// - Barlo starts untrusted. The permission belongs to the machine, so a
//   relaunched Barlo keeps it.
// - Asking with the prompt while untrusted shows the permission prompt; it
//   stays up until the user answers it, and asking again meanwhile shows no
//   second one. Granting makes Barlo trusted; denying leaves it untrusted.
// - A new snapshot is published after every layout of the status area
//   (which follows every change of items, screens, apps, the frontmost app
//   and its menus) and after every knob change, before the change returns.
// - `setResponder` makes a running app answer with another latency, or
//   never, from then on (an app that hangs), until it quits.
// - Knobs on status items name the item by id and last as long as the
//   machine: `answerAttributeWith` answers a value of the test's choosing (a
//   position that is a string), `withholdAttribute` makes the attribute have
//   no value (an item without a title).
// - Windows are what the window server shows, front to back, handed to
//   `setWindows` on every change; hit tests below the menu bar find them.
// - `withholdOverflowButtonFor` makes the menu bar agent slow to publish its
//   overflow button: from now until the time has passed, its extras do not
//   list the button and hit tests do not find it, though the button stands
//   and clicks reach it. A second call starts the time afresh.
class SimAccessibilityServer {
public:
    SimAccessibilityServer(const SimMenuBar& menuBar, RunLoop& loop);
    ~SimAccessibilityServer();
    SimAccessibilityServer(const SimAccessibilityServer&) = delete;
    SimAccessibilityServer& operator=(const SimAccessibilityServer&) = delete;

    // The user ticks or unticks Barlo in the privacy settings.
    void setTrusted(bool trusted);
    bool isTrusted() const { return knobs_.trusted; }
    // A process asked with the prompt option.
    void requestTrust();
    bool isPromptShown() const { return promptShown_; }
    // The user answers the prompt; nothing happens while none is shown.
    void answerPrompt(bool grant);
    // Emitted after the permission changes or the prompt comes or goes.
    const Signal<>& permissionChanged() const { return permissionChanged_; }

    void setResponder(pid_t pid, AccessibilitySnapshot::Responder responder);
    void answerAttributeWith(int item, std::string attribute, AXAttributeValue value);
    void withholdAttribute(int item, std::string attribute);
    void setWindows(std::vector<AccessibilitySnapshot::Window> frontToBack);
    void withholdOverflowButtonFor(Duration duration);

    // The machine as of the last change; safe from any thread.
    std::shared_ptr<const AccessibilitySnapshot> current() const;

private:
    void publish();

    const SimMenuBar& menuBar_;
    RunLoop& loop_;
    AccessibilitySnapshot::Knobs knobs_;
    std::optional<TimerId> overflowButtonRelease_;
    bool promptShown_ = false;
    Signal<> permissionChanged_;
    mutable std::mutex mutex_;
    std::shared_ptr<const AccessibilitySnapshot> current_; // guarded by mutex_
    Subscription laidOut_;
};

} // namespace barlo::sim
