#pragma once

#include "settings/SettingsModelLibrary.h"

#include "settings/SpacingStep.h"

#include <optional>

namespace barlo {

// Where the spacing section reads and writes the item spacing.
class SpacingStore {
public:
    virtual ~SpacingStore() = default;

    // The step the stored values match; nothing when they match none (custom).
    virtual std::optional<SpacingStep> current() const = 0;
    // Writes the step's values; the default step resets.
    virtual void apply(SpacingStep step) = 0;
    // Removes both values, leaving the spacing to the system.
    virtual void reset() = 0;
};

} // namespace barlo
