#pragma once

#include "moving/MovingLibrary.h"

#include "platform/Geometry.h"
#include "platform/Logger.h"
#include "platform/QuartzEvents.h"

#include <optional>

namespace barlo {

// The synthetic drag moves the real pointer: one guard per move hides the
// cursor from its creation and puts the pointer back at `restore`.
class PointerGuard {
public:
    // Remembers where the pointer is and hides the cursor. Logs to "drag".
    PointerGuard(QuartzEvents& events, Logger log);
    // A move torn down before its end still shows the cursor again.
    ~PointerGuard() { restore(); }
    PointerGuard(const PointerGuard&) = delete;
    PointerGuard& operator=(const PointerGuard&) = delete;

    // Shows the cursor and warps the pointer back; only the first call does anything.
    void restore();

    // Where the pointer was; nothing when it could not be read.
    const std::optional<Point>& original() const { return original_; }
    bool restored() const { return restored_; }

private:
    QuartzEvents& events_;
    Logger log_;
    std::optional<Point> original_;
    bool restored_ = false;
};

} // namespace barlo
