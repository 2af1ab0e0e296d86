#pragma once

#include "settings/SettingsModelLibrary.h"

#include <optional>
#include <set>
#include <string_view>

namespace barlo {

// The features the General pane suggests, in display order.
enum class FeatureTip { toggleShortcut, search, alwaysHidden };

std::string_view rawValue(FeatureTip tip);
std::optional<FeatureTip> featureTipFromRawValue(std::string_view raw);

// What the tips remember: the ones dismissed for good, and whether search was ever opened.
struct FeatureTipState {
    std::set<FeatureTip> dismissed;
    bool searchUsed = false;
    bool operator==(const FeatureTipState&) const = default;
};

} // namespace barlo
