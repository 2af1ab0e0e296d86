#pragma once

#include "hiding/HidingLibrary.h"

#include "discovery/MenuBarItemID.h"
#include "hiding/RevealPolicy.h"
#include "hiding/SectionControl.h"
#include "platform/Logger.h"
#include "platform/Platform.h"
#include "platform/core/TaskSet.h"
#include "platform/core/WeakPtr.h"

namespace barlo {

// Opens another app's status item for the user: shows what hides it (the
// system's overflow included), finds it again in a fresh scan and clicks it
// open, or logs when it cannot be reached. What the search panel and the divider menu's hidden rows do with
// a chosen item. Owned by the controller.
class ItemOpening {
public:
    // Before opening an item, the icons that were just shown settle.
    static constexpr Duration openItemSettle = seconds(0.41);
    // After pressing the system's overflow button, for its overflow to open.
    static constexpr Duration overflowOpenSettle = seconds(0.7);

    ItemOpening(SectionControl& section, RevealPolicy& revealPolicy, Platform& platform);
    ItemOpening(const ItemOpening&) = delete;
    ItemOpening& operator=(const ItemOpening&) = delete;

    // Runs on after whoever asked has closed; ends with the controller.
    void openItem(const MenuBarItemID& id);

private:
    static Task<> opening(WeakPtr<ItemOpening> self, MenuBarItemID id);

    SectionControl& section_;
    RevealPolicy& revealPolicy_;
    Platform& platform_;
    Logger log_;
    TaskSet openings_;
    WeakPtrFactory<ItemOpening> weak_{this};
};

} // namespace barlo
