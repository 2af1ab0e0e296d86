/*
 * Tests MenuBarItemID, the identity of a menu bar item made of bundle ID, title and ordinal.
 * itemIDs gives each item an ordinal that counts earlier items of the same app with the same
 * title. Equality and hashing cover all three fields, and compactDescription joins them with bars.
 * Encoding yields exactly three JSON keys, and decode rejects any object lacking one of them or
 * carrying the wrong type. The tests are pure value tests with no simulated machine.
 */
#include "discovery/MenuBarItemID.h"

#include "sim/MenuBarFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <unordered_set>
#include <vector>

namespace barlo {
namespace {

// Cases print as their names.
using sim::PrintTo;

struct OrdinalCase {
    const char* name;
    // One app's item titles, in the app's own order.
    std::vector<std::string> titles;
    // Parallel to titles: the ordinal expected for each position.
    std::vector<std::int64_t> ordinals;
};

class ItemIDsTest : public ::testing::TestWithParam<OrdinalCase> {};

// The ordinal counts earlier items with the same title, so A, A, B, A gives 0, 1, 0, 2.
TEST_P(ItemIDsTest, CountsEachTitleSeparatelyInTheAppsOrder) {
    const auto ids = itemIDs("com.example.app", GetParam().titles);
    ASSERT_EQ(ids.size(), GetParam().titles.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // The index is streamed so a failure names the position that differs.
        EXPECT_EQ(ids[i], (MenuBarItemID{"com.example.app", GetParam().titles[i], GetParam().ordinals[i]})) << i;
    }
}

// An empty title is counted like any other title, titles compare case-sensitively, and no titles
// gives no IDs.
INSTANTIATE_TEST_SUITE_P(Cases, ItemIDsTest,
                         ::testing::Values(OrdinalCase{"EmptyTitleIsAnOrdinaryTitle", {"", "Sync", ""}, {0, 0, 1}},
                                           OrdinalCase{"RepeatedTitle", {"A", "A", "B", "A"}, {0, 1, 0, 2}},
                                           OrdinalCase{"CaseMatters", {"sync", "Sync"}, {0, 0}},
                                           OrdinalCase{"NoItems", {}, {}}),
                         sim::CaseName());

// Each other ID differs from id in exactly one field: the ordinal, the bundle ID, or a title of
// one space against an empty one. The test expects distinct hashes for these values as well as
// inequality.
TEST(MenuBarItemID, EveryFieldIsPartOfTheIdentity) {
    const MenuBarItemID id{"com.example.app", "", 0};
    const std::vector<MenuBarItemID> others{
        {"com.example.app", "", 1}, {"com.example.other", "", 0}, {"com.example.app", " ", 0}};
    std::unordered_set<MenuBarItemID> set{id};
    for (const MenuBarItemID& other : others) {
        EXPECT_NE(other, id);
        EXPECT_NE(std::hash<MenuBarItemID>{}(other), std::hash<MenuBarItemID>{}(id)) << other.compactDescription();
        set.insert(other);
    }
    // All four IDs stay distinct in the set.
    EXPECT_EQ(set.size(), others.size() + 1);
    // A copy hashes the same as the original.
    EXPECT_EQ(std::hash<MenuBarItemID>{}(MenuBarItemID{id}), std::hash<MenuBarItemID>{}(id));
}

// An empty title leaves two bars side by side, and the ordinal is written in plain decimal.
TEST(MenuBarItemID, CompactDescriptionJoinsTheFieldsWithBars) {
    EXPECT_EQ((MenuBarItemID{"com.example.notes", "Sync", 0}).compactDescription(), "com.example.notes|Sync|0");
    EXPECT_EQ((MenuBarItemID{"com.example.notes", "", 1}).compactDescription(), "com.example.notes||1");
    EXPECT_EQ((MenuBarItemID{"com.example.notes", "", 1234567}).compactDescription(), "com.example.notes||1234567");
}

// The non-ASCII title must survive both decoding the JSON value directly and decoding it after a
// round trip through its text.
TEST(MenuBarItemID, EncodesExactlyTheThreeKeysAndDecodesThemBack) {
    const MenuBarItemID id{"com.example.notes", "Sync «2»", 3};
    const nlohmann::json encoded = id.encoded();
    EXPECT_EQ(encoded, nlohmann::json::parse(R"({"bundleID":"com.example.notes","title":"Sync «2»","ordinal":3})"));
    EXPECT_EQ(MenuBarItemID::decode(encoded), id);
    EXPECT_EQ(MenuBarItemID::decode(nlohmann::json::parse(encoded.dump())), id);
}

struct DecodeCase {
    const char* name;
    const char* json;
    bool decodes;
};

class DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, NeedsAllThreeKeysWithTheirTypes) {
    const auto decoded = MenuBarItemID::decode(nlohmann::json::parse(GetParam().json));
    // decode yields an empty optional when it rejects its input.
    EXPECT_EQ(decoded.has_value(), GetParam().decodes);
}

// Extra keys are ignored and a negative ordinal is accepted. The ordinal must be a JSON integer
// that fits int64: text, a fraction and 2^63 are all rejected. A null title, a numeric bundle ID
// and an array are rejected too.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeTest,
    ::testing::Values(DecodeCase{"Whole", R"({"bundleID":"a","title":"","ordinal":1})", true},
                      DecodeCase{"FurtherKeysIgnored", R"({"bundleID":"a","title":"","ordinal":1,"x":2})", true},
                      DecodeCase{"NegativeOrdinal", R"({"bundleID":"a","title":"","ordinal":-1})", true},
                      DecodeCase{"LacksOrdinal", R"({"bundleID":"a","title":""})", false},
                      DecodeCase{"LacksTitle", R"({"bundleID":"a","ordinal":0})", false},
                      DecodeCase{"LacksBundleID", R"({"title":"","ordinal":0})", false},
                      DecodeCase{"OrdinalAsText", R"({"bundleID":"a","title":"","ordinal":"0"})", false},
                      DecodeCase{"FractionalOrdinal", R"({"bundleID":"a","title":"","ordinal":1.5})", false},
                      DecodeCase{"OrdinalPastSixtyFourBits",
                                 R"({"bundleID":"a","title":"","ordinal":9223372036854775808})", false},
                      DecodeCase{"TitleNull", R"({"bundleID":"a","title":null,"ordinal":0})", false},
                      DecodeCase{"BundleIDNumber", R"({"bundleID":7,"title":"","ordinal":0})", false},
                      DecodeCase{"NotAnObject", R"(["a","",0])", false}),
    sim::CaseName());

} // namespace
} // namespace barlo
