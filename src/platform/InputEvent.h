#pragma once

#include "platform/Geometry.h"

#include <cstdint>

namespace barlo {

// Event types with the platform's raw values (CGEventType / NSEventType agree on these).
enum class EventType : std::uint32_t {
    null = 0,
    leftMouseDown = 1,
    leftMouseUp = 2,
    rightMouseDown = 3,
    rightMouseUp = 4,
    mouseMoved = 5,
    leftMouseDragged = 6,
    rightMouseDragged = 7,
    keyDown = 10,
    keyUp = 11,
    flagsChanged = 12,
    tapDisabledByTimeout = 0xFFFFFFFE,
    tapDisabledByUserInput = 0xFFFFFFFF,
};

using EventMask = std::uint64_t;
constexpr EventMask eventMask(EventType type) { return EventMask{1} << static_cast<std::uint32_t>(type); }

// Modifier flag bits of an event.
namespace ModifierFlag {
constexpr std::uint64_t capsLock = 0x10000;
constexpr std::uint64_t shift = 0x20000;
constexpr std::uint64_t control = 0x40000;
constexpr std::uint64_t option = 0x80000;
constexpr std::uint64_t command = 0x100000;
constexpr std::uint64_t function = 0x800000;
// The four that carry meaning for shortcuts.
constexpr std::uint64_t deviceIndependentShortcutMask = shift | control | option | command;
} // namespace ModifierFlag

// One input event. `location` is in accessibility space (origin at the top
// left of the primary screen, y down), as Quartz events carry it.
struct InputEvent {
    EventType type = EventType::null;
    Point location;
    std::uint64_t flags = 0;
    std::uint16_t keyCode = 0;
    bool operator==(const InputEvent&) const = default;
};

// A right button, or any button with ⌃ held, asks for a menu, as
// everywhere on the Mac.
constexpr bool asksForMenu(const InputEvent& event) {
    return event.type == EventType::rightMouseDown || event.type == EventType::rightMouseUp ||
           (event.flags & ModifierFlag::control) != 0;
}

} // namespace barlo
