#pragma once

#include "discovery/DiscoveryLibrary.h"

#include "discovery/MenuBarItemID.h"
#include "platform/PropertyValue.h"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <unordered_set>

namespace barlo {

// What the stored records of item identities (the arrangement, the seen
// items) share: a JSON array of identifiers in a UTF-8 text.

// [{identifier}, …], in no particular order.
nlohmann::json encodedItemIDs(const std::unordered_set<MenuBarItemID>& ids);
// Nothing unless `array` is such an array with every identifier whole.
std::optional<std::unordered_set<MenuBarItemID>> decodeItemIDs(const nlohmann::json& array);

// The record's UTF-8 bytes; nothing when a title is not valid UTF-8.
std::optional<Bytes> recordBytes(const nlohmann::json& record);
// The record the bytes hold; a discarded value when they hold no JSON.
nlohmann::json parseRecord(const Bytes& bytes);

} // namespace barlo
