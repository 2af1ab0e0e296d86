/*
 * Drives MenuBarController's collapses on virtual time through ControllerFixture, checking how the
 * hidden divider's width is found, stored per screen arrangement and reused. The first collapse
 * calibrates by setting candidate widths in turn and reading each back, then stores the widest one
 * the menu bar honours. Later collapses and relaunches set the stored width directly and only
 * verify it. A rejected width is retried once, then recalibrated, then given up on. Without
 * accessibility the divider cannot be read, so a fallback width is left unverified. Results are
 * read from the divider's length and frame, the stored dictionary and the "menubar" log lines.
 */
#include "ControllerFixture.h"

#include "hiding/CalibrationCandidates.h"
#include "hiding/CalibrationStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace barlo::testing {
namespace {

// Right of the divider, an item that leaves it 354 points of room
// (1378 − 600 − 16 − 408).
constexpr double leavesRoomFor354 = 600;
// The width calibration must land on exactly, and that is then stored and verified.
constexpr double roomLeftByWideItem = 354;
// An item that leaves the divider 100 points: less than the smallest candidate, 120.
constexpr double leavesRoomFor100 = 854;
// Less room than even the shown divider (22 points) takes.
constexpr double leavesRoomFor10 = 944;
// The divider's room with nothing else right of it, once « and its gap
// stand at the left end (1378 − 408 − 16 − 16).
constexpr double roomBesideTheOverflowButton = 938;

using CollapseSequenceTest = ControllerFixture;

TEST_F(CollapseSequenceTest, FirstCollapseFindsTheWidestWidthTheMenuBarHonoursAndStoresIt) {
    launchAppRightOfTheDivider(leavesRoomFor354);
    MenuBarController& c = startController();

    // Each width stands for candidateSettle before it is read back: the
    // candidates, widest first, until one is honoured.
    loop().fastForwardBy(calibrationStartSettle + candidateSettle / 2);
    // Reading halfway into each candidate's settle time lands each read inside one candidate
    // rather than on a boundary between two.
    std::vector<double> tried{c.separatorItem().length()};
    for (int i = 0; i < 3; ++i) {
        loop().fastForwardBy(candidateSettle);
        tried.push_back(c.separatorItem().length());
    }
    // 1512 is the screen width and each following candidate is half the one before it. Candidates
    // 1512, 756 and 378 exceed the 354 of room; 120 is the first one honoured.
    EXPECT_EQ(tried, (std::vector<double>{1512, 756, 378, 120}));

    // After 120 fits, the search narrows between 120 and 378 to exactly 354, then the collapse
    // settles and verifies it.
    loop().fastForwardBy(longestCalibration(1512) + collapseSettle);
    EXPECT_EQ(storedWidth(), roomLeftByWideItem) << "to the point";
    EXPECT_EQ(defaults().dictionaryForKey(CalibrationStore::key),
              (PropertyDictionary{{key(), PropertyValue(roomLeftByWideItem)}}));
    EXPECT_EQ(logLines(), (std::vector<std::string>{"info: event tap installed",
                                                    "info: hidden separator width 354.000000 for 1512x982@0",
                                                    "info: hidden: separator width 354.000000"}));
    // The frame is as wide as the length set, so the menu bar did not narrow the divider.
    EXPECT_EQ(frameOf(c.separatorItem()).size.width, roomLeftByWideItem);
    EXPECT_TRUE(c.state().isHidden);
}

TEST_F(CollapseSequenceTest, ASecondLaunchCollapsesAtOnceWithTheStoredWidth) {
    launchAppRightOfTheDivider(leavesRoomFor354);
    startCollapsed();
    // Counts the first launch's log lines, so only the lines from the second launch are compared.
    const std::size_t firstLaunchLines = logLines().size();

    MenuBarController& second = relaunch();
    // No time passes here, so the stored width must already be set without any candidate stepping.
    loop().runUntilIdle();
    EXPECT_EQ(second.separatorItem().length(), roomLeftByWideItem) << "set without calibrating";

    loop().fastForwardBy(collapseSettle);
    const auto lines = logLines();
    EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<long>(firstLaunchLines), lines.end()),
              (std::vector<std::string>{"info: event tap installed", "info: hidden: separator width 354.000000"}));
}

TEST_F(CollapseSequenceTest, EachScreenArrangementGetsItsOwnWidth) {
    launchAppRightOfTheDivider(leavesRoomFor354);
    startCollapsed();
    // A second screen on the right changes the key, so this arrangement is calibrated and stored
    // beside the first one.
    const sim::ScreenId second = mac->screens().connect({2560, 1440});
    loop().fastForwardBy(untilCollapseSettles());
    EXPECT_EQ(defaults().dictionaryForKey(CalibrationStore::key),
              (PropertyDictionary{{"1512x982@0", PropertyValue(roomLeftByWideItem)},
                                  {"1512x982@0|2560x1440@1512", PropertyValue(roomLeftByWideItem)}}));
    const std::size_t calibrated = logLines().size();

    // Back on the first arrangement, whose stored 354 is set and only verified.
    mac->screens().disconnect(second);
    loop().fastForwardBy(untilCollapseSettles());

    const auto lines = logLines();
    EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<long>(calibrated), lines.end()),
              std::vector<std::string>{"info: hidden: separator width 354.000000"})
        << "the first arrangement's width is used again without calibrating";
}

// One rejection scenario: accessibility trust, the width of an item right of the divider (0
// launches none), an optional stored width, the expected log lines, the divider's final length,
// and what the store holds afterwards.
struct RejectionCase {
    const char* name;
    bool trusted;
    double rightOfDivider;
    std::optional<double> stored;
    std::vector<std::string> lines;
    double finalLength;
    std::optional<double> storedAfter;
};

class CollapseRejections : public ControllerFixture, public ::testing::WithParamInterface<RejectionCase> {};

TEST_P(CollapseRejections, AreRetriedOnceThenRecalibratedThenGivenUp) {
    mac->accessibility().setTrusted(GetParam().trusted);
    if (GetParam().rightOfDivider > 0) {
        launchAppRightOfTheDivider(GetParam().rightOfDivider);
    }
    if (GetParam().stored) {
        CalibrationStore(defaults()).setWidth(*GetParam().stored, key());
    }
    MenuBarController& c = startController();
    loop().fastForwardBy(untilCollapseSettles());

    EXPECT_EQ(logLines(), GetParam().lines);
    EXPECT_DOUBLE_EQ(c.separatorItem().length(), GetParam().finalLength) << "keeps the last width set";
    EXPECT_EQ(CalibrationStore(defaults()).width(key()), GetParam().storedAfter);
    EXPECT_TRUE(c.state().isHidden);
}

// A stored 483 no longer fits the 354 of room and is rejected twice before recalibration finds
// 354. With room 100, the calibrated 120 is rejected, and recalibration takes 100 from the
// narrowed divider. With room 10, recalibration yields 120 again, which is rejected and then given
// up on, while 120 stays set and stored.
INSTANTIATE_TEST_SUITE_P(
    Cases, CollapseRejections,
    ::testing::Values(
        RejectionCase{"withoutAccessibility",
                      false,
                      0,
                      std::nullopt,
                      {"error: cannot read own separator frame; falling back",
                       "error: cannot read own separator frame; hidden width 302.400000 not verified"},
                      302.4,
                      std::nullopt},
        // Access taken away after a calibration: the width that worked is
        // neither judged nor forgotten.
        RejectionCase{"withoutAccessibilityTheStoredWidthStays",
                      false,
                      leavesRoomFor354,
                      roomLeftByWideItem,
                      {"error: cannot read own separator frame; hidden width 354.000000 not verified"},
                      roomLeftByWideItem,
                      roomLeftByWideItem},
        RejectionCase{"storedWidthNoLongerFits",
                      true,
                      leavesRoomFor354,
                      483,
                      {"info: event tap installed", "error: hidden width 483.000000 rejected; retrying once",
                       "error: hidden width 483.000000 rejected again; recalibrating",
                       "info: hidden separator width 354.000000 for 1512x982@0",
                       "info: hidden: separator width 354.000000"},
                      roomLeftByWideItem,
                      roomLeftByWideItem},
        // The narrowed divider tells the room: it becomes the width.
        RejectionCase{"noCandidateFits",
                      true,
                      leavesRoomFor100,
                      std::nullopt,
                      {"info: event tap installed", "info: hidden separator width 120.000000 for 1512x982@0",
                       "error: hidden width 120.000000 rejected; retrying once",
                       "error: hidden width 120.000000 rejected again; recalibrating",
                       "info: hidden separator width 100.000000 for 1512x982@0",
                       "info: hidden: separator width 100.000000"},
                      100,
                      100},
        // Less room than the shown divider: nothing to take from the frame.
        RejectionCase{"noRoomAtAll",
                      true,
                      leavesRoomFor10,
                      std::nullopt,
                      {"info: event tap installed", "info: hidden separator width 120.000000 for 1512x982@0",
                       "error: hidden width 120.000000 rejected; retrying once",
                       "error: hidden width 120.000000 rejected again; recalibrating",
                       "info: hidden separator width 120.000000 for 1512x982@0",
                       "error: hidden width 120.000000 rejected after recalibration; giving up"},
                      120,
                      120}),
    CaseName());

// Access comes back while collapsed: the collapse that could not read its
// divider judges the width it left set. The fallback, which leaves an
// always-hidden icon on the menu bar here, is calibrated; a stored width is
// verified.
struct RegainedCase {
    // Names the case; a stored width, when present, is written before the controller starts.
    const char* name;
    std::optional<double> stored;
};

class AccessGrantedAgain : public ControllerFixture, public ::testing::WithParamInterface<RegainedCase> {};

TEST_P(AccessGrantedAgain, WhileCollapsedTheWidthLeftSetIsJudged) {
    const RegainedCase& param = GetParam();
    // The always-hidden section is turned on, so a width that fits leaves no room for an item in
    // it.
    preferences().alwaysHiddenSection.set(true);
    if (param.stored) {
        CalibrationStore(defaults()).setWidth(*param.stored, key());
    }
    mac->accessibility().setTrusted(false);
    MenuBarController& c = startController();
    // Launched after the controller starts, so its item enters at the left end, on the
    // always-hidden side.
    mac->launchApplication({.bundleIdentifier = "com.example.always", .localizedName = "Always"},
                           {{.title = "Always", .length = 22}});
    loop().fastForwardBy(untilCollapseSettles());
    const int always = itemsOf("com.example.always").front();
    // With no stored width the fallback leaves the item reachable; the stored width pushes it out
    // even though it cannot be read.
    ASSERT_EQ(reachable(always), !param.stored) << "the fallback leaves it room";
    ASSERT_EQ(collapsesVerified(), 0);

    mac->accessibility().setTrusted(true);
    // Waits for the recheck of the unreadable divider, then lets the collapse settle.
    loop().fastForwardBy(unreadableRecheck + untilCollapseSettles());

    EXPECT_FALSE(reachable(always));
    EXPECT_EQ(collapsesVerified(), 1);
    // Either path ends on 938: calibrated from the fallback, or the stored 938 confirmed.
    EXPECT_EQ(storedWidth(), roomBesideTheOverflowButton);
    EXPECT_EQ(c.separatorItem().length(), roomBesideTheOverflowButton);
    // Exactly one calibration line when nothing was stored, none when the stored width was only
    // verified.
    EXPECT_EQ(std::ranges::count_if(
                  logLines(), [](const std::string& line) { return line.starts_with("info: hidden separator width"); }),
              param.stored ? 0 : 1)
        << "calibrated only when there was no stored width";
    EXPECT_TRUE(c.state().isHidden);
}

INSTANTIATE_TEST_SUITE_P(Widths, AccessGrantedAgain,
                         ::testing::Values(RegainedCase{"theFallbackIsCalibrated", std::nullopt},
                                           RegainedCase{"aStoredWidthIsVerified", roomBesideTheOverflowButton}),
                         CaseName());

// Fields: the case name, the width written to the store, and how the collapse logs that width when
// refusing it.
struct UselessStoredWidth {
    const char* name;
    double stored;
    // How the collapse names the width it refuses; none for a number the
    // store itself gives no width for.
    const char* logged;
};

class UselessStoredWidths : public ControllerFixture, public ::testing::WithParamInterface<UselessStoredWidth> {};

// A width that cannot push anything out (hand-written, or left by an older
// run) is never set: the collapse calibrates and replaces it.
TEST_P(UselessStoredWidths, AreRecalibratedNotUsed) {
    launchAppRightOfTheDivider(leavesRoomFor354);
    // The write goes through even for widths the store will not give back.
    CalibrationStore(defaults()).setWidth(GetParam().stored, key());
    MenuBarController& c = startController();
    loop().fastForwardBy(untilCollapseSettles());

    std::vector<std::string> expected{"info: event tap installed"};
    // A null logged value means width already gave nothing, so the collapse calibrates without
    // logging a refusal.
    if (GetParam().logged) {
        expected.push_back(std::string("error: stored hidden width ") + GetParam().logged +
                           " cannot hide anything; recalibrating");
    }
    expected.insert(expected.end(), {"info: hidden separator width 354.000000 for 1512x982@0",
                                     "info: hidden: separator width 354.000000"});
    EXPECT_EQ(logLines(), expected);
    EXPECT_EQ(CalibrationStore(defaults()).width(key()), roomLeftByWideItem);
    EXPECT_EQ(frameOf(c.separatorItem()).size.width, roomLeftByWideItem);
}

// −100 and infinity are numbers the store gives no width for. 5 is narrower than the 22-point
// shown divider, and 1e9 is wider than the menu bar.
INSTANTIATE_TEST_SUITE_P(Cases, UselessStoredWidths,
                         ::testing::Values(UselessStoredWidth{"negative", -100, nullptr},
                                           UselessStoredWidth{"shorterThanTheShownDivider", 5, "5.000000"},
                                           UselessStoredWidth{"widerThanTheBar", 1e9, "1000000000.000000"},
                                           UselessStoredWidth{"infinite", HUGE_VAL, nullptr}),
                         CaseName());

// Without accessibility the fallback width is set but never written to the store.
TEST_F(CollapseSequenceTest, TheFallbackWidthIsNotStored) {
    mac->accessibility().setTrusted(false);
    startController();
    loop().fastForwardBy(untilCollapseSettles());
    EXPECT_FALSE(storedWidth());
}

TEST_F(CollapseSequenceTest, ShowingBetweenCandidatesStopsTheCalibrationAndTheNextCollapseStartsAfresh) {
    launchAppRightOfTheDivider(leavesRoomFor354);
    MenuBarController& c = startController();
    // Lands halfway into the second candidate, 756.
    loop().fastForwardBy(calibrationStartSettle + candidateSettle + candidateSettle / 2);
    ASSERT_EQ(c.separatorItem().length(), 756);

    // Showing stops the calibration, so the divider returns to its shown length of 22 and nothing
    // is stored or logged.
    c.toggle();
    loop().fastForwardBy(longestCalibration(1512));
    EXPECT_EQ(c.separatorItem().length(), 22);
    EXPECT_FALSE(storedWidth());
    EXPECT_EQ(logLines(), std::vector<std::string>{"info: event tap installed"}) << "nothing stored, nothing verified";

    // The next collapse starts again from the widest candidate, 1512, rather than resuming at 378.
    c.toggle();
    loop().fastForwardBy(calibrationStartSettle + candidateSettle / 2);
    EXPECT_EQ(c.separatorItem().length(), 1512);
}

TEST_F(CollapseSequenceTest, RecalibrateWhileShownOnlyDropsTheWidthsAndTheNextCollapseCalibrates) {
    launchAppRightOfTheDivider(leavesRoomFor354);
    MenuBarController& c = startCollapsed();
    c.toggle();

    // Recalibrating while shown only removes the stored widths; the divider stays shown at 22.
    c.recalibrate();
    EXPECT_FALSE(defaults().objectForKey(CalibrationStore::key));
    EXPECT_EQ(c.separatorItem().length(), 22);
    EXPECT_FALSE(c.state().isHidden);

    c.toggle();
    loop().fastForwardBy(untilCollapseSettles());
    EXPECT_EQ(storedWidth(), roomLeftByWideItem);
    // One calibration line comes from the first collapse and one from the collapse after
    // recalibrate.
    EXPECT_EQ(std::ranges::count(logLines(), "info: hidden separator width 354.000000 for 1512x982@0"), 2)
        << "calibrated at the first collapse and again after recalibrate";
}

} // namespace
} // namespace barlo::testing
