/*
 * Tests the script layer: how one line splits into words, quoted texts and a trailing comment, and
 * how ScriptRunner runs whole scripts against a ScriptSession on virtual time. Each script is read
 * from an istringstream under the name test.barlo, and the runner's normal and error output go to
 * string streams. Tests compare the printed text, the returned status (0 when the script passes, 1
 * when a line fails) and the "test.barlo:<line>: " prefix of the error. Parameterised suites list
 * scripts that must stop on a given line with a given message, among them out-of-range or
 * non-finite numbers and defaults domains that look like paths.
 */
#include "desktop/script/ScriptRunner.h"
#include "desktop/script/ScriptLine.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QWidget>

#include <filesystem>
#include <sstream>

namespace barlo::script {
namespace {

// Carries status, output and error text out of a run, so a failing expectation can print the
// errors.
struct Outcome {
    int status;
    std::string out;
    std::string errors;
};

// A session on virtual time, with a runner that keeps what it prints.
struct Scripted {
    ScriptSession session{ScriptTiming::virtualTime};
    std::ostringstream out;
    std::ostringstream errors;
    // Declared after the session and both streams, so those are constructed first and the runner
    // is given references to objects that already exist.
    ScriptRunner runner{session, out, errors};

    // Each call runs a new script on the same session, so a machine chosen by one run is still
    // there for the next.
    int run(const std::string& text) {
        std::istringstream script(text);
        return runner.run(script, "test.barlo");
    }
};

// Uses a new Scripted on each call, so no case shares a session with another.
Outcome run(const std::string& text) {
    Scripted scripted;
    const int status = scripted.run(text);
    return {status, scripted.out.str(), scripted.errors.str()};
}

TEST(ScriptLine, SplitsWordsTextsAndComments) {
    std::string error;
    // Expected split: expect, log, contains and the quoted text. The escaped quotes come back
    // without backslashes, the '#' inside the quotes stays, and the trailing "# comment" is
    // dropped.
    const auto words = splitScriptLine(R"(expect log contains "a \"quoted\" # text"  # comment)", error);
    ASSERT_TRUE(words);
    ASSERT_EQ(words->size(), 4U);
    // The second field of ScriptWord records whether the word was written in quotes.
    EXPECT_EQ((*words)[2], (ScriptWord{"contains", false}));
    EXPECT_EQ((*words)[3], (ScriptWord{R"(a "quoted" # text)", true}));
}

TEST(ScriptLine, UnclosedTextIsAnError) {
    std::string error;
    // An unclosed quote yields no words and leaves a message in error.
    EXPECT_FALSE(splitScriptLine(R"(print "open)", error));
    EXPECT_FALSE(error.empty());
}

// Each write names its type (-float, -string, -bool). The printed dump lists keys in name order,
// not in write order, and shows the true boolean as 1.
TEST(ScriptRunner, DefaultsWrittenAreReadBackInTheToolsFormat) {
    const Outcome outcome = run(R"(
machine bare
defaults write com.quillfen.Barlo rehideDelay -float 7.5
defaults write com.quillfen.Barlo dividerStyle -string dot
defaults write com.quillfen.Barlo showOnHover -bool true
defaults read com.quillfen.Barlo rehideDelay
print defaults
defaults delete com.quillfen.Barlo showOnHover
expect defaults lacks "showOnHover"
)");
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    // Only the read and the print produce output; the successful expect adds nothing.
    EXPECT_EQ(outcome.out, "7.5\n{\n    dividerStyle = dot;\n    rehideDelay = 7.5;\n    showOnHover = 1;\n}\n");
}

// Status 0 means the final expect found the log line after the battery turned unreadable.
TEST(ScriptRunner, AnUnreadableBatteryReachesBarloAtOnce) {
    const Outcome outcome = run(R"(
machine laptop
battery 80 on-ac
defaults write com.quillfen.Barlo showOnLowBattery -bool true
barlo launch
battery unreadable
expect log contains "battery: power source read failed; update skipped"
)");
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
}

// A script that must fail: the 1-based line it must stop on and a text the error must contain.
struct FailingCase {
    std::string script;
    int line;
    std::string message;
};

class ScriptFailures : public ::testing::TestWithParam<FailingCase> {};

// Both suites run through this test: the status is 1, and the errors carry "test.barlo:<line>: "
// and the message. The ImpossibleInput cases require waits from 0 to 86400 seconds, screen sides
// from 100 to 16384, whole battery levels from 0 to 100, item widths from 0 to 100000, latencies
// from 0 to 3600 and coordinates within ±1000000.
TEST_P(ScriptFailures, StopTheScriptNamingTheLine) {
    const Outcome outcome = run(GetParam().script);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.errors.find("test.barlo:" + std::to_string(GetParam().line) + ": "), std::string::npos)
        << outcome.errors;
    EXPECT_NE(outcome.errors.find(GetParam().message), std::string::npos) << outcome.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptFailures,
    ::testing::Values(FailingCase{"machine bare\n# fine\nexpect defaults contains \"rehideDelay\"\n", 3,
                                  "defaults lacks"},
                      FailingCase{"machine bare\nfrobnicate\n", 2, "unknown command \"frobnicate\""},
                      FailingCase{"wait 1\n", 1, "no machine yet"},
                      FailingCase{"machine mainframe\n", 1, "unknown machine"},
                      FailingCase{"machine bare\nwait soon\n", 2, "expected a finite number"},
                      FailingCase{"machine bare\nprint weather\n", 2, "unknown topic"},
                      FailingCase{"machine bare\ndefaults write d k -int 1.5\n", 2, "not an integer"},
                      FailingCase{"machine bare\ndefaults read d missing\n", 2, "does not exist"},
                      FailingCase{"machine bare\ndefaults write d k -data 7b2\n", 2, "not hex data"},
                      FailingCase{"machine bare\ndefaults write d k -data 7g\n", 2, "not hex data"},
                      FailingCase{"machine bare\nhotkey set toggle ⌃⌥⌘M\n", 2, "Barlo is not running"},
                      FailingCase{"machine bare\nbarlo launch\nhotkey set sideways ⌃⌥⌘M\n", 3, "unknown hotkey"},
                      FailingCase{"machine bare\nbarlo launch\nhotkey set toggle ⌃⌥⌘\n", 3, "not a key combination"},
                      FailingCase{"machine bare\nprint \"open\n", 2, "not closed"},
                      FailingCase{"machine bare\nprint file ~/Desktop/none.txt\n", 2, "there is no file"},
                      FailingCase{"machine bare\nbarlo quit\n", 2, "Barlo is not running"}));

// Values no machine can have fail the line that gives them, naming why.
INSTANTIATE_TEST_SUITE_P(
    ImpossibleInput, ScriptFailures,
    ::testing::Values(
        FailingCase{"machine bare\nwait nan\n", 2, "expected a finite number for the seconds to wait, got \"nan\""},
        FailingCase{"machine bare\nwait inf\n", 2, "expected a finite number for the seconds to wait, got \"inf\""},
        FailingCase{"machine bare\nwait -1\n", 2, "the seconds to wait must be from 0 to 86400, got -1"},
        FailingCase{"machine bare\nwait 1e9\n", 2, "the seconds to wait must be from 0 to 86400"},
        FailingCase{"machine bare\nscreen add 0x0\n", 2, "a width must be from 100 to 16384, got 0"},
        FailingCase{"machine bare\nscreen add -100x900\n", 2, "a width must be from 100 to 16384, got -100"},
        FailingCase{"machine bare\nscreen add 1920x0\n", 2, "a height must be from 100 to 16384, got 0"},
        FailingCase{"machine bare\nscreen add 1920xnan\n", 2, "expected a size such as 2560x1440, got \"1920xnan\""},
        FailingCase{"machine bare\nscreen add infx900\n", 2, "expected a size such as 2560x1440"},
        FailingCase{"machine bare\nscreen add 1920x1080px\n", 2, "expected a size such as 2560x1440"},
        FailingCase{"machine bare\nbattery 300 on-battery\n", 2,
                    "a battery level (none, unreadable or 0 to 100) must be from 0 to 100, got 300"},
        FailingCase{"machine bare\nbattery -4 on-ac\n", 2, "must be from 0 to 100, got -4"},
        FailingCase{"machine bare\nbattery 19abc on-ac\n", 2, "expected a whole number for a battery level"},
        FailingCase{"machine bare\nbattery 19.5 on-ac\n", 2, "expected a whole number for a battery level"},
        FailingCase{"machine bare\napp launch com.example.a \"A\" item \"A\" width -50\n", 2,
                    "a width must be from 0 to 100000, got -50"},
        FailingCase{"machine bare\napp launch com.example.a \"A\" item \"A\" width nan\n", 2,
                    "expected a finite number for a width"},
        FailingCase{"machine bare\napp launch com.example.a \"A\"\napp item com.example.a add \"B\" width -inf\n", 3,
                    "expected a finite number for a width"},
        FailingCase{"machine bare\napp launch com.example.a \"A\" latency -0.5\n", 2,
                    "the latency in seconds must be from 0 to 3600, got -0.5"},
        FailingCase{"machine bare\napp launch com.example.a \"A\" latency inf\n", 2,
                    "expected a finite number for the latency in seconds"},
        FailingCase{"machine bare\nmove nan 10\n", 2, "expected a finite number for x"},
        FailingCase{"machine bare\nmove 10 1e300\n", 2, "y must be from -1000000 to 1000000"},
        FailingCase{"machine bare\nclick at inf 5\n", 2, "expected a finite number for x"},
        FailingCase{"machine bare\napp launch com.example.a \"A\" item \"A\"\ncmddrag item com.example.a to nan\n", 3,
                    "expected a finite number for an x coordinate"},
        FailingCase{"machine bare\ndefaults write ../../x k -int 1\n", 2,
                    "a defaults domain is a name such as com.quillfen.Barlo, not a path: \"../../x\""},
        FailingCase{"machine bare\ndefaults read /etc/passwd\n", 2, "not a path"},
        FailingCase{"machine bare\nprint defaults ..\n", 2, "not a path"}));

TEST(ScriptRunner, ADefaultsDomainNeverReachesOutsideThePreferencesFolder) {
    Scripted scripted;
    EXPECT_EQ(scripted.run("machine bare\ndefaults write ../escaped k -int 1\n"), 1);
    // The preferences folder is taken as the directory holding the file for any domain, here "x";
    // escaped.plist would sit one level above it.
    const auto preferences = scripted.session.mac().preferences().fileFor("x").parent_path();
    EXPECT_FALSE(std::filesystem::exists(preferences.parent_path() / "escaped.plist"));
    // The preferences store refuses the path-like domain directly too, not only through the script
    // command.
    EXPECT_FALSE(scripted.session.mac().preferences().write("../escaped", {}));
    EXPECT_FALSE(std::filesystem::exists(preferences.parent_path() / "escaped.plist"));
}

TEST(ScriptRunner, LinesAfterAFailureDoNotRun) {
    const Outcome outcome = run("machine bare\nfrobnicate\ndefaults read com.quillfen.Barlo\n");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_TRUE(outcome.out.empty());
}

TEST(ScriptRunner, WaitMovesVirtualTimeOnly) {
    Scripted scripted;
    ASSERT_EQ(scripted.run("machine bare\nwait 3600\n"), 0) << scripted.errors.str();
    // The monotonic clock reads exactly one hour after the wait, so the virtual clock began at
    // zero and only the wait moved it.
    EXPECT_EQ(scripted.session.mac().runLoop().monotonicNow().time_since_epoch(), Duration{std::chrono::hours{1}});
}

TEST(ScriptSession, AWidgetDeletedLaterByAJobIsFreedOnceTheLoopHasRun) {
    Scripted scripted;
    ASSERT_EQ(scripted.run("machine bare\n"), 0) << scripted.errors.str();
    // QPointer becomes null once the widget is destroyed, so it shows whether the deferred delete
    // was carried out.
    QPointer<QWidget> row = new QWidget;
    scripted.session.mac().runLoop().post([&row] { row->deleteLater(); });
    // "wait 0" runs the loop: the posted job calls deleteLater, and the deferred delete is then
    // processed within the same script.
    ASSERT_EQ(scripted.run("wait 0\n"), 0) << scripted.errors.str();
    EXPECT_TRUE(row.isNull());
}

} // namespace
} // namespace barlo::script
