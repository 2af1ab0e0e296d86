#pragma once

#include "hiding/HidingLibrary.h"

#include "platform/Geometry.h"

#include <optional>

namespace barlo {

// The divider as the collapse sequence sees it: a length to set, a frame to
// read back, and whether the section is still meant to be collapsed.
class CollapsingDivider {
public:
    virtual ~CollapsingDivider() = default;
    virtual void setDividerLength(double length) = 0;
    // The length the divider has now.
    virtual double dividerLengthNow() const = 0;
    // The length of the shown divider, its style's.
    virtual double shownDividerLength() const = 0;
    // Where the menu bar put the divider (accessibility space); nothing when
    // it cannot be read.
    virtual std::optional<Rect> dividerFrame() const = 0;
    // The hidden section is to stay collapsed.
    virtual bool isCollapsed() const = 0;
};

} // namespace barlo
