#include "notices/SeenItems.h"

#include <nlohmann/json.hpp>
#include <string>

namespace barlo {

std::optional<Bytes> SeenItems::encoded() const {
    nlohmann::json array = nlohmann::json::array();
    for (const MenuBarItemID& id : ids) {
        array.push_back(id.encoded());
    }
    try {
        const std::string text = array.dump();
        return Bytes(text.begin(), text.end());
    } catch (const nlohmann::json::type_error&) {
        return std::nullopt; // text that is not UTF-8 cannot be written as JSON
    }
}

std::optional<SeenItems> SeenItems::decode(const Bytes& bytes) {
    const auto array = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!array.is_array()) {
        return std::nullopt;
    }
    SeenItems seen;
    for (const nlohmann::json& element : array) {
        auto id = MenuBarItemID::decode(element);
        if (!id) {
            return std::nullopt;
        }
        seen.ids.insert(std::move(*id));
    }
    return seen;
}

} // namespace barlo
