/*
 * Maps each feature tip to its stored raw string and its message, and picks the tips still due.
 * The rawValues table drives both lookups and sets the order in which due tips are returned.
 */
#include "settings/FeatureTip.h"

#include <array>
#include <utility>

namespace barlo {

namespace {

constexpr std::array<std::pair<FeatureTip, std::string_view>, 3> rawValues{{
    {FeatureTip::toggleShortcut, "toggleShortcut"},
    {FeatureTip::search, "search"},
    {FeatureTip::alwaysHidden, "alwaysHidden"},
}};

} // namespace

std::string_view rawValue(FeatureTip tip) {
    for (const auto& [candidate, raw] : rawValues) {
        if (candidate == tip) {
            return raw;
        }
    }
    // A tip missing from the table gives an empty view.
    return {};
}

std::optional<FeatureTip> featureTipFromRawValue(std::string_view raw) {
    for (const auto& [tip, candidate] : rawValues) {
        if (candidate == raw) {
            return tip;
        }
    }
    return std::nullopt;
}

std::string_view message(FeatureTip tip) {
    switch (tip) {
    case FeatureTip::toggleShortcut:
        return "Show and hide your icons from the keyboard.";
    case FeatureTip::search:
        return "Find any menu bar icon by name, even a hidden one.";
    case FeatureTip::alwaysHidden:
        return "Keep some icons hidden even when the rest are shown.";
    }
    // Reached only for a value outside the three cases.
    return {};
}

// A tip is due while it is neither dismissed nor already satisfied. The shortcut tip is satisfied
// once a toggle hotkey exists, the search tip once search has been used, and the always-hidden tip
// once that section exists. Example: with a hotkey set, no always-hidden section, search unused
// and nothing dismissed, the result is search, then alwaysHidden.
std::vector<FeatureTip> visibleTips(bool hasToggleHotkey, bool alwaysHiddenSection, const FeatureTipState& state) {
    const auto satisfied = [&](FeatureTip tip) {
        switch (tip) {
        case FeatureTip::toggleShortcut:
            return hasToggleHotkey;
        case FeatureTip::search:
            return state.searchUsed;
        case FeatureTip::alwaysHidden:
            return alwaysHiddenSection;
        }
        return false;
    };
    std::vector<FeatureTip> due;
    for (const auto& [tip, raw] : rawValues) {
        if (!state.dismissed.contains(tip) && !satisfied(tip)) {
            due.push_back(tip);
        }
    }
    return due;
}

} // namespace barlo
