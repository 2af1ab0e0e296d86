/*
 * Keeps the calibrated widths as one dictionary in user defaults. Every change reads the whole
 * dictionary, edits one entry and writes it all back; a dictionary with any non-numeric entry is
 * treated as empty.
 */
#include "hiding/CalibrationStore.h"

#include <algorithm>
#include <cmath>

namespace barlo {

namespace {

std::optional<double> numberIn(const PropertyValue& value) {
    // Both floating and 64-bit integer property values count as numbers; an integer is converted
    // to double. Anything else yields nothing.
    if (const auto* real = value.get<double>()) {
        return *real;
    }
    if (const auto* integer = value.get<std::int64_t>()) {
        return static_cast<double>(*integer);
    }
    return std::nullopt;
}

} // namespace

PropertyDictionary CalibrationStore::widths() const {
    auto stored = defaults.dictionaryForKey(key).value_or(PropertyDictionary{});
    // A single non-numeric entry discards the whole dictionary. The next `setWidth` or
    // `removeWidth` then writes over it, dropping every other arrangement's width.
    const bool allNumbers =
        std::ranges::all_of(stored, [](const auto& entry) { return numberIn(entry.second).has_value(); });
    return allNumbers ? stored : PropertyDictionary{};
}

std::optional<double> CalibrationStore::width(const std::string& displayKey) const {
    const PropertyDictionary stored = widths();
    const auto found = stored.find(displayKey);
    // Example: a stored 0, a negative or an infinite width reads as nothing, just like a missing
    // key.
    const auto width = found == stored.end() ? std::nullopt : numberIn(found->second);
    // No divider can have such a width: that arrangement calibrates again.
    return width && std::isfinite(*width) && *width > 0 ? width : std::nullopt;
}

void CalibrationStore::setWidth(double width, const std::string& displayKey) {
    PropertyDictionary stored = widths();
    // Replaces any width already stored for the same display key.
    stored.insert_or_assign(displayKey, PropertyValue(width));
    defaults.setObject(PropertyValue(std::move(stored)), key);
}

void CalibrationStore::removeWidth(const std::string& displayKey) {
    PropertyDictionary stored = widths();
    stored.erase(displayKey);
    defaults.setObject(PropertyValue(std::move(stored)), key);
}

// Removes the key itself rather than writing an empty dictionary.
void CalibrationStore::removeAll() { defaults.removeObject(key); }

} // namespace barlo
