/*
 * Checks the plain-text diagnostics report line by line against the simulated machine: the version
 * and system lines, the accessibility permission, the screens, the divider's length and window, a
 * row of menu-bar hit-test samples, and the own and all-apps item lists. The fixture runs the
 * report coroutine through reportInto into a two-level optional, so a test can tell a report that
 * has not finished from one that finished with nothing. Building happens in two steps: startReport
 * runs the loop until idle, which reads everything but other apps' items, and finishReport
 * advances the clock one second so those readers finish. Every helper that reads lines builds a
 * fresh report, so a test's setup must come before it.
 */
#include "hiding/DiagnosticsReport.h"
#include "discovery/DiscoveryFixture.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace barlo::testing {
namespace {

using testing::PrintTo;

// Splits on line feeds; a trailing line feed adds no empty last line, because getline fails at end
// of input without storing anything.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Splits on any run of whitespace, so leading, trailing and repeated spaces give no empty words,
// and an empty line gives an empty vector.
std::vector<std::string> wordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// The bare machine, trusted, with Barlo running and its divider at 483
// points: [895, 1378] in the menu bar.
class DiagnosticsReportTest : public DiscoveryFixture {
protected:
    // The hit-test line is this prefix followed by space-separated samples; with no samples it is
    // the prefix alone, its trailing space included.
    static constexpr const char* hitTestPrefix = "menu bar hit test: ";

    // Starts building the report; it reads everything but the other apps' items at once.
    void startReport() {
        // Cleared first so a second report in the same test cannot be mistaken for the first:
        // result stays empty until this run's coroutine stores into it.
        result.reset();
        // The report gets the separator as a weak pointer, so dropping the fixture's `separator`
        // while it runs makes it finish with nothing.
        building = spawn(loop(), reportInto(&platform(), separator, barlo().ownApplicationElement(), &result));
        loop().runUntilIdle();
    }
    // Lets the readers of every app's items finish.
    std::string finishReport() {
        // One simulated second lets the pending item readers complete.
        loop().fastForwardBy(std::chrono::seconds(1));
        // If the coroutine is still pending, the failure message lists the loop's pending tasks.
        EXPECT_TRUE(result) << "never finished: " << loop().describePendingTasks();
        // Gives an empty string both when the report never finished and when it finished without
        // text; tests that need the difference inspect `result` directly.
        return result && *result ? **result : std::string();
    }
    std::string report() {
        startReport();
        return finishReport();
    }
    std::vector<std::string> reportLines() { return linesOf(report()); }
    // The line that starts with `prefix`, or nothing.
    std::optional<std::string> lineStarting(const std::string& prefix) {
        // Each call builds a new report and returns its first matching line, so every lookup sees
        // the machine as it is at that moment.
        for (const std::string& line : reportLines()) {
            if (line.starts_with(prefix)) {
                return line;
            }
        }
        return std::nullopt;
    }
    std::vector<std::string> hitTestSamples() {
        const auto line = lineStarting(hitTestPrefix);
        EXPECT_TRUE(line) << "no hit-test line";
        // The prefix is stripped before splitting, so only samples remain; a missing line gives an
        // empty list after the failed expectation.
        return line ? wordsOf(line->substr(std::string(hitTestPrefix).size())) : std::vector<std::string>{};
    }
    // The sample at `x`, as "{x}:{result}", or nothing.
    std::optional<std::string> sampleAt(int x) {
        // The colon keeps x 10 from matching a sample at 100 or 1010.
        const std::string prefix = std::to_string(x) + ":";
        for (const std::string& sample : hitTestSamples()) {
            if (sample.starts_with(prefix)) {
                return sample;
            }
        }
        return std::nullopt;
    }
    // Replaces the bare machine's screen with one of `size`.
    void onlyScreen(Size size) {
        // Disconnecting every screen before connecting the new one leaves it the only screen.
        for (const sim::ScreenId id : mac->screens().ids()) {
            mac->screens().disconnect(id);
        }
        mac->screens().connect(size);
        // Lets the loop process the screen change before the next report is built.
        loop().runUntilIdle();
    }

    // The fixture's reference to the divider; NothingWhenTheDividerGoesWhileTheItemsAreRead resets
    // it to end a report with nothing.
    std::shared_ptr<StatusItem> separator = ownItem(483, "Barlo divider");
    // Outer empty means the report has not finished; inner empty means it finished without text.
    std::optional<std::optional<std::string>> result;
    // Kept as a member so the spawned report's handle outlives startReport; each new report
    // replaces it.
    TaskHandle building;

private:
    // Adapts diagnosticsReport to the fixture: it awaits the report and stores whatever came back,
    // nullopt included, so `*out` becomes engaged only once the report is done.
    static Task<> reportInto(Platform* platform, std::weak_ptr<StatusItem> separator, AXUIElement own,
                             std::optional<std::optional<std::string>>* out) {
        auto building = diagnosticsReport(platform, std::move(separator), std::move(own));
        std::optional<std::string> text = co_await building;
        *out = std::move(text);
    }
};

TEST_F(DiagnosticsReportTest, OpensWithTheVersionsTheSystemThePermissionTheScreensAndTheDivider) {
    mac->bundle().setVersion("2.3.1", "231");
    mac->bundle().setOperatingSystemVersionString("Version 15.2 (Build 24C101)");
    // The clock is advanced before building, so the timestamp in the first line reflects this
    // advance.
    loop().fastForwardBy(std::chrono::hours(2) + std::chrono::seconds(5));

    const auto lines = reportLines();
    ASSERT_GE(lines.size(), 5U);
    EXPECT_EQ(lines[0], "Barlo 2.3.1 (231) diagnostics 2026-12-07 11:00:05 +0000");
    EXPECT_EQ(lines[1], "macOS Version 15.2 (Build 24C101)");
    EXPECT_EQ(lines[2], "accessibility trusted: true");
    EXPECT_EQ(lines[3], "screens: {{0, 0}, {1512, 982}}");
    // The window's x, 895, is 1378 − 483; its y, 958, is the 982-point screen height less the
    // 24-point bar height, unlike the y of 0 in the own-extras list.
    EXPECT_EQ(lines[4], "separator length 483.0 window {{895, 958}, {483, 24}}");
}

struct VersionCase {
    std::string name;
    std::optional<std::string> shortVersion;
    std::optional<std::string> build;
    std::string firstWords;
};

class ReportVersions : public DiagnosticsReportTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(ReportVersions, AMissingBundleKeyReadsAsAQuestionMark) {
    // A nullopt argument leaves that bundle key missing, and the first line then shows '?' in its
    // place.
    mac->bundle().setVersion(GetParam().shortVersion, GetParam().build);
    const auto lines = reportLines();
    ASSERT_FALSE(lines.empty());
    // Only the text before the timestamp is compared, plus its first two characters, since the
    // rest depends on the clock.
    EXPECT_TRUE(lines[0].starts_with(GetParam().firstWords + " diagnostics 20")) << lines[0];
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportVersions,
                         ::testing::Values(VersionCase{"both", "1.4.2", "142", "Barlo 1.4.2 (142)"},
                                           VersionCase{"noShortVersion", std::nullopt, "142", "Barlo ? (142)"},
                                           VersionCase{"noBuild", "1.4.2", std::nullopt, "Barlo 1.4.2 (?)"},
                                           VersionCase{"neither", std::nullopt, std::nullopt, "Barlo ? (?)"}),
                         testing::CaseName());

struct SeparatorCase {
    std::string name;
    double length;
    bool removedFromTheMenuBar;
    std::string line;
};

class ReportSeparator : public DiagnosticsReportTest, public ::testing::WithParamInterface<SeparatorCase> {};

TEST_P(ReportSeparator, ShowsTheLengthWithAFractionalDigitAndTheWindowFrame) {
    separator->setLength(GetParam().length);
    if (GetParam().removedFromTheMenuBar) {
        // The item itself stays, so the report still prints its length but finds no window.
        platform().statusBar.removeStatusItem(separator);
    }
    loop().runUntilIdle();
    // Each expected x is the divider's right end, 1378, less the window width: 1378 − 22 = 1356
    // and 1378 − 22.5 = 1355.5.
    EXPECT_EQ(lineStarting("separator "), GetParam().line);
}

// The length always prints with one decimal, even when whole. A length of 1000 gives a window only
// 970 wide at x 408, still ending at 1378. A divider removed from the bar reports a zero frame.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReportSeparator,
    ::testing::Values(SeparatorCase{"whole", 22, false, "separator length 22.0 window {{1356, 958}, {22, 24}}"},
                      SeparatorCase{"half", 22.5, false, "separator length 22.5 window {{1355.5, 958}, {22.5, 24}}"},
                      SeparatorCase{"narrowedByTheMenuBar", 1000, false,
                                    "separator length 1000.0 window {{408, 958}, {970, 24}}"},
                      SeparatorCase{"withoutAWindow", 22, true, "separator length 22.0 window {{0, 0}, {0, 0}}"}),
    testing::CaseName());

TEST_F(DiagnosticsReportTest, SamplesEveryFortyPointsAcrossA1512PointScreen) {
    const auto samples = hitTestSamples();
    // x runs 10, 50, 90, … while below the 1512-point width: 10 + 40 × 37 = 1490 is the last, and
    // 1530 would pass the edge, giving 38 samples.
    ASSERT_EQ(samples.size(), 38U);
    for (std::size_t k = 0; k < samples.size(); ++k) {
        EXPECT_TRUE(samples[k].starts_with(std::to_string(10 + 40 * k) + ":")) << samples[k];
    }
    EXPECT_TRUE(samples.back().starts_with("1490:"));
}

struct ScreenWidthCase {
    std::string name;
    double width;
    std::size_t samples;
};

class ReportScreenWidth : public DiagnosticsReportTest, public ::testing::WithParamInterface<ScreenWidthCase> {};

TEST_P(ReportScreenWidth, TakesSamplesWhileXIsLeftOfTheFirstScreensRightEdge) {
    onlyScreen({GetParam().width, 900});
    const auto line = lineStarting(hitTestPrefix);
    ASSERT_TRUE(line);
    EXPECT_EQ(wordsOf(line->substr(std::string(hitTestPrefix).size())).size(), GetParam().samples) << *line;
    if (GetParam().samples == 0) {
        // Even with no samples the line is present, as the bare prefix.
        EXPECT_EQ(*line, hitTestPrefix);
    }
}

// The bound is strict: width 10 gives none because 10 is not below it, 5 gives none, 10.5 gives x
// 10, 50 gives only 10, and 51 adds x 50.
INSTANTIATE_TEST_SUITE_P(Cases, ReportScreenWidth,
                         ::testing::Values(ScreenWidthCase{"ten", 10, 0}, ScreenWidthCase{"five", 5, 0},
                                           ScreenWidthCase{"justOverTen", 10.5, 1}, ScreenWidthCase{"fifty", 50, 1},
                                           ScreenWidthCase{"fiftyOne", 51, 2}),
                         testing::CaseName());

// What a sample says about the point; the bare machine's menus end at 400,
// Barlo's divider stands at [895, 1378], the input menu at [1394, 1418].
struct SampleCase {
    std::string name;
    // Prepares the machine before the report is built; it receives the fixture so it can launch
    // apps.
    std::function<void(DiagnosticsReportTest&, sim::SimMac&)> arrange;
    // The sample to look up, matched by its x.
    int x;
    std::string sample;
};

class ReportSamples : public DiagnosticsReportTest, public ::testing::WithParamInterface<SampleCase> {
public:
    // Gives every launched app the same single 30-point item, so each arrange step only chooses
    // the app's behaviour.
    void launchApp(const std::string& bundleID, AppSetup setup) {
        launch(bundleID, {{.title = "Item", .length = 30}}, std::move(setup));
    }
};

TEST_P(ReportSamples, NamesWhatIsAtThePoint) {
    // The arrangement runs first, and the loop then settles so that launches and quits are in
    // effect when the report is built.
    GetParam().arrange(*this, *mac);
    loop().runUntilIdle();
    EXPECT_EQ(sampleAt(GetParam().x), GetParam().sample);
}

// Leaves the bare machine as it is.
void nothing(DiagnosticsReportTest&, sim::SimMac&) {}

void quitTheFrontmostApp(DiagnosticsReportTest&, sim::SimMac& mac) {
    mac.applications().quit(mac.applications().frontmost()->pid);
}

// Its item enters left of the divider: [849, 879].
void launchUnresponsiveApp(DiagnosticsReportTest& test, sim::SimMac&) {
    // The downcast is valid only because every case using this function runs on a ReportSamples
    // fixture.
    static_cast<ReportSamples&>(test).launchApp("com.example.hung", {.unresponsive = true});
}

void launchAppWithoutRole(DiagnosticsReportTest& test, sim::SimMac& mac) {
    static_cast<ReportSamples&>(test).launchApp("com.example.odd", {});
    const auto* app = mac.applications().firstWithBundleIdentifier("com.example.odd");
    // The app's first status-area extra; at(0) throws if the app shows none.
    const int item = mac.menuBar().statusArea().extrasOf(app->pid).at(0).id;
    // Answers the item's AXRole with a number instead of text, so the report cannot name its role.
    mac.accessibility().answerAttributeWith(item, "AXRole", 3.0);
}

// x 10 hits a menu title; 410, past the menus' end at 400, reads 'empty' while an app is frontmost
// and 'AXMenuBar' once none is; 1130 and 1410 hit the divider and the input menu; '-' marks a
// point whose role could not be read, from an app that does not answer or gives a non-text role.
INSTANTIATE_TEST_SUITE_P(Cases, ReportSamples,
                         ::testing::Values(SampleCase{"menuTitle", nothing, 10, "10:AXMenuBarItem"},
                                           SampleCase{"bareMenuBarOfTheFrontmostApp", nothing, 410, "410:empty"},
                                           SampleCase{"divider", nothing, 1130, "1130:AXMenuBarItem"},
                                           SampleCase{"inputMenu", nothing, 1410, "1410:AXMenuBarItem"},
                                           SampleCase{"noFrontmostApp", quitTheFrontmostApp, 410, "410:AXMenuBar"},
                                           SampleCase{"ownerDoesNotAnswer", launchUnresponsiveApp, 850, "850:-"},
                                           SampleCase{"roleIsNotText", launchAppWithoutRole, 850, "850:-"}),
                         testing::CaseName());

TEST_F(DiagnosticsReportTest, ListsBarlosOwnItemsThenEveryAppsItemsAndEndsWithALineFeed) {
    // Rain enters left of the divider at [849, 879], Sun left of it at [793, 833].
    launch("com.example.weather", {{.title = "Rain", .length = 30}, {.title = "Sun", .length = 40}},
           {.name = "Weather"});
    const std::string text = report();
    // Checked on the whole text, because linesOf drops the final line feed.
    ASSERT_TRUE(text.ends_with("\n"));
    const auto lines = linesOf(text);

    // The two markers bound the lists: own extras run up to the all-extras marker, and the
    // all-extras list runs to the end of the report.
    const auto own = std::find(lines.begin(), lines.end(), "--- own extras");
    const auto all = std::find(lines.begin(), lines.end(), "--- all extras");
    ASSERT_NE(own, lines.end());
    ASSERT_NE(all, lines.end());
    // The own list holds the divider alone, with a menu-bar y of 0.
    EXPECT_EQ(std::vector<std::string>(own + 1, all),
              std::vector<std::string>{"  Barlo divider {{895, 0}, {483, 24}}"});

    const std::vector<std::string> listed(all + 1, lines.end());
    ASSERT_GE(listed.size(), 2U);
    // Rain at 849 ends at 879, 16 points left of the divider at 895; Sun at 793 ends at 833, again
    // 16 points left of Rain.
    EXPECT_EQ(listed.end()[-2], "  [Weather] 'Rain' {{849, 0}, {30, 24}}");
    EXPECT_EQ(listed.back(), "  [Weather] 'Sun' {{793, 0}, {40, 24}}") << "the last app's last item ends the report";
    for (const std::string& line : listed) {
        // Every line of the all-extras list has the '  [owner] 'title'' form, whichever app owns
        // the item.
        EXPECT_TRUE(line.starts_with("  [") && line.find("] '") != std::string::npos) << line;
    }
}

TEST_F(DiagnosticsReportTest, AnAppThatQuitAfterItsItemsWereReadIsNamedByItsPid) {
    const pid_t pid = launch("com.example.brief", {{.title = "Brief", .length = 30}}, {.name = "Brief"});
    startReport();
    ASSERT_FALSE(result) << "the report should still wait for the readers";
    // The quit comes after startReport has run until idle but before the readers are let finish;
    // by the time the owner is named the app is gone, so the line uses its pid.
    mac->applications().quit(pid);

    const auto lines = linesOf(finishReport());
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.back().starts_with("  [pid " + std::to_string(pid) + "] 'Brief' {{")) << lines.back();
}

TEST_F(DiagnosticsReportTest, AnAppWithoutANameIsNamedByItsPid) {
    // Launched without a name, so the owner falls back to the pid.
    const pid_t pid = launch("com.example.nameless", {{.title = "Dot", .length = 30}});
    const auto lines = reportLines();
    ASSERT_FALSE(lines.empty());
    // As the only launched app, its one item enters at [849, 879].
    EXPECT_EQ(lines.back(), "  [pid " + std::to_string(pid) + "] 'Dot' {{849, 0}, {30, 24}}");
}

TEST_F(DiagnosticsReportTest, WithoutThePermissionNoHitTestsAndNoItems) {
    launch("com.example.weather", {{.title = "Rain", .length = 30}}, {.name = "Weather"});
    mac->accessibility().setTrusted(false);
    const auto lines = reportLines();
    // Seven lines: the five header lines and the two markers, with no hit-test line and nothing
    // under either marker.
    ASSERT_EQ(lines.size(), 7U);
    EXPECT_EQ(lines[2], "accessibility trusted: false");
    EXPECT_EQ(lines[4].substr(0, 16), "separator length");
    EXPECT_EQ(lines[5], "--- own extras");
    EXPECT_EQ(lines[6], "--- all extras");
}

TEST_F(DiagnosticsReportTest, WithoutScreensTheListIsEmptyAndThereAreNoHitTests) {
    for (const sim::ScreenId id : mac->screens().ids()) {
        mac->screens().disconnect(id);
    }
    loop().runUntilIdle();
    // With no screen the screens line is empty after its prefix, the hit-test line is left out,
    // and no item follows the last marker.
    const std::string text = report();
    EXPECT_NE(text.find("\nscreens: \n"), std::string::npos) << text;
    EXPECT_EQ(text.find(hitTestPrefix), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("--- all extras\n")) << text;
}

TEST_F(DiagnosticsReportTest, ScreensAreListedPrimaryFirst) {
    mac->screens().connect({1920, 1080});
    loop().runUntilIdle();
    // The second screen's x is the primary's width, 1512, and its y, −98, is 982 − 1080.
    EXPECT_EQ(lineStarting("screens: "), "screens: {{0, 0}, {1512, 982}}, {{1512, -98}, {1920, 1080}}");
}

TEST_F(DiagnosticsReportTest, NothingWhenTheDividerGoesWhileTheItemsAreRead) {
    launch("com.example.weather", {{.title = "Rain", .length = 30}}, {.name = "Weather"});
    startReport();
    ASSERT_FALSE(result);
    // Dropping the fixture's reference while the readers are pending lets the report find the
    // divider gone.
    separator.reset();
    loop().fastForwardBy(std::chrono::seconds(1));
    ASSERT_TRUE(result);
    // Finished, but without text: the inner optional is empty.
    EXPECT_EQ(*result, std::nullopt);
}

} // namespace
} // namespace barlo::testing
