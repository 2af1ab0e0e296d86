/*
 * Holds the JSON handling shared by stored identifier sets: it encodes sets as arrays, checks
 * arrays on the way back into sets, and converts records to and from UTF-8 bytes without letting
 * exceptions escape.
 */
#include "discovery/ItemIDRecord.h"

#include <nlohmann/json.hpp>
#include <string>

namespace barlo {

nlohmann::json encodedItemIDs(const std::unordered_set<MenuBarItemID>& ids) {
    nlohmann::json array = nlohmann::json::array();
    for (const MenuBarItemID& id : ids) {
        array.push_back(id.encoded());
    }
    return array;
}

std::optional<std::unordered_set<MenuBarItemID>> decodeItemIDs(const nlohmann::json& array) {
    if (!array.is_array()) {
        return std::nullopt;
    }
    std::unordered_set<MenuBarItemID> ids;
    for (const nlohmann::json& element : array) {
        auto id = MenuBarItemID::decode(element);
        if (!id) {
            return std::nullopt;
        }
        // Identifiers repeated in the array collapse into a single entry of the set.
        ids.insert(std::move(*id));
    }
    return ids;
}

std::optional<Bytes> recordBytes(const nlohmann::json& record) {
    try {
        const std::string text = record.dump();
        return Bytes(text.begin(), text.end());
    } catch (const nlohmann::json::type_error&) {
        return std::nullopt; // text that is not UTF-8 cannot be written as JSON
    }
}

nlohmann::json parseRecord(const Bytes& bytes) {
    // With exceptions turned off, malformed bytes give a discarded value instead of throwing, and
    // the callers' is_object or is_array checks then reject it.
    return nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
}

} // namespace barlo
