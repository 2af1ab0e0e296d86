/*
 * Handles ⌘-drag of status items. begin records the dragged id, and drop ends the drag. If the
 * item is movable and the release is on the menu bar, drop asks dropPosition where it goes and
 * moves it with StatusArea::moveItem. The position is computed from the centres of the other items
 * standing on screen.
 */
#include "platform/sim/menubar/StatusItemDrag.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace barlo::sim {

void StatusItemDrag::drop(Point location) {
    // Clears the drag before the checks, so every drop ends it, whether or not anything moves.
    const auto id = std::exchange(dragged_, std::nullopt);
    if (!id || !isMovable(*id) || !menuBar_.hitTest(location)) {
        return;
    }
    // No position when no other item is on screen; the order is then left as it was.
    if (const auto position = dropPosition(*id, location)) {
        menuBar_.statusArea().moveItem(*id, *position);
    }
}

void StatusItemDrag::setMovable(int id, bool movable) {
    if (movable) {
        immovable_.erase(id);
    } else {
        immovable_.insert(id);
    }
}

std::optional<std::size_t> StatusItemDrag::dropPosition(int id, Point location) const {
    const StatusArea& area = menuBar_.statusArea();
    // The dragged item is left out, so the index counts in the order of the others, as moveItem
    // expects.
    std::vector<int> others = area.order();
    std::erase(others, id);
    std::optional<std::size_t> nearestLeft;
    std::optional<std::size_t> leftmost;
    double nearestLeftX = 0;
    double leftmostX = 0;
    for (std::size_t i = 0; i < others.size(); ++i) {
        const auto placement = area.placement(others[i]);
        // Skips hidden items and overflowed or off-bar ones, whose frames end at or left of 0.
        if (!placement || placement->frame.maxX() <= 0) {
            continue;
        }
        const double midX = placement->frame.midX();
        if (midX < location.x && (!nearestLeft || midX > nearestLeftX)) {
            nearestLeft = i;
            nearestLeftX = midX;
        }
        if (!leftmost || midX < leftmostX) {
            leftmost = i;
            leftmostX = midX;
        }
    }
    // Example: other centres at 100 and 200 with a drop at 150 give nearestLeft = 0 and position
    // 1, between them. A drop at 50 falls through to the leftmost, position 0.
    if (nearestLeft) {
        return *nearestLeft + 1;
    }
    return leftmost;
}

} // namespace barlo::sim
