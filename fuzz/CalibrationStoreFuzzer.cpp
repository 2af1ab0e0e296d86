// Arbitrary property lists stored as the calibrated widths: the store gives a
// width only for a key that holds a positive finite number, and nothing at
// all when any entry is not a number.
#include "hiding/CalibrationStore.h"
#include "platform/sim/defaults/PropertyList.h"
#include "platform/sim/defaults/SimUserDefaults.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

namespace {

class DiscardingLog final : public barlo::UnifiedLog {
public:
    void log(std::string_view, std::string_view, barlo::LogLevel, std::string_view,
             const std::vector<barlo::LogArgument>&) override {}
    void nslog(std::string_view) override {}
};

bool isNumber(const barlo::PropertyValue& value) {
    return value.get<double>() != nullptr || value.get<std::int64_t>() != nullptr;
}

bool isWidth(const barlo::PropertyValue& value) {
    const double* real = value.get<double>();
    const std::int64_t* integer = value.get<std::int64_t>();
    return (real && std::isfinite(*real) && *real > 0) || (integer && *integer > 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace barlo;
    static DiscardingLog log;
    // Never written: the fuzzer only registers values, which stay in memory.
    static sim::PreferencesFolder folder(std::filesystem::temp_directory_path() / "barlo-calibration-fuzzer", log);
    static sim::SimUserDefaults defaults(folder, "com.quillfen.Barlo");
    const auto stored = sim::parsePropertyList(Bytes(data, data + size));
    if (!stored) {
        return 0;
    }
    defaults.registerDefaults({{CalibrationStore::key, *stored}});
    const CalibrationStore store(defaults);
    const auto* dictionary = stored->get<PropertyDictionary>();
    if (dictionary == nullptr) {
        return 0;
    }
    bool allNumbers = true;
    for (const auto& [displayKey, value] : *dictionary) {
        allNumbers = allNumbers && isNumber(value);
    }
    for (const auto& [displayKey, value] : *dictionary) {
        if (store.width(displayKey).has_value() != (allNumbers && isWidth(value))) {
            std::abort();
        }
    }
    return 0;
}
