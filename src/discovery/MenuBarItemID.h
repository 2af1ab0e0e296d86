#pragma once

#include "discovery/DiscoveryLibrary.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace barlo {

// The durable identity of a status item: its app's bundle identifier, its
// title, and which of the app's items with that title it is. What gets
// stored, compared across scans and handed to the mover.
struct MenuBarItemID {
    std::string bundleID;
    std::string title;
    // 0-based, counted among the app's items with the same title, in the
    // app's own order.
    std::int64_t ordinal = 0;

    bool operator==(const MenuBarItemID&) const = default;

    // "bundleID|title|ordinal", for log lines and drag-and-drop text.
    std::string compactDescription() const;

    // {"bundleID": …, "title": …, "ordinal": …}
    nlohmann::json encoded() const;
    // Nothing unless all three keys are there with the right types.
    static std::optional<MenuBarItemID> decode(const nlohmann::json& object);
};

// One identifier per title, in order: equal titles (the empty one too) count
// up from 0 in the order the app lists them.
std::vector<MenuBarItemID> itemIDs(const std::string& bundleID, const std::vector<std::string>& titles);

} // namespace barlo

template <>
struct std::hash<barlo::MenuBarItemID> {
    std::size_t operator()(const barlo::MenuBarItemID& id) const noexcept;
};
