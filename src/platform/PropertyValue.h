/*
 * Holds one property-list value as a variant of eight kinds. Each kind has its own converting
 * constructor, and the queries ask for one exact kind without converting. Arrays and dictionaries
 * hold further values, so a value can nest to any depth.
 */
#pragma once

#include "platform/core/Time.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace barlo {

class PropertyValue;
using PropertyArray = std::vector<PropertyValue>;
using PropertyDictionary = std::map<std::string, PropertyValue>;
using Bytes = std::vector<std::uint8_t>;

// One property-list value: what user defaults and the global preferences
// hold. Integers and reals are kept apart as the property-list format does.
class PropertyValue {
public:
    using Storage =
        std::variant<bool, std::int64_t, double, std::string, Bytes, WallInstant, PropertyArray, PropertyDictionary>;

    PropertyValue() : storage_(false) {}
    PropertyValue(bool value) : storage_(value) {}
    // Widening to 64 bits makes an int literal such as 12 land in the integer alternative rather
    // than matching several constructors.
    PropertyValue(int value) : storage_(std::int64_t{value}) {}
    PropertyValue(std::int64_t value) : storage_(value) {}
    PropertyValue(double value) : storage_(value) {}
    // Without this overload a string literal would pick the bool constructor, because
    // pointer-to-bool is a standard conversion and beats the user-defined conversion to
    // std::string.
    PropertyValue(const char* value) : storage_(std::string(value)) {}
    PropertyValue(std::string value) : storage_(std::move(value)) {}
    PropertyValue(Bytes value) : storage_(std::move(value)) {}
    PropertyValue(WallInstant value) : storage_(value) {}
    PropertyValue(PropertyArray value) : storage_(std::move(value)) {}
    PropertyValue(PropertyDictionary value) : storage_(std::move(value)) {}

    template <class T>
    bool is() const {
        return std::holds_alternative<T>(storage_);
    }
    // Gives null for any other alternative, with no conversion: get<double>() on a value built
    // from 3 is null.
    template <class T>
    const T* get() const {
        return std::get_if<T>(&storage_);
    }
    const Storage& storage() const { return storage_; }

    // Variant equality compares the alternative first, so PropertyValue(1) and PropertyValue(1.0)
    // are unequal.
    bool operator==(const PropertyValue&) const = default;

private:
    Storage storage_;
};

} // namespace barlo
