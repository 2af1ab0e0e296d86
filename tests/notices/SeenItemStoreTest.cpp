/*
 * Tests a store that reports menu bar items it has not seen before and keeps what it learnt in the
 * simulated machine's user defaults. The first pass that contains a displayed item learns every
 * item silently and marks the store seeded. Later passes report unknown items, except within a
 * grace period after learning, when new items are learnt without a report. A second store built
 * over the same defaults stands for the next launch and must read the same memory. Results are
 * compared as compactDescription strings of the form bundle|title|ordinal.
 */
#include "notices/SeenItemStore.h"
#include "support/Bytes.h"
#include "support/CaseName.h"
#include "support/SimMacFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace barlo::testing {
namespace {

using testing::PrintTo; // NOLINT(misc-unused-using-decls): GoogleTest finds it by argument-dependent lookup

// Builds a reachable, displayed item whose bundle ID is "com.example." plus the app name; the
// ordinal tells apart several items of one app that share a title.
MenuBarItemInfo displayed(const std::string& app, const std::string& title, std::int64_t ordinal = 0) {
    return {.id = {.bundleID = "com.example." + app, .title = title, .ordinal = ordinal},
            .appName = app,
            .isReachable = true,
            .isDisplayed = true};
}

// Turns items into their compactDescription strings so one EXPECT_EQ can compare a whole result,
// e.g. displayed("Radio", "Radio") gives "com.example.Radio|Radio|0".
std::vector<std::string> titles(const std::vector<MenuBarItemInfo>& items) {
    std::vector<std::string> out;
    out.reserve(items.size());
    for (const MenuBarItemInfo& item : items) {
        out.push_back(item.id.compactDescription());
    }
    return out;
}

class SeenItemStoreTest : public SimMacFixture {
protected:
    UserDefaults& defaults() { return services().platform().standardUserDefaults; }
    WallInstant now() { return loop().wallNow(); }
    // A store that has learnt `items` at now().
    SeenItemStore& seeded(const std::vector<MenuBarItemInfo>& items) {
        // On an unseeded store the first call must report nothing, so this check fails if the
        // store was already seeded when the test began.
        EXPECT_TRUE(store.newItems(items, now()).empty()) << "the learning pass reports nothing";
        return store;
    }

    // Built over the fixture's defaults, so any store created later over the same defaults reads
    // what this one wrote.
    SeenItemStore store{defaults()};
};

TEST_F(SeenItemStoreTest, TheFirstPassLearnsSilentlyAndIsRemembered) {
    const std::vector items{displayed("Clock", "Clock"), displayed("Notes", "Sync")};
    EXPECT_TRUE(store.newItems(items, now()).empty());
    // The seeded flag reaches defaults during the pass itself, not only the store's memory.
    EXPECT_TRUE(defaults().boolForKey(SeenItemStore::seededKey));

    // An hour later the learning pass and its grace period are long over, so the new store reports
    // the unknown Radio.
    loop().fastForwardBy(seconds(3600));
    SeenItemStore nextLaunch(defaults());
    EXPECT_TRUE(nextLaunch.isSeeded());
    EXPECT_TRUE(nextLaunch.newItems(items, now()).empty()) << "every item was learnt";
    EXPECT_EQ(titles(nextLaunch.newItems({displayed("Radio", "Radio")}, now())),
              std::vector<std::string>{"com.example.Radio|Radio|0"});
}

TEST_F(SeenItemStoreTest, NothingDisplayedTeachesNothing) {
    MenuBarItemInfo offScreen = displayed("Clock", "Clock");
    offScreen.isDisplayed = false;
    EXPECT_TRUE(store.newItems({offScreen}, now()).empty());
    // With no displayed item the pass does not seed, so the next pass with displayed items is
    // still the silent learning pass.
    EXPECT_FALSE(store.isSeeded());
    EXPECT_FALSE(defaults().objectForKey(SeenItemStore::seededKey));
}

// How long after learning a new icon appears, and whether newItems should report it.
struct GraceCase {
    const char* name;
    double secondsAfterLearning;
    bool reported;
};

class SeenItemGrace : public SeenItemStoreTest, public ::testing::WithParamInterface<GraceCase> {};

TEST_P(SeenItemGrace, IconsOfTheFirstMinuteAreLearntSilently) {
    SeenItemStore& s = seeded({displayed("Clock", "Clock")});
    // Notes appears this long after Clock was learnt: below 60 s it is learnt silently, and from
    // 60 s on it is reported once.
    loop().fastForwardBy(seconds(GetParam().secondsAfterLearning));
    const auto found = s.newItems({displayed("Clock", "Clock"), displayed("Notes", "Notes")}, now());
    EXPECT_EQ(found.size(), GetParam().reported ? 1U : 0U);
    // Reported or not, Notes is now known, so the same pass again reports nothing.
    EXPECT_TRUE(s.newItems({displayed("Clock", "Clock"), displayed("Notes", "Notes")}, now()).empty())
        << "learnt either way";
}

// 59.9 and 60 seconds bracket the boundary, and the at60s case shows that the boundary itself
// already reports.
INSTANTIATE_TEST_SUITE_P(Cases, SeenItemGrace,
                         ::testing::Values(GraceCase{"after30s", 30, false}, GraceCase{"justBefore60s", 59.9, false},
                                           GraceCase{"at60s", 60, true}, GraceCase{"after90s", 90, true}),
                         CaseName());

// An item's identity holds its title: a renamed item has a new identifier,
// yet its app shows no more items than it had.
TEST_F(SeenItemStoreTest, ARenamedOnlyItemIsNotNewButASecondItemOfTheSameTitleIs) {
    SeenItemStore& s = seeded({displayed("Clock", "10:00"), displayed("Notes", "Sync")});
    // Waiting exactly gracePeriod is enough to leave the grace, so new items are reported from
    // here on.
    loop().fastForwardBy(SeenItemStore::gracePeriod);

    // Clock still shows one item, though its title changed from 10:00 to 10:01, and is not
    // reported; Notes now shows Sync twice, and only the one with ordinal 1 is new.
    const auto found =
        s.newItems({displayed("Clock", "10:01"), displayed("Notes", "Sync"), displayed("Notes", "Sync", 1)}, now());
    EXPECT_EQ(titles(found), std::vector<std::string>{"com.example.Notes|Sync|1"});
}

// The store cannot tell which icons it knew: it learns them all again
// instead of announcing each one as new.
TEST_F(SeenItemStoreTest, AnUnreadableMemoryIsLearntAgainSilently) {
    defaults().setBool(true, SeenItemStore::seededKey);
    defaults().setObject(loop().wallNow() - std::chrono::hours(24), SeenItemStore::seededAtKey);
    // The seeded flag and a day-old date say the store learnt before, but the saved items hold
    // only a bundle ID and cannot be read as items.
    defaults().setObject(bytesOf("[{\"bundleID\":\"com.example.Clock\"}]"), SeenItemStore::itemsKey);

    SeenItemStore damaged(defaults());
    // The unreadable items outweigh the stored flag, so the store counts itself unseeded.
    EXPECT_FALSE(damaged.isSeeded());
    // This becomes the learning pass again and starts a new grace period, which is why the test
    // waits gracePeriod before expecting Radio.
    EXPECT_TRUE(damaged.newItems({displayed("Clock", "Clock"), displayed("Notes", "Notes")}, now()).empty());
    loop().fastForwardBy(SeenItemStore::gracePeriod);
    EXPECT_EQ(titles(damaged.newItems({displayed("Clock", "Clock"), displayed("Radio", "Radio")}, now())),
              std::vector<std::string>{"com.example.Radio|Radio|0"});
}

} // namespace
} // namespace barlo::testing
