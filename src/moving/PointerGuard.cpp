/*
 * Hides the cursor for as long as the guard lives; restore is guarded by a flag, so the
 * destructor's call after an explicit one does nothing, and it puts pointer and cursor back.
 */
#include "moving/PointerGuard.h"

#include <utility>

namespace barlo {

PointerGuard::PointerGuard(QuartzEvents& events, Logger log)
    : events_(events), log_(std::move(log)), original_(events.currentPointerLocation()) {
    events_.hideCursor();
}

void PointerGuard::restore() {
    if (restored_) {
        return;
    }
    restored_ = true;
    if (original_) {
        if (const int error = events_.warpMouseCursorPosition(*original_); error != 0) {
            log_.error("pointer warp failed: %d", error);
        }
        events_.associateMouseAndMouseCursorPosition(true);
    }
    events_.showCursor();
}

} // namespace barlo
