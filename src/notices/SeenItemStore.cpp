/*
 * Persists the seen item identifiers in user defaults, with a seeded flag and the time of seeding.
 * The first pass that shows items seeds silently, and passes within the grace period keep learning
 * without reporting. After that, displayed items with unknown identifiers are reported and learnt,
 * limited per app by how many more items it shows than it has known identifiers.
 */
#include "notices/SeenItemStore.h"

#include <algorithm>
#include <map>
#include <string>

namespace barlo {

SeenItemStore::SeenItemStore(UserDefaults& defaults) : defaults_(defaults) {
    isSeeded_ = defaults_.boolForKey(seededKey);
    // A seeding time of another type is ignored, which leaves the store seeded but with no grace
    // period.
    if (const auto at = defaults_.objectForKey(seededAtKey); at && at->is<WallInstant>()) {
        seededAt_ = *at->get<WallInstant>();
    }
    if (const auto bytes = defaults_.dataForKey(itemsKey)) {
        if (auto seen = SeenItems::decode(*bytes)) {
            seen_ = std::move(*seen);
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
    // Before seeding, an empty or fully hidden menu bar teaches nothing, so seeding waits for a
    // pass that shows items.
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
    // A clock set back before the seeding time ends the grace period at once.
    if (seededAt_ && now >= *seededAt_ && now - *seededAt_ < gracePeriod) {
        return {};
    }
    return found;
}

std::vector<MenuBarItemInfo> SeenItemStore::unknownItems(const std::vector<MenuBarItemInfo>& items) const {
    // Example: an app shows 2 items and 1 known identifier of it is stored, leaving room for 1; if
    // both shown identifiers are unknown, only the first is reported.
    std::map<std::string, long> room;
    for (const MenuBarItemInfo& item : items) {
        if (item.isDisplayed) {
            ++room[item.id.bundleID];
        }
    }
    for (const MenuBarItemID& id : seen_.ids) {
        if (const auto app = room.find(id.bundleID); app != room.end()) {
            --app->second;
        }
    }
    std::vector<MenuBarItemInfo> found;
    for (const MenuBarItemInfo& item : items) {
        if (!item.isDisplayed || seen_.ids.contains(item.id)) {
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
        seen_.ids.insert(item.id);
    }
    if (const auto bytes = seen_.encoded()) {
        defaults_.setObject(*bytes, itemsKey);
    }
}

} // namespace barlo
