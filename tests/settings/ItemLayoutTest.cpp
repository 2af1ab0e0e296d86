/*
 * Tests ItemLayout, which splits the discovered menu bar items into hidden, visible and
 * not-displayed rows, accepts drops of item ids onto the other row, and tracks which row a drag
 * targets. The fixture launches the first app's two Sync items before Barlo and a second app's
 * item after it. It then builds the layout on the controller's mover and item index and lets two
 * seconds pass, so the first scan has finished. A valid drop records the item in the mover's store
 * and starts a move, while a refused drop records nothing.
 */
#include "settings/panes/ItemLayout.h"
#include "app/AppDelegate.h"
#include "discovery/ItemArrangementStore.h"
#include "hiding/MenuBarController.h"
#include "platform/sim/presets/BarePreset.h"
#include "support/SimMacFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace barlo::testing {

namespace {

// Barlo, trusted, on the bare machine: Notes' two "Sync" items stand right
// of the divider (launched first), Stats' item left of it (launched later).
class ItemLayoutTest : public SimMacFixture {
protected:
    ItemLayoutTest() {
        sim::installBarePreset(*mac);
        mac->accessibility().setTrusted(true);
        mac->launchApplication({.bundleIdentifier = "com.example.notes", .localizedName = "Notes"},
                               {{.title = "Sync", .length = 24}, {.title = "Sync", .length = 24}});
        running.launch(*mac);
        // The pause separates Barlo's start from the second app's launch.
        loop().fastForwardBy(seconds(5));
        mac->launchApplication({.bundleIdentifier = "com.example.stats", .localizedName = "Stats"},
                               {{.title = "CPU", .length = 30}});
        layout = std::make_unique<ItemLayout>(loop(), mover(), controller().itemIndex());
        loop().fastForwardBy(seconds(2));
    }

    MenuBarController& controller() { return *barlo().appDelegate().menuBarController(); }
    MenuBarItemMover& mover() { return controller().itemMover(); }
    bool recordedAnything() {
        return services().platform().standardUserDefaults.objectForKey(ItemArrangementStore::key).has_value();
    }
    std::vector<std::string> idsOf(const std::vector<MenuBarItemInfo>& items) {
        std::vector<std::string> out;
        for (const MenuBarItemInfo& item : items) {
            // Ids are compared as compactDescription strings, which join bundle id, title and
            // ordinal with bars.
            out.push_back(item.id.compactDescription());
        }
        return out;
    }

    std::unique_ptr<ItemLayout> layout;
};

TEST_F(ItemLayoutTest, TheFirstScanFillsTheRowsByTheirSide) {
    EXPECT_TRUE(layout->hasScanned().get());
    const ItemRows rows = layout->rows();
    EXPECT_EQ(idsOf(rows.hidden), (std::vector<std::string>{"com.example.stats|CPU|0"}));
    // The two same-titled Sync items are told apart by ordinal, and ordinal 1 is listed first.
    EXPECT_EQ(idsOf(rows.visible), (std::vector<std::string>{"com.example.notes|Sync|1", "com.example.notes|Sync|0"}));
    EXPECT_TRUE(rows.notDisplayed.empty());
}

TEST_F(ItemLayoutTest, DropsThatNameNoItemOfTheOtherRowAreRefusedAndRecordNothing) {
    struct Case {
        const char* name;
        std::vector<std::string> payload;
        bool hidden;
    };
    for (const Case& sample :
         {Case{"nothing readable", {}, true}, Case{"no such item", {"com.example.notes|Sync|7"}, true},
          Case{"its own row", {"com.example.notes|Sync|0"}, false},
          Case{"its own row, hidden", {"com.example.stats|CPU|0"}, true}}) {
        SCOPED_TRACE(sample.name);
        // The second argument names the target row, true for hidden. Each case is refused because
        // its ids are empty, unknown or already in that row.
        EXPECT_FALSE(layout->drop(sample.payload, sample.hidden));
        loop().runUntilIdle();
        EXPECT_FALSE(mover().isBusy().get());
        EXPECT_FALSE(recordedAnything());
    }
}

TEST_F(ItemLayoutTest, ADropOnTheOtherRowRecordsTheItemByItsOrdinalAndMovesIt) {
    // The trailing entry is not recorded; only ordinal 1 lands in the hidden arrangement.
    EXPECT_TRUE(layout->drop({"com.example.notes|Sync|1", "ignored"}, true));
    const MenuBarItemID second{.bundleID = "com.example.notes", .title = "Sync", .ordinal = 1};
    EXPECT_EQ(mover().store.arrangement().hidden, (std::unordered_set<MenuBarItemID>{second}));
    loop().runUntilIdle();
    // The move is running once the loop idles, and ten simulated seconds let it finish.
    EXPECT_TRUE(mover().isBusy().get()) << "the move has started";
    loop().fastForwardBy(seconds(10));
    EXPECT_FALSE(mover().isBusy().get());
    EXPECT_EQ(idsOf(layout->rows().hidden),
              (std::vector<std::string>{"com.example.stats|CPU|0", "com.example.notes|Sync|1"}));
}

TEST_F(ItemLayoutTest, ALateLeaveOfOneRowKeepsTheRowEnteredSinceHighlighted) {
    // The first argument says whether the row was entered or left, and the second names the row.
    // Leaving the hidden row after entering the visible one must not clear the visible highlight;
    // only leaving the targeted row clears it.
    layout->setTargeted(true, true);
    EXPECT_EQ(layout->targetedRow().get(), std::optional<bool>(true));
    layout->setTargeted(false, true);
    layout->setTargeted(true, false);
    EXPECT_EQ(layout->targetedRow().get(), std::optional<bool>(false));
    layout->setTargeted(false, false);
    EXPECT_EQ(layout->targetedRow().get(), std::nullopt);
}

} // namespace

} // namespace barlo::testing
