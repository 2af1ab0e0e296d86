// Arbitrary text as scenario lines: each splits into words or fails with a
// reason, and every word read as a number, whole number or size is either
// refused with a reason or a finite value within its bounds.
#include "desktop/script/ScriptArguments.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

template <class Read>
void readOrRefuse(const barlo::script::ScriptWord& word, Read read) {
    barlo::script::ScriptArguments args({word});
    try {
        read(args);
    } catch (const barlo::script::ScriptFailure& failure) {
        if (std::string(failure.what()).empty()) {
            std::abort();
        }
    }
}

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace barlo::script;
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    while (std::getline(script, line)) {
        std::string error;
        const auto words = splitScriptLine(line, error);
        if (!words) {
            check(!error.empty());
            continue;
        }
        for (const ScriptWord& word : *words) {
            readOrRefuse(word, [](ScriptArguments& args) { check(std::isfinite(args.number("n"))); });
            readOrRefuse(word, [](ScriptArguments& args) {
                const double value = args.number("n", -10, 10);
                check(value >= -10 && value <= 10);
            });
            readOrRefuse(word, [](ScriptArguments& args) {
                const auto value = args.integer("n", 0, 100);
                check(value >= 0 && value <= 100);
            });
            readOrRefuse(word, [](ScriptArguments& args) {
                const barlo::Size value = args.size("s", 100, 16384);
                check(value.width >= 100 && value.width <= 16384 && value.height >= 100 && value.height <= 16384);
            });
        }
    }
    return 0;
}
