/*
 * Exercises `MenuBarSearchModel` on the fixture's simulated machine. `refresh` is a coroutine
 * spawned on the fixture's loop: while it runs the model reports scanning, and when its scan
 * arrives the whole scan goes into the `MenuBarItemIndex` while the model keeps only the items
 * shown on the bar. A query filters and ranks the model's results at once, the selection stays
 * within them, and activating a result emits `onActivate`, which the fixture records in `chosen`.
 */
#include "search/MenuBarSearchModel.h"
#include "discovery/DiscoveryFixture.h"
#include "search/ResultNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace barlo::testing {

namespace {

// The bare machine with three apps, entering right to left: Inbox Tool,
// Box Notes, Paperbox (so the scan reads Paperbox, Box Notes, Inbox Tool).
class SearchModelTest : public DiscoveryFixture {
protected:
    // Each app has one 24-long item. `inbox` keeps Inbox Tool's pid so a test can quit it later.
    SearchModelTest() {
        inbox = launch("com.example.inbox", {{.title = "Inbox", .length = 24}}, {.name = "Inbox Tool"});
        launch("com.example.boxnotes", {{.title = "Notes", .length = 24}}, {.name = "Box Notes"});
        launch("com.example.paper", {{.title = "Paper", .length = 24}}, {.name = "Paperbox"});
        // Records each activated item's app name, so tests compare `chosen` against expected
        // names.
        activations =
            model.onActivate().connect([this](const MenuBarItemInfo& item) { chosen.push_back(item.appName); });
    }

    // Runs one refresh to its end.
    void refresh() {
        // One simulated second is enough for a scan. Because this is an ASSERT inside a void
        // helper, a refresh that is still running only returns from this helper; the test itself
        // goes on.
        auto task = spawn(loop(), MenuBarSearchModel::refresh(model.weakPtr()));
        loop().fastForwardBy(seconds(1));
        ASSERT_FALSE(task.isActive()) << loop().describePendingTasks();
    }

    pid_t inbox = 0;
    // `index` is declared before `model` so it is built first: members initialise in declaration
    // order, and the model is handed the index at construction.
    MenuBarItemIndex index{platform()};
    MenuBarSearchModel model{platform(), index};
    std::vector<std::string> chosen;
    Subscription activations;
};

// At length 20000 the Huge item lies off the bar, and with nothing holding it, the model leaves it
// out. It was launched last and enters leftmost, so it heads the index.
TEST_F(SearchModelTest, RefreshKeepsTheDisplayedItemsLeftToRightAndStoresTheWholeScanInTheIndex) {
    // Off the bar, with no overflow button to hold it: listed, yet nowhere to be had.
    launch("com.example.huge", {{.title = "Huge", .length = 20000}}, {.name = "Huge"});
    const WallInstant start = loop().wallNow();

    auto task = spawn(loop(), MenuBarSearchModel::refresh(model.weakPtr()));
    // `runUntilIdle` runs ready work without moving the clock, so the refresh is left waiting for
    // its scan.
    loop().runUntilIdle();
    EXPECT_TRUE(model.isScanning().get()) << "scanning until the scan returns";
    EXPECT_TRUE(model.items().get().empty()) << "the previous items stay meanwhile";
    loop().fastForwardBy(seconds(1));

    EXPECT_FALSE(model.isScanning().get());
    EXPECT_TRUE(model.trusted().get());
    EXPECT_EQ(namesOf(model.items().get()), (std::vector<std::string>{"Paperbox", "Box Notes", "Inbox Tool"}));
    EXPECT_EQ(namesOf(index.items().get()), (std::vector<std::string>{"Huge", "Paperbox", "Box Notes", "Inbox Tool"}))
        << "the index holds the whole scan";
    ASSERT_TRUE(index.lastScan().get());
    // The stamp lies strictly between the refresh's start and its end, so it records when the scan
    // arrived.
    EXPECT_GT(*index.lastScan().get(), start) << "when the scan arrived";
    EXPECT_LT(*index.lastScan().get(), loop().wallNow());
}

TEST_F(SearchModelTest, RefreshWithoutThePermissionEmptiesTheItemsAndLeavesTheIndexAlone) {
    refresh();
    ASSERT_EQ(model.items().get().size(), 3U);
    const auto stored = index.lastScan().get();

    // The permission is withdrawn only after the first refresh has filled both the model and the
    // index.
    mac->accessibility().setTrusted(false);
    refresh();

    EXPECT_FALSE(model.trusted().get());
    EXPECT_TRUE(model.items().get().empty());
    EXPECT_EQ(index.items().get().size(), 3U);
    EXPECT_EQ(index.lastScan().get(), stored);
    // One scan line in all means the second refresh never scanned.
    EXPECT_TRUE(scanLines().size() == 1U) << "no second scan";
}

// The model built after the permission was withdrawn reads false, while the fixture's model, built
// earlier, still reads true: the flag is read when the model is created.
TEST_F(SearchModelTest, TrustedStartsAsThePermissionAtCreation) {
    mac->accessibility().setTrusted(false);
    const MenuBarSearchModel untrusted(platform(), index);
    EXPECT_FALSE(untrusted.trusted().get());
    EXPECT_TRUE(model.trusted().get());
}

TEST_F(SearchModelTest, ResultsFollowTheQueryAtOnce) {
    refresh();
    model.setQuery("box");
    // Box Notes starts with "box" and ranks first. Paperbox and Inbox Tool only contain it, so
    // they follow in scan order.
    EXPECT_EQ(namesOf(model.results()), (std::vector<std::string>{"Box Notes", "Paperbox", "Inbox Tool"}));
    model.setQuery("tool");
    EXPECT_EQ(namesOf(model.results()), (std::vector<std::string>{"Inbox Tool"}));
}

// Traced: -1 on row 0 changes nothing; two +1 steps reach 2; a third stays at 2; `setQuery("b")`
// goes back to 0; +5 clamps to 2, since all three names contain a b; the same query again resets
// to 0. Only these five changes reach the observer.
TEST_F(SearchModelTest, SelectionStopsAtBothEndsAndTypingPutsItBack) {
    refresh();
    std::vector<int> seen;
    const Subscription watching = model.selection().observe([&seen](int selection) { seen.push_back(selection); });

    model.moveSelection(-1);
    EXPECT_EQ(model.selection().get(), 0) << "up on the first row";
    model.moveSelection(+1);
    model.moveSelection(+1);
    model.moveSelection(+1);
    EXPECT_EQ(model.selection().get(), 2) << "down on the last row";
    model.setQuery("b");
    EXPECT_EQ(model.selection().get(), 0);
    model.moveSelection(+5);
    EXPECT_EQ(model.selection().get(), 2);
    model.setQuery("b");
    EXPECT_EQ(model.selection().get(), 0) << "an unchanged query too";
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 2, 0})) << "told only of real changes";
}

// "zebra" matches nothing, so there is no row to move to and nothing to activate.
TEST_F(SearchModelTest, MovingWithoutResultsDoesNothing) {
    refresh();
    model.setQuery("zebra");
    model.moveSelection(+1);
    EXPECT_EQ(model.selection().get(), 0);
    model.activateSelection();
    EXPECT_TRUE(chosen.empty());
}

TEST_F(SearchModelTest, ActivatingHandsOnTheSelectedResult) {
    refresh();
    model.setQuery("box");
    // The results for "box" are Box Notes, Paperbox, Inbox Tool, so one step down lands on
    // Paperbox.
    model.moveSelection(+1);
    model.activateSelection();
    EXPECT_EQ(chosen, (std::vector<std::string>{"Paperbox"}));
}

TEST_F(SearchModelTest, ClickingARowSelectsAndActivatesIt) {
    refresh();
    // `choose` both moves the selection to the row and activates it in one call.
    model.choose(2);
    EXPECT_EQ(model.selection().get(), 2);
    EXPECT_EQ(chosen, (std::vector<std::string>{"Inbox Tool"}));
}

// The selection stays at 2 after the list shrinks to two rows. It is not clamped, so activating
// finds no row and emits nothing.
TEST_F(SearchModelTest, ASelectionBeyondAShrunkenListChoosesNothing) {
    refresh();
    model.moveSelection(+2);
    mac->applications().quit(inbox);
    refresh();
    ASSERT_EQ(model.results().size(), 2U);
    model.activateSelection();
    EXPECT_TRUE(chosen.empty());
}

} // namespace

} // namespace barlo::testing
