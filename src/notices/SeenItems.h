#pragma once

#include "notices/NoticesLibrary.h"

#include "discovery/MenuBarItemID.h"
#include "platform/PropertyValue.h"

#include <optional>
#include <unordered_set>

namespace barlo {

// Every status item Barlo has seen, as the seen-items record holds it.
struct SeenItems {
    std::unordered_set<MenuBarItemID> ids;

    bool operator==(const SeenItems&) const = default;

    // The UTF-8 bytes of [{identifier}, …], in no particular order; nothing
    // when a title is not valid UTF-8.
    std::optional<Bytes> encoded() const;
    // Nothing unless the bytes are such an array with every identifier whole.
    static std::optional<SeenItems> decode(const Bytes& bytes);
};

} // namespace barlo
