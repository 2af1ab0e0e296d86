/*
 * Tests the simulated application registry through the fixture's machine. It covers launch order
 * and process identifiers, the status item spacing each application reads when it launches, and
 * which application is frontmost as others are activated and quit. It also checks the launch and
 * terminate notifications that running Barlo processes receive through their workspace. The
 * helpers wrap the machine's registry so each test reads as a sequence of launches, activations,
 * quits and loop turns. Notifications are checked only after loop().runUntilIdle(), because the
 * tests expect them on a later turn of the main loop.
 */
#include "MenuBarFixture.h"

#include "platform/sim/defaults/SimGlobalPreferences.h"
#include "platform/sim/processes/AppIcon.h"

#include <optional>
#include <string>
#include <vector>

namespace barlo::sim {
namespace {

class ApplicationsTest : public MenuBarFixture {
protected:
    SimApplications& apps() { return mac->applications(); }

    // Sets only the bundle identifier and activation policy, leaves every other launch field at
    // its default, and returns the new process identifier.
    pid_t launchApp(const std::string& bundleIdentifier, ActivationPolicy policy = ActivationPolicy::regular) {
        return apps().launch({.bundleIdentifier = bundleIdentifier, .activationPolicy = policy});
    }

    // Keeps the order running() yields, which the first test expects to be launch order. Entries
    // are optional because an application may run without a bundle identifier.
    std::vector<std::optional<std::string>> runningBundleIdentifiers() {
        std::vector<std::optional<std::string>> result;
        for (const SimApplication* app : apps().running()) {
            result.push_back(app->bundleIdentifier);
        }
        return result;
    }

    // Turns "no frontmost application" into nullopt so a test can compare against a pid or against
    // nothing in one EXPECT_EQ.
    std::optional<pid_t> frontmostPid() {
        const SimApplication* app = apps().frontmost();
        return app ? std::optional(app->pid) : std::nullopt;
    }

    // A nullopt value is the "absent" case of the spacing suite below. Because ASSERT_TRUE in a
    // void helper only returns from the helper, a failed synchronize marks the test failed but the
    // caller still runs on.
    void writeGlobalSpacing(const std::optional<PropertyValue>& value) {
        SimGlobalPreferences global(mac->preferences());
        global.setValue("NSStatusItemSpacing", value);
        ASSERT_TRUE(global.synchronize());
    }
};

TEST_F(ApplicationsTest, RunInLaunchOrderWithNewProcessIdentifiers) {
    const pid_t a = launchApp("com.example.a");
    const pid_t b = launchApp("com.example.b");
    const pid_t c = launchApp("com.example.c");
    apps().quit(b);
    // Relaunching b's bundle identifier after quitting b puts it at the end of the running list,
    // behind c, and gives it a pid above c's.
    const pid_t d = launchApp("com.example.b");

    EXPECT_EQ(runningBundleIdentifiers(),
              (std::vector<std::optional<std::string>>{"com.example.a", "com.example.c", "com.example.b"}));
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    EXPECT_LT(c, d) << "a relaunch is a new process";
}

// stored is what the global preferences hold when the app launches. spacing is the value that app
// is expected to keep.
struct SpacingCase {
    const char* name;
    std::optional<PropertyValue> stored;
    double spacing;
};

class SpacingAtLaunch : public ApplicationsTest, public ::testing::WithParamInterface<SpacingCase> {};

TEST_P(SpacingAtLaunch, IsReadFromTheGlobalPreferencesAndKeptUntilQuit) {
    writeGlobalSpacing(GetParam().stored);
    const pid_t pid = launchApp("com.example.a");
    // Writing 2 after the launch shows the first app keeps its launch-time value, while the app
    // launched next reads the new 2.
    writeGlobalSpacing(PropertyValue(2));

    EXPECT_EQ(apps().find(pid)->statusItemSpacing, GetParam().spacing);
    EXPECT_EQ(apps().find(launchApp("com.example.b"))->statusItemSpacing, 2);
}

// Absent and string values fall back to 16. The negative -3 is held at 0, and integer 4 and real
// 6.5 are taken as they are.
INSTANTIATE_TEST_SUITE_P(Values, SpacingAtLaunch,
                         ::testing::Values(SpacingCase{"absent", std::nullopt, 16},
                                           SpacingCase{"integer", PropertyValue(4), 4},
                                           SpacingCase{"real", PropertyValue(6.5), 6.5},
                                           SpacingCase{"negative", PropertyValue(-3), 0},
                                           SpacingCase{"string", PropertyValue("8"), 16}),
                         CaseName());

TEST_F(ApplicationsTest, FrontmostIsTheLastActivatedStillRunningAndNeverABackgroundOnlyApp) {
    const pid_t editor = launchApp("com.example.editor");
    const pid_t browser = launchApp("com.example.browser");
    const pid_t daemon = launchApp("com.example.daemon", ActivationPolicy::prohibited);
    EXPECT_EQ(frontmostPid(), std::nullopt) << "launching activates nothing";

    apps().activate(editor);
    apps().activate(browser);
    // Activating the daemon, whose policy is prohibited, leaves browser frontmost because it was
    // the last application allowed to activate.
    apps().activate(daemon);
    EXPECT_EQ(frontmostPid(), browser);

    apps().quit(browser);
    // Quitting the frontmost app falls back to the one activated before it. Once none of the
    // activated apps is left, nothing is frontmost.
    EXPECT_EQ(frontmostPid(), editor);
    apps().quit(editor);
    EXPECT_EQ(frontmostPid(), std::nullopt);
}

class LaunchNotifications : public ApplicationsTest {
protected:
    // Subscribes to both launch and terminate on one workspace. The subscriptions are stored in
    // the fixture so observation lasts for the rest of the test.
    void observe(Workspace& workspace, std::vector<WorkspaceNotification>& seen) {
        for (const auto& name :
             {WorkspaceNotificationName::didLaunchApplication, WorkspaceNotificationName::didTerminateApplication}) {
            subscriptions.push_back(workspace.addObserver(
                name, [&seen](const WorkspaceNotification& notification) { seen.push_back(notification); }));
        }
    }

    std::vector<Subscription> subscriptions;
};

TEST_F(LaunchNotifications, LaunchAndQuitReachEveryBarloProcessOnTheNextTurnWithTheApplication) {
    auto first = mac->launchBarlo();
    auto second = mac->launchBarlo();
    // Running the loop before observing flushes the notifications from the two Barlo launches, so
    // only the Notes launch and quit are recorded.
    loop().runUntilIdle();
    std::vector<WorkspaceNotification> seenByFirst;
    std::vector<WorkspaceNotification> seenBySecond;
    observe(first->platform().workspace, seenByFirst);
    observe(second->platform().workspace, seenBySecond);

    const pid_t pid = apps().launch({.bundleIdentifier = "com.example.notes",
                                     .localizedName = "Notes",
                                     .icon = appIcon("com.example.notes"),
                                     .activationPolicy = ActivationPolicy::accessory});
    // Taken before the quit so both notifications can be compared with the same snapshot.
    const RunningApplication notes = apps().find(pid)->runningApplication();
    EXPECT_TRUE(seenByFirst.empty()) << "not from inside the launch";
    loop().runUntilIdle();
    apps().quit(pid);
    loop().runUntilIdle();

    for (const auto* seen : {&seenByFirst, &seenBySecond}) {
        ASSERT_EQ(seen->size(), 2U);
        EXPECT_EQ((*seen)[0].name, WorkspaceNotificationName::didLaunchApplication);
        EXPECT_EQ((*seen)[0].application, notes);
        EXPECT_EQ((*seen)[1].name, WorkspaceNotificationName::didTerminateApplication);
        EXPECT_EQ((*seen)[1].application, notes);
    }
    EXPECT_EQ(notes.bundleIdentifier, "com.example.notes");
    EXPECT_EQ(notes.activationPolicy, ActivationPolicy::accessory);
}

TEST_F(LaunchNotifications, BarloIsARunningApplicationUntilItsProcessGoes) {
    auto observer = mac->launchBarlo();
    auto barlo = mac->launchBarlo();
    const pid_t pid = barlo->application().processIdentifier();
    loop().runUntilIdle();
    std::vector<WorkspaceNotification> seen;
    observe(observer->platform().workspace, seen);

    const auto entry = observer->platform().workspace.runningApplication(pid);
    ASSERT_TRUE(entry);
    // A Barlo process is listed under SimMac::barloDomain. It is last in runningApplications
    // because it was launched after the observer.
    EXPECT_EQ(entry->bundleIdentifier, SimMac::barloDomain);
    EXPECT_EQ(observer->platform().workspace.runningApplications().back(), entry);

    barlo.reset();
    loop().runUntilIdle();
    EXPECT_FALSE(observer->platform().workspace.runningApplication(pid));
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_EQ(seen[0].name, WorkspaceNotificationName::didTerminateApplication);
    // Only termination is seen, since observing began after Barlo's launch had been flushed.
    EXPECT_EQ(seen[0].application->processIdentifier, pid);
}

TEST(AppIcon, TellsAppsApartAndStaysTheSameForOneApp) {
    const PixelImage notes = appIcon("com.example.notes");
    const PixelImage sync = appIcon("com.example.sync");

    EXPECT_EQ(notes, appIcon("com.example.notes"));
    // Index 8 * 16 + 8 is row 8, column 8 of the 16-pixel-wide image, a centre pixel. Different
    // bundle identifiers must give different colours there.
    EXPECT_NE(notes.pixels[8 * 16 + 8], sync.pixels[8 * 16 + 8]);
    EXPECT_EQ(notes.width, 16);
    EXPECT_EQ(notes.pixels.size(), 16U * 16U);
    // Shifting by 24 keeps the top byte of the 32-bit pixel, which the test expects to be fully
    // set.
    EXPECT_EQ(notes.pixels[8 * 16 + 8] >> 24, 0xFFU) << "opaque";
}

} // namespace
} // namespace barlo::sim
