/*
 * Gives the simulated pointer's location and lets it be warped, with a failure code that can be
 * set.
 */
#include "platform/sim/SimPointer.h"

namespace barlo::sim {

Point SimPointer::location() const {
    if (location_) {
        return *location_;
    }
    const auto primary = screens_.primary();
    // Without a warp, the pointer sits at the centre of the primary screen, converted with
    // flipped. With no primary screen it is the default Point.
    return primary ? screens_.flipped(primary->frame.center()) : Point{};
}

int SimPointer::warp(Point location) {
    // A nonzero failure code is returned and the location is left unchanged.
    if (warpFailure_ != 0) {
        return warpFailure_;
    }
    location_ = location;
    return 0;
}

} // namespace barlo::sim
