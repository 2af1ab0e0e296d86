#pragma once

#include "settings/panes/SettingsPanesLibrary.h"

#include "platform/Power.h"

#include <optional>

namespace barlo {

// Whether this Mac has a power source at all, asked once per process: a Mac
// without one never offers the battery rows.
class PowerSourceCheck {
public:
    explicit PowerSourceCheck(PowerSources& powerSources) : powerSources_(powerSources) {}

    bool hasPowerSource();

private:
    PowerSources& powerSources_;
    std::optional<bool> answer_;
};

} // namespace barlo
