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
                             Platform& platform, const AXUIElement& ownApplicationElement)
    : section_(section), dividerMenu_(dividerMenu), collapseSequence_(collapseSequence), platform_(platform),
      ownApplicationElement_(ownApplicationElement), log_(platform.log, "menubar") {}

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
    if (!section_.anythingHidden() || section_.holdsShown() != 0) {
        return;
    }
    const std::vector<ScreenInfo> screens = platform_.screens.screens();
    if (!isInMenuBarStrip(location, screens, platform_.statusBar.thickness())) {
        return;
    }
    const auto screen = screenUnderPointer(location, screens);
    startOverflowWatch(); // the click may have opened the system's overflow
    if (clickTap_) {
        return;
    }
    const auto title = dividerUnderWatch();
    if (!title) {
        return;
    }
    const auto divider = dividerFrame(*title);
    if (!divider || divider->size.width <= collapsedMinimumWidth ||
        !isInClickZone(location.x - screen->frame.minX(), *divider)) {
        return;
    }
    if (secondary) {
        dividerMenu_.showAt(location);
    } else {
        reveal();
    }
}

bool OverflowWatch::isInClickZone(double x, const Rect& divider) {
    return divider.maxX() - clickZoneLeft <= x && x <= divider.maxX() + clickZoneRight;
}

void OverflowWatch::stateDidApply() {
    hiddenSeparatorFrame_.reset();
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

void OverflowWatch::itemMoveDidEnd() {
    widthCheckPending_ = true;
    startOverflowWatch();
}

Task<> OverflowWatch::watch(WeakPtr<OverflowWatch> self) {
    std::optional<MonotonicInstant> lastRefresh;
    for (;;) {
        OverflowWatch* watch = self.get();
        if (!watch) {
            co_return;
        }
        const bool inBurst = watch->cadence_.inBurst(watch->platform_.runLoop.monotonicNow());
        auto pause = sleepFor(watch->cadence_.interval(watch->platform_.runLoop.monotonicNow()));
        co_await pause;
        watch = self.get();
        if (!watch || !watch->section_.anythingHidden() || watch->section_.holdsShown() != 0) {
            co_return;
        }
        const MonotonicInstant now = watch->platform_.runLoop.monotonicNow();
        if (!lastRefresh || now - *lastRefresh >= refreshInterval) {
            lastRefresh = now;
            watch->refreshOverflowButton();
        }
        const auto title = watch->dividerUnderWatch();
        const auto divider = title ? watch->dividerFrame(*title) : std::nullopt;
        if (!divider || divider->size.width <= collapsedMinimumWidth) {
            continue;
        }
        if (watch->overflowExpanded(*divider)) {
            watch->log_.info("native overflow expanded; revealing");
            watch->reveal();
            co_return;
        }
        if (!watch->widthCheckDue(inBurst)) {
            continue;
        }
        watch->widthCheckPending_ = false;
        if (!watch->iconShowsLeftOf(*divider)) {
            continue;
        }
        auto growing = CollapseSequence::grow(watch->collapseSequence_.weakPtr());
        co_await growing;
        if ((watch = self.get())) {
            watch->hiddenSeparatorFrame_ = watch->dividerFrame(dividerTitle);
        }
    }
}

void OverflowWatch::refreshOverflowButton() {
    if (!clickTap_) {
        installClickTap();
    }
    const MenuBarAccessibility accessibility(platform_);
    if (!accessibility.isTrusted()) {
        return;
    }
    if (const AXUIElement button = accessibility.overflowButtonElement()) {
        if (const auto reading = accessibility.readItem(button)) {
            overflowButtonHitRect_ = reading->frame.insetBy(-buttonInflation, -buttonInflation);
        }
    }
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
// but grows wider: that, and any other change of width, only renews the
// reference.
bool OverflowWatch::overflowExpanded(const Rect& divider) {
    if (!hiddenSeparatorFrame_ || std::abs(divider.size.width - hiddenSeparatorFrame_->size.width) > 1) {
        hiddenSeparatorFrame_ = divider;
        return false;
    }
    return divider.minX() < hiddenSeparatorFrame_->minX() - expandedOverflowShift;
}

// On each slow pass, and on the next pass after an item was moved, unless a
// collapse is still settling its own width.
bool OverflowWatch::widthCheckDue(bool inBurst) const {
    return (!inBurst || widthCheckPending_) && section_.state().isHidden && !section_.isCollapsing();
}

bool OverflowWatch::iconShowsLeftOf(const Rect& divider) const {
    const Point probe{divider.minX() - statusItemSpacing() - probeInset, divider.midY()};
    const MenuBarAccessibility accessibility(platform_);
    const auto hit = accessibility.hitTest(probe);
    if (!hit || hit->role != "AXMenuBarItem" || hit->pid == platform_.application.processIdentifier() ||
        hit->pid == accessibility.overflowButtonOwnerPid()) {
        return false;
    }
    // Menu titles share the role: only the app's status items count.
    const auto extras = accessibility.extras(accessibility.applicationElement(hit->pid));
    return std::ranges::any_of(extras, [&](const MenuBarExtra& extra) { return extra.frame.contains(probe); });
}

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

std::optional<Rect> OverflowWatch::dividerFrame(std::string_view title) const {
    return MenuBarAccessibility(platform_).extraFrame(ownApplicationElement_, title);
}

} // namespace barlo
