#pragma once

#include "hiding/HidingLibrary.h"

#include "platform/UserDefaults.h"

#include <optional>
#include <string>

namespace barlo {

// The collapsed widths that worked, one per screen arrangement (display key),
// kept under "calibratedWidths" and written whole after every change.
class CalibrationStore {
public:
    static constexpr const char* key = "calibratedWidths";

    explicit CalibrationStore(UserDefaults& standardDefaults) : defaults(standardDefaults) {}

    // Nothing for a width that is not a positive finite number.
    std::optional<double> width(const std::string& displayKey) const;
    void setWidth(double width, const std::string& displayKey);
    // Forgets one arrangement's width: it no longer fits.
    void removeWidth(const std::string& displayKey);
    // Forgets every width (the item spacing changed, or the user asked).
    void removeAll();

    UserDefaults& defaults;

private:
    // A dictionary holding anything but numbers reads as empty.
    PropertyDictionary widths() const;
};

} // namespace barlo
