// Every key Barlo stores, given a value it cannot use before Barlo starts:
// Barlo still starts and collapses, the setting reads as its fallback, and
// every other stored setting stays exactly as it was.
#include "StartUpFixture.h"

#include "discovery/DividerTitles.h"
#include "settings/Preferences.h"

#include <cmath>
#include <functional>
#include <limits>

namespace barlo::testing {
namespace {

Bytes textBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

struct BadValueCase {
    std::string name;
    std::string key;
    PropertyValue value;
    // What the setting reads as, checked on the running process; none where only start-up counts.
    std::function<void(BarloProcess&)> fallsBack;
};

const double notANumber = std::numeric_limits<double>::quiet_NaN();
const double infinity = std::numeric_limits<double>::infinity();
constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();

std::function<void(BarloProcess&)> noHotkey(StoredProperty<std::optional<Hotkey>> Preferences::*hotkey) {
    return [hotkey](BarloProcess& barlo) { EXPECT_FALSE(((barlo.preferences()).*hotkey).get()); };
}

std::function<void(BarloProcess&)> threshold(int expected) {
    return [expected](BarloProcess& barlo) { EXPECT_EQ(barlo.preferences().lowBatteryThreshold.get(), expected); };
}

std::function<void(BarloProcess&)> doubleChevron() {
    return [](BarloProcess& barlo) { EXPECT_EQ(barlo.preferences().dividerStyle.get(), DividerStyle::doubleChevron); };
}

std::vector<BadValueCase> badValues() {
    return {
        {"autoRehideEnabled_text", "autoRehideEnabled", PropertyValue("garbage"), {}},
        {"autoRehideEnabled_dictionary", "autoRehideEnabled", PropertyValue(PropertyDictionary{{"a", 1}}), {}},
        {"rehideDelay_text", "rehideDelay", PropertyValue("soon"), {}},
        {"rehideDelay_negative", "rehideDelay", PropertyValue(-5.0), {}},
        {"rehideDelay_nan", "rehideDelay", PropertyValue(notANumber), {}},
        {"rehideDelay_infinite", "rehideDelay", PropertyValue(infinity), {}},
        {"rehideDelay_huge", "rehideDelay", PropertyValue(1e308), {}},
        {"rehideOnOutsideClick_array", "rehideOnOutsideClick", PropertyValue(PropertyArray{1, 2}), {}},
        {"dividerStyle_number", "dividerStyle", PropertyValue(std::int64_t{7}), doubleChevron()},
        {"dividerStyle_unknown", "dividerStyle", PropertyValue("zigzag"), doubleChevron()},
        {"dividerStyle_data", "dividerStyle", PropertyValue(textBytes("dot")), doubleChevron()},
        {"toggleHotkey_text", "toggleHotkey", PropertyValue("⌃⌥⌘M"), noHotkey(&Preferences::toggleHotkey)},
        {"toggleHotkey_truncated", "toggleHotkey", PropertyValue(textBytes(R"({"keyCode":46,"modif)")),
         noHotkey(&Preferences::toggleHotkey)},
        {"toggleHotkey_garbage", "toggleHotkey", PropertyValue(Bytes{0xFF, 0x00, 0x7B}),
         noHotkey(&Preferences::toggleHotkey)},
        {"toggleHotkey_negative", "toggleHotkey", PropertyValue(textBytes(R"({"keyCode":-46,"modifiers":1835008})")),
         noHotkey(&Preferences::toggleHotkey)},
        {"searchHotkey_huge", "searchHotkey",
         PropertyValue(textBytes(R"({"keyCode":1e30,"modifiers":99999999999999999999999})")),
         noHotkey(&Preferences::searchHotkey)},
        {"searchHotkey_number", "searchHotkey", PropertyValue(std::int64_t{3}), noHotkey(&Preferences::searchHotkey)},
        {"showOnEmptyClick_data", "showOnEmptyClick", PropertyValue(Bytes{1}), {}},
        {"alwaysHiddenSection_text", "alwaysHiddenSection", PropertyValue("maybe"),
         [](BarloProcess& barlo) { EXPECT_FALSE(barlo.preferences().alwaysHiddenSection.get()); }},
        {"showOnHover_dictionary", "showOnHover", PropertyValue(PropertyDictionary{}), {}},
        {"showOnLowBattery_array", "showOnLowBattery", PropertyValue(PropertyArray{}), {}},
        {"lowBatteryThreshold_negative", "lowBatteryThreshold", PropertyValue(std::int64_t{-20}), threshold(20)},
        {"lowBatteryThreshold_huge", "lowBatteryThreshold", PropertyValue(largest), threshold(20)},
        {"lowBatteryThreshold_real", "lowBatteryThreshold", PropertyValue(1e308), threshold(20)},
        {"lowBatteryThreshold_text", "lowBatteryThreshold", PropertyValue("many"), threshold(20)},
        {"showOnNetworkChange_date", "showOnNetworkChange", PropertyValue(WallInstant{}), {}},
        {"notifyNewItems_text", "notifyNewItems", PropertyValue("garbage"), {}},
        {"calibratedWidths_negative", "calibratedWidths", PropertyValue(-50.0), {}},
        {"calibratedWidths_nan", "calibratedWidths", PropertyValue(notANumber), {}},
        {"calibratedWidths_huge", "calibratedWidths", PropertyValue(1e12), {}},
        {"calibratedWidths_text_width", "calibratedWidths", PropertyValue("wide"), {}},
        {"calibratedWidths_array", "calibratedWidths", PropertyValue(PropertyArray{483.0}), {}},
        {"calibratedWidths_data", "calibratedWidths", PropertyValue(Bytes{0x00, 0x01}), {}},
        {"itemArrangement_truncated",
         "itemArrangement",
         PropertyValue(textBytes(R"({"hidden":[{"bundleID":"com.example.notes","ti)")),
         {}},
        {"itemArrangement_wrong_shape", "itemArrangement", PropertyValue(textBytes(R"({"hidden":5})")), {}},
        {"itemArrangement_text", "itemArrangement", PropertyValue("hidden"), {}},
        {"welcomeShown_text", "welcomeShown", PropertyValue("garbage"), {}},
        {"dismissedTips_dictionary", "dismissedTips", PropertyValue(PropertyDictionary{{"x", 1}}), {}},
        {"dismissedTips_mixed", "dismissedTips", PropertyValue(PropertyArray{1, "search", Bytes{}}), {}},
        {"searchUsed_data", "searchUsed", PropertyValue(Bytes{0xFF}), {}},
    };
}

class BadStoredValues : public StartUpFixture, public ::testing::WithParamInterface<BadValueCase> {
protected:
    // The widths a first launch calibrated on this machine, and good values for every other key.
    PropertyDictionary goodDomain() {
        launchAndSettle();
        quit();
        PropertyDictionary domain = mac->preferences().read(sim::SimMac::barloDomain);
        domain.insert_or_assign("autoRehideEnabled", true);
        domain.insert_or_assign("rehideDelay", 7.0);
        domain.insert_or_assign("rehideOnOutsideClick", false);
        domain.insert_or_assign("dividerStyle", "dot");
        domain.insert_or_assign("toggleHotkey", textBytes(R"({"keyCode":46,"modifiers":1835008})"));
        domain.insert_or_assign("searchHotkey", textBytes(R"({"keyCode":3,"modifiers":1835008})"));
        domain.insert_or_assign("showOnEmptyClick", true);
        domain.insert_or_assign("alwaysHiddenSection", false);
        domain.insert_or_assign("showOnHover", false);
        domain.insert_or_assign("showOnLowBattery", true);
        domain.insert_or_assign("lowBatteryThreshold", std::int64_t{30});
        domain.insert_or_assign("showOnNetworkChange", false);
        domain.insert_or_assign("notifyNewItems", true);
        domain.insert_or_assign("itemArrangement", textBytes(R"({"hidden":[]})"));
        domain.insert_or_assign("welcomeShown", true);
        domain.insert_or_assign("dismissedTips", PropertyArray{});
        domain.insert_or_assign("searchUsed", false);
        return domain;
    }

    // A lone width or text under "calibratedWidths" stands for the current
    // arrangement's width; anything else replaces the whole value.
    PropertyValue storedForm(const PropertyDictionary& good, const BadValueCase& badValue) {
        const bool width = badValue.value.is<double>() || badValue.value.is<std::string>();
        if (badValue.key != "calibratedWidths" || !width) {
            return badValue.value;
        }
        PropertyDictionary widths = *good.at("calibratedWidths").get<PropertyDictionary>();
        widths.begin()->second = badValue.value;
        return PropertyValue(widths);
    }

    std::optional<Rect> dividerFrame() {
        const sim::StatusArea& area = mac->menuBar().statusArea();
        for (const int id : area.order()) {
            if (area.entry(id)->title == dividerTitle) {
                const auto placement = area.placement(id);
                return placement ? std::optional(placement->frame) : std::nullopt;
            }
        }
        return std::nullopt;
    }
};

TEST_P(BadStoredValues, BarloStartsCollapsesFallsBackAndKeepsEveryOtherSetting) {
    const BadValueCase& badValue = GetParam();
    const PropertyDictionary good = goodDomain();
    ASSERT_EQ(good.count("calibratedWidths"), 1U) << "the first launch calibrated nothing";
    PropertyDictionary stored = good;
    stored.insert_or_assign(badValue.key, storedForm(good, badValue));
    ASSERT_TRUE(mac->preferences().write(sim::SimMac::barloDomain, stored));

    MenuBarController& controller = launchAndSettle();
    EXPECT_TRUE(controller.isRunning());
    EXPECT_TRUE(controller.state().isHidden);
    const auto divider = dividerFrame();
    ASSERT_TRUE(divider);
    EXPECT_GT(divider->size.width, 100) << "the divider did not collapse the hidden section";
    if (badValue.fallsBack) {
        badValue.fallsBack(barlo());
    }
    // Time passes with the settings in use: timers, triggers, the overflow watch.
    loop().fastForwardBy(std::chrono::minutes(2));

    PropertyDictionary after = mac->preferences().read(sim::SimMac::barloDomain);
    for (const auto& [key, value] : good) {
        if (key != badValue.key) {
            EXPECT_EQ(after.count(key), 1U) << key << " was lost";
            EXPECT_EQ(after[key], value) << key << " changed";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, BadStoredValues, ::testing::ValuesIn(badValues()), CaseName());

} // namespace
} // namespace barlo::testing
