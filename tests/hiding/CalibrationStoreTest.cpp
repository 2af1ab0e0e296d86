/*
 * Tests the store that keeps one hidden-divider width per screen arrangement in the user defaults,
 * and the function that builds those arrangement keys from screen frames. Widths go in through
 * setWidth and come back through width, which gives nothing for a key it cannot use. The tests
 * also check what the stored dictionary looks like after writes and removals. Parameterised cases
 * trace how displayKey turns each screen's frame into one part of the key.
 */
#include "hiding/CalibrationStore.h"
#include "hiding/DisplayKey.h"
#include "support/SimMacFixture.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace barlo {
namespace {

using testing::SimMacFixture;

class CalibrationStoreTest : public SimMacFixture {
protected:
    CalibrationStore store{services().platform().standardUserDefaults};
    UserDefaults& defaults() { return services().platform().standardUserDefaults; }
};

TEST_F(CalibrationStoreTest, WidthsAreKeptPerArrangementAndWrittenThrough) {
    // Keys for several screens join one part per screen with "|", so each arrangement gets its own
    // entry beside the single-screen one.
    store.setWidth(483, "1512x982@0");
    store.setWidth(362, "1512x982@0|2560x1440@1512");

    launchBarlo();
    // A store built on the relaunched process's defaults reads back both widths, so setWidth
    // writes through to the defaults rather than keeping them only in memory.
    CalibrationStore reread{services().platform().standardUserDefaults};
    EXPECT_EQ(reread.width("1512x982@0"), 483);
    EXPECT_EQ(reread.width("1512x982@0|2560x1440@1512"), 362);
    // An arrangement that was never written gives no width.
    EXPECT_FALSE(reread.width("2560x1440@0"));
}

TEST_F(CalibrationStoreTest, AnyValueThatIsNoNumberEmptiesTheWholeDictionaryUntilTheNextWrite) {
    // One valid number beside one string in the stored dictionary.
    defaults().setObject(PropertyDictionary{{"1512x982@0", 483.0}, {"2560x1440@0", "wide"}}, CalibrationStore::key);

    // The string spoils the whole dictionary: even the valid 483 entry is not returned.
    EXPECT_FALSE(store.width("1512x982@0"));

    // The next write starts a new dictionary, so the 483 entry is gone and only 1024x768@0
    // remains.
    store.setWidth(241, "1024x768@0");
    EXPECT_EQ(defaults().dictionaryForKey(CalibrationStore::key),
              (PropertyDictionary{{"1024x768@0", PropertyValue(241.0)}}));
}

// The always-hidden divider takes the stored width as its length.
TEST_F(CalibrationStoreTest, ANumberNoDividerCanHaveIsNoWidthAndTheOthersStay) {
    // Negative, zero, NaN, infinite and a negative integer all give no width; only the positive
    // finite 483 is kept.
    defaults().setObject(
        PropertyDictionary{
            {"a", -100.0}, {"b", 0.0}, {"c", NAN}, {"d", HUGE_VAL}, {"e", std::int64_t{-5}}, {"f", 483.0}},
        CalibrationStore::key);

    for (const char* key : {"a", "b", "c", "d", "e"}) {
        EXPECT_FALSE(store.width(key)) << key;
    }
    EXPECT_EQ(store.width("f"), 483);
}

TEST_F(CalibrationStoreTest, RemovingOneArrangementKeepsTheOthersAndRemovingAllDropsTheKey) {
    store.setWidth(483, "1512x982@0");
    store.setWidth(362, "1512x982@0|2560x1440@1512");

    // Removing one arrangement leaves the other entry in place.
    store.removeWidth("1512x982@0|2560x1440@1512");
    EXPECT_EQ(defaults().dictionaryForKey(CalibrationStore::key),
              (PropertyDictionary{{"1512x982@0", PropertyValue(483.0)}}));

    // Once every entry is removed, the key itself is absent from the defaults.
    store.removeAll();
    EXPECT_FALSE(defaults().objectForKey(CalibrationStore::key));
}

struct DisplayKeyCase {
    const char* name;
    std::vector<Rect> frames;
    std::string key;
};

class DisplayKeys : public ::testing::TestWithParam<DisplayKeyCase> {};

// Each screen is written as width x height @ origin x, and the origin y plays no part, as the
// second screen at y −458 shows.
TEST_P(DisplayKeys, WriteEachScreenAsWidthHeightAndOriginX) {
    std::vector<ScreenInfo> screens;
    for (const Rect& frame : GetParam().frames) {
        screens.push_back({.frame = frame, .visibleFrame = frame});
    }
    EXPECT_EQ(displayKey(screens), GetParam().key);
}

// Fractions truncate toward zero: 1440.9 gives 1440 and −1920.7 gives −1920. No screen gives an
// empty key. NaN becomes 0, while infinite or huge values become the largest 64-bit signed value,
// or its negation.
INSTANTIATE_TEST_SUITE_P(Arrangements, DisplayKeys,
                         ::testing::Values(DisplayKeyCase{"builtIn", {{{0, 0}, {1512, 982}}}, "1512x982@0"},
                                           DisplayKeyCase{"secondOnTheRight",
                                                          {{{0, 0}, {1512, 982}}, {{1512, -458}, {2560, 1440}}},
                                                          "1512x982@0|2560x1440@1512"},
                                           DisplayKeyCase{"fractionsTruncateTowardZero",
                                                          {{{0, 0}, {1440.9, 900.5}}, {{-1920.7, 0}, {1920.7, 1080}}},
                                                          "1440x900@0|1920x1080@-1920"},
                                           DisplayKeyCase{"noScreen", {}, ""},
                                           DisplayKeyCase{
                                               "sizesThatAreNoNumbers",
                                               {{{0, 0}, {NAN, HUGE_VAL}}, {{-HUGE_VAL, 0}, {1e30, 10}}},
                                               "0x9223372036854775807@0|9223372036854775807x10@-9223372036854775807"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace barlo
