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

} // namespace barlo
