#pragma once

#include "settings/SettingsModelLibrary.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace barlo {

// The panes of the settings window, in sidebar order.
enum class SettingsPane { general, items, hotkeys, about };

namespace SettingsPanes {

constexpr std::array<SettingsPane, 4> allCases{SettingsPane::general, SettingsPane::items, SettingsPane::hotkeys,
                                               SettingsPane::about};

std::string_view rawValue(SettingsPane pane);
std::optional<SettingsPane> fromRawValue(std::string_view raw);
// The sidebar's and the detail's title: "General", "Menu Bar", "Hotkeys", "About".
std::string title(SettingsPane pane);
// The system symbol the sidebar shows beside the title.
std::string symbolName(SettingsPane pane);

} // namespace SettingsPanes

} // namespace barlo
