/*
 * Drives a divider to its collapsed width and checks that the menu bar accepted it. `collapse`
 * gets a width from `computeHiddenWidth`: the one stored for this screen arrangement, or else one
 * calibrated by trying candidates and reading the frame back. It then sets the width, waits and
 * verifies, retrying once, then recalibrating, then giving up. `grow` widens an already collapsed
 * divider when more room appears. Every coroutine holds only a weak pointer and re-fetches it
 * after each wait, stopping when the sequence is gone or, through `stillCollapsing`, when the
 * divider no longer collapses.
 */
#include "hiding/CollapseSequence.h"

#include "hiding/CalibrationCandidates.h"
#include "hiding/CandidateSearch.h"
#include "hiding/DisplayKey.h"
#include "platform/core/Sleep.h"

#include <cmath>
#include <optional>
#include <string>

namespace barlo {

namespace {

// A candidate counts when the divider is as wide as asked and grew to the
// left by more than half of it.
bool grewLeft(const std::optional<Rect>& frame, double candidate, const Rect& shown) {
    // Example: with the shown frame starting at x 1000 and candidate 378, the frame must be at
    // least 378 wide and start left of 811.
    return frame && candidate <= frame->size.width && frame->minX() < shown.minX() - candidate / 2;
}

// While growing there is no shown frame to compare with: the divider must be
// as wide as asked.
bool isAsWideAs(const std::optional<Rect>& frame, double candidate) { return frame && candidate <= frame->size.width; }

} // namespace

CollapseSequence::CollapseSequence(Platform& platform, CalibrationStore& calibration, CollapsingDivider& divider,
                                   CollapsingDivider& alwaysHiddenDivider)
    : platform_(platform), calibration_(calibration), divider_(divider), alwaysHiddenDivider_(alwaysHiddenDivider),
      log_(platform.log, "menubar") {}

std::string CollapseSequence::currentDisplayKey() const { return displayKey(platform_.screens.screens()); }

double CollapseSequence::mainScreenWidth() const {
    const auto screen = platform_.screens.mainScreen();
    return screen ? screen->frame.size.width : fallbackScreenWidth;
}

// Takes the first listed screen's width, while `mainScreenWidth` takes the main screen's; both
// fall back to 1512 when there is none.
double CollapseSequence::barWidth() const {
    const auto screens = platform_.screens.screens();
    return screens.empty() ? fallbackScreenWidth : screens.front().frame.size.width;
}

// A usable width must be finite, wider than the divider's shown length, and no wider than the bar;
// NaN fails the first test.
bool CollapseSequence::canHide(double width) const {
    return std::isfinite(width) && width > divider_.shownDividerLength() && width <= barWidth();
}

// Allows a point of shortfall and requires the frame to lie within 0 to the bar's width. Example:
// width 378 is honoured by a frame 377.5 wide spanning x 600 to 977.5 on a 1512-point bar.
bool CollapseSequence::honours(const std::optional<Rect>& frame, double width) const {
    return frame && frame->size.width >= width - 1 && frame->minX() < frame->maxX() - width / 2 && frame->minX() >= 0 &&
           frame->maxX() <= barWidth();
}

// Hands the width back even when refusing to store it, so the caller keeps using it for this
// collapse.
double CollapseSequence::storeCalibrated(double width, const std::string& key) const {
    if (!canHide(width)) {
        log_.error("hidden separator width %{public}f cannot hide anything; not stored", width);
        return width;
    }
    calibration_.setWidth(width, key);
    log_.info("hidden separator width %{public}f for %{public}s", width, key);
    return width;
}

CollapsingDivider& CollapseSequence::dividerTitled(std::string_view title) const {
    // Any title other than the always-hidden divider's selects the main divider.
    return title == alwaysHiddenDividerTitle ? alwaysHiddenDivider_ : divider_;
}

CollapseSequence* CollapseSequence::stillCollapsing(const WeakPtr<CollapseSequence>& sequence, std::string_view title) {
    CollapseSequence* self = sequence.get();
    // Null when the sequence is gone or the named divider has stopped collapsing; each caller then
    // ends its coroutine.
    return self && self->dividerTitled(title).isCollapsed() ? self : nullptr;
}

Task<double> CollapseSequence::computeHiddenWidth(WeakPtr<CollapseSequence> sequence) {
    CollapseSequence* self = sequence.get();
    if (!self) {
        co_return 0;
    }
    const std::string key = self->currentDisplayKey();
    // A usable stored width is returned without measuring anything; an unusable one is logged and
    // calibration runs instead.
    if (const auto stored = self->calibration_.width(key)) {
        if (self->canHide(*stored)) {
            co_return *stored;
        }
        self->log_.error("stored hidden width %{public}f cannot hide anything; recalibrating", *stored);
    }
    // The shown length gives the reference frame that `grewLeft` compares every candidate against.
    self->divider_.setDividerLength(self->divider_.shownDividerLength());
    auto startSettle = sleepFor(calibrationStartSettle);
    co_await startSettle;
    // The sequence may be destroyed during any wait, so the pointer is fetched again before use.
    if (!(self = sequence.get())) {
        co_return 0;
    }
    const auto shown = self->divider_.dividerFrame();
    if (!shown) {
        self->log_.error("cannot read own separator frame; falling back");
        // This fallback is not stored and not floored; example: 0.2 × 1512 = 302.4.
        co_return uncalibratedFraction * self->mainScreenWidth();
    }
    // The search always starts from the full ladder here, with no known fit.
    CandidateSearch search(candidateWidths(self->mainScreenWidth()));
    while (const auto candidate = search.next()) {
        self->divider_.setDividerLength(*candidate);
        auto settle = sleepFor(candidateSettle);
        co_await settle;
        if (!(self = sequence.get())) {
            co_return 0;
        }
        search.record(grewLeft(self->divider_.dividerFrame(), *candidate, *shown));
    }
    // When nothing was honoured, the result is the ladder's narrowest width. The shown length is
    // used only for an empty ladder, and `storeCalibrated` refuses to store it.
    co_return self->storeCalibrated(search.result().value_or(self->divider_.shownDividerLength()), key);
}

Task<std::optional<Rect>> CollapseSequence::readingAgain(WeakPtr<CollapseSequence> sequence) {
    for (;;) {
        auto pause = sleepFor(unreadableRecheck);
        co_await pause;
        // Polls without limit until the frame reads or collapsing stops; `stillCollapsing` is the
        // only other way out.
        CollapseSequence* self = stillCollapsing(sequence);
        if (!self) {
            co_return std::nullopt;
        }
        if (auto frame = self->divider_.dividerFrame()) {
            co_return frame;
        }
    }
}

Task<> CollapseSequence::collapse(WeakPtr<CollapseSequence> sequence) {
    auto computing = computeHiddenWidth(sequence);
    double width = co_await computing;
    // Attempts run first, then retried, then recalibrated; a rejection after recalibration ends
    // the loop.
    Attempt attempt = Attempt::first;
    for (;;) {
        if (CollapseSequence* self = sequence.get()) {
            self->divider_.setDividerLength(width);
        } else {
            co_return;
        }
        auto settle = sleepFor(collapseSettle);
        co_await settle;
        CollapseSequence* self = stillCollapsing(sequence);
        if (!self) {
            co_return;
        }
        std::optional<Rect> frame = self->divider_.dividerFrame();
        if (!frame) {
            // Without a reading nothing can be judged: the width that worked
            // before stays, and stays stored, until the divider can be read.
            self->log_.error("cannot read own separator frame; hidden width %{public}f not verified", width);
            auto waiting = readingAgain(sequence);
            const std::optional<Rect> regained = co_await waiting;
            if (!regained || !(self = stillCollapsing(sequence))) {
                co_return;
            }
            // If the width in use matches the stored one, the regained frame is judged as usual.
            // Otherwise the width came from a fallback, so calibration runs now that the frame can
            // be read.
            if (self->calibration_.width(self->currentDisplayKey()) != width) {
                // Not the stored width but the fallback, which may leave icons on screen.
                auto calibrating = computeHiddenWidth(sequence);
                width = co_await calibrating;
                // Counts as the last attempt, so one more rejection gives up.
                attempt = Attempt::recalibrated;
                continue;
            }
            frame = regained;
        }
        if (self->honours(frame, width)) {
            self->log_.info("hidden: separator width %{public}f", width);
            co_return;
        }
        if (attempt == Attempt::first) {
            self->log_.error("hidden width %{public}f rejected; retrying once", width);
            attempt = Attempt::retried;
        } else if (attempt == Attempt::retried) {
            self->log_.error("hidden width %{public}f rejected again; recalibrating", width);
            attempt = Attempt::recalibrated;
            // The menu bar narrowed the divider to the room it has, which
            // keeps everything left of it out: that room is the new width. A
            // calibration from the shown length would put the icons back on
            // screen while it searches.
            const double room = std::floor(frame->size.width);
            // Example: width 756 but the frame reads 640.3 wide with minX at 0 or more, so 640 is
            // stored and tried next. Otherwise the stored width is forgotten and calibration runs
            // from scratch.
            if (room < width && frame->minX() >= 0 && self->canHide(room)) {
                width = self->storeCalibrated(room, self->currentDisplayKey());
            } else {
                self->calibration_.removeWidth(self->currentDisplayKey());
                auto recalibrating = computeHiddenWidth(sequence);
                width = co_await recalibrating;
            }
        } else {
            self->log_.error("hidden width %{public}f rejected after recalibration; giving up", width);
            co_return;
        }
    }
}

// The whole screen width first: the menu bar narrows the divider to the room
// it has, which pushes everything left of it out at once and tells how wide
// the divider can be. That width is tried; should the menu bar not honour
// it, the search halves the gap above `current`.
Task<> CollapseSequence::grow(WeakPtr<CollapseSequence> sequence, std::string_view title) {
    CollapseSequence* self = stillCollapsing(sequence, title);
    if (!self) {
        co_return;
    }
    // The current length is the floor for the search: it is passed to `CandidateSearch` as a known
    // fit.
    const double current = self->dividerTitled(title).dividerLengthNow();
    const std::string key = self->currentDisplayKey();
    const double screenWidth = std::floor(self->mainScreenWidth());
    self->dividerTitled(title).setDividerLength(screenWidth);
    auto probing = sleepFor(candidateSettle);
    co_await probing;
    if (!(self = stillCollapsing(sequence, title))) {
        co_return;
    }
    const auto room = self->dividerTitled(title).dividerFrame();
    double width = current;
    // Example: on a 1512-point main screen, a frame read back at least 1512 wide makes 1512 the
    // width, with no search.
    if (isAsWideAs(room, screenWidth)) {
        width = screenWidth;
    } else if (room) {
        // The only rung is the room the menu bar allowed. If that room is rejected, the search
        // bisects between `current` and it.
        CandidateSearch search({std::floor(room->size.width)}, current);
        while (const auto candidate = search.next()) {
            self->dividerTitled(title).setDividerLength(*candidate);
            auto settle = sleepFor(candidateSettle);
            co_await settle;
            if (!(self = stillCollapsing(sequence, title))) {
                co_return;
            }
            search.record(isAsWideAs(self->dividerTitled(title).dividerFrame(), *candidate));
        }
        width = search.result().value_or(current);
    }
    // Only a wider width is stored; otherwise the store is untouched and the divider goes back to
    // `current` after the probe.
    if (width > current) {
        self->storeCalibrated(width, key);
    }
    self->dividerTitled(title).setDividerLength(width);
    auto settle = sleepFor(collapseSettle);
    co_await settle;
    // Only logs success; a width that is not honoured here gets no retry within `grow`.
    if ((self = stillCollapsing(sequence, title)) && width > current &&
        self->honours(self->dividerTitled(title).dividerFrame(), width)) {
        if (title == alwaysHiddenDividerTitle) {
            self->log_.info("hidden: always-hidden divider width %{public}f", width);
        } else {
            self->log_.info("hidden: separator width %{public}f", width);
        }
    }
}

} // namespace barlo
