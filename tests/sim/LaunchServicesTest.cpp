/*
 * Tests how the simulated machine hands URLs and shortcut actions to Barlo and launches it when
 * none runs. The fixture records the delegate's calls and the offered action's runs as strings in
 * one vector, and counts launches. startBarloWhenNeeded registers startBarlo as the machine's
 * launcher, so openURL and runShortcutAction can launch Barlo synchronously. Delivery itself waits
 * for the main loop. In a fresh launch the URL or action arrives before didFinishLaunching.
 */
#include "MachineFixture.h"

#include "platform/sim/processes/SimBarloProcess.h"

#include <ostream>
#include <string>
#include <vector>

namespace barlo::sim {
namespace {

// Shared by the action startBarlo offers, the runShortcutAction calls and the expected event
// strings, so they must match.
const std::string toggleTitle = "Toggle Hidden Items";

class RecordingDelegate final : public ApplicationDelegate {
public:
    // Keeps a reference to events; the fixture declares events before delegate, so it exists when
    // the delegate binds it.
    explicit RecordingDelegate(std::vector<std::string>& events) : events_(events) {}
    void applicationDidFinishLaunching() override { events_.push_back("didFinishLaunching"); }
    // Joins all URLs of one call into a single event, so a batch shows up as one line.
    void openURLs(const std::vector<std::string>& urls) override {
        std::string line = "openURLs";
        for (const auto& url : urls) {
            line += " " + url;
        }
        events_.push_back(line);
    }

private:
    std::vector<std::string>& events_;
};

class LaunchServicesTest : public MachineFixture {
protected:
    // What Barlo's process entry does: offer the shortcut actions, set the
    // delegate and run the application.
    void startBarlo() {
        // Counted before launching, so a test can check right after openURL whether a launch
        // happened.
        ++launches;
        barlo = mac->launchBarlo();
        // The action is offered before run, which lets an action that caused the launch run before
        // didFinishLaunching.
        barlo->platform().shortcuts.offer(
            {ShortcutAction{toggleTitle, [this] { events.push_back("perform " + toggleTitle); }}});
        barlo->platform().application.setDelegate(&delegate);
        barlo->platform().application.run();
    }
    void startBarloWhenNeeded() {
        mac->setBarloLauncher([this] { startBarlo(); });
    }
    void startBarloAndFinishLaunching() {
        startBarlo();
        // Draining the loop delivers didFinishLaunching, and clearing leaves later checks only
        // what comes after launch.
        loop().runUntilIdle();
        events.clear();
    }

    std::vector<std::string> events;
    int launches = 0;
    RecordingDelegate delegate{events};
    std::unique_ptr<SimBarloProcess> barlo;
};

TEST_F(LaunchServicesTest, UrlForARunningBarloArrivesOnItsMainLoop) {
    startBarloWhenNeeded();
    startBarloAndFinishLaunching();

    mac->openURL("barlo://toggle");
    // openURL only queues the delivery; it reaches the delegate when the loop runs.
    EXPECT_TRUE(events.empty()) << "delivered inside openURL";
    loop().runUntilIdle();
    EXPECT_EQ(events, std::vector<std::string>{"openURLs barlo://toggle"});
    EXPECT_EQ(launches, 1);
}

// The launch happens inside openURL, and the URL is delivered ahead of didFinishLaunching.
TEST_F(LaunchServicesTest, UrlForABarloThatDoesNotRunLaunchesItAndArrivesBeforeStartUpCompletes) {
    startBarloWhenNeeded();

    mac->openURL("barlo://search");
    ASSERT_EQ(launches, 1);
    EXPECT_TRUE(events.empty());
    loop().runUntilIdle();
    EXPECT_EQ(events, (std::vector<std::string>{"openURLs barlo://search", "didFinishLaunching"}));
}

// activations is read inside each action: toggle sees 0, while search, with openAppWhenRun, sees
// 1, so activation comes before perform.
TEST_F(LaunchServicesTest, AShortcutActionThatOpensItsAppActivatesBarloBeforeItRuns) {
    startBarloAndFinishLaunching();
    auto& application = barlo->application();
    const std::string searchTitle = "Search Menu Bar Items";
    barlo->platform().shortcuts.offer(
        {ShortcutAction{toggleTitle,
                        [&] { events.push_back("toggle, activations " + std::to_string(application.activations())); }},
         ShortcutAction{
             .title = searchTitle,
             .perform = [&] { events.push_back("search, activations " + std::to_string(application.activations())); },
             .openAppWhenRun = true}});

    mac->runShortcutAction(toggleTitle);
    mac->runShortcutAction(searchTitle);
    loop().runUntilIdle();

    EXPECT_EQ(events, (std::vector<std::string>{"toggle, activations 0", "search, activations 1"}));
}

TEST_F(LaunchServicesTest, ShortcutActionForARunningBarloRunsOnItsMainLoop) {
    startBarloWhenNeeded();
    startBarloAndFinishLaunching();

    mac->runShortcutAction(toggleTitle);
    EXPECT_TRUE(events.empty()) << "performed inside runShortcutAction";
    loop().runUntilIdle();
    EXPECT_EQ(events, std::vector<std::string>{"perform " + toggleTitle});

    // A title no action was offered under adds no event.
    mac->runShortcutAction("Open the Pod Bay Doors");
    loop().runUntilIdle();
    EXPECT_EQ(events.size(), 1U);
}

TEST_F(LaunchServicesTest, ShortcutActionForABarloThatDoesNotRunLaunchesItAndRunsBeforeStartUpCompletes) {
    startBarloWhenNeeded();

    mac->runShortcutAction(toggleTitle);
    EXPECT_EQ(launches, 1);
    loop().runUntilIdle();
    EXPECT_EQ(events, (std::vector<std::string>{"perform " + toggleTitle, "didFinishLaunching"}));
}

struct SchemeCase {
    std::string url;
    bool reachesBarlo;
};
void PrintTo(const SchemeCase& c, std::ostream* os) { *os << c.url; }

class UrlScheme : public LaunchServicesTest, public ::testing::WithParamInterface<SchemeCase> {};

// Cases show the scheme is matched ignoring case, a bare "Barlo:" is enough, and path and query
// pass through unchanged, while "barlos", "https" with a barlo host and "barlo" without a colon
// neither launch nor deliver.
TEST_P(UrlScheme, OnlyBarloSchemeReachesBarloWhateverItsCase) {
    startBarloWhenNeeded();
    mac->openURL(GetParam().url);
    loop().runUntilIdle();
    if (GetParam().reachesBarlo) {
        EXPECT_EQ(events, (std::vector<std::string>{"openURLs " + GetParam().url, "didFinishLaunching"}));
    } else {
        EXPECT_EQ(launches, 0);
        EXPECT_TRUE(events.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Urls, UrlScheme,
                         ::testing::Values(SchemeCase{"BARLO://Toggle", true}, SchemeCase{"Barlo:", true},
                                           SchemeCase{"barlo://toggle/extra?x=1", true},
                                           SchemeCase{"barlos://toggle", false},
                                           SchemeCase{"https://barlo/toggle", false}, SchemeCase{"barlo", false}));

// The https URL is filtered out; the two barlo URLs arrive in one openURLs call in their original
// order.
TEST_F(LaunchServicesTest, UrlsOpenedTogetherArriveTogetherInOrder) {
    startBarloWhenNeeded();
    startBarloAndFinishLaunching();
    mac->launchServices().openURLs({"barlo://hide", "https://example.com", "barlo://show"});
    loop().runUntilIdle();
    EXPECT_EQ(events, std::vector<std::string>{"openURLs barlo://hide barlo://show"});
}

// The first URL comes with no launcher set and the second with a launcher that starts nothing;
// neither is kept for the later startBarlo.
TEST_F(LaunchServicesTest, UrlThatLaunchedNoProcessIsDroppedRatherThanKeptForALaterLaunch) {
    mac->openURL("barlo://toggle");
    mac->setBarloLauncher([] {});
    mac->openURL("barlo://hide");

    startBarlo();
    loop().runUntilIdle();
    EXPECT_EQ(events, std::vector<std::string>{"didFinishLaunching"});
}

TEST_F(LaunchServicesTest, ProcessThatEndsBeforeDeliveryGetsNothingAndTheNextUrlRelaunches) {
    startBarloWhenNeeded();
    startBarloAndFinishLaunching();
    const pid_t firstPid = barlo->platform().application.processIdentifier();

    mac->openURL("barlo://toggle");
    // The process ends before the loop can deliver, so the queued URL reaches no one.
    barlo.reset();
    loop().runUntilIdle();
    EXPECT_TRUE(events.empty());

    mac->openURL("barlo://hide");
    // The next URL launches a second process, whose pid differs from the first.
    EXPECT_EQ(launches, 2);
    EXPECT_NE(barlo->platform().application.processIdentifier(), firstPid);
    loop().runUntilIdle();
    EXPECT_EQ(events, (std::vector<std::string>{"openURLs barlo://hide", "didFinishLaunching"}));
}

// Both processes have finished launching; the URL goes only to the earliest, and the later one
// hears just its own didFinishLaunching.
TEST_F(LaunchServicesTest, WhileTwoBarloProcessesRunTheEarliestLaunchedGetsTheUrl) {
    startBarloWhenNeeded();
    startBarloAndFinishLaunching();
    auto earliest = std::move(barlo);
    std::vector<std::string> laterEvents;
    RecordingDelegate laterDelegate{laterEvents};
    const auto later = mac->launchBarlo();
    later->platform().application.setDelegate(&laterDelegate);
    later->platform().application.run();
    loop().runUntilIdle();

    mac->openURL("barlo://toggle");
    loop().runUntilIdle();
    EXPECT_EQ(events, std::vector<std::string>{"openURLs barlo://toggle"});
    EXPECT_EQ(laterEvents, std::vector<std::string>{"didFinishLaunching"});
}

TEST_F(LaunchServicesTest, UrlArrivingWhileThereIsNoDelegateIsDropped) {
    startBarloAndFinishLaunching();
    barlo->platform().application.setDelegate(nullptr);
    // With no delegate the URL is discarded, not held until a delegate is set again.
    mac->openURL("barlo://toggle");
    loop().runUntilIdle();
    barlo->platform().application.setDelegate(&delegate);
    loop().runUntilIdle();
    EXPECT_TRUE(events.empty());
}

// startBarlo has already called run, so the second run adds no second didFinishLaunching; the
// policy reads regular before it is changed.
TEST_F(LaunchServicesTest, RunFinishesLaunchingOnceAndTheApplicationRecordsWhatItIsTold) {
    startBarlo();
    Application& application = barlo->platform().application;
    const SimBarloApplication& recorded = barlo->application();
    EXPECT_EQ(recorded.activationPolicy(), ActivationPolicy::regular);
    application.run();
    application.setActivationPolicy(ActivationPolicy::accessory);
    auto menu = std::make_shared<Menu>("Main");
    application.setMainMenu(menu);
    application.activate();
    application.postAccessibilityAnnouncement("Hidden items shown");
    application.terminate();
    loop().runUntilIdle();

    EXPECT_EQ(events, std::vector<std::string>{"didFinishLaunching"});
    EXPECT_EQ(recorded.activationPolicy(), ActivationPolicy::accessory);
    EXPECT_EQ(recorded.mainMenu(), menu);
    EXPECT_EQ(recorded.activations(), 1);
    EXPECT_EQ(recorded.announcements(), std::vector<std::string>{"Hidden items shown"});
    EXPECT_EQ(recorded.terminateRequests(), 1);
    // No event is being handled at this point, so currentEvent is empty.
    EXPECT_EQ(application.currentEvent(), std::nullopt);
}

TEST_F(LaunchServicesTest, FinishedLaunchingIsToldOnceAfterTheDelegateHeardIt) {
    startBarloWhenNeeded();
    mac->openURL("barlo://toggle");
    // Connected after startBarlo's run but before the loop drains, so the notice is still heard,
    // and it comes after the delegate's didFinishLaunching.
    const Subscription finished =
        barlo->application().finishedLaunching().connect([this] { events.push_back("finishedLaunching"); });
    barlo->platform().application.run();
    loop().runUntilIdle();

    EXPECT_EQ(events, (std::vector<std::string>{"openURLs barlo://toggle", "didFinishLaunching", "finishedLaunching"}));
}

// With no delegate set, the notice still comes, but only when the loop runs.
TEST_F(LaunchServicesTest, FinishedLaunchingIsToldWithoutADelegateToo) {
    barlo = mac->launchBarlo();
    int told = 0;
    const Subscription finished = barlo->application().finishedLaunching().connect([&told] { ++told; });
    barlo->platform().application.run();
    EXPECT_EQ(told, 0) << "told inside run";
    loop().runUntilIdle();
    EXPECT_EQ(told, 1);
}

} // namespace
} // namespace barlo::sim
