#pragma once

#include "platform/InputEvent.h"
#include "platform/sim/SimMacOnly.h"

namespace barlo::sim {

// Whether `mask` holds `type`; the tap notices lie beyond any mask.
constexpr bool maskHolds(EventMask mask, EventType type) {
    const auto bit = static_cast<std::uint32_t>(type);
    return bit < 64 && (mask & (EventMask{1} << bit)) != 0;
}

constexpr bool isMouseDown(EventType type) {
    return type == EventType::leftMouseDown || type == EventType::rightMouseDown;
}

constexpr bool isMouseUp(EventType type) { return type == EventType::leftMouseUp || type == EventType::rightMouseUp; }

constexpr bool isMouseDrag(EventType type) {
    return type == EventType::leftMouseDragged || type == EventType::rightMouseDragged;
}

constexpr bool isMouseEvent(EventType type) {
    return isMouseDown(type) || isMouseUp(type) || isMouseDrag(type) || type == EventType::mouseMoved;
}

constexpr bool isKeyboardEvent(EventType type) {
    return type == EventType::keyDown || type == EventType::keyUp || type == EventType::flagsChanged;
}

// A key down with ⌘: the main menu sees it before a window's widgets.
constexpr bool isKeyEquivalent(const InputEvent& event) {
    return event.type == EventType::keyDown && (event.flags & ModifierFlag::command) != 0;
}

} // namespace barlo::sim
