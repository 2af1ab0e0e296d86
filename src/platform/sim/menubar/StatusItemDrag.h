#pragma once

#include "platform/Geometry.h"
#include "platform/sim/SimMacOnly.h"
#include "platform/sim/menubar/SimMenuBar.h"

#include <optional>
#include <set>

namespace barlo::sim {

// The system's ⌘-drag of status items.
//
// Rules:
// - A left mouse down with the command flag on a status item (any app's,
//   Barlo's too, never the overflow button) starts a drag instead of a click:
//   the item's app gets no click. The drags that follow change nothing; the
//   left mouse up drops the item where it is released.
// - The drop rule: among the other items standing on the screen (frames
//   reaching right of x = 0), the dragged item goes into the order just right
//   of the one whose centre is nearest left of the drop point; when none is
//   left of it, just left of the leftmost. So a drop on an item's left half
//   lands left of it, on its right half right of it, and a drop in a gap
//   lands in the gap. The status area lays out again at once.
// - A drop off the primary screen's menu bar strip, or of an immovable item
//   (a knob, by item; the system's own items usually are), leaves the order
//   as it was. Other items may be dropped on either side of an immovable one.
// - A new mouse down forgets an unfinished drag.
class StatusItemDrag {
public:
    explicit StatusItemDrag(SimMenuBar& menuBar) : menuBar_(menuBar) {}

    void begin(int id) { dragged_ = id; }
    bool isDragging() const { return dragged_.has_value(); }
    void cancel() { dragged_.reset(); }
    // `location` in accessibility space.
    void drop(Point location);

    // Knob: items are movable until told otherwise.
    void setMovable(int id, bool movable);
    bool isMovable(int id) const { return !immovable_.contains(id); }

private:
    // Where the item goes in the order of the others; nothing when nothing stands on the screen.
    std::optional<std::size_t> dropPosition(int id, Point location) const;

    SimMenuBar& menuBar_;
    std::optional<int> dragged_;
    std::set<int> immovable_;
};

} // namespace barlo::sim
