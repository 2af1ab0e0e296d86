/*
 * Holds the pointer location, which falls back to the primary screen's centre until the first
 * move, and counts cursor hides and shows; each change emits `changed`.
 */
#include "platform/sim/input/SimPointer.h"

namespace barlo::sim {

Point SimPointer::location() const {
    if (location_) {
        return *location_;
    }
    const auto primary = screens_.primary();
    return primary ? screens_.flipped(primary->frame.center()) : Point{};
}

int SimPointer::warp(Point location) {
    if (warpFailure_ != 0) {
        return warpFailure_;
    }
    moveTo(location);
    return 0;
}

void SimPointer::moveTo(Point location) {
    // A move to the same point emits nothing, while hides and shows always emit.
    if (location_ == location) {
        return;
    }
    location_ = location;
    changed_.emit();
}

void SimPointer::hideCursor() {
    ++hides_;
    changed_.emit();
}

void SimPointer::showCursor() {
    ++shows_;
    changed_.emit();
}

} // namespace barlo::sim
