/*
 * Converts the hidden set into a JSON record with one key and back again, using the shared
 * identifier-array helpers, so a stored arrangement survives a round trip through bytes.
 */
#include "discovery/ItemArrangement.h"

#include "discovery/ItemIDRecord.h"

#include <nlohmann/json.hpp>

namespace barlo {

std::optional<Bytes> ItemArrangement::encoded() const {
    const nlohmann::json record{{"hidden", encodedItemIDs(hidden)}};
    return recordBytes(record);
}

std::optional<ItemArrangement> ItemArrangement::decode(const Bytes& bytes) {
    const nlohmann::json record = parseRecord(bytes);
    if (!record.is_object()) {
        return std::nullopt;
    }
    const auto identifiers = record.find("hidden");
    if (identifiers == record.end()) {
        return std::nullopt;
    }
    // One malformed identifier rejects the whole record; the readable identifiers are not kept.
    auto ids = decodeItemIDs(*identifiers);
    if (!ids) {
        return std::nullopt;
    }
    return ItemArrangement{std::move(*ids)};
}

} // namespace barlo
