#pragma once

#include "platform/InputEvent.h"

#include <functional>
#include <memory>
#include <optional>

namespace barlo {

// A session event tap. The callback sees each matching event before its
// target and either passes it on or swallows it; when the system disables
// the tap, the callback is told with the type tapDisabledByTimeout.
class EventTap {
public:
    enum class Verdict { pass, swallow };
    using Callback = std::function<Verdict(EventType type, const InputEvent& event)>;

    virtual ~EventTap() = default;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
};

// Quartz event services: taps, synthetic events, the pointer and cursor.
class QuartzEvents {
public:
    virtual ~QuartzEvents() = default;

    // A session tap inserted at the head; nothing when it cannot be created
    // (the process is not trusted). Destroying it removes it.
    virtual std::unique_ptr<EventTap> createSessionEventTap(EventMask mask, EventTap::Callback callback) = 0;

    // CGEventCreateMouseEvent with the left button and no source; nothing on failure.
    virtual std::optional<InputEvent> createMouseEvent(EventType type, Point location) = 0;
    // CGEventCreateKeyboardEvent with no source; nothing on failure.
    virtual std::optional<InputEvent> createKeyboardEvent(std::uint16_t keyCode, bool keyDown) = 0;
    // The pointer as CGEventCreate(NULL) reports it (accessibility space); nothing on failure.
    virtual std::optional<Point> currentPointerLocation() = 0;
    // Posts to the HID event tap: the event travels as if the user made it.
    virtual void post(const InputEvent& event) = 0;

    // CGWarpMouseCursorPosition; 0 on success, otherwise the CGError code.
    virtual int warpMouseCursorPosition(Point location) = 0;
    virtual int associateMouseAndMouseCursorPosition(bool connected) = 0;
    virtual void hideCursor() = 0;
    virtual void showCursor() = 0;
};

} // namespace barlo
