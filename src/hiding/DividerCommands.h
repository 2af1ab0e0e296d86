#pragma once

#include "hiding/HidingLibrary.h"

namespace barlo {

// What the divider menu asks of the controller beyond the section itself.
class DividerCommands {
public:
    virtual void openSearch() = 0;
    virtual void openSettings() = 0;
    virtual void recalibrate() = 0;
    // True while the item mover moves an item; asking does not make one.
    virtual bool isItemMoverBusy() const = 0;

protected:
    DividerCommands() = default;
    ~DividerCommands() = default;
    DividerCommands(const DividerCommands&) = default;
    DividerCommands& operator=(const DividerCommands&) = default;
};

} // namespace barlo
