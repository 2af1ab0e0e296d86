/*
 * Builds and reads the durable identity of an item. It provides a compact text form, a JSON object
 * form with strict type checks, ordinals for repeated titles, and a hash so that identities can
 * key unordered sets.
 */
#include "discovery/MenuBarItemID.h"

#include "platform/NumberFormat.h"

#include <limits>
#include <map>
#include <nlohmann/json.hpp>

namespace barlo {

std::string MenuBarItemID::compactDescription() const { return bundleID + "|" + title + "|" + formatInteger(ordinal); }

// The ordinal is written as a JSON integer, which decode requires when reading it back.
nlohmann::json MenuBarItemID::encoded() const {
    return {{"bundleID", bundleID}, {"title", title}, {"ordinal", ordinal}};
}

std::optional<MenuBarItemID> MenuBarItemID::decode(const nlohmann::json& object) {
    if (!object.is_object()) {
        return std::nullopt;
    }
    const auto bundleID = object.find("bundleID");
    const auto title = object.find("title");
    const auto ordinal = object.find("ordinal");
    // The names must be strings and the ordinal an integer; a floating value such as 1.0 is
    // rejected.
    if (bundleID == object.end() || title == object.end() || ordinal == object.end() || !bundleID->is_string() ||
        !title->is_string() || !ordinal->is_number_integer()) {
        return std::nullopt;
    }
    // An unsigned number past the signed range is not a 64-bit ordinal.
    if (ordinal->is_number_unsigned() &&
        ordinal->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return std::nullopt;
    }
    // Values in range convert exactly, so negative ordinals pass through as well.
    return MenuBarItemID{bundleID->get<std::string>(), title->get<std::string>(), ordinal->get<std::int64_t>()};
}

std::vector<MenuBarItemID> itemIDs(const std::string& bundleID, const std::vector<std::string>& titles) {
    std::map<std::string, std::int64_t> counts;
    std::vector<MenuBarItemID> ids;
    ids.reserve(titles.size());
    for (const std::string& title : titles) {
        // operator[] starts a title not seen before at 0, so the titles A, B, A get the ordinals
        // 0, 0, 1.
        std::int64_t& count = counts[title];
        ids.push_back({bundleID, title, count});
        ++count;
    }
    return ids;
}

} // namespace barlo

std::size_t std::hash<barlo::MenuBarItemID>::operator()(const barlo::MenuBarItemID& id) const noexcept {
    // Combined in field order, as boost::hash_combine does.
    std::size_t seed = std::hash<std::string>{}(id.bundleID);
    for (const std::size_t part : {std::hash<std::string>{}(id.title), std::hash<std::int64_t>{}(id.ordinal)}) {
        seed ^= part + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
    }
    return seed;
}
