#pragma once

#include "platform/Geometry.h"
#include "platform/core/Signal.h"
#include "platform/sim/SimMacOnly.h"
#include "platform/sim/system/SimScreens.h"

#include <optional>

namespace barlo::sim {

// The pointer and the cursor drawn at it.
//
// Rules:
// - The pointer lives in accessibility space. Until it first moves it rests
//   at the centre of the primary screen ((0, 0) without a screen).
// - It follows every mouse event as the event leaves the input queue,
//   whatever the taps do with it; a warp puts it anywhere without an event.
//   Nothing holds it to the screens.
// - `screenLocation` is the pointer in screen space: on the topmost row of a
//   screen y is that screen's maxY (see SimScreens).
// - While a warp failure code is set (a knob; 0 for none) a warp leaves the
//   pointer where it is and answers that code.
// - Hides and shows are counted as CGDisplayHideCursor counts them: the
//   cursor is visible while there have been no more hides than shows.
// - `changed` is emitted after the pointer moves or the cursor is hidden or
//   shown.
class SimPointer {
public:
    // CGError kCGErrorFailure: a code a failing warp may answer.
    static constexpr int failure = 1000;

    explicit SimPointer(const SimScreens& screens) : screens_(screens) {}

    Point location() const;
    Point screenLocation() const { return screens_.flipped(location()); }
    void moveTo(Point location);

    // CGWarpMouseCursorPosition: 0, or the failure code.
    int warp(Point location);
    void failWarpsWith(int code) { warpFailure_ = code; }

    void setAssociated(bool associated) { associated_ = associated; }
    bool isAssociated() const { return associated_; }

    void hideCursor();
    void showCursor();
    int hides() const { return hides_; }
    int shows() const { return shows_; }
    bool isCursorVisible() const { return hides_ <= shows_; }

    const Signal<>& changed() const { return changed_; }

private:
    const SimScreens& screens_;
    std::optional<Point> location_;
    int warpFailure_ = 0;
    bool associated_ = true;
    int hides_ = 0;
    int shows_ = 0;
    Signal<> changed_;
};

} // namespace barlo::sim
