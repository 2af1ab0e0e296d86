#include "app/BarloProcess.h"

#include "discovery/MenuBarAccessibility.h"

namespace barlo {

Preferences& BarloProcess::preferences() {
    if (!preferences_) {
        preferences_ = std::make_unique<Preferences>(platform_.standardUserDefaults, platform_.loginItems, platform_.log);
    }
    return *preferences_;
}

const AXUIElement& BarloProcess::ownApplicationElement() {
    if (!ownApplicationElement_) {
        ownApplicationElement_ =
            MenuBarAccessibility(platform_).applicationElement(platform_.application->processIdentifier());
    }
    return ownApplicationElement_;
}

ItemArrangementStore& BarloProcess::itemArrangementStore() {
    if (!itemArrangementStore_) {
        itemArrangementStore_ = std::make_unique<ItemArrangementStore>(platform_.standardUserDefaults);
    }
    return *itemArrangementStore_;
}

} // namespace barlo
