#pragma once

#include "settings/SettingsModelLibrary.h"

#include "platform/GlobalPreferences.h"
#include "settings/SpacingStore.h"

namespace barlo {

// The item spacing in the global preferences of the current user and host,
// where every app reads it at its launch. Both keys are always written together.
class SystemSpacingStore final : public SpacingStore {
public:
    static constexpr const char* spacingKey = "NSStatusItemSpacing";
    static constexpr const char* selectionPaddingKey = "NSStatusItemSelectionPadding";

    explicit SystemSpacingStore(GlobalPreferences& globalPreferences) : globalPreferences_(globalPreferences) {}

    std::optional<SpacingStep> current() const override;
    void apply(SpacingStep step) override;
    void reset() override;

private:
    // Only numbers count; anything else reads as absent.
    std::optional<std::int64_t> number(const char* key) const;

    GlobalPreferences& globalPreferences_;
};

} // namespace barlo
