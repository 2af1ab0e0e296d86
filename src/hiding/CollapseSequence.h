#pragma once

#include "hiding/HidingLibrary.h"

#include "discovery/DividerTitles.h"
#include "hiding/CalibrationStore.h"
#include "hiding/CollapsingDivider.h"
#include "platform/Logger.h"
#include "platform/Platform.h"
#include "platform/core/Task.h"
#include "platform/core/WeakPtr.h"

#include <optional>
#include <string>
#include <string_view>

namespace barlo {

// Settle times before the divider is read back.
inline constexpr Duration calibrationStartSettle = seconds(0.15);
inline constexpr Duration candidateSettle = seconds(0.2);
inline constexpr Duration collapseSettle = seconds(0.1);
// How often a collapse that cannot read its divider looks again: the
// accessibility permission may come back.
inline constexpr Duration unreadableRecheck = seconds(2);

// Gives the divider the width that pushes the icons left of it out of the
// menu bar, found by experiment and remembered per screen arrangement.
class CollapseSequence {
public:
    // `divider` is the one collapses set; `alwaysHiddenDivider` is grown too
    // while it alone is collapsed.
    CollapseSequence(Platform& platform, CalibrationStore& calibration, CollapsingDivider& divider,
                     CollapsingDivider& alwaysHiddenDivider);
    CollapseSequence(const CollapseSequence&) = delete;
    CollapseSequence& operator=(const CollapseSequence&) = delete;

    // Collapses the hidden section: sets the divider to the hidden width and
    // verifies through accessibility that the menu bar honoured it, retrying
    // once, then recalibrating, then giving up. A divider it cannot read
    // keeps its width until it can: then a stored width is verified and the
    // fallback, never stored, calibrated.
    static Task<> collapse(WeakPtr<CollapseSequence> sequence);
    // The stored width of the current screen arrangement, or a new
    // calibration: the widest width the menu bar honours, stored.
    static Task<double> computeHiddenWidth(WeakPtr<CollapseSequence> sequence);
    // The room left of the collapsed divider with this accessibility title
    // grew, so that its length no longer pushes everything out: finds and
    // stores the widest width that fits now, never going below that length,
    // and verifies it. Stops without a change when the divider cannot be read.
    static Task<> grow(WeakPtr<CollapseSequence> sequence, std::string_view title);

    // The length Barlo last gave the divider with this accessibility title.
    double dividerLength(std::string_view title) const { return dividerTitled(title).dividerLengthNow(); }

    WeakPtr<CollapseSequence> weakPtr() const { return weak_.getWeakPtr(); }

private:
    // How far a collapse has gone with widths the menu bar rejected.
    enum class Attempt { first, retried, recalibrated };

    std::string currentDisplayKey() const;
    double mainScreenWidth() const;
    // The width of the primary screen, which carries the menu bar.
    double barWidth() const;
    // A width can hide something when it is a real length, longer than the
    // shown divider and no wider than the bar; anything else, stored by an
    // older run or by hand, would leave the icons on screen.
    bool canHide(double width) const;
    // The menu bar honoured `width`: the divider is that wide, grew left of
    // its own middle, and stands on the bar.
    bool honours(const std::optional<Rect>& frame, double width) const;
    double storeCalibrated(double width, const std::string& key) const;
    // The divider with this accessibility title.
    CollapsingDivider& dividerTitled(std::string_view title) const;
    // Alive, and the divider with this title still collapsed and not held open.
    static CollapseSequence* stillCollapsing(const WeakPtr<CollapseSequence>& sequence,
                                             std::string_view title = dividerTitle);
    // The divider's frame once it can be read again, looked for every
    // unreadableRecheck; nothing when the section stops being collapsed.
    static Task<std::optional<Rect>> readingAgain(WeakPtr<CollapseSequence> sequence);

    Platform& platform_;
    CalibrationStore& calibration_;
    CollapsingDivider& divider_;
    CollapsingDivider& alwaysHiddenDivider_;
    Logger log_;
    WeakPtrFactory<CollapseSequence> weak_{this};
};

} // namespace barlo
