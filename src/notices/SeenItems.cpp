/*
 * Converts the identifier set to and from a record of identifiers; the record format and its
 * checks come from the discovery record helpers.
 */
#include "notices/SeenItems.h"

#include "discovery/ItemIDRecord.h"

#include <nlohmann/json.hpp>

namespace barlo {

std::optional<Bytes> SeenItems::encoded() const { return recordBytes(encodedItemIDs(ids)); }

std::optional<SeenItems> SeenItems::decode(const Bytes& bytes) {
    auto decoded = decodeItemIDs(parseRecord(bytes));
    if (!decoded) {
        return std::nullopt;
    }
    return SeenItems{std::move(*decoded)};
}

} // namespace barlo
