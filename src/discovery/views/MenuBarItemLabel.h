#pragma once

#include "discovery/views/DiscoveryViewsLibrary.h"

#include "discovery/MenuBarItemInfo.h"

#include <QWidget>

namespace barlo {

// The one-line row of an item in item lists: its app's icon, its app's
// name, and "⋯" when the item is out of reach.
class MenuBarItemLabel : public QWidget {
public:
    static constexpr int spacing = 6;
    static constexpr int iconSize = 18;
    static constexpr const char* outOfReachMark = "⋯";

    explicit MenuBarItemLabel(MenuBarItemInfo item, QWidget* parent = nullptr);

    const MenuBarItemInfo& item() const { return item_; }

private:
    MenuBarItemInfo item_;
};

} // namespace barlo
