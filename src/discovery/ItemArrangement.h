#pragma once

#include "discovery/DiscoveryLibrary.h"

#include "discovery/MenuBarItemID.h"
#include "platform/PropertyValue.h"

#include <optional>
#include <unordered_set>

namespace barlo {

// Which items the user last asked to have in the hidden section.
struct ItemArrangement {
    std::unordered_set<MenuBarItemID> hidden;

    bool operator==(const ItemArrangement&) const = default;

    // The UTF-8 bytes of {"hidden":[{identifier}, …]}, in no particular
    // order; nothing when a title is not valid UTF-8.
    std::optional<Bytes> encoded() const;
    // Nothing unless the bytes are such an object with every identifier whole.
    static std::optional<ItemArrangement> decode(const Bytes& bytes);
};

} // namespace barlo
