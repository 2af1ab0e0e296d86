/*
 * Converts a hotkey to and from a small JSON object held as bytes; decoding checks the members'
 * types and range and returns nothing instead of throwing.
 */
#include "settings/Hotkey.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace barlo {

Bytes Hotkey::encoded() const {
    const nlohmann::json object{{"keyCode", keyCode}, {"modifiers", modifiers}};
    const std::string text = object.dump();
    return {text.begin(), text.end()};
}

std::optional<Hotkey> Hotkey::decode(const Bytes& bytes) {
    // With exceptions off, malformed text yields a discarded value, which fails the object check
    // below.
    const auto object = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!object.is_object()) {
        return std::nullopt;
    }
    const auto keyCode = object.find("keyCode");
    const auto modifiers = object.find("modifiers");
    if (keyCode == object.end() || modifiers == object.end() || !keyCode->is_number_unsigned() ||
        !modifiers->is_number_unsigned()) {
        return std::nullopt;
    }
    const auto code = keyCode->get<std::uint64_t>();
    // A key code such as 4294967296 does not fit the 32-bit field and is refused rather than
    // truncated.
    if (code > std::numeric_limits<std::uint32_t>::max()) {
        return std::nullopt;
    }
    return Hotkey{static_cast<std::uint32_t>(code), modifiers->get<std::uint64_t>()};
}

} // namespace barlo
