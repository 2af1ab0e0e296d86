#pragma once

#include "platform/Accessibility.h"
#include "platform/core/RunLoop.h"
#include "platform/sim/SimMacOnly.h"
#include "platform/sim/accessibility/AccessibilitySnapshot.h"
#include "platform/sim/accessibility/SimAXElement.h"
#include "platform/sim/accessibility/SimAccessibilityServer.h"

namespace barlo::sim {

// One process's accessibility interface on SimMac. Every request reads the
// machine's current snapshot (AccessibilitySnapshot, which says what stands
// where and who answers for it), so calls are safe from background jobs.
//
// Rules:
// - Untrusted, every request (attribute reads, hit tests) fails with
//   apiDisabled at once. Creating elements, setting their timeouts and
//   getPid are local and work.
// - A request waits for whoever answers it: its latency, or the element's
//   messaging timeout when it is slower or unresponsive, and the request
//   then fails with cannotComplete. An element never given a timeout (or
//   given 0) waits 6 s; a negative timeout is an illegal argument. An element
//   a request hands out starts with the timeout of the element asked.
// - The wait is charged to the caller: inside a background job as the job's
//   wait (background::spend); otherwise the caller is the main thread, which
//   is blocked for it (RunLoop::blockFor).
// - A request about a gone element fails with invalidUIElement at once.
// - Attributes, anything else being attributeUnsupported:
//   - an application: "AXRole" "AXApplication"; "AXExtrasMenuBar" its
//     status-item bar, noValue while the app shows no status items;
//   - the status-item bar: "AXRole" "AXMenuBar"; "AXChildren" the app's
//     shown items in its order, as StatusArea::extrasOf lists them (the
//     overflow button first for its owner);
//   - a status item, the overflow button, a menu title: "AXRole"
//     "AXMenuBarItem"; "AXTitle" (empty when untitled); "AXPosition" and
//     "AXSize" (cgPoint and cgSize AXValues, accessibility space);
//   - the bare menu bar "AXMenuBar", a window "AXWindow" (with position and
//     size), the system-wide element "AXSystemWide".
// - A status item's knobs (SimAccessibilityServer) come before its real values.
// - copyMultipleAttributeValues is one request and gives every value in
//   order; an attribute without a value holds an AXValue of illegal type (the
//   platform's error value), unless the options ask to stop on error (1):
//   then the call fails with that attribute's error.
// - copyElementAtPosition asks the system-wide element (any other is an
//   illegal argument) and waits for whoever answers for what stands at the
//   point; with nothing there the system answers noValue.
// - getPid gives the element's process: an application's, or its
//   descendant's owner's, or for a hit menu bar or menu title the app that
//   was frontmost. It fails (illegalArgument) for the system-wide element
//   and for elements of no process.
class SimAccessibility final : public Accessibility {
public:
    static constexpr int stopOnError = 1;

    SimAccessibility(SimAccessibilityServer& server, RunLoop& loop) : server_(server), loop_(loop) {}

    bool isProcessTrusted() const override;
    bool isProcessTrustedWithOptions(bool prompt) override;

    AXUIElement createApplication(pid_t pid) override;
    AXUIElement createSystemWide() override;
    AXError setMessagingTimeout(const AXUIElement& element, float seconds) override;
    AXError copyAttributeValue(const AXUIElement& element, std::string_view attribute,
                               AXAttributeValue& value) override;
    AXError copyMultipleAttributeValues(const AXUIElement& element, const std::vector<std::string>& attributes,
                                        int options, std::vector<AXAttributeValue>& values) override;
    AXError copyElementAtPosition(const AXUIElement& application, float x, float y, AXUIElement& element) override;
    AXError getPid(const AXUIElement& element, pid_t& pid) override;

private:
    // An element as a request found it, once its answerer has answered.
    struct Answered {
        std::shared_ptr<const AccessibilitySnapshot> snapshot;
        AccessibilitySnapshot::Element element;
    };

    AXError ask(const SimAXElement& element, Answered& answered);
    // Waits for `responder` up to `timeout`; false when it did not answer in time.
    bool wait(const AccessibilitySnapshot::Responder& responder, Duration timeout);
    void charge(Duration cost);

    SimAccessibilityServer& server_;
    RunLoop& loop_;
};

} // namespace barlo::sim
