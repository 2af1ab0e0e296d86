/*
 * Looks up each spacing step's stored name, title and value in one table indexed by the enum.
 */
#include "settings/SpacingStep.h"

namespace barlo::SpacingSteps {

namespace {

struct StepFacts {
    SpacingStep step;
    std::string_view raw;
    std::string_view title;
    std::optional<std::int64_t> value;
};

// Rows follow the enum order that of() relies on. The default step has no value, which apply
// treats as a reset.
constexpr std::array<StepFacts, 3> facts{{
    {SpacingStep::defaultStep, "default", "Default", std::nullopt},
    {SpacingStep::tighter, "tighter", "Tighter", 8},
    {SpacingStep::tightest, "tightest", "Tightest", 4},
}};

const StepFacts& of(SpacingStep step) { return facts.at(static_cast<std::size_t>(step)); }

} // namespace

std::string_view rawValue(SpacingStep step) { return of(step).raw; }

std::string title(SpacingStep step) { return std::string(of(step).title); }

std::optional<std::int64_t> value(SpacingStep step) { return of(step).value; }

} // namespace barlo::SpacingSteps
