#include "notices/SeenItemStore.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace barlo {

namespace {

std::optional<std::unordered_set<MenuBarItemID>> decoded(const Bytes& bytes) {
    const auto array = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!array.is_array()) {
        return std::nullopt;
    }
    std::unordered_set<MenuBarItemID> ids;
    for (const nlohmann::json& element : array) {
        auto id = MenuBarItemID::decode(element);
        if (!id) {
            return std::nullopt;
        }
        ids.insert(std::move(*id));
    }
    return ids;
}

std::optional<Bytes> encoded(const std::unordered_set<MenuBarItemID>& ids) {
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

} // namespace

SeenItemStore::SeenItemStore(UserDefaults& defaults) : defaults_(defaults) {
    isSeeded_ = defaults_.boolForKey(seededKey);
    if (const auto at = defaults_.objectForKey(seededAtKey); at && at->is<WallInstant>()) {
        seededAt_ = *at->get<WallInstant>();
    }
    if (const auto bytes = defaults_.dataForKey(itemsKey)) {
        if (auto ids = decoded(*bytes)) {
            seen_ = std::move(*ids);
        } else {
            isSeeded_ = false;
            seededAt_.reset();
        }
    } else if (defaults_.objectForKey(itemsKey)) {
        isSeeded_ = false; // a value of another type cannot be read either
        seededAt_.reset();
    }
}

std::vector<MenuBarItemInfo> SeenItemStore::newItems(const std::vector<MenuBarItemInfo>& items, WallInstant now) {
    const bool anyDisplayed = std::ranges::any_of(items, &MenuBarItemInfo::isDisplayed);
    if (!isSeeded_ && !anyDisplayed) {
        return {};
    }
    std::vector<MenuBarItemInfo> found = unknownItems(items);
    learn(found);
    if (!isSeeded_) {
        isSeeded_ = true;
        seededAt_ = now;
        defaults_.setObject(now, seededAtKey);
        defaults_.setBool(true, seededKey);
        return {};
    }
    if (seededAt_ && now >= *seededAt_ && now - *seededAt_ < gracePeriod) {
        return {};
    }
    return found;
}

std::vector<MenuBarItemInfo> SeenItemStore::unknownItems(const std::vector<MenuBarItemInfo>& items) const {
    std::map<std::string, long> room;
    for (const MenuBarItemInfo& item : items) {
        if (item.isDisplayed) {
            ++room[item.id.bundleID];
        }
    }
    for (const MenuBarItemID& id : seen_) {
        if (const auto app = room.find(id.bundleID); app != room.end()) {
            --app->second;
        }
    }
    std::vector<MenuBarItemInfo> found;
    for (const MenuBarItemInfo& item : items) {
        if (!item.isDisplayed || seen_.contains(item.id)) {
            continue;
        }
        if (long& left = room[item.id.bundleID]; left >= 1) {
            --left;
            found.push_back(item);
        }
    }
    return found;
}

void SeenItemStore::learn(const std::vector<MenuBarItemInfo>& items) {
    for (const MenuBarItemInfo& item : items) {
        seen_.insert(item.id);
    }
    if (const auto bytes = encoded(seen_)) {
        defaults_.setObject(*bytes, itemsKey);
    }
}

} // namespace barlo
