#pragma once

#include "settings/views/SettingsViewsLibrary.h"

#include "discovery/MenuBarItemInfo.h"
#include "settings/views/ChipFrame.h"

namespace barlo {

// An item its own app hides: its icon and app name, dimmed; it cannot be
// dragged and has no arrow and no menu.
class PlainItemChip : public ChipFrame {
public:
    explicit PlainItemChip(const MenuBarItemInfo& item, QWidget* parent = nullptr);
};

} // namespace barlo
