/*
 * Checks how hiddenRows turns scanned menu bar items into titled rows for the icons that the
 * divider hides. Each case lists Item records. scan maps each one to a MenuBarItemInfo whose reach
 * and hidden flags follow its Side, and titles keeps only the row titles for comparison. The
 * parameterized cases cover naming after the app, numbering, titles that repeat the app name, and
 * filtering by side. A separate test checks the row limit and hasMore.
 */
#include "hiding/HiddenMenuRow.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace barlo::testing {
namespace {

using testing::PrintTo;

// hidden and alwaysHidden both set isHidden, and alwaysHidden also sets isAlwaysHidden; offBar is
// still isHidden but is neither reachable nor displayed.
enum class Side { hidden, alwaysHidden, shown, offBar };

struct Item {
    std::string bundleID;
    std::string appName;
    std::string title;
    // The default lets the three-string items in the cases count as hidden behind the divider.
    Side side = Side::hidden;
};

std::vector<MenuBarItemInfo> scan(const std::vector<Item>& items) {
    std::vector<MenuBarItemInfo> infos;
    for (const Item& item : items) {
        // ordinal is always 0, so clockA and clockB scan to equal ids, yet the expected rows still
        // number them apart.
        infos.push_back({.id = {.bundleID = item.bundleID, .title = item.title, .ordinal = 0},
                         .appName = item.appName,
                         .isReachable = item.side != Side::offBar,
                         .isDisplayed = item.side != Side::offBar,
                         .isHidden = item.side != Side::shown,
                         .isAlwaysHidden = item.side == Side::alwaysHidden});
    }
    return infos;
}

std::vector<std::string> titles(const HiddenMenuRows& rows) {
    std::vector<std::string> out;
    for (const HiddenMenuRow& row : rows.rows) {
        out.push_back(row.title);
    }
    return out;
}

struct RowCase {
    std::string name;
    std::vector<Item> items;
    std::vector<std::string> rows;
};

class HiddenMenuRowTitles : public ::testing::TestWithParam<RowCase> {};

TEST_P(HiddenMenuRowTitles, NameEachHiddenIconAfterItsApp) {
    // No case reaches the limit of 12, so hasMore must stay false throughout.
    const HiddenMenuRows rows = hiddenRows(scan(GetParam().items), 12);
    EXPECT_EQ(titles(rows), GetParam().rows);
    EXPECT_FALSE(rows.hasMore);
}

const Item clockA{"com.example.clock", "Clock", ""};
const Item clockB{"com.example.clock", "Clock", ""};

// Numbers follow an item's place among its own app's items, not its place in the scan. The
// untitled Control Centre item is third overall but second of its app, so it becomes "Control
// Centre 2". An always-hidden Clock is neither listed nor counted, which leaves clockB alone as
// plain "Clock".
INSTANTIATE_TEST_SUITE_P(
    Cases, HiddenMenuRowTitles,
    ::testing::Values(
        RowCase{"OneItemOfAnAppKeepsTheAppNameWhateverItsTitle", {{"com.example.notes", "Notes", "Sync"}}, {"Notes"}},
        RowCase{"UntitledItemsOfOneAppAreNumbered", {clockA, clockB}, {"Clock 1", "Clock 2"}},
        RowCase{"TitledItemsOfOneAppShowTheirTitles",
                {{"com.apple.cc", "Control Centre", "Battery"}, {"com.apple.cc", "Control Centre", "Wi-Fi"}},
                {"Control Centre — Battery", "Control Centre — Wi-Fi"}},
        RowCase{"ATitleThatIsTheAppNameCountsAsNone",
                {{"com.example.notes", "Notes", "Notes"}, {"com.example.notes", "Notes", "Sync"}},
                {"Notes 1", "Notes — Sync"}},
        RowCase{"NumbersCountEveryItemOfTheAppInOrder",
                {{"com.apple.cc", "Control Centre", "Battery"},
                 {"com.example.notes", "Notes", "Sync"},
                 {"com.apple.cc", "Control Centre", ""}},
                {"Control Centre — Battery", "Notes", "Control Centre 2"}},
        RowCase{"OnlyIconsTheDividerHidesAreListed",
                {{"com.example.deep", "Deep", "", Side::alwaysHidden},
                 {"com.example.gone", "Gone", "", Side::offBar},
                 {"com.example.notes", "Notes", "", Side::hidden},
                 {"com.example.wide", "Wide", "", Side::shown}},
                {"Notes"}},
        RowCase{"AnAlwaysHiddenItemOfTheSameAppIsNotCounted",
                {{"com.example.clock", "Clock", "", Side::alwaysHidden}, clockB},
                {"Clock"}},
        RowCase{"NothingHidden", {{"com.example.wide", "Wide", "", Side::shown}}, {}}),
    CaseName());

TEST(HiddenMenuRows, TheLimitKeepsTheLeftmostRowsAndTellsThatMoreExist) {
    std::vector<Item> items;
    // Thirteen apps with one untitled item each, so every row is just the app name.
    for (int i = 1; i <= 13; ++i) {
        items.push_back({"com.example.app" + std::to_string(i), "App " + std::to_string(i), ""});
    }
    const HiddenMenuRows thirteen = hiddenRows(scan(items), 12);
    ASSERT_EQ(thirteen.rows.size(), 12U);
    EXPECT_EQ(thirteen.rows.front().title, "App 1");
    EXPECT_EQ(thirteen.rows.back().title, "App 12");
    EXPECT_EQ(thirteen.rows.back().id.bundleID, "com.example.app12");
    EXPECT_TRUE(thirteen.hasMore);

    // Exactly twelve rows fill the limit without counting as more.
    items.pop_back();
    const HiddenMenuRows twelve = hiddenRows(scan(items), 12);
    EXPECT_EQ(twelve.rows.size(), 12U);
    EXPECT_FALSE(twelve.hasMore);
}

} // namespace
} // namespace barlo::testing
