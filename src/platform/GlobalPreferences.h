#pragma once

#include "platform/PropertyValue.h"

#include <optional>
#include <string_view>

namespace barlo {

// The global preferences domain of the current user and host, as
// CFPreferences with kCFPreferencesAnyApplication. Applications read it at
// their launch.
class GlobalPreferences {
public:
    virtual ~GlobalPreferences() = default;

    // Setting nothing removes the key.
    virtual void setValue(std::string_view key, const std::optional<PropertyValue>& value) = 0;
    virtual std::optional<PropertyValue> copyValue(std::string_view key) const = 0;
    // Writes pending changes out; false when that failed.
    virtual bool synchronize() = 0;
};

} // namespace barlo
