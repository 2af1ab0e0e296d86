/*
 * Loads the arrangement from the user defaults once, at construction, and writes the whole record
 * back after each hide or show request.
 */
#include "discovery/ItemArrangementStore.h"

namespace barlo {

namespace {

// A missing key and bytes that do not decode both give an empty arrangement, and the stored bytes
// are left as they are.
ItemArrangement stored(const UserDefaults& defaults) {
    const auto bytes = defaults.dataForKey(ItemArrangementStore::key);
    if (!bytes) {
        return {};
    }
    return ItemArrangement::decode(*bytes).value_or(ItemArrangement{});
}

} // namespace

ItemArrangementStore::ItemArrangementStore(UserDefaults& defaults)
    : defaults_(defaults), arrangement_(stored(defaults)) {}

void ItemArrangementStore::setHidden(const MenuBarItemID& id, bool hidden) {
    if (hidden) {
        arrangement_.hidden.insert(id);
    } else {
        arrangement_.hidden.erase(id);
    }
    // When encoding fails the change stays in memory only.
    if (const auto bytes = arrangement_.encoded()) {
        defaults_.setObject(*bytes, key);
    }
}

} // namespace barlo
