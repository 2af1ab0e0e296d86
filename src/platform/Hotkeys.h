#pragma once

#include "platform/core/Signal.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace barlo {

using OSStatus = std::int32_t;
constexpr OSStatus noErr = 0;
constexpr OSStatus eventHotKeyExistsErr = -9878;
constexpr OSStatus eventHotKeyInvalidErr = -9879;

// Carbon modifier bits for RegisterEventHotKey.
namespace CarbonModifier {
constexpr std::uint32_t command = 0x100;
constexpr std::uint32_t shift = 0x200;
constexpr std::uint32_t option = 0x800;
constexpr std::uint32_t control = 0x1000;
} // namespace CarbonModifier

struct EventHotKeyID {
    std::uint32_t signature = 0;
    std::uint32_t id = 0;
    bool operator==(const EventHotKeyID&) const = default;
};

using EventHotKeyRef = std::uint64_t;

// System-wide hotkeys (Carbon RegisterEventHotKey).
class Hotkeys {
public:
    virtual ~Hotkeys() = default;

    // InstallEventHandler for hotkey-pressed events on the application target.
    virtual Subscription installHotKeyPressedHandler(std::function<void(EventHotKeyID)> handler) = 0;
    // Registers a combination; eventHotKeyExistsErr when it is taken.
    virtual OSStatus registerEventHotKey(std::uint32_t keyCode, std::uint32_t carbonModifiers, EventHotKeyID id,
                                         EventHotKeyRef& ref) = 0;
    virtual OSStatus unregisterEventHotKey(EventHotKeyRef ref) = 0;
};

// The current keyboard layout (TISCopyCurrentKeyboardLayoutInputSource +
// UCKeyTranslate, display action, no modifiers, no dead keys).
class KeyboardLayout {
public:
    virtual ~KeyboardLayout() = default;

    // The characters the key types, in UTF-8; nothing when there is no
    // Unicode layout or the translation fails.
    virtual std::optional<std::string> translate(std::uint16_t keyCode) const = 0;
};

} // namespace barlo
