#pragma once

#include "hiding/HidingLibrary.h"

namespace barlo {

// Whether the icons left of the dividers are collapsed. Every operation keeps
// `showsAll` false while `isHidden` is true.
struct HidingState {
    // The hidden section (left of the divider) is collapsed.
    bool isHidden = true;
    // The always-hidden section is shown as well.
    bool showsAll = false;

    // Without an always-hidden divider only the hidden section can be hidden.
    bool anythingHidden(bool hasAlwaysHiddenDivider) const {
        return hasAlwaysHiddenDivider ? isHidden || !showsAll : isHidden;
    }

    bool operator==(const HidingState&) const = default;
};

} // namespace barlo
