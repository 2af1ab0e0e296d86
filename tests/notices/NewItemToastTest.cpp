/*
 * Checks NewItemToast::content, the mapping from a list of newly seen items to a toast's title,
 * detail and action kind. A table of cases, each printed under its name, covers single icons,
 * several icons of one app and several apps.
 */
#include "notices/NewItemToast.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace barlo::testing {
namespace {

using testing::PrintTo;

MenuBarItemInfo item(const std::string& appName, bool hidden = false) {
    // The bundle id, title and app name all come from appName, so equal names make items of the
    // same app. hidden picks the hidden-section wording.
    return {.id = {.bundleID = "com.example." + appName, .title = appName}, .appName = appName, .isHidden = hidden};
}

struct ContentCase {
    const char* name;
    std::vector<MenuBarItemInfo> items;
    NewItemToast::Content expected;
};

class NewItemToastContent : public ::testing::TestWithParam<ContentCase> {};

TEST_P(NewItemToastContent, SaysWhoAddedWhatAndWhereItWent) {
    // The content type is compared whole, so title, detail and action kind must all match.
    EXPECT_EQ(NewItemToast::content(GetParam().items), GetParam().expected);
}

using Kind = NewItemToast::ActionKind;

// One icon gets Show or Hide by section. Two icons of one app ask for a review. Four items of
// three apps count Clock once. Five apps name the first three and count the remaining two.
INSTANTIATE_TEST_SUITE_P(
    Cases, NewItemToastContent,
    ::testing::Values(ContentCase{"oneHidden",
                                  {item("Clock", true)},
                                  {"Clock added a menu bar icon", "It’s in your hidden section.", Kind::show}},
                      ContentCase{"oneVisible",
                                  {item("Clock")},
                                  {"Clock added a menu bar icon", "It’s visible in your menu bar.", Kind::hide}},
                      ContentCase{"twoOfOneApp",
                                  {item("Clock"), item("Clock", true)},
                                  {"Clock added 2 menu bar icons", "Choose what to hide in Settings.", Kind::review}},
                      ContentCase{"threeAppsNamedWithoutMore",
                                  {item("Clock"), item("Notes"), item("Clock"), item("Radio")},
                                  {"3 apps added menu bar icons", "Clock, Notes, Radio", Kind::review}},
                      ContentCase{"fiveAppsNameThreeAndCountTheRest",
                                  {item("A"), item("B"), item("C"), item("D"), item("E")},
                                  {"5 apps added menu bar icons", "A, B, C and 2 more", Kind::review}}),
    CaseName());

// An empty list gives no content, so no toast at all.
TEST(NewItemToast, NothingForNoItems) { EXPECT_FALSE(NewItemToast::content({})); }

} // namespace
} // namespace barlo::testing
