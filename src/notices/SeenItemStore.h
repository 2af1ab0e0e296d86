#pragma once

#include "notices/NoticesLibrary.h"

#include "discovery/MenuBarItemInfo.h"
#include "notices/SeenItems.h"
#include "platform/UserDefaults.h"
#include "platform/core/Time.h"

#include <optional>
#include <vector>

namespace barlo {

// The persisted memory of every status item Barlo has seen, so that only
// icons an app adds later count as new. The first pass learns silently
// what is already there, and so does every pass in the minute after it.
class SeenItemStore {
public:
    static constexpr const char* itemsKey = "seenItems";
    static constexpr const char* seededKey = "seenItemsSeeded";
    static constexpr const char* seededAtKey = "seenItemsSeededAt";
    // Icons that appear this soon after the learning pass are learnt silently.
    static constexpr Duration gracePeriod = seconds(60);

    // Reads what the defaults hold; a memory that cannot be read counts as
    // none, so that the next pass learns anew instead of announcing everything.
    explicit SeenItemStore(UserDefaults& defaults);
    SeenItemStore(const SeenItemStore&) = delete;
    SeenItemStore& operator=(const SeenItemStore&) = delete;

    bool isSeeded() const { return isSeeded_; }

    // The displayed items that are new, learning every one of them: an item
    // counts only when its identifier is unknown and its app now shows more
    // items than it has known identifiers, so a renamed item does not.
    std::vector<MenuBarItemInfo> newItems(const std::vector<MenuBarItemInfo>& items, WallInstant now);

private:
    std::vector<MenuBarItemInfo> unknownItems(const std::vector<MenuBarItemInfo>& items) const;
    void learn(const std::vector<MenuBarItemInfo>& items);

    UserDefaults& defaults_;
    SeenItems seen_;
    bool isSeeded_ = false;
    std::optional<WallInstant> seededAt_;
};

} // namespace barlo
