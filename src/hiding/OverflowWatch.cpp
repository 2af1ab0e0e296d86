#include "hiding/OverflowWatch.h"

#include "discovery/DividerTitles.h"
#include "discovery/MenuBarAccessibility.h"
#include "platform/core/Sleep.h"
#include "triggers/MenuBarStripGeometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace barlo {

namespace {

constexpr EventMask tapMask = eventMask(EventType::leftMouseDown) | eventMask(EventType::leftMouseUp) |
                              eventMask(EventType::rightMouseDown) | eventMask(EventType::rightMouseUp);
constexpr EventMask monitoredMouseDowns = eventMask(EventType::leftMouseDown) | eventMask(EventType::rightMouseDown);
constexpr double defaultStatusItemSpacing = 16;

} // namespace

OverflowWatch::OverflowWatch(SectionControl& section, DividerMenu& dividerMenu, CollapseSequence& collapseSequence,
                             Platform& platform)
    : section_(section), dividerMenu_(dividerMenu), collapseSequence_(collapseSequence), platform_(platform),
      log_(platform.log, "menubar") {}

void OverflowWatch::installMouseDownMonitor() {
    overflowRightClickMonitor_ =
        platform_.eventMonitors.addGlobalMonitor(monitoredMouseDowns, [this](const InputEvent& event) {
            const bool secondary = asksForMenu(event);
            const Point location = platform_.eventMonitors.mouseLocation();
            platform_.runLoop.post([self = weak_.getWeakPtr(), secondary, location] {
                if (OverflowWatch* watch = self.get()) {
                    watch->mouseDownInMenuBar(secondary, location);
                }
            });
        });
}

void OverflowWatch::installClickTap() {
    if (clickTap_ || !MenuBarAccessibility(platform_).isTrusted()) {
        return;
    }
    clickTap_ = platform_.quartzEvents.createSessionEventTap(
        tapMask, [this](EventType type, const InputEvent& event) { return tapCallback(type, event); });
    if (!clickTap_) {
        log_.error("event tap unavailable");
        return;
    }
    clickTap_->setEnabled(true);
    log_.info("event tap installed");
}

// Sees every mouse button event of the session: no accessibility here, only
// the stored rectangle and a few fields.
EventTap::Verdict OverflowWatch::tapCallback(EventType type, const InputEvent& event) {
    switch (type) {
    case EventType::tapDisabledByTimeout:
    case EventType::tapDisabledByUserInput:
        if (clickTap_) {
            clickTap_->setEnabled(true);
        }
        return EventTap::Verdict::pass;
    case EventType::leftMouseUp:
    case EventType::rightMouseUp:
        return std::exchange(swallowNextMouseUp_, false) ? EventTap::Verdict::swallow : EventTap::Verdict::pass;
    case EventType::leftMouseDown:
    case EventType::rightMouseDown:
        break;
    default:
        return EventTap::Verdict::pass;
    }
    // Most presses land elsewhere: the rectangle first.
    if (!overflowButtonHitRect_ || !overflowButtonHitRect_->contains(event.location) || !section_.anythingHidden() ||
        section_.holdsShown() != 0) {
        return EventTap::Verdict::pass;
    }
    swallowNextMouseUp_ = true;
    if (asksForMenu(event)) {
        requestMenuAtPointer();
    } else if (section_.state().isHidden) {
        section_.show();
    } else {
        section_.showAll(); // only the always-hidden section was collapsed
    }
    return EventTap::Verdict::swallow;
}

// The menu opens on a later turn: the tap must answer at once.
void OverflowWatch::requestMenuAtPointer() {
    platform_.runLoop.post([self = weak_.getWeakPtr()] {
        if (OverflowWatch* watch = self.get()) {
            watch->dividerMenu_.showAt(watch->platform_.eventMonitors.mouseLocation());
        }
    });
}

void OverflowWatch::mouseDownInMenuBar(bool secondary, Point location) {
    if (!isWatching()) {
        return;
    }
    const std::vector<ScreenInfo> screens = platform_.screens.screens();
    if (!isInMenuBarStrip(location, screens, platform_.statusBar.thickness())) {
        return;
    }
    const auto screen = screenUnderPointer(location, screens);
    startOverflowWatch(); // the click may have opened the system's overflow
    if (clickTap_ || !dividerUnderWatch()) {
        return;
    }
    fallbackClicks_.add(
        spawn(platform_.runLoop, fallbackClick(weak_.getWeakPtr(), secondary, location, screen->frame.minX())));
}

Task<> OverflowWatch::fallbackClick(WeakPtr<OverflowWatch> self, bool secondary, Point location, double screenMinX) {
    OverflowWatch* watch = self.get();
    if (!watch) {
        co_return;
    }
    const auto title = watch->dividerUnderWatch();
    auto read = watch->reading(watch->dividerRequest(title));
    const OverflowWatchReading found = co_await read;
    // The section may have changed while the divider was read.
    watch = self.get();
    if (!watch || !watch->isWatching() || watch->clickTap_ || watch->dividerUnderWatch() != title) {
        co_return;
    }
    const auto& divider = found.divider;
    if (!divider || divider->size.width <= collapsedMinimumWidth || !isInClickZone(location.x - screenMinX, *divider)) {
        co_return;
    }
    if (secondary) {
        watch->dividerMenu_.showAt(location);
    } else {
        watch->reveal();
    }
}

bool OverflowWatch::isInClickZone(double x, const Rect& divider) {
    return divider.maxX() - clickZoneLeft <= x && x <= divider.maxX() + clickZoneRight;
}

void OverflowWatch::stateDidApply() {
    hiddenSeparatorReference_.reset();
    startOverflowWatch();
}

void OverflowWatch::startOverflowWatch() {
    overflowWatchTask_.cancel();
    if (!section_.anythingHidden()) {
        return;
    }
    cadence_.burstEnds = platform_.runLoop.monotonicNow() + OverflowWatchCadence::burstLength;
    overflowWatchTask_ = spawn(platform_.runLoop, watch(weak_.getWeakPtr()));
}

Task<> OverflowWatch::watch(WeakPtr<OverflowWatch> self) {
    std::optional<MonotonicInstant> lastRefresh;
    for (;;) {
        OverflowWatch* watch = self.get();
        if (!watch) {
            co_return;
        }
        auto pause = sleepFor(watch->cadence_.interval(watch->platform_.runLoop.monotonicNow()));
        co_await pause;
        watch = self.get();
        if (!watch || !watch->isWatching()) {
            co_return;
        }
        // What this pass needs to read, decided here and read off the main thread.
        const auto title = watch->dividerUnderWatch();
        OverflowWatchReading::Request request = watch->dividerRequest(title);
        const MonotonicInstant now = watch->platform_.runLoop.monotonicNow();
        if (!lastRefresh || now - *lastRefresh >= refreshInterval) {
            lastRefresh = now;
            if (!watch->clickTap_) {
                watch->installClickTap();
            }
            request.refreshOverflowButton = MenuBarAccessibility(watch->platform_).isTrusted();
        }
        const bool checksWidth = title && watch->widthCheckDue();
        if (checksWidth) {
            request.probeLeftOfDivider = true;
            request.statusItemSpacing = watch->statusItemSpacing();
            request.knownOverflowButton = watch->overflowButtonFrame();
        }
        if (request.refreshOverflowButton || checksWidth) {
            request.overflowButtonOwner = MenuBarAccessibility(watch->platform_).overflowButtonOwnerPid();
        }
        if (!request.dividerTitle && !request.refreshOverflowButton) {
            continue;
        }
        const double lengthAsked = title ? watch->collapseSequence_.dividerLength(*title) : 0;
        auto read = watch->reading(request);
        const OverflowWatchReading found = co_await read;
        watch = self.get();
        if (!watch || !watch->isWatching()) {
            co_return;
        }
        // A button with no frame is nowhere to click: inflated, it would swallow clicks.
        if (found.overflowButton && found.overflowButton->isEmpty()) {
            watch->overflowButtonHitRect_.reset();
        } else if (found.overflowButton) {
            watch->overflowButtonHitRect_ = found.overflowButton->insetBy(-buttonInflation, -buttonInflation);
        }
        // A divider read for another state than the current one says nothing.
        const auto& divider = found.divider;
        if (!divider || watch->dividerUnderWatch() != title) {
            continue;
        }
        if (divider->size.width > collapsedMinimumWidth && watch->overflowExpanded(*divider, lengthAsked)) {
            watch->log_.info("native overflow expanded; revealing");
            watch->reveal();
            co_return;
        }
        if (!checksWidth || !watch->widthCheckDue() || !found.iconLeftOfDivider) {
            continue;
        }
        auto growing = CollapseSequence::grow(watch->collapseSequence_.weakPtr(), *title);
        co_await growing;
        if (!(watch = self.get())) {
            co_return;
        }
        const double grownLength = watch->collapseSequence_.dividerLength(*title);
        auto reread = watch->reading(watch->dividerRequest(title));
        const OverflowWatchReading grown = co_await reread;
        if ((watch = self.get())) {
            watch->hiddenSeparatorReference_.reset();
            if (grown.divider) {
                watch->hiddenSeparatorReference_ = DividerReference{*grown.divider, grownLength};
            }
        }
    }
}

bool OverflowWatch::isWatching() const { return section_.anythingHidden() && section_.holdsShown() == 0; }

OverflowWatchReading::Request OverflowWatch::dividerRequest(std::optional<std::string_view> title) const {
    return {.ownPid = platform_.application.processIdentifier(), .dividerTitle = title};
}

BackgroundAwaiter<OverflowWatchReading> OverflowWatch::reading(const OverflowWatchReading::Request& request) const {
    return inBackground(platform_.background, [accessibility = MenuBarAccessibility(platform_), request] {
        return OverflowWatchReading::read(accessibility, request);
    });
}

std::optional<std::string_view> OverflowWatch::dividerUnderWatch() const {
    const HidingState& state = section_.state();
    if (state.isHidden) {
        return dividerTitle;
    }
    if (section_.hasAlwaysHiddenDivider() && !state.showsAll) {
        return alwaysHiddenDividerTitle;
    }
    return std::nullopt;
}

// The overflow opening moves the divider left at its full width. A divider
// that the menu bar narrowed and that gets its room back also moves left,
// but grows wider: a change of width the menu bar made only renews the
// reference. A width Barlo set itself keeps the divider's right edge, where
// the items right of it end, so an opening that came with it shows there.
bool OverflowWatch::overflowExpanded(const Rect& divider, double length) {
    auto& reference = hiddenSeparatorReference_;
    if (reference && std::abs(divider.size.width - reference->frame.size.width) <= 1) {
        return divider.minX() < reference->frame.minX() - expandedOverflowShift;
    }
    if (reference && length != reference->length && divider.maxX() < reference->frame.maxX() - expandedOverflowShift) {
        return true;
    }
    reference = DividerReference{divider, length};
    return false;
}

// On every pass, the burst's too, whichever divider is under watch: an icon
// ⌘-dragged in by hand is pushed out within a pass of the collapse or the
// drag's click; but not while a collapse is still settling its own width.
bool OverflowWatch::widthCheckDue() const { return !section_.isCollapsing(); }

// The gap left of each status item, as apps read it at their launch.
double OverflowWatch::statusItemSpacing() const {
    const auto value = platform_.globalPreferences.copyValue("NSStatusItemSpacing");
    if (const auto* real = value ? value->get<double>() : nullptr) {
        return std::max(*real, 0.0);
    }
    if (const auto* integer = value ? value->get<std::int64_t>() : nullptr) {
        return std::max(static_cast<double>(*integer), 0.0);
    }
    return defaultStatusItemSpacing;
}

void OverflowWatch::reveal() { section_.hasAlwaysHiddenDivider() ? section_.showAll() : section_.show(); }

} // namespace barlo
