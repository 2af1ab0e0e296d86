#pragma once

#include "discovery/DiscoveryLibrary.h"

#include "discovery/ItemArrangement.h"
#include "platform/UserDefaults.h"

namespace barlo {

// The durable record of the user's requests to hide or show items, written
// through on every request whether or not the move succeeded. Where the
// items stand is the menu bar's business; nothing reads this to place them.
class ItemArrangementStore {
public:
    static constexpr const char* key = "itemArrangement";

    // Reads the record; a missing or unreadable value is an empty one, and
    // nothing is written until the first request.
    explicit ItemArrangementStore(UserDefaults& defaults);
    ItemArrangementStore(const ItemArrangementStore&) = delete;
    ItemArrangementStore& operator=(const ItemArrangementStore&) = delete;

    const ItemArrangement& arrangement() const { return arrangement_; }
    // Records the request and writes the whole arrangement back, even when
    // nothing changed.
    void setHidden(const MenuBarItemID& id, bool hidden);

private:
    UserDefaults& defaults_;
    ItemArrangement arrangement_;
};

} // namespace barlo
