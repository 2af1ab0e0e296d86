/*
 * Tests ItemArrangementStore, which keeps the set of item identifiers marked hidden and writes it
 * to user defaults under its key as JSON bytes of the form {"hidden": [...]}. Each parameterised
 * case starts from a stored value, checks what a launch reads, applies one setHidden request, then
 * checks memory, the written bytes and what a relaunch reads. Malformed or wrongly typed stored
 * values read as an empty arrangement. An identifier that cannot be encoded stays in memory but is
 * left out of the write.
 */
#include "discovery/ItemArrangementStore.h"
#include "sim/MenuBarFixture.h"
#include "support/Bytes.h"
#include "support/SimMacFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace barlo::testing {
namespace {

// Cases print as their names.
using sim::PrintTo;

const MenuBarItemID sync{"com.example.notes", "Sync", 0};
// Differs from sync only in its ordinal; untitled has an empty title.
const MenuBarItemID secondSync{"com.example.notes", "Sync", 1};
const MenuBarItemID untitled{"com.example.stats", "", 0};

// Builds the stored form by hand from each id's encoding, to seed cases and to compare writes.
std::string identifiers(std::initializer_list<MenuBarItemID> ids) {
    nlohmann::json list = nlohmann::json::array();
    for (const MenuBarItemID& id : ids) {
        list.push_back(id.encoded());
    }
    return nlohmann::json{{"hidden", list}}.dump();
}

class ItemArrangementStoreTest : public SimMacFixture {
protected:
    UserDefaults& defaults() { return services().platform().standardUserDefaults; }

    // The stored value as JSON; null when there is none or it is not JSON.
    nlohmann::json stored() {
        const auto bytes = defaults().dataForKey(ItemArrangementStore::key);
        // Parsing with exceptions off makes bad bytes produce a non-object value instead of
        // throwing, so the test's is_object check reports them.
        return bytes ? nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false) : nlohmann::json();
    }
};

// What a launch finds under the key, and what one request makes of it.
struct RequestCase {
    const char* name;
    std::optional<PropertyValue> before;
    ItemArrangement readAtLaunch;
    MenuBarItemID id;
    bool hidden;
    ItemArrangement after;
};

class RequestTest : public ItemArrangementStoreTest, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(RequestTest, RecordsTheRequestAndWritesTheWholeArrangement) {
    const RequestCase& c = GetParam();
    if (c.before) {
        defaults().setObject(*c.before, ItemArrangementStore::key);
    }
    ItemArrangementStore& store = barlo().itemArrangementStore();
    EXPECT_EQ(store.arrangement(), c.readAtLaunch);
    // Creating the store leaves the key exactly as it was, absent or not.
    EXPECT_EQ(defaults().objectForKey(ItemArrangementStore::key), c.before) << "written at creation";

    store.setHidden(c.id, c.hidden);

    EXPECT_EQ(store.arrangement(), c.after);
    const nlohmann::json written = stored();
    ASSERT_TRUE(written.is_object());
    // The written object holds the one "hidden" key and nothing else.
    EXPECT_EQ(written.size(), 1U) << written.dump();
    EXPECT_EQ(ItemArrangement::decode(bytesOf(written.dump())), c.after);
    // A fresh launch must read back exactly what this request wrote.
    launchBarlo();
    EXPECT_EQ(barlo().itemArrangementStore().arrangement(), c.after) << "the next launch reads something else";
}

// Even a show on an empty first launch, or on an unknown item, writes the whole set. Truncated
// JSON, an identifier missing its ordinal, a missing "hidden" list and text stored instead of data
// all read as empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, RequestTest,
    ::testing::Values(RequestCase{"FirstLaunchHide", std::nullopt, {}, sync, true, {{sync}}},
                      RequestCase{"FirstLaunchShowStillWrites", std::nullopt, {}, sync, false, {}},
                      RequestCase{"ShowAnUnknownItemRewritesTheUnchangedSet",
                                  bytesOf(identifiers({sync})),
                                  {{sync}},
                                  untitled,
                                  false,
                                  {{sync}}},
                      RequestCase{"HideTwiceKeepsOne", bytesOf(identifiers({sync})), {{sync}}, sync, true, {{sync}}},
                      RequestCase{"ShowMatchesAllThreeFields",
                                  bytesOf(identifiers({sync, secondSync})),
                                  {{sync, secondSync}},
                                  secondSync,
                                  false,
                                  {{sync}}},
                      RequestCase{"NotJSON", bytesOf("{\"hidden\": ["), {}, untitled, true, {{untitled}}},
                      RequestCase{"AnIdentifierLacksItsOrdinal",
                                  bytesOf(R"({"hidden":[{"bundleID":"com.example.notes","title":"Sync"}]})"),
                                  {},
                                  sync,
                                  false,
                                  {}},
                      RequestCase{"NoHiddenList", bytesOf(R"({"shown":[]})"), {}, sync, true, {{sync}}},
                      RequestCase{
                          "TextInsteadOfData", PropertyValue(identifiers({sync})), {}, untitled, true, {{untitled}}}),
    sim::CaseName());

TEST_F(ItemArrangementStoreTest, StoresTheIdentifiersAsTheirThreeKeys) {
    barlo().itemArrangementStore().setHidden(untitled, true);
    // JSON equality ignores key order, so this checks the three keys bundleID, title and ordinal
    // and their values, not how they are laid out.
    EXPECT_EQ(stored(),
              nlohmann::json::parse(R"({"hidden":[{"bundleID":"com.example.stats","title":"","ordinal":0}]})"));
}

TEST_F(ItemArrangementStoreTest, ARequestThatCannotBeEncodedStaysInMemoryOnly) {
    ItemArrangementStore& store = barlo().itemArrangementStore();
    store.setHidden(sync, true);
    // A title whose bytes the store cannot encode.
    const MenuBarItemID broken{"com.example.notes", "\xff\xfe", 0};

    store.setHidden(broken, true);

    EXPECT_EQ(store.arrangement(), (ItemArrangement{{sync, broken}}));
    // The stored value still holds only sync, and the failed encoding left the earlier write
    // untouched.
    EXPECT_EQ(stored(), nlohmann::json::parse(identifiers({sync})));
}

} // namespace
} // namespace barlo::testing
