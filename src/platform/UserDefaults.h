#pragma once

#include "platform/PropertyValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace barlo {

// The user defaults of one domain, as NSUserDefaults: a persistent domain
// written through on every change, searched first, and a registration
// domain of fallback values that is never written anywhere.
//
// The typed getters convert as the platform does: a missing key reads as
// false, 0, 0.0 or nothing; numbers and Booleans convert into each other;
// strings are read as NSString reads them ("YES", "true", "12"); a real read
// as an integer truncates; the data, dictionary and array getters give
// nothing for a value of another type; the string getter turns a number
// into its text.
class UserDefaults {
public:
    virtual ~UserDefaults() = default;

    virtual void registerDefaults(const PropertyDictionary& defaults) = 0;

    virtual std::optional<PropertyValue> objectForKey(std::string_view key) const = 0;
    virtual bool boolForKey(std::string_view key) const = 0;
    virtual std::int64_t integerForKey(std::string_view key) const = 0;
    virtual double doubleForKey(std::string_view key) const = 0;
    virtual std::optional<std::string> stringForKey(std::string_view key) const = 0;
    virtual std::optional<Bytes> dataForKey(std::string_view key) const = 0;
    virtual std::optional<PropertyArray> arrayForKey(std::string_view key) const = 0;
    virtual std::optional<PropertyDictionary> dictionaryForKey(std::string_view key) const = 0;

    virtual void setObject(const PropertyValue& value, std::string_view key) = 0;
    virtual void setBool(bool value, std::string_view key) = 0;
    virtual void setInteger(std::int64_t value, std::string_view key) = 0;
    virtual void setDouble(double value, std::string_view key) = 0;
    virtual void removeObject(std::string_view key) = 0;
};

} // namespace barlo
