#pragma once

#include "hiding/HidingLibrary.h"

#include "platform/core/Task.h"
#include "platform/core/WeakPtr.h"

namespace barlo {

class MenuBarController;

// Settle times before the divider is read back.
inline constexpr Duration calibrationStartSettle = seconds(0.15);
inline constexpr Duration candidateSettle = seconds(0.2);
inline constexpr Duration collapseSettle = seconds(0.1);

// Collapses the hidden section: sets the divider to the hidden width and
// verifies through accessibility that the menu bar honoured it, retrying
// once, then recalibrating, then giving up.
Task<> collapseHiddenSection(WeakPtr<MenuBarController> controller);

// The stored width of the current screen arrangement, or a new calibration:
// the widest candidate the menu bar honours, stored.
Task<double> computeHiddenWidth(WeakPtr<MenuBarController> controller);

} // namespace barlo
