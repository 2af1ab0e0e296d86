/*
 * Drives ItemOpening::openItem against the simulated Mac that ControllerFixture sets up. Each
 * parameterized case launches "Hidden" and, with the always-hidden divider, also "Deep". It puts
 * the controller in a start state, opens a target, then steps the loop for two seconds, noting
 * when a menu first appears. It checks whose menu opened, the state that follows, whether the
 * click came after openItemSettle, and that the "not reachable" log line appears exactly when
 * nothing opened. Standalone tests cover quitting mid-settle, the system overflow button, search
 * bookkeeping, re-hide timers and failed event creation.
 */
#include "hiding/ControllerFixture.h"
#include "platform/sim/input/SimInput.h"
#include "platform/sim/windows/SimMenus.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace barlo::testing {

namespace {

enum class Target { hidden, alwaysHidden, missing };

struct OpenCase {
    std::string name;
    bool alwaysHiddenDivider;
    HidingState start;
    Target target;
    // The app whose menu opens, or none.
    std::optional<std::string> opened;
    // The controller state expected once the attempt ends, whether or not a menu opened.
    HidingState after;
    // Whether the click came only after a settle wait.
    bool waited;
};

// Collapsed hides both sections, shown tucks only the always-hidden one, and all-shown shows both.
constexpr HidingState collapsedState{.isHidden = true, .showsAll = false};
constexpr HidingState shownState{.isHidden = false, .showsAll = false};
constexpr HidingState allShownState{.isHidden = false, .showsAll = true};

// Barlo's divider, then "Hidden" left of it, then (with the always-hidden
// divider on) "Deep" left of the always-hidden divider, too long to stay on
// the menu bar beside that divider while it is collapsed.
constexpr double deepLength = 600;

class OpenItem : public ControllerFixture, public ::testing::WithParamInterface<OpenCase> {
protected:
    // The preference is set and given a second before Deep launches, so Deep arrives with the
    // always-hidden divider already in place.
    void arrange(const OpenCase& c) {
        startCollapsed();
        mac->launchApplication({.bundleIdentifier = "com.example.hidden", .localizedName = "Hidden"},
                               {{.title = "Hidden", .length = 24}});
        if (c.alwaysHiddenDivider) {
            preferences().alwaysHiddenSection.set(true);
            loop().fastForwardBy(seconds(1));
            mac->launchApplication({.bundleIdentifier = "com.example.deep", .localizedName = "Deep"},
                                   {{.title = "Deep", .length = deepLength}});
        }
        // isHidden wins over showsAll. A state with neither set goes through tuckAlwaysHidden,
        // which is the shown state with the always-hidden section collapsed.
        if (c.start.isHidden) {
            controller->hide();
        } else if (c.start.showsAll) {
            controller->showAll();
        } else {
            controller->tuckAlwaysHidden();
        }
        loop().fastForwardBy(seconds(2));
    }

    // missing maps to an app that is never launched, so the search cannot find it.
    static MenuBarItemID idOf(Target target) {
        switch (target) {
        case Target::hidden:
            return {.bundleID = "com.example.hidden", .title = "Hidden", .ordinal = 0};
        case Target::alwaysHidden:
            return {.bundleID = "com.example.deep", .title = "Deep", .ordinal = 0};
        case Target::missing:
            break;
        }
        return {.bundleID = "com.example.gone", .title = "Gone", .ordinal = 0};
    }

    // Returns nullopt when no menu is open and "?" when its owner is unknown or unnamed, so
    // "nothing opened" and "wrong owner" compare differently.
    std::optional<std::string> openMenuOwner() {
        const auto& menu = mac->menus().openMenu();
        if (!menu) {
            return std::nullopt;
        }
        const auto* owner = mac->applications().find(menu->owner);
        return owner && owner->localizedName ? *owner->localizedName : "?";
    }
};

TEST_P(OpenItem, ShowsWhatHidesTheItemRescansAndClicksIt) {
    const OpenCase& c = GetParam();
    arrange(c);
    const auto start = loop().monotonicNow();
    controller->itemOpening().openItem(idOf(c.target));
    std::optional<Duration> openedAfter;
    // 40 steps of 50 ms give a two-second window, so openedAfter is measured to within 50 ms.
    for (int step = 0; step < 40; ++step) {
        loop().fastForwardBy(std::chrono::milliseconds(50));
        if (!openedAfter && mac->menus().openMenu()) {
            openedAfter = loop().monotonicNow() - start;
        }
    }

    EXPECT_EQ(openMenuOwner(), c.opened);
    EXPECT_EQ(controller->state(), c.after);
    // waited is only checked when a menu opened; the missing cases never reach this check.
    if (openedAfter) {
        EXPECT_EQ(*openedAfter >= ItemOpening::openItemSettle, c.waited);
    }
    // The log line is expected exactly in the cases where opened is nullopt.
    const bool logged = called(logLines(), "info: search: " + idOf(c.target).compactDescription() +
                                               " is not reachable; section left shown");
    EXPECT_EQ(logged, !c.opened);
}

// A missing target still shows every section it searched. With the always-hidden divider this ends
// in allShown; without it, in shown.
INSTANTIATE_TEST_SUITE_P(Cases, OpenItem,
                         ::testing::Values(OpenCase{"inTheSystemOverflowWhileCollapsed", false, collapsedState,
                                                    Target::hidden, "Hidden", shownState, true},
                                           OpenCase{"shownWithoutAlwaysHiddenDividerAtOnce", false, shownState,
                                                    Target::hidden, "Hidden", shownState, false},
                                           OpenCase{"behindTheAlwaysHiddenDivider", true, shownState,
                                                    Target::alwaysHidden, "Deep", allShownState, true},
                                           OpenCase{"behindTheAlwaysHiddenDividerWhileCollapsed", true, collapsedState,
                                                    Target::alwaysHidden, "Deep", allShownState, true},
                                           OpenCase{"reachableBesideTheAlwaysHiddenDivider", true, shownState,
                                                    Target::hidden, "Hidden", shownState, false},
                                           OpenCase{"allShownAlready", true, allShownState, Target::alwaysHidden,
                                                    "Deep", allShownState, false},
                                           OpenCase{"goneLeavesEverythingShown", true, shownState, Target::missing,
                                                    std::nullopt, allShownState, true},
                                           OpenCase{"goneWithoutAlwaysHiddenDivider", false, collapsedState,
                                                    Target::missing, std::nullopt, shownState, true}),
                         CaseName{});

// A wide icon left of the divider leaves Crowded no room even while shown.
// The settle before the rescan runs on through a cancel; the process it
// would scan with must not be used once Barlo has quit (clean under ASan).
TEST_F(OpenItem, QuittingWhileTheAlwaysHiddenSectionSettlesScansAndClicksNothing) {
    // Reuses the arrangement of the behindTheAlwaysHiddenDivider case.
    arrange({"behindTheAlwaysHiddenDivider", true, shownState, Target::alwaysHidden, "Deep", allShownState, true});
    controller->itemOpening().openItem(idOf(Target::alwaysHidden));
    // Steps in 10 ms for at most one second, stopping as soon as showsAll turns on, which is while
    // the settle before the rescan is still running.
    for (int step = 0; step < 100 && !controller->state().showsAll; ++step) {
        loop().fastForwardBy(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(controller->state().showsAll) << "settling after showing all";

    // The controller is destroyed and the process quits mid-settle; no menu may open in the two
    // seconds that follow.
    controller.reset();
    running.quit();
    loop().fastForwardBy(seconds(2));
    EXPECT_FALSE(mac->menus().openMenu());
}

TEST_F(ControllerFixture, AnItemInTheSystemOverflowIsReachedThroughItsButton) {
    startCollapsed();
    mac->launchApplication({.bundleIdentifier = "com.example.wide", .localizedName = "Wide"},
                           {{.title = "Wide", .length = 900}});
    mac->launchApplication({.bundleIdentifier = "com.example.crowded", .localizedName = "Crowded"},
                           {{.title = "Crowded", .length = 24}});
    controller->show();
    loop().fastForwardBy(seconds(1));
    ASSERT_TRUE(mac->menuBar().statusArea().overflowButton()) << "Crowded overflows while shown";

    controller->itemOpening().openItem({.bundleID = "com.example.crowded", .title = "Crowded"});
    loop().fastForwardBy(seconds(3));

    ASSERT_TRUE(mac->menus().openMenu());
    const auto* owner = mac->applications().find(mac->menus().openMenu()->owner);
    ASSERT_TRUE(owner);
    EXPECT_EQ(owner->localizedName, "Crowded");
}

TEST_F(ControllerFixture, OpenSearchMarksSearchUsedBeforeItAsksForThePanel) {
    startCollapsed();
    std::vector<bool> usedWhenAsked;
    // Records searchUsed at the moment each request is signalled. Both entries being true means
    // the flag is set before the signal fires, on the first call and on the repeat alike.
    const Subscription asking = controller->searchRequested().connect(
        [this, &usedWhenAsked] { usedWhenAsked.push_back(process().featureTips().state().get().searchUsed); });
    controller->openSearch();
    controller->openSearch();
    EXPECT_EQ(usedWhenAsked, (std::vector<bool>{true, true}));
    EXPECT_TRUE(defaults().boolForKey(FeatureTipStore::searchUsedKey));
}

TEST_F(ControllerFixture, OpeningAnItemStopsBothReHideTimers) {
    startCollapsed();
    mac->launchApplication({.bundleIdentifier = "com.example.hidden", .localizedName = "Hidden"},
                           {{.title = "Hidden", .length = 24}});
    batteryRunsLow();
    ASSERT_FALSE(controller->state().isHidden);

    controller->itemOpening().openItem({.bundleID = "com.example.hidden", .title = "Hidden"});
    // Three re-hide delays give either timer time to fire if the open item had not stopped it.
    loop().fastForwardBy(seconds(preferences().rehideDelay.get()) * 3);

    EXPECT_TRUE(mac->menus().openMenu());
    EXPECT_FALSE(controller->state().isHidden) << "neither timer hid the section under the open menu";
}

TEST_F(ControllerFixture, WhenTheClickCannotBeMadeNothingIsPosted) {
    startCollapsed();
    mac->launchApplication({.bundleIdentifier = "com.example.hidden", .localizedName = "Hidden"},
                           {{.title = "Hidden", .length = 24}});
    controller->show();
    loop().fastForwardBy(seconds(1));
    // Every event creation now fails, so no click can be made; nothing may open and nothing may be
    // queued.
    mac->input().setEventCreationFails(true);

    controller->itemOpening().openItem({.bundleID = "com.example.hidden", .title = "Hidden"});
    loop().fastForwardBy(seconds(1));

    EXPECT_FALSE(mac->menus().openMenu());
    EXPECT_FALSE(mac->input().hasQueuedEvents());
}

} // namespace

} // namespace barlo::testing
