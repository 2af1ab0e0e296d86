#pragma once

#include "platform/Geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <variant>
#include <vector>

namespace barlo {

// The accessibility interface (AXUIElement and friends), one call per
// platform call. Elements are opaque; each carries its own messaging
// timeout. Calls may be made from a background job: an element is used on
// the thread that created it.

enum class AXError {
    success = 0,
    failure = -25200,
    illegalArgument = -25201,
    invalidUIElement = -25202,
    cannotComplete = -25204,
    attributeUnsupported = -25205,
    noValue = -25212,
    apiDisabled = -25211,
};

// An AXValue: a point, size or rectangle wrapped for the accessibility interface.
struct AXValue {
    enum class Type { cgPoint = 1, cgSize = 2, cgRect = 3, illegal = 0 };
    Type type = Type::illegal;
    Point point;
    Size size;
    Rect rect;
    bool operator==(const AXValue&) const = default;
};

class AXUIElementData {
public:
    virtual ~AXUIElementData() = default;
};
using AXUIElement = std::shared_ptr<AXUIElementData>;

// What an attribute read hands back, with the platform's type kept: the
// reader checks it (a position that is not an AXValue is skipped). A single
// element is an attribute such as an application's "AXExtrasMenuBar".
using AXAttributeValue =
    std::variant<std::monostate, std::string, AXValue, std::vector<AXUIElement>, double, bool, AXUIElement>;

class Accessibility {
public:
    virtual ~Accessibility() = default;

    // AXIsProcessTrusted.
    virtual bool isProcessTrusted() const = 0;
    // AXIsProcessTrustedWithOptions with AXTrustedCheckOptionPrompt: when
    // `prompt` is set and the process is not trusted, the system asks the user.
    virtual bool isProcessTrustedWithOptions(bool prompt) = 0;

    virtual AXUIElement createApplication(pid_t pid) = 0;
    virtual AXUIElement createSystemWide() = 0;
    virtual AXError setMessagingTimeout(const AXUIElement& element, float seconds) = 0;
    virtual AXError copyAttributeValue(const AXUIElement& element, std::string_view attribute,
                                       AXAttributeValue& value) = 0;
    virtual AXError copyMultipleAttributeValues(const AXUIElement& element, const std::vector<std::string>& attributes,
                                                int options, std::vector<AXAttributeValue>& values) = 0;
    // Accessibility coordinates: origin at the top left of the primary screen, y down.
    virtual AXError copyElementAtPosition(const AXUIElement& application, float x, float y, AXUIElement& element) = 0;
    virtual AXError getPid(const AXUIElement& element, pid_t& pid) = 0;
};

} // namespace barlo
