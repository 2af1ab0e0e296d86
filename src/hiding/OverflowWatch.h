#pragma once

#include "hiding/HidingLibrary.h"

#include "hiding/CollapseSequence.h"
#include "hiding/DividerMenu.h"
#include "hiding/OverflowWatchCadence.h"
#include "hiding/OverflowWatchReading.h"
#include "hiding/SectionControl.h"
#include "platform/Logger.h"
#include "platform/Platform.h"
#include "platform/core/InBackground.h"
#include "platform/core/Task.h"
#include "platform/core/TaskSet.h"
#include "platform/core/WeakPtr.h"

#include <memory>
#include <optional>
#include <string_view>

namespace barlo {

// The system's own overflow button « competes with the collapsed section.
// While anything is hidden this catches clicks on « (a left click reveals,
// a right or control click asks for the divider menu), reveals when the
// system expanded its overflow anyway, and notices when the collapsed
// divider no longer pushes every icon left of it out. Without an event tap,
// clicks at the right end of the collapsed divider stand in for clicks on «.
// Owned by the controller, whose section it reads and changes. Every
// accessibility read runs in a background job (OverflowWatchReading); the
// main thread only decides on what comes back.
class OverflowWatch {
public:
    // « grown by this much on every side is what a click may hit.
    static constexpr double buttonInflation = 4;
    // Only a divider frame wider than this counts as collapsed for the
    // fallback clicks and the overflow check. The width check, asked only
    // while the state is collapsed, probes beside a divider of any width: a
    // stored width may be narrower, and leave icons on the bar.
    static constexpr double collapsedMinimumWidth = 100;
    // The collapsed divider moved left by more than this at its full width:
    // the system expanded its overflow.
    static constexpr double expandedOverflowShift = 100;
    // The fallback click zone around the collapsed divider's right end.
    static constexpr double clickZoneLeft = 18;
    static constexpr double clickZoneRight = 8;
    // The overflow button is looked up through accessibility at most this often.
    static constexpr Duration refreshInterval = seconds(2);

    OverflowWatch(SectionControl& section, DividerMenu& dividerMenu, CollapseSequence& collapseSequence,
                  Platform& platform);
    OverflowWatch(const OverflowWatch&) = delete;
    OverflowWatch& operator=(const OverflowWatch&) = delete;

    // The global mouse-down monitor, installed once for the process.
    void installMouseDownMonitor();
    // The mouse event tap around «, once Barlo may have one.
    void installClickTap();
    // Every applyState(): a fresh reference position, then a new watch.
    void stateDidApply();

    // The system overflow button's last known frame (accessibility space).
    std::optional<Rect> overflowButtonFrame() const {
        return overflowButtonHitRect_ ? std::optional(overflowButtonHitRect_->insetBy(buttonInflation, buttonInflation))
                                      : std::nullopt;
    }

    // Whether `x` (relative to its screen's left edge) is in the fallback
    // click zone of a collapsed divider with this frame.
    static bool isInClickZone(double x, const Rect& divider);

private:
    // Starts the watch anew with a burst; nothing while nothing is hidden.
    void startOverflowWatch();
    // The tap's answer to one mouse event: pass it on or swallow it.
    EventTap::Verdict tapCallback(EventType type, const InputEvent& event);
    static Task<> watch(WeakPtr<OverflowWatch> self);
    // Something is hidden and nothing holds it open.
    bool isWatching() const;
    // The accessibility title of the divider whose collapse is watched.
    std::optional<std::string_view> dividerUnderWatch() const;
    // Compares with the reference; true when the system expanded its
    // overflow. `length` is what Barlo had given the divider when it was read.
    bool overflowExpanded(const Rect& divider, double length);
    // Whether this pass looks for an icon the collapsed width leaves room for.
    bool widthCheckDue() const;
    double statusItemSpacing() const;
    // A request that reads the divider with this title and nothing else.
    OverflowWatchReading::Request dividerRequest(std::optional<std::string_view> title) const;
    BackgroundAwaiter<OverflowWatchReading> reading(const OverflowWatchReading::Request& request) const;
    void mouseDownInMenuBar(bool secondary, Point location);
    // Without a tap: a click at the right end of the collapsed divider.
    static Task<> fallbackClick(WeakPtr<OverflowWatch> self, bool secondary, Point location, double screenMinX);
    void reveal();
    void requestMenuAtPointer();

    SectionControl& section_;
    DividerMenu& dividerMenu_;
    CollapseSequence& collapseSequence_;
    Platform& platform_;
    Logger log_;
    std::unique_ptr<EventTap> clickTap_;
    // Absent when the system refused it: then only the tap sees clicks on «.
    std::optional<Subscription> overflowRightClickMonitor_;
    // The last known frame of « grown by buttonInflation, as the tap tests it.
    std::optional<Rect> overflowButtonHitRect_;
    bool swallowNextMouseUp_ = false;
    TaskHandle overflowWatchTask_;
    OverflowWatchCadence cadence_;
    // The collapsed divider as the watch last took it as its reference: as
    // first seen, renewed whenever its width changes (the menu bar narrowed
    // it or gave it room back, Barlo set another length, or it grew), with
    // the length Barlo had given it then.
    struct DividerReference {
        Rect frame;
        double length = 0;
    };
    std::optional<DividerReference> hiddenSeparatorReference_;
    // Fallback clicks waiting for the divider's frame.
    TaskSet fallbackClicks_;
    WeakPtrFactory<OverflowWatch> weak_{this};
};

} // namespace barlo
