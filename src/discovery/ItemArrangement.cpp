#include "discovery/ItemArrangement.h"

#include <nlohmann/json.hpp>

namespace barlo {

std::optional<Bytes> ItemArrangement::encoded() const {
    nlohmann::json identifiers = nlohmann::json::array();
    for (const MenuBarItemID& id : hidden) {
        identifiers.push_back(id.encoded());
    }
    const nlohmann::json object{{"hidden", std::move(identifiers)}};
    try {
        const std::string text = object.dump();
        return Bytes(text.begin(), text.end());
    } catch (const nlohmann::json::type_error&) {
        return std::nullopt; // text that is not UTF-8 cannot be written as JSON
    }
}

std::optional<ItemArrangement> ItemArrangement::decode(const Bytes& bytes) {
    const auto object = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!object.is_object()) {
        return std::nullopt;
    }
    const auto identifiers = object.find("hidden");
    if (identifiers == object.end() || !identifiers->is_array()) {
        return std::nullopt;
    }
    ItemArrangement arrangement;
    for (const nlohmann::json& element : *identifiers) {
        auto id = MenuBarItemID::decode(element);
        if (!id) {
            return std::nullopt;
        }
        arrangement.hidden.insert(std::move(*id));
    }
    return arrangement;
}

} // namespace barlo
