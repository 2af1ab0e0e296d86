#pragma once

#include "settings/SettingsModelLibrary.h"

#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace barlo {

// The features the General pane suggests, in display order.
enum class FeatureTip { toggleShortcut, search, alwaysHidden };

std::string_view rawValue(FeatureTip tip);
std::optional<FeatureTip> featureTipFromRawValue(std::string_view raw);
// The sentence the tip's row shows.
std::string_view message(FeatureTip tip);

// What the tips remember: the ones dismissed for good, and whether search was ever opened.
struct FeatureTipState {
    std::set<FeatureTip> dismissed;
    bool searchUsed = false;
    bool operator==(const FeatureTipState&) const = default;
};

// The tips due, in display order: neither dismissed nor satisfied (a toggle
// hotkey set, search opened once, the always-hidden section on).
std::vector<FeatureTip> visibleTips(bool hasToggleHotkey, bool alwaysHiddenSection, const FeatureTipState& state);

} // namespace barlo
