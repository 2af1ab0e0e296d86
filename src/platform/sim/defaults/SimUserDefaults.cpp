/*
 * Keeps one domain's defaults in two dictionaries: the persistent one, loaded from the preferences
 * folder once in the constructor and written back whole after every set or remove, and the
 * registration one, which lives only in memory. Every getter goes through objectForKey, which
 * looks in the persistent dictionary first and then in the registration dictionary. The scalar
 * getters convert through the DefaultsConversion helpers and give false, 0, 0.0 or nullopt for a
 * missing key. The collection getters return a value only when it already has the asked type.
 */
#include "platform/sim/defaults/SimUserDefaults.h"

#include "platform/sim/defaults/DefaultsConversion.h"

namespace barlo::sim {

SimUserDefaults::SimUserDefaults(PreferencesFolder& folder, std::string domain)
    : folder_(folder), domain_(std::move(domain)), persistent_(folder_.read(domain_)) {}

// A key registered twice keeps the later value. Registration never touches the persistent
// dictionary, so a stored value still wins over a registered one.
void SimUserDefaults::registerDefaults(const PropertyDictionary& defaults) {
    for (const auto& [key, value] : defaults) {
        registration_.insert_or_assign(key, value);
    }
}

// Example: registered "x" is 1 and set "x" is 2, so this returns 2. After removeObject("x") the
// registered 1 shows through again.
std::optional<PropertyValue> SimUserDefaults::objectForKey(std::string_view key) const {
    const std::string name(key);
    if (const auto found = persistent_.find(name); found != persistent_.end()) {
        return found->second;
    }
    if (const auto found = registration_.find(name); found != registration_.end()) {
        return found->second;
    }
    return std::nullopt;
}

// A missing key gives false. Otherwise boolFromValue decides.
bool SimUserDefaults::boolForKey(std::string_view key) const {
    const auto value = objectForKey(key);
    return value && boolFromValue(*value);
}

std::int64_t SimUserDefaults::integerForKey(std::string_view key) const {
    const auto value = objectForKey(key);
    return value ? integerFromValue(*value) : 0;
}

double SimUserDefaults::doubleForKey(std::string_view key) const {
    const auto value = objectForKey(key);
    return value ? doubleFromValue(*value) : 0.0;
}

std::optional<std::string> SimUserDefaults::stringForKey(std::string_view key) const {
    const auto value = objectForKey(key);
    return value ? stringFromValue(*value) : std::nullopt;
}

// No conversion happens here: an integer stored under a key asked for as Bytes gives nullopt, not
// a converted value.
template <class T>
std::optional<T> SimUserDefaults::typed(std::string_view key) const {
    const auto value = objectForKey(key);
    if (!value || !value->is<T>()) {
        return std::nullopt;
    }
    return *value->get<T>();
}

std::optional<Bytes> SimUserDefaults::dataForKey(std::string_view key) const { return typed<Bytes>(key); }

std::optional<PropertyArray> SimUserDefaults::arrayForKey(std::string_view key) const {
    return typed<PropertyArray>(key);
}

std::optional<PropertyDictionary> SimUserDefaults::dictionaryForKey(std::string_view key) const {
    return typed<PropertyDictionary>(key);
}

// Each change rewrites the folder's copy of the whole persistent dictionary, not just this key.
void SimUserDefaults::setObject(const PropertyValue& value, std::string_view key) {
    persistent_.insert_or_assign(std::string(key), value);
    writeThrough();
}

void SimUserDefaults::setBool(bool value, std::string_view key) { setObject(PropertyValue(value), key); }

void SimUserDefaults::setInteger(std::int64_t value, std::string_view key) { setObject(PropertyValue(value), key); }

void SimUserDefaults::setDouble(double value, std::string_view key) { setObject(PropertyValue(value), key); }

// Erasing a key that is not there still writes the dictionary out.
void SimUserDefaults::removeObject(std::string_view key) {
    persistent_.erase(std::string(key));
    writeThrough();
}

void SimUserDefaults::writeThrough() { folder_.write(domain_, persistent_); }

} // namespace barlo::sim
