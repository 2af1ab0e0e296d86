/*
 * Tests NewItemWatcher with its own MenuBarItemIndex and a listener. The listener records each
 * check's asking whether it may scan, in milliseconds since it was made, and each report's items.
 * The watcher's first look learns what is on screen without reporting and sets SeenItemStore's
 * seeded key. Later launches and quits schedule further looks, each of which first asks isBusy.
 * The cases pin when those looks come, and show that background-only apps and missing
 * accessibility trust cause nothing. They also show that a busy check is skipped, not retried.
 */
#include "notices/NewItemWatcher.h"
#include "platform/sim/presets/BarePreset.h"
#include "support/SimMacFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace barlo::testing {
namespace {

// Notes when each check asks whether it may scan, and what it reports.
class RecordingListener final : public NewItemListener {
public:
    // The origin is taken when the listener is built with the fixture, so every recorded time
    // shares it.
    explicit RecordingListener(RunLoop& loop) : loop_(loop), start_(loop.monotonicNow()) {}
    // Milliseconds since the listener was made.
    long elapsed() const { return std::lround(toSeconds(loop_.monotonicNow() - start_) * 1000); }

    bool isBusy() const override {
        // isBusy is const, hence the mutable checks. Each call marks one check, whether or not it
        // then scans.
        checks.push_back(elapsed());
        return busy;
    }
    void onNewItems(const std::vector<MenuBarItemInfo>& items) override {
        std::string line;
        for (const MenuBarItemInfo& item : items) {
            // Items are joined with ", " in their compact form, e.g. "com.example.Radio|Radio|0"
            // for one item.
            line += (line.empty() ? "" : ", ") + item.id.compactDescription();
        }
        reports.push_back(line);
    }

    bool busy = false;
    mutable std::vector<long> checks;
    std::vector<std::string> reports;

private:
    RunLoop& loop_;
    MonotonicInstant start_;
};

// The bare machine with Barlo trusted and a watcher of its own.
class NewItemWatcherTest : public SimMacFixture {
protected:
    NewItemWatcherTest() {
        sim::installBarePreset(*mac);
        mac->accessibility().setTrusted(true);
    }

    pid_t launch(const std::string& name, std::vector<std::string> titles = {},
                 ActivationPolicy policy = ActivationPolicy::regular) {
        std::vector<sim::StatusAreaEntry> items;
        for (std::string& title : titles) {
            // Titles are taken by value and moved; each item is 24 wide.
            items.push_back({.title = std::move(title), .length = 24});
        }
        return mac->launchApplication(
            {.bundleIdentifier = "com.example." + name, .localizedName = name, .activationPolicy = policy},
            std::move(items));
    }
    // Started with Clock's item on screen, its learning pass and the minute
    // after it behind it; checks forgotten. Returns Clock's process.
    pid_t startLearnt() {
        const pid_t clock = launch("Clock", {"Clock"});
        loop().runUntilIdle();
        watcher.start();
        loop().fastForwardBy(seconds(2) + SeenItemStore::gracePeriod);
        // Clearing checks after learning means each case's timings count only its own looks.
        listener.checks.clear();
        return clock;
    }
    std::vector<std::string> logLines() {
        std::vector<std::string> lines;
        for (const sim::LogEntry& entry : mac->log().entries()) {
            if (entry.category == "newitems") {
                lines.push_back(entry.text);
            }
        }
        return lines;
    }
    long elapsed() const { return listener.elapsed(); }

    // These members are built before the constructor body runs, so the watcher exists before the
    // preset is installed and trust is set. It only acts once start() is called.
    MenuBarItemIndex index{services().platform()};
    RecordingListener listener{loop()};
    NewItemWatcher watcher{services().platform(), index, listener};
};

TEST_F(NewItemWatcherTest, TheFirstLaunchLearnsWhatIsThereSilentlyAfterTwoSeconds) {
    launch("Clock", {"Clock"});
    loop().runUntilIdle();
    watcher.start();
    // A second start must not add a second first look.
    watcher.start();
    loop().fastForwardBy(seconds(1.9));
    EXPECT_TRUE(listener.checks.empty());
    // The first look comes between 1.9 and 2.1 s after start, and it reports nothing.
    loop().fastForwardBy(seconds(0.2));
    EXPECT_EQ(listener.checks.size(), 1U) << "one check, however often it was started";
    EXPECT_TRUE(listener.reports.empty());
    // Learning sets the seeded key in the standard user defaults.
    EXPECT_TRUE(services().platform().standardUserDefaults.boolForKey(SeenItemStore::seededKey));
}

TEST_F(NewItemWatcherTest, AnAppLaunchedLaterIsReportedAndLogged) {
    startLearnt();
    launch("Radio", {"Radio"});
    loop().runUntilIdle();
    loop().fastForwardBy(seconds(1.1));
    // Radio is reported 1 to 1.1 s after its launch, and the same text goes to the "newitems" log.
    EXPECT_EQ(listener.reports, std::vector<std::string>{"com.example.Radio|Radio|0"});
    EXPECT_EQ(logLines(), std::vector<std::string>{"new items: com.example.Radio|Radio|0"});
    loop().fastForwardBy(seconds(3));
    EXPECT_EQ(listener.reports.size(), 1U) << "learnt: the second look finds nothing new";
}

// The quit restarts the launch's chain from its beginning.
TEST_F(NewItemWatcherTest, ALaunchThenAQuitChecksOneAndFourSecondsAfterTheQuit) {
    const pid_t clock = startLearnt();
    const long launchedAt = elapsed();
    launch("Radio", {"Radio"});
    loop().fastForwardBy(seconds(0.5));
    // The quit comes 0.5 s after the launch, so looks falling one and four seconds after it are at
    // 1.5 s and 4.5 s after the launch.
    mac->applications().quit(clock);
    loop().runUntilIdle();
    loop().fastForwardBy(seconds(10));
    // Each wait starts when the check before it has scanned, a few milliseconds.
    ASSERT_EQ(listener.checks.size(), 2U);
    EXPECT_EQ(listener.checks[0], launchedAt + 1500);
    EXPECT_GE(listener.checks[1], launchedAt + 4500);
    // The second look may be late by up to 50 ms for the first check's scan, since each wait
    // starts after the scan.
    EXPECT_LT(listener.checks[1], launchedAt + 4550);
}

TEST_F(NewItemWatcherTest, AQuitAloneLooksOnceAfterASecond) {
    const pid_t clock = startLearnt();
    const long quitAt = elapsed();
    mac->applications().quit(clock);
    loop().runUntilIdle();
    loop().fastForwardBy(seconds(10));
    // A quit alone gives exactly one look, one second later.
    EXPECT_EQ(listener.checks, std::vector<long>{quitAt + 1000});
}

TEST_F(NewItemWatcherTest, BackgroundOnlyProcessesAreIgnored) {
    startLearnt();
    // An app whose activation policy is prohibited schedules no check at all.
    launch("Agent", {}, ActivationPolicy::prohibited);
    loop().runUntilIdle();
    loop().fastForwardBy(seconds(10));
    EXPECT_TRUE(listener.checks.empty());
}

// A check while icons are being moved is skipped, not repeated: the next
// look of the chain finds the new icon.
TEST_F(NewItemWatcherTest, ABusyCheckIsSkippedUntilTheChainsNextLook) {
    startLearnt();
    listener.busy = true;
    launch("Radio", {"Radio"});
    // The look one second after the launch finds the listener busy and does not scan.
    loop().fastForwardBy(seconds(1));
    listener.busy = false;
    loop().fastForwardBy(seconds(2.9));
    // At 3.9 s after the launch nothing has been reported, so the busy look was not retried.
    EXPECT_TRUE(listener.reports.empty());
    loop().fastForwardBy(seconds(0.2));
    // The chain's next look, between 3.9 and 4.1 s after the launch, finds Radio.
    EXPECT_EQ(listener.reports, std::vector<std::string>{"com.example.Radio|Radio|0"});
}

TEST_F(NewItemWatcherTest, WithoutAccessibilityNothingIsLearnt) {
    // Untrusted, the watcher neither sets the seeded key nor fills the index, even after ten
    // seconds.
    mac->accessibility().setTrusted(false);
    launch("Clock", {"Clock"});
    watcher.start();
    loop().fastForwardBy(seconds(10));
    EXPECT_FALSE(services().platform().standardUserDefaults.objectForKey(SeenItemStore::seededKey));
    EXPECT_TRUE(index.items().get().empty());
}

} // namespace
} // namespace barlo::testing
