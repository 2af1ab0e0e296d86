/*
 * Answers one process's accessibility requests from the server's current snapshot, never from the
 * live model. Attribute reads go through `ask`, which checks trust, looks the element up in one
 * snapshot and waits for its responder; `readAttribute` then turns the found element into the
 * value, status-item knobs first. Hit tests resolve the point in a single snapshot and wait on
 * whoever answers for what stands there. Every wait is paid through `charge`: from the background
 * job's budget when there is one, otherwise by blocking the main run loop.
 */
#include "platform/sim/accessibility/SimAccessibility.h"

#include "platform/core/BackgroundExecutor.h"

namespace barlo::sim {

namespace {

using Kind = SimAXElement::Kind;

// The cast gives null for elements not made by this interface; each caller turns that null into
// illegalArgument.
SimAXElement* simElement(const AXUIElement& element) { return dynamic_cast<SimAXElement*>(element.get()); }

// Elements handed out by a request start with the messaging timeout of the element that was asked.
AXUIElement makeElement(SimAXElement::Target target, const SimAXElement& askedOf) {
    return std::make_shared<SimAXElement>(target, askedOf.messagingTimeout());
}

// Knobs apply only to statusItem targets (the overflow button included), keyed by item id and
// attribute name. Withholding is checked before answers, so an attribute both withheld and
// answered reports noValue.
AXError readAttribute(const AccessibilitySnapshot& snapshot, const AccessibilitySnapshot::Element& found,
                      const SimAXElement& asked, std::string_view attribute, AXAttributeValue& value) {
    if (asked.target().kind == Kind::statusItem) {
        const AccessibilitySnapshot::AttributeKey key{asked.target().index, std::string(attribute)};
        if (snapshot.knobs().withheld.contains(key)) {
            return AXError::noValue;
        }
        if (const auto answer = snapshot.knobs().answers.find(key); answer != snapshot.knobs().answers.end()) {
            value = answer->second;
            return AXError::success;
        }
    }
    // When the element lacks the field an attribute needs (no frame, no children), the read falls
    // through to attributeUnsupported rather than noValue.
    if (attribute == "AXRole") {
        value = found.role;
    } else if (attribute == "AXTitle" && found.title) {
        value = *found.title;
    } else if (attribute == "AXPosition" && found.frame) {
        value = AXValue{.type = AXValue::Type::cgPoint, .point = found.frame->origin};
    } else if (attribute == "AXSize" && found.frame) {
        value = AXValue{.type = AXValue::Type::cgSize, .size = found.frame->size};
    } else if (attribute == "AXChildren" && found.children) {
        std::vector<AXUIElement> children;
        for (const SimAXElement::Target& child : *found.children) {
            children.push_back(makeElement(child, asked));
        }
        value = std::move(children);
    } else if (attribute == "AXExtrasMenuBar" && asked.target().kind == Kind::application) {
        if (!found.extrasMenuBar) {
            return AXError::noValue;
        }
        value = makeElement(*found.extrasMenuBar, asked);
    } else {
        return AXError::attributeUnsupported;
    }
    return AXError::success;
}

} // namespace

bool SimAccessibility::isProcessTrusted() const { return server_.current()->knobs().trusted; }

// The prompt never changes trust by itself; the result is the trust at this moment, and a grant
// arrives later through the server.
bool SimAccessibility::isProcessTrustedWithOptions(bool prompt) {
    if (prompt) {
        server_.requestTrust();
    }
    return isProcessTrusted();
}

AXUIElement SimAccessibility::createApplication(pid_t pid) {
    return std::make_shared<SimAXElement>(SimAXElement::Target{Kind::application, pid},
                                          SimAXElement::defaultMessagingTimeout);
}

AXUIElement SimAccessibility::createSystemWide() {
    return std::make_shared<SimAXElement>(SimAXElement::Target{Kind::systemWide},
                                          SimAXElement::defaultMessagingTimeout);
}

AXError SimAccessibility::setMessagingTimeout(const AXUIElement& element, float timeout) {
    SimAXElement* target = simElement(element);
    // `!(timeout >= 0)` also rejects NaN, not only negatives.
    if (!target || !(timeout >= 0)) {
        return AXError::illegalArgument;
    }
    // Zero restores the 6 s default rather than meaning no wait.
    target->setMessagingTimeout(timeout == 0 ? SimAXElement::defaultMessagingTimeout : seconds(timeout));
    return AXError::success;
}

AXError SimAccessibility::copyAttributeValue(const AXUIElement& element, std::string_view attribute,
                                             AXAttributeValue& value) {
    const SimAXElement* asked = simElement(element);
    if (!asked) {
        return AXError::illegalArgument;
    }
    // `answered` keeps the snapshot alive, so the read sees the same moment the lookup and the
    // wait did.
    Answered answered;
    if (const AXError error = ask(*asked, answered); error != AXError::success) {
        return error;
    }
    return readAttribute(*answered.snapshot, answered.element, *asked, attribute, value);
}

AXError SimAccessibility::copyMultipleAttributeValues(const AXUIElement& element,
                                                      const std::vector<std::string>& attributes, int options,
                                                      std::vector<AXAttributeValue>& values) {
    const SimAXElement* asked = simElement(element);
    if (!asked) {
        return AXError::illegalArgument;
    }
    Answered answered;
    if (const AXError error = ask(*asked, answered); error != AXError::success) {
        return error;
    }
    // Values are gathered locally and assigned only on full success, so a stopOnError failure
    // leaves `values` as it was.
    std::vector<AXAttributeValue> read;
    for (const std::string& attribute : attributes) {
        AXAttributeValue value;
        const AXError error = readAttribute(*answered.snapshot, answered.element, *asked, attribute, value);
        if (error != AXError::success) {
            if ((options & stopOnError) != 0) {
                return error;
            }
            // Without stopOnError a failed attribute becomes a default AXValue, keeping each
            // result at the same position as its attribute.
            value = AXValue{};
        }
        read.push_back(std::move(value));
    }
    values = std::move(read);
    return AXError::success;
}

AXError SimAccessibility::copyElementAtPosition(const AXUIElement& application, float x, float y,
                                                AXUIElement& element) {
    const SimAXElement* asked = simElement(application);
    if (!asked || asked->target().kind != Kind::systemWide) {
        return AXError::illegalArgument;
    }
    const auto snapshot = server_.current();
    // Trust is checked before any wait, so an untrusted hit test fails at no cost.
    if (!snapshot->knobs().trusted) {
        return AXError::apiDisabled;
    }
    const auto target = snapshot->elementAt({x, y});
    const auto found = target ? snapshot->element(*target) : std::nullopt;
    // When nothing stands at the point, or what stands there is gone, the system answers at its
    // own latency.
    const AccessibilitySnapshot::Responder nobody{AccessibilitySnapshot::systemLatency};
    if (!wait(found ? found->responder : nobody, asked->messagingTimeout())) {
        return AXError::cannotComplete;
    }
    // The wait comes before this check, so even a miss costs 1 ms; a timeout under 1 ms turns the
    // miss into cannotComplete.
    if (!target) {
        return AXError::noValue;
    }
    element = makeElement(*target, *asked);
    return AXError::success;
}

// Local: no trust check and no wait. Pid 0 marks the system-wide element or a menu bar with no
// frontmost app.
AXError SimAccessibility::getPid(const AXUIElement& element, pid_t& pid) {
    const SimAXElement* asked = simElement(element);
    if (!asked || asked->target().pid == 0) {
        return AXError::illegalArgument;
    }
    pid = asked->target().pid;
    return AXError::success;
}

AXError SimAccessibility::ask(const SimAXElement& element, Answered& answered) {
    auto snapshot = server_.current();
    if (!snapshot->knobs().trusted) {
        return AXError::apiDisabled;
    }
    auto found = snapshot->element(element.target());
    if (!found) {
        return AXError::invalidUIElement;
    }
    if (!wait(found->responder, element.messagingTimeout())) {
        return AXError::cannotComplete;
    }
    // `answered` is written only on success.
    answered = {std::move(snapshot), std::move(*found)};
    return AXError::success;
}

// A slow or unresponsive answerer costs the caller the full timeout. Example: latency 10 s,
// timeout 6 s charges 6 s and returns false; latency exactly equal to the timeout succeeds.
bool SimAccessibility::wait(const AccessibilitySnapshot::Responder& responder, Duration timeout) {
    if (responder.unresponsive || responder.latency > timeout) {
        charge(timeout);
        return false;
    }
    charge(responder.latency);
    return true;
}

void SimAccessibility::charge(Duration cost) {
    // `spend` failing means the caller is not in a background job, so the main run loop is blocked
    // instead; zero costs charge nothing.
    if (cost > Duration::zero() && !background::spend(cost)) {
        loop_.blockFor(cost);
    }
}

} // namespace barlo::sim
