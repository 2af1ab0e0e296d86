#pragma once

#include "settings/SettingsModelLibrary.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace barlo {

// How tightly macOS spaces the status items, as Barlo offers it.
// `defaultStep` leaves the spacing to the system.
enum class SpacingStep { defaultStep, tighter, tightest };

namespace SpacingSteps {

// Every step, in the order the picker shows them.
constexpr std::array<SpacingStep, 3> allCases{SpacingStep::defaultStep, SpacingStep::tighter, SpacingStep::tightest};

std::string_view rawValue(SpacingStep step);
// "Default", "Tighter", "Tightest".
std::string title(SpacingStep step);
// What the step writes to both global keys; nothing for the system's default.
std::optional<std::int64_t> value(SpacingStep step);

} // namespace SpacingSteps

} // namespace barlo
