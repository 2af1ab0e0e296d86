#pragma once

#include "platform/Geometry.h"
#include "platform/core/Signal.h"
#include "platform/sim/SimMacOnly.h"
#include "platform/sim/menubar/StatusAreaEntry.h"
#include "platform/sim/menubar/StatusAreaLayout.h"
#include "platform/sim/processes/SimApplications.h"
#include "platform/sim/system/SimScreens.h"

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace barlo::sim {

// The status items of every process on the primary screen's menu bar, in
// one left-to-right order, placed by layOutStatusArea.
//
// Rules:
// - R = maxX(primary) - 8. L = the larger of the frontmost app's last menu
//   title's right edge + 8 (8 without menus; see MenuTitleLayout) and the
//   notch's right edge.
// - The gap left of an item is its owner's spacing (SimApplications); the
//   gap right of the overflow button is that of com.apple.MenuBarAgent, 16
//   while none runs.
// - A new item enters at the left end of the order, unless it has a
//   remembered place.
// - Places: when an item with an autosave name goes away (removed, or its app
//   quits), the area remembers the items that stood right of it, each by
//   owner (bundle identifier, else name) and autosave name (else title).
//   When an item of that owner takes that autosave name again, it moves just
//   left of the leftmost of those items still present, or to the right end
//   when none is. Places last as long as the machine. Widths play no part, so
//   a divider that was collapsed when its app quit returns between the same
//   neighbours.
// - An item its app does not show keeps its place in the order but has no
//   frame; shown again, it is back in its place.
// - The layout is redone at once on every change: of an item, of the
//   screens, of the running apps, of the frontmost app or its menus, and when
//   the overflow expands or closes. `laidOut` is emitted after each.
// - Without a screen nothing is laid out: no item has a frame.
// - The overflow button (id `overflowButtonId`, untitled, 16 wide) exists
//   exactly when the layout has one. It belongs to the first running
//   com.apple.MenuBarAgent (no process while none runs) and comes first
//   among that app's extras.
// - Expanding the overflow shows the overflowed items at the right end and
//   closing takes them away again; a layout left with nothing overflowed
//   closes it.
// - Frames are in accessibility space: the menu bar strip, y = 0, the
//   status bar thickness high.
class StatusArea {
public:
    static constexpr int overflowButtonId = 0;
    static constexpr double rightMargin = 8;
    static constexpr double menuTitleMargin = 8;

    // An item laid out: where it stands and how.
    struct Placement {
        int id = 0;
        pid_t pid = 0;
        std::string title;
        Rect frame;
        StatusAreaLayout::State state = StatusAreaLayout::State::placed;
    };

    // An item as places remember it.
    struct ItemKey {
        std::string owner;
        std::string name;
        bool operator==(const ItemKey&) const = default;
        bool operator<(const ItemKey& other) const { return std::tie(owner, name) < std::tie(other.owner, other.name); }
    };

    StatusArea(const SimScreens& screens, const SimApplications& applications);
    StatusArea(const StatusArea&) = delete;
    StatusArea& operator=(const StatusArea&) = delete;

    // Returns the new item's id.
    int add(StatusAreaEntry entry);
    void remove(int id);
    void setLength(int id, double length, bool narrowable);
    void setShown(int id, bool shown);
    void setTitle(int id, std::string title);
    void setAutosaveName(int id, std::string name);
    // Puts the item at `position` of the order of the other items (at the
    // right end past it), as a ⌘-drag drops it.
    void moveItem(int id, std::size_t position);
    // A place as if `item` had gone away with `rightOfIt` standing right of it.
    void rememberPlace(const ItemKey& item, std::vector<ItemKey> rightOfIt);
    void setOverflowExpanded(bool expanded);
    bool isOverflowExpanded() const { return expanded_; }

    const StatusAreaEntry* entry(int id) const;
    // Every item's id, shown or not, left to right.
    std::vector<int> order() const;
    // The item (or the overflow button) where it stands; nothing when it is
    // hidden or nothing is laid out.
    std::optional<Placement> placement(int id) const;
    std::optional<Placement> overflowButton() const { return overflowButton_; }
    // The process's shown items in the order it added them.
    std::vector<Placement> extrasOf(pid_t pid) const;
    // The item or overflow button whose frame contains `point` (accessibility space).
    std::optional<Placement> itemAt(Point point) const;

    // L on `primary`: left of it, the menus or the notch cover the menu bar.
    double leftBoundary(const ScreenInfo& primary) const;

    const Signal<>& laidOut() const { return laidOut_; }

private:
    struct Slot {
        StatusAreaEntry entry;
        std::string owner;
    };

    Slot* find(int id);
    ItemKey keyOf(const Slot& slot) const;
    double spacingOf(pid_t pid) const;
    void forget(const std::vector<int>& ids);
    void moveToRememberedPlace(int id);
    void relayout();

    const SimScreens& screens_;
    const SimApplications& applications_;
    std::vector<Slot> slots_; // left to right
    std::map<ItemKey, std::vector<ItemKey>> places_;
    bool expanded_ = false;
    int nextId_ = overflowButtonId + 1;
    std::vector<Placement> placements_; // left to right in the order
    std::optional<Placement> overflowButton_;
    Signal<> laidOut_;
    std::vector<Subscription> subscriptions_;
};

} // namespace barlo::sim
