#pragma once

#include "platform/UserDefaults.h"
#include "platform/sim/SimMacOnly.h"
#include "platform/sim/defaults/PreferencesFolder.h"

#include <string>

namespace barlo::sim {

// One process's user defaults for one domain. The persistent domain is read
// from the preferences folder when the object is made (a running process
// does not notice later changes to the file, as on a Mac) and written
// through, whole, on every change. The registration domain lives in memory only.
class SimUserDefaults final : public UserDefaults {
public:
    SimUserDefaults(PreferencesFolder& folder, std::string domain);

    void registerDefaults(const PropertyDictionary& defaults) override;

    std::optional<PropertyValue> objectForKey(std::string_view key) const override;
    bool boolForKey(std::string_view key) const override;
    std::int64_t integerForKey(std::string_view key) const override;
    double doubleForKey(std::string_view key) const override;
    std::optional<std::string> stringForKey(std::string_view key) const override;
    std::optional<Bytes> dataForKey(std::string_view key) const override;
    std::optional<PropertyArray> arrayForKey(std::string_view key) const override;
    std::optional<PropertyDictionary> dictionaryForKey(std::string_view key) const override;

    void setObject(const PropertyValue& value, std::string_view key) override;
    void setBool(bool value, std::string_view key) override;
    void setInteger(std::int64_t value, std::string_view key) override;
    void setDouble(double value, std::string_view key) override;
    void removeObject(std::string_view key) override;

    const PropertyDictionary& persistentDomain() const { return persistent_; }

private:
    template <class T>
    std::optional<T> typed(std::string_view key) const;
    void writeThrough();

    PreferencesFolder& folder_;
    std::string domain_;
    PropertyDictionary persistent_;
    PropertyDictionary registration_;
};

} // namespace barlo::sim
