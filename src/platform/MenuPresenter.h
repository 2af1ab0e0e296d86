#pragma once

#include "platform/Geometry.h"
#include "platform/Menu.h"

#include <memory>

namespace barlo {

// Shows menus outside the menu bar.
class MenuPresenter {
public:
    virtual ~MenuPresenter() = default;

    // NSMenu popUpMenuPositioningItem:atLocation:inView: with no positioning
    // item and no view: the menu opens with its top left at `location`
    // (screen space). Returns at once; a chosen item's action runs later on
    // the main loop.
    virtual void popUpMenu(std::shared_ptr<Menu> menu, Point location) = 0;
};

} // namespace barlo
