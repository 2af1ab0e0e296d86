/*
 * Checks that FeatureTipStore keeps its state in the standard user defaults. The search-used flag
 * is written once and survives a relaunch. Dismissed tips are written as a sorted array of names,
 * and unknown or non-string entries are dropped when the array is read back. Each test builds a
 * store on the simulated Mac's defaults and inspects the raw keys through the fixture helpers.
 */
#include "settings/FeatureTipStore.h"
#include "support/SimMacFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace barlo {

namespace {

using testing::SimMacFixture;

class FeatureTipStoreTest : public SimMacFixture {
protected:
    UserDefaults& defaults() { return services().platform().standardUserDefaults; }
    std::vector<std::string> storedDismissals() {
        std::vector<std::string> out;
        for (const PropertyValue& value :
             defaults().arrayForKey(FeatureTipStore::dismissedTipsKey).value_or(PropertyArray{})) {
            // Non-string entries come back as "?", so a stray value fails the comparison visibly
            // instead of being skipped.
            out.push_back(value.get<std::string>() ? *value.get<std::string>() : "?");
        }
        return out;
    }
};

TEST_F(FeatureTipStoreTest, SearchIsMarkedUsedOnceAndForGood) {
    FeatureTipStore store(defaults());
    int changes = 0;
    const Subscription watching = store.state().observe([&changes](const FeatureTipState&) { ++changes; });
    EXPECT_FALSE(store.state().get().searchUsed);
    EXPECT_FALSE(defaults().objectForKey(FeatureTipStore::searchUsedKey)) << "absent means unused";

    store.markSearchUsed();
    // The second call must neither write nor notify again, which is why changes stays at 1.
    store.markSearchUsed();
    EXPECT_TRUE(store.state().get().searchUsed);
    EXPECT_TRUE(defaults().boolForKey(FeatureTipStore::searchUsedKey));
    EXPECT_EQ(changes, 1);

    launchBarlo();
    EXPECT_TRUE(FeatureTipStore(defaults()).state().get().searchUsed) << "a later launch remembers";
}

TEST_F(FeatureTipStoreTest, DismissalsAreStoredSortedAndReadBackWithoutStrangers) {
    FeatureTipStore store(defaults());
    store.dismiss(FeatureTip::search);
    EXPECT_EQ(storedDismissals(), (std::vector<std::string>{"search"}));
    store.dismiss(FeatureTip::toggleShortcut);
    EXPECT_EQ(storedDismissals(), (std::vector<std::string>{"search", "toggleShortcut"}));

    // Written by hand so the defaults hold a known name, an unknown name and a number; only
    // alwaysHidden survives the read.
    defaults().setObject(PropertyArray{"alwaysHidden", "sparkles", PropertyValue(std::int64_t{3})},
                         FeatureTipStore::dismissedTipsKey);
    launchBarlo();
    FeatureTipStore later(defaults());
    EXPECT_EQ(later.state().get().dismissed, (std::set<FeatureTip>{FeatureTip::alwaysHidden}));
    later.dismiss(FeatureTip::search);
    EXPECT_EQ(storedDismissals(), (std::vector<std::string>{"alwaysHidden", "search"})) << "strangers dropped";
}

} // namespace

} // namespace barlo
