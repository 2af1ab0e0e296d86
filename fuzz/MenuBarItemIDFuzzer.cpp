// Arbitrary bytes as a stored item identity: whatever decodes encodes to a
// JSON object that decodes to the same identity.
#include "discovery/MenuBarItemID.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto object = nlohmann::json::parse(data, data + size, nullptr, false);
    const auto id = barlo::MenuBarItemID::decode(object);
    if (id && barlo::MenuBarItemID::decode(id->encoded()) != id) {
        std::abort();
    }
    return 0;
}
