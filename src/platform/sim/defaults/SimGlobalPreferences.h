#pragma once

#include "platform/GlobalPreferences.h"
#include "platform/sim/SimMacOnly.h"
#include "platform/sim/defaults/PreferencesFolder.h"

#include <map>
#include <optional>
#include <string>

namespace barlo::sim {

// One process's view of the global domain (".GlobalPreferences"). Values it
// sets are its own until it synchronizes; synchronizing writes them into the
// shared file, where processes that launch later read them.
class SimGlobalPreferences final : public GlobalPreferences {
public:
    static constexpr std::string_view domain = ".GlobalPreferences";

    explicit SimGlobalPreferences(PreferencesFolder& folder) : folder_(folder) {}

    void setValue(std::string_view key, const std::optional<PropertyValue>& value) override;
    std::optional<PropertyValue> copyValue(std::string_view key) const override;
    bool synchronize() override;

private:
    PreferencesFolder& folder_;
    // Unsynchronized changes; nothing stands for a removal.
    std::map<std::string, std::optional<PropertyValue>, std::less<>> pending_;
};

} // namespace barlo::sim
