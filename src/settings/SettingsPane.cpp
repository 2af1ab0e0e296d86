/*
 * Maps each settings pane to its stored name, title and symbol through one table, so the lookups
 * and the parsing back agree.
 */
#include "settings/SettingsPane.h"

namespace barlo::SettingsPanes {

namespace {

struct PaneFacts {
    SettingsPane pane;
    std::string_view raw;
    std::string_view title;
    std::string_view symbol;
};

// Rows are in enum order because of() indexes the table by the enum's underlying value. Reordering
// one without the other mismatches every lookup.
constexpr std::array<PaneFacts, 4> facts{{
    {SettingsPane::general, "general", "General", "gearshape"},
    {SettingsPane::items, "items", "Menu Bar", "menubar.rectangle"},
    {SettingsPane::hotkeys, "hotkeys", "Hotkeys", "keyboard"},
    {SettingsPane::about, "about", "About", "info.circle"},
}};

// at() throws std::out_of_range for a value past the table instead of reading beyond it.
const PaneFacts& of(SettingsPane pane) { return facts.at(static_cast<std::size_t>(pane)); }

} // namespace

std::string_view rawValue(SettingsPane pane) { return of(pane).raw; }

// A linear search over the four rows; an unknown name gives nothing.
std::optional<SettingsPane> fromRawValue(std::string_view raw) {
    for (const PaneFacts& candidate : facts) {
        if (candidate.raw == raw) {
            return candidate.pane;
        }
    }
    return std::nullopt;
}

std::string title(SettingsPane pane) { return std::string(of(pane).title); }

std::string symbolName(SettingsPane pane) { return std::string(of(pane).symbol); }

} // namespace barlo::SettingsPanes
