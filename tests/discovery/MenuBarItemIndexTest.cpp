/*
 * Tests MenuBarItemIndex on the fixture's loop. Each refresh is spawned through refreshAndLook,
 * which records in a Caller what it saw when its refresh resumed, while scanLines counts the scans
 * by their log lines. The tests cover overlapping refreshes sharing one scan, and the observable
 * items and lastScan values notifying once per stored scan. They also cover an untrusted refresh
 * changing nothing, hiddenItems filtering by the divider, and destroying the index while callers
 * are still suspended.
 */
#include "DiscoveryFixture.h"

#include "discovery/MenuBarItemIndex.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace barlo::testing {
namespace {

using namespace std::chrono_literals;

// What one caller of refresh saw when its refresh returned.
struct Caller {
    // Set only once the awaited refresh has resumed this caller.
    bool returned = false;
    // Stays 0 when the index was gone by the time the caller resumed.
    std::size_t itemsSeen = 0;
    // The loop's wall time at the moment the caller resumed.
    WallInstant at;
};

// Takes the owning pointer rather than the index itself, so it can tell whether the index was
// reset while it was suspended.
Task<> refreshAndLook(std::unique_ptr<MenuBarItemIndex>* index, Caller* caller, RunLoop* clock) {
    // The index is dereferenced here, before the suspension; after it, only the null check below
    // guards it.
    auto refreshing = (*index)->refresh();
    co_await refreshing;
    caller->returned = true;
    caller->at = clock->wallNow();
    // The index may have been destroyed during the await.
    if (*index) {
        caller->itemsSeen = (*index)->items().get().size();
    }
}

class MenuBarItemIndexTest : public DiscoveryFixture {
protected:
    // Every test starts with two apps, A answering with 10ms latency and B with the default.
    MenuBarItemIndexTest() {
        launch("com.example.a", {{.title = "A", .length = 20}}, {.latency = 10ms});
        launch("com.example.b", {{.title = "B", .length = 20}});
    }

    // Starts a refresh as a caller of its own; the refresh runs once the loop turns.
    TaskHandle startRefresh(Caller* caller) { return spawn(loop(), refreshAndLook(&index, caller, &loop())); }

    // Held by unique_ptr so a test can destroy the index while refreshes are waiting on it.
    std::unique_ptr<MenuBarItemIndex> index = std::make_unique<MenuBarItemIndex>(platform());
};

// Both refreshes are started before the loop turns, so they overlap. One scan line and one item
// notification must serve them both.
TEST_F(MenuBarItemIndexTest, RefreshesAskedForTogetherShareOneScan) {
    int itemChanges = 0;
    const auto watching = index->items().observe([&](const auto&) { ++itemChanges; });
    Caller first;
    Caller second;
    auto one = startRefresh(&first);
    auto two = startRefresh(&second);

    loop().fastForwardBy(1s);

    EXPECT_EQ(scanLines().size(), 1U);
    EXPECT_EQ(itemChanges, 1);
    EXPECT_TRUE(first.returned);
    EXPECT_TRUE(second.returned);
    EXPECT_EQ(first.itemsSeen, 2U) << "returned before the scan was stored";
    EXPECT_EQ(second.itemsSeen, 2U) << "returned before the scan was stored";
    // lastScan equals the instant the first caller resumed, so the stamp is taken when the scan
    // ends and callers resume without further delay.
    EXPECT_EQ(index->lastScan().get(), first.at) << "stored when the scan ended";
    EXPECT_GT(first.at, loop().wallNow() - 1s) << "the scan took no time";
}

// Each refresh here starts after the previous one has returned, so each one scans and stores
// afresh.
TEST_F(MenuBarItemIndexTest, EachRefreshAfterTheLastHasEndedScansAgainAndNotifies) {
    int itemChanges = 0;
    int dateChanges = 0;
    const auto watchingItems = index->items().observe([&](const auto&) { ++itemChanges; });
    const auto watchingDate = index->lastScan().observe([&](const auto&) { ++dateChanges; });
    for (int round = 0; round < 2; ++round) {
        Caller caller;
        auto refreshing = startRefresh(&caller);
        loop().fastForwardBy(1s);
        EXPECT_TRUE(caller.returned);
    }
    EXPECT_EQ(scanLines().size(), 2U);
    EXPECT_EQ(itemChanges, 2) << "the same items, replaced, still notify";
    EXPECT_EQ(dateChanges, 2);
}

TEST_F(MenuBarItemIndexTest, WithoutPermissionRefreshChangesNothing) {
    const MenuBarItemInfo written{.id = {"com.example.gone", "", 0}, .appName = "Gone"};
    // The loop does not advance before store, so this is the stamp the test expects store to give
    // lastScan.
    const WallInstant writtenAt = loop().wallNow();
    MenuBarItemScanner::Scan stored;
    stored.items = {written};
    index->store(stored);
    mac->accessibility().setTrusted(false);
    int changes = 0;
    const auto watchingItems = index->items().observe([&](const auto&) { ++changes; });
    const auto watchingDate = index->lastScan().observe([&](const auto&) { ++changes; });

    Caller caller;
    auto refreshing = startRefresh(&caller);
    loop().fastForwardBy(1s);

    EXPECT_TRUE(caller.returned);
    EXPECT_EQ(scanLines(), std::vector<std::string>{});
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(index->items().get(), std::vector<MenuBarItemInfo>{written});
    EXPECT_EQ(index->lastScan().get(), writtenAt);
}

// Apps launched after the divider stand left of it. hiddenItems keeps the displayed items left of
// the divider, leftmost first: Hidden too, then Hidden, but not Invisible.
TEST_F(MenuBarItemIndexTest, HiddenItemsAreTheDisplayedOnesLeftOfTheDivider) {
    const auto divider = ownItem(20, std::string(dividerTitle));
    launch("com.example.hidden", {{.title = "Hidden", .length = 20}});
    // No width: out of reach, and with no overflow button not displayed either.
    launch("com.example.invisible", {{.title = "Invisible", .length = 0}});
    launch("com.example.hidden2", {{.title = "Hidden too", .length = 20}});

    Caller caller;
    auto refreshing = startRefresh(&caller);
    loop().fastForwardBy(1s);

    std::vector<std::string> hidden;
    for (const MenuBarItemInfo& item : index->hiddenItems()) {
        hidden.push_back(item.id.compactDescription());
    }
    EXPECT_EQ(hidden, (std::vector<std::string>{"com.example.hidden2|Hidden too|0", "com.example.hidden|Hidden|0"}));
    // Five items: A, B and the three launched here. The divider is Barlo's own and is not counted.
    EXPECT_EQ(index->items().get().size(), 5U);
}

// Both callers must still resume, with itemsSeen left at 0, and the scan must write no log line.
TEST_F(MenuBarItemIndexTest, ACallerWaitingWhenTheIndexGoesAwayEndsWithoutTouchingIt) {
    Caller first;
    Caller second;
    auto one = startRefresh(&first);
    auto two = startRefresh(&second);
    // Turning the loop first leaves both refreshes suspended inside refresh before the reset.
    loop().runUntilIdle();

    index.reset();
    loop().fastForwardBy(1s);

    EXPECT_TRUE(first.returned);
    EXPECT_TRUE(second.returned);
    EXPECT_EQ(scanLines(), std::vector<std::string>{}) << "the scan of a gone index went on";
}

} // namespace
} // namespace barlo::testing
