#include "ControllerFixture.h"

#include "hiding/OverflowWatch.h"
#include "hiding/OverflowWatchCadence.h"
#include "moving/MenuBarItemMover.h"
#include "platform/sim/presets/LaptopPreset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace barlo::testing {
namespace {

constexpr const char* hiddenApp = "com.example.hidden";
// The bare preset's app in front, with short menus.
constexpr const char* shortMenusApp = "com.example.foxglove";
constexpr const char* revealLine = "info: native overflow expanded; revealing";

// Barlo's divider on a machine, and an app whose icons the user put left of it.
class OverflowWatchFixture : public ControllerFixture {
protected:
    explicit OverflowWatchFixture(MachinePreset preset = sim::installBarePreset) : ControllerFixture(preset) {}

    bool hasClickTap() { return mac->input().taps().tapsOf(services().application().processIdentifier()).size() == 1; }

    // Collapses with `count` icons of `width` left of the divider. They
    // arrive while the section is shown: new items enter at the left end.
    MenuBarController& collapseWithHiddenIcons(int count = 2, double width = 22) {
        MenuBarController& c = startCollapsed();
        c.toggle();
        std::vector<sim::StatusAreaEntry> items;
        items.reserve(count);
        for (int i = 0; i < count; ++i) {
            items.push_back({.title = "Hidden " + std::to_string(i), .length = width});
        }
        mac->launchApplication({.bundleIdentifier = hiddenApp, .localizedName = "Hidden"}, std::move(items));
        c.toggle();
        loop().fastForwardBy(untilCollapseSettles());
        return c;
    }

    // Whether every status item left of Barlo's divider is out of reach and
    // every one right of it (that its app shows) can be clicked.
    ::testing::AssertionResult onlyTheRightSideIsReachable() {
        const sim::StatusArea& area = mac->menuBar().statusArea();
        bool rightOfDivider = false;
        for (const int id : area.order()) {
            if (id == idOf(controller->separatorItem())) {
                rightOfDivider = true;
                continue;
            }
            const sim::StatusAreaEntry* entry = area.entry(id);
            if (!entry->shown || entry->pid == services().application().processIdentifier()) {
                continue;
            }
            if (reachable(id) != rightOfDivider) {
                return ::testing::AssertionFailure()
                       << "\"" << entry->title << "\" is " << (rightOfDivider ? "out of reach" : "reachable");
            }
        }
        return ::testing::AssertionSuccess();
    }

    // Whether a click could reach any icon of the app left of the divider.
    bool anyHiddenIconReachable() {
        return std::ranges::any_of(itemsOf(hiddenApp), [this](int id) { return reachable(id); });
    }

    // Two apps to take turns in front: one launched now whose menus leave the
    // status items less room, and the preset's own with short menus.
    struct FrontApps {
        pid_t longMenus;
        pid_t shortMenus;
    };
    FrontApps launchAppWithLongMenus() {
        const pid_t longMenus =
            mac->launchApplication({.bundleIdentifier = "com.example.ledger",
                                    .localizedName = "Ledger Accounts",
                                    .menuTitles = {"Ledger Accounts", "File", "Edit", "View", "Insert", "Format",
                                                   "Arrange", "Tools", "Data", "Window", "Help"}});
        return {longMenus, pidOf(shortMenusApp)};
    }
    pid_t pidOf(const char* bundleIdentifier) {
        return mac->applications().firstWithBundleIdentifier(bundleIdentifier)->pid;
    }
    bool revealed() { return std::ranges::count(logLines(), revealLine) > 0; }
    Rect overflowButton() {
        const auto button = mac->menuBar().statusArea().overflowButton();
        return button ? button->frame : Rect{};
    }
};

// The 2560-point external display as the only, and so the main, screen.
void installExternalMainScreen(sim::SimMac& mac) {
    sim::installBarePreset(mac);
    const sim::ScreenId builtIn = mac.screens().ids().front();
    mac.screens().connect({2560, 1440});
    mac.screens().disconnect(builtIn);
}

struct MachineCase {
    const char* name;
    MachinePreset preset;
};

class CollapsedSections : public OverflowWatchFixture, public ::testing::WithParamInterface<MachineCase> {
protected:
    CollapsedSections() : OverflowWatchFixture(GetParam().preset) {}
};

TEST_P(CollapsedSections, PushEveryIconLeftOfTheDividerOutAndKeepTheOthersReachable) {
    const MenuBarController& c = collapseWithHiddenIcons();
    EXPECT_EQ(c.state(), collapsed);
    EXPECT_TRUE(onlyTheRightSideIsReachable());
    for (const int id : itemsOf(hiddenApp)) {
        EXPECT_TRUE(mac->menuBar().statusArea().placement(id)) << "overflowed, not taken away";
    }
}

INSTANTIATE_TEST_SUITE_P(Machines, CollapsedSections,
                         ::testing::Values(MachineCase{"bare", sim::installBarePreset},
                                           MachineCase{"laptop", sim::installLaptopPreset},
                                           MachineCase{"externalMainScreen", installExternalMainScreen}),
                         CaseName());

// Room that grows while collapsed: the watch notices the icon that comes
// back at its next slow pass and widens the divider from where it is.
struct GrowthCase {
    const char* name;
    // The app whose quitting gives the icons room.
    const char* quits;
};

class GrowingRoom : public OverflowWatchFixture, public ::testing::WithParamInterface<GrowthCase> {};

TEST_P(GrowingRoom, IsFoundAtTheNextSlowPassAndFilledWithoutARevealOrAFlash) {
    mac->launchApplication({.bundleIdentifier = "com.example.right", .localizedName = "Right"},
                           {{.title = "Right", .length = 40}});
    MenuBarController& c = collapseWithHiddenIcons();
    ASSERT_TRUE(onlyTheRightSideIsReachable());
    const double before = c.separatorItem().length();
    const long verified = collapsesVerified();

    mac->applications().quit(pidOf(GetParam().quits));
    ASSERT_FALSE(onlyTheRightSideIsReachable()) << "the room grew: an icon came back";

    loop().fastForwardBy(OverflowWatchCadence::slowInterval);
    EXPECT_TRUE(onlyTheRightSideIsReachable()) << "gone again at the slow pass";
    EXPECT_GT(c.separatorItem().length(), before) << "never back to the shown length";

    loop().fastForwardBy(2 * candidateSettle + collapseSettle);
    EXPECT_TRUE(onlyTheRightSideIsReachable());
    EXPECT_EQ(storedWidth(), c.separatorItem().length()) << "stored for the arrangement";
    EXPECT_EQ(frameOf(c.separatorItem()).size.width, c.separatorItem().length()) << "honoured";
    EXPECT_EQ(collapsesVerified(), verified + 1);
    EXPECT_EQ(c.state(), collapsed);
    EXPECT_FALSE(revealed());

    loop().fastForwardBy(3 * OverflowWatchCadence::slowInterval);
    EXPECT_TRUE(onlyTheRightSideIsReachable());
    EXPECT_EQ(collapsesVerified(), verified + 1) << "grown once";
    EXPECT_FALSE(revealed());
}

INSTANTIATE_TEST_SUITE_P(Causes, GrowingRoom,
                         ::testing::Values(GrowthCase{"anIconRightOfTheDividerGoesAway", "com.example.right"},
                                           GrowthCase{"theFrontmostAppWithItsMenusQuits", shortMenusApp}),
                         CaseName());

Task<> holdInto(MenuBarController& controller, std::unique_ptr<SectionHold>* hold) {
    auto taking = controller.holdShown();
    *hold = co_await taking;
}

// The mover may take a hold while the watch fills grown room; the filling
// must stop there, or it narrows the divider under the mover's drag.
TEST_F(OverflowWatchFixture, AHoldTakenWhileGrownRoomIsFilledKeepsTheSectionShownUntilReleased) {
    mac->launchApplication({.bundleIdentifier = "com.example.right", .localizedName = "Right"},
                           {{.title = "Right", .length = 40}});
    MenuBarController& c = collapseWithHiddenIcons();
    const double collapsedLength = c.separatorItem().length();
    mac->applications().quit(mac->applications().firstWithBundleIdentifier("com.example.right")->pid);
    // Up to the moment the watch starts filling the room, as wide as the screen at first.
    for (Duration waited{0};
         waited < OverflowWatchCadence::slowInterval && c.separatorItem().length() <= collapsedLength;
         waited += std::chrono::milliseconds(10)) {
        loop().fastForwardBy(std::chrono::milliseconds(10));
    }
    ASSERT_GT(c.separatorItem().length(), collapsedLength) << "filling the room";

    std::unique_ptr<SectionHold> hold;
    TaskHandle taking = spawn(loop(), holdInto(c, &hold));
    loop().fastForwardBy(untilCollapseSettles());
    ASSERT_NE(hold, nullptr);
    for (const int id : itemsOf(hiddenApp)) {
        EXPECT_TRUE(reachable(id)) << "held shown for the whole hold";
    }
    EXPECT_LT(c.separatorItem().length(), collapsedLength);

    hold.reset();
    loop().fastForwardBy(untilCollapseSettles());
    EXPECT_TRUE(onlyTheRightSideIsReachable());
    EXPECT_EQ(c.state(), collapsed);
}

// While the others are shown, the always-hidden divider alone keeps its
// icons out, at the stored width; room that grows is filled the same way.
TEST_F(OverflowWatchFixture, RoomThatGrowsWhileShownKeepsTheAlwaysHiddenSectionCollapsed) {
    preferences().alwaysHiddenSection.set(true);
    preferences().autoRehideEnabled.set(false); // stays shown
    launchAppRightOfTheDivider(200);
    // The icons arrive left of both dividers: the always-hidden section.
    MenuBarController& c = collapseWithHiddenIcons();
    c.tuckAlwaysHidden();
    loop().fastForwardBy(OverflowWatchCadence::burstLength);
    ASSERT_EQ(c.state(), shown);
    ASSERT_FALSE(anyHiddenIconReachable());

    mac->applications().quit(mac->applications().firstWithBundleIdentifier("com.example.wide")->pid);
    ASSERT_TRUE(anyHiddenIconReachable()) << "the room grew: an always-hidden icon came back";

    loop().fastForwardBy(OverflowWatchCadence::slowInterval + 2 * candidateSettle + collapseSettle);
    EXPECT_FALSE(anyHiddenIconReachable());
    EXPECT_EQ(storedWidth(), c.alwaysHiddenItem()->length()) << "stored for the arrangement";
    EXPECT_EQ(c.separatorItem().length(), 22) << "the others stay shown";
    EXPECT_EQ(c.state(), shown);
    EXPECT_FALSE(revealed());
}

TEST_F(OverflowWatchFixture, AnItemMovedAcrossTheDividerIsCheckedAtOnceWhenTheMoveEnds) {
    // Right of the divider until now: it leaves room behind when it moves.
    mac->launchApplication({.bundleIdentifier = "com.example.moved", .localizedName = "Moved"},
                           {{.title = "Moved", .length = 22}});
    MenuBarController& c = collapseWithHiddenIcons();
    const int moved = itemsOf("com.example.moved").front();

    TaskHandle moving = spawn(loop(), c.itemMover().move({.bundleID = "com.example.moved", .title = "Moved"}, true));
    for (int step = 0; step < 1000 && moving.isActive(); ++step) {
        loop().fastForwardBy(OverflowWatchCadence::burstInterval / 10);
    }
    ASSERT_FALSE(moving.isActive());
    ASSERT_TRUE(reachable(moved)) << "the stored width leaves it room";

    loop().fastForwardBy(collapseSettle + OverflowWatchCadence::burstInterval);
    EXPECT_FALSE(reachable(moved)) << "not waiting for a slow pass";
    loop().fastForwardBy(2 * candidateSettle + collapseSettle);
    EXPECT_TRUE(onlyTheRightSideIsReachable());
    EXPECT_FALSE(revealed());
}

// An icon the user ⌘-drags into the hidden section by hand stands where the
// collapsed width had left room for it; nothing tells Barlo of the drop.
// An app slower than the messaging timeout never answers the probe's hit
// test: its icon is found by where the divider stands from «.
struct HandDragCase {
    const char* name;
    bool whileShown;
    Duration accessibilityLatency = std::chrono::milliseconds(1);
};

class HandDraggedIcons : public OverflowWatchFixture, public ::testing::WithParamInterface<HandDragCase> {};

TEST_P(HandDraggedIcons, AreOutOfViewWithinASecondOfTheCollapse) {
    constexpr Duration outOfViewWithin = seconds(1);
    mac->launchApplication({.bundleIdentifier = "com.example.moved",
                            .localizedName = "Moved",
                            .accessibilityLatency = GetParam().accessibilityLatency},
                           {{.title = "Moved", .length = 22}});
    MenuBarController& c = collapseWithHiddenIcons();
    const int moved = itemsOf("com.example.moved").front();
    if (GetParam().whileShown) {
        c.toggle();
    }
    const Rect divider = frameOf(c.separatorItem());
    mac->user().commandDrag(mac->menuBar().statusArea().placement(moved)->frame.center(),
                            {divider.minX() + 2, divider.midY()});
    loop().runUntilIdle();
    const std::vector<int> order = mac->menuBar().statusArea().order();
    ASSERT_LT(std::ranges::find(order, moved), std::ranges::find(order, idOf(c.separatorItem())))
        << "dropped left of the divider";
    if (GetParam().whileShown) {
        c.toggle();
        loop().runUntilIdle();
    }
    ASSERT_TRUE(reachable(moved)) << "the collapsed width leaves it room";

    loop().fastForwardBy(outOfViewWithin);
    EXPECT_FALSE(reachable(moved));
    EXPECT_TRUE(onlyTheRightSideIsReachable());
    EXPECT_EQ(c.state(), collapsed);
    EXPECT_FALSE(revealed());
}

INSTANTIATE_TEST_SUITE_P(
    Moments, HandDraggedIcons,
    ::testing::Values(HandDragCase{"whileCollapsed", false}, HandDragCase{"whileShownThenCollapsed", true},
                      HandDragCase{"byAnAppTooSlowToAnswer", false, std::chrono::milliseconds(400)}),
    CaseName());

// A stored width may be narrower than a divider the overflow check counts as
// collapsed: the room a full bar left, or the smallest candidate of a small
// screen. When the bar empties, such a width leaves icons on it.
struct NarrowWidthCase {
    const char* name;
    // The always-hidden divider alone is collapsed, the others shown.
    bool alwaysHiddenAlone;
};

class NarrowStoredWidths : public OverflowWatchFixture, public ::testing::WithParamInterface<NarrowWidthCase> {};

TEST_P(NarrowStoredWidths, ThatLeaveAnIconOnTheBarAreGrownWithinASecond) {
    constexpr double narrowWidth = 60;
    static_assert(narrowWidth <= OverflowWatch::collapsedMinimumWidth);
    preferences().alwaysHiddenSection.set(GetParam().alwaysHiddenAlone);
    preferences().autoRehideEnabled.set(false); // stays shown
    MenuBarController& c = collapseWithHiddenIcons();
    CalibrationStore(defaults()).setWidth(narrowWidth, key());
    c.toggle(); // shown: an always-hidden divider collapses to the stored width
    if (!GetParam().alwaysHiddenAlone) {
        c.toggle(); // collapsed at the stored width
    }
    loop().fastForwardBy(collapseSettle);
    ASSERT_TRUE(anyHiddenIconReachable()) << "the narrow width leaves room";

    loop().fastForwardBy(seconds(1));
    EXPECT_FALSE(anyHiddenIconReachable());
    EXPECT_GT(storedWidth().value_or(0), narrowWidth) << "the grown width is stored";
    EXPECT_EQ(c.state(), GetParam().alwaysHiddenAlone ? shown : collapsed);
    EXPECT_FALSE(revealed());
}

INSTANTIATE_TEST_SUITE_P(Dividers, NarrowStoredWidths,
                         ::testing::Values(NarrowWidthCase{"theDivider", false},
                                           NarrowWidthCase{"theAlwaysHiddenDividerAlone", true}),
                         CaseName());

// The menu bar narrows a collapsed divider behind an app with long menus and
// gives it its room back later: it grows wider while its left edge moves
// left. Only the system's overflow opening, which moves it at its full
// width, reveals.
// Apps with long and short menus take turns in front while the section is
// shown and collapsed again: each collapse meets a stored width that the room
// no longer honours. Sampled every 0.05 s after each collapse, no icon of the
// hidden section is ever on screen, not even while the width is recalibrated.
TEST_F(OverflowWatchFixture, SwitchingBetweenLongAndShortMenusNeverShowsAHiddenIcon) {
    constexpr Duration sampleInterval = seconds(0.05);
    MenuBarController& c = collapseWithHiddenIcons();
    const FrontApps apps = launchAppWithLongMenus();
    for (int round = 0; round < 6; ++round) {
        mac->applications().activate(round % 2 == 0 ? apps.longMenus : apps.shortMenus);
        loop().fastForwardBy(2 * OverflowWatchCadence::slowInterval);
        c.toggle();
        c.toggle();
        for (Duration waited{0}; waited < untilCollapseSettles() + OverflowWatchCadence::slowInterval;
             waited += sampleInterval) {
            loop().fastForwardBy(sampleInterval);
            ASSERT_TRUE(onlyTheRightSideIsReachable())
                << "round " << round << ", " << toSeconds(waited + sampleInterval) << " s after collapsing";
        }
        ASSERT_EQ(c.state(), collapsed);
    }
}

struct RoomCase {
    const char* name;
    bool alwaysHiddenOnly;
};

class RoomComingBack : public OverflowWatchFixture, public ::testing::WithParamInterface<RoomCase> {};

TEST_P(RoomComingBack, RevealsNothing) {
    const bool alwaysHiddenOnly = GetParam().alwaysHiddenOnly;
    preferences().alwaysHiddenSection.set(alwaysHiddenOnly);
    MenuBarController& c = collapseWithHiddenIcons();
    const FrontApps apps = launchAppWithLongMenus();
    mac->applications().activate(apps.longMenus);
    // Collapsed anew behind the long menus: the watch first sees the divider narrowed.
    if (alwaysHiddenOnly) {
        preferences().autoRehideEnabled.set(false); // stays shown while the apps take turns
        c.tuckAlwaysHidden();
    } else {
        c.applyState(); // as a change of the screens' parameters does
    }
    loop().fastForwardBy(OverflowWatchCadence::burstInterval);
    const HidingState before = c.state();
    StatusItem& watched = alwaysHiddenOnly ? *c.alwaysHiddenItem() : c.separatorItem();
    const Rect narrowed = frameOf(watched);
    ASSERT_GT(narrowed.size.width, OverflowWatch::collapsedMinimumWidth);

    mac->applications().activate(apps.shortMenus);
    loop().runUntilIdle();
    ASSERT_GT(frameOf(watched).size.width, narrowed.size.width) << "the room came back";
    ASSERT_LT(frameOf(watched).minX(), narrowed.minX() - OverflowWatch::expandedOverflowShift)
        << "as far left as an expanded overflow would move it";

    loop().fastForwardBy(2 * OverflowWatchCadence::slowInterval);
    EXPECT_EQ(c.state(), before);
    EXPECT_FALSE(revealed());
}

INSTANTIATE_TEST_SUITE_P(States, RoomComingBack,
                         ::testing::Values(RoomCase{"collapsed", false},
                                           RoomCase{"onlyTheAlwaysHiddenSectionCollapsed", true}),
                         CaseName());

// The system expands its overflow (the user opened it some other way): the
// collapsed divider moves left at its full width, by the overflowed icons.
struct ExpansionCase {
    const char* name;
    bool inBurst;
};

class ExpandedOverflow : public OverflowWatchFixture, public ::testing::WithParamInterface<ExpansionCase> {};

TEST_P(ExpandedOverflow, RevealsAtTheNextPass) {
    MenuBarController& c = collapseWithHiddenIcons(3, 30); // 3 × (30 + 16) points move it left
    if (GetParam().inBurst) {
        c.toggle();
        c.toggle();
        loop().fastForwardBy(OverflowWatchCadence::burstLength / 2);
    }
    ASSERT_EQ(c.state(), collapsed);
    ASSERT_FALSE(revealed());

    mac->menuBar().statusArea().setOverflowExpanded(true);
    Duration waited{0};
    while (c.state() == collapsed && waited <= OverflowWatchCadence::slowInterval) {
        loop().fastForwardBy(OverflowWatchCadence::burstInterval);
        waited += OverflowWatchCadence::burstInterval;
    }

    EXPECT_EQ(c.state(), shown);
    EXPECT_TRUE(revealed());
    if (GetParam().inBurst) {
        EXPECT_LE(waited, OverflowWatchCadence::burstInterval);
    } else {
        EXPECT_GT(waited, OverflowWatchCadence::burstInterval) << "slow passes after the burst";
        EXPECT_LE(waited, OverflowWatchCadence::slowInterval);
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, ExpandedOverflow,
                         ::testing::Values(ExpansionCase{"duringTheBurst", true},
                                           ExpansionCase{"afterTheBurst", false}),
                         CaseName());

// Barlo narrows its own divider (here from one calibration candidate to the
// next) and the overflow opens before the watch's next pass: the width
// changed, but by Barlo's doing, so the opening still shows.
TEST_F(OverflowWatchFixture, AnOverflowOpenedRightAfterBarloNarrowedTheDividerReveals) {
    MenuBarController& c = collapseWithHiddenIcons(4, 60); // two of them overflow beside the second candidate
    c.recalibrate();
    loop().fastForwardBy(calibrationStartSettle + candidateSettle + OverflowWatchCadence::burstInterval / 4);
    ASSERT_EQ(c.separatorItem().length(), 756) << "narrowed from the first candidate, seen by the watch";
    ASSERT_FALSE(revealed());

    mac->menuBar().statusArea().setOverflowExpanded(true);
    loop().fastForwardBy(OverflowWatchCadence::burstInterval);

    EXPECT_TRUE(revealed());
    EXPECT_EQ(c.state(), shown);
}

// Clicks on «, as the system would see them after Barlo's tap: an observer
// tap created before Barlo's sees what Barlo's passes on.
enum class Setting { hiddenSection, everythingShown, heldOpen, alwaysHiddenOnly, buttonReadWithoutSize };
enum class Press { left, right, controlLeft };

struct OverflowClickCase {
    const char* name;
    Setting setting;
    Press press;
    bool swallowed;
    HidingState after;
    bool menu;
    // Where: on « itself, or this far right of it, within the rectangle the tap grows it to.
    double besideTheButton = 0;
};

class OverflowButtonClicks : public OverflowWatchFixture, public ::testing::WithParamInterface<OverflowClickCase> {
protected:
    OverflowButtonClicks() {
        constexpr EventMask buttons = eventMask(EventType::leftMouseDown) | eventMask(EventType::leftMouseUp) |
                                      eventMask(EventType::rightMouseDown) | eventMask(EventType::rightMouseUp);
        observer = mac->input().taps().create(1, buttons, [this](EventType type, const InputEvent&) {
            reachedTheSystem.push_back(type);
            return EventTap::Verdict::pass;
        });
    }

    std::unique_ptr<sim::SimEventTap> observer;
    std::vector<EventType> reachedTheSystem;
};

TEST_P(OverflowButtonClicks, AreAnsweredByBarloOnlyWhileSomethingIsHiddenAndNothingHeld) {
    const OverflowClickCase& param = GetParam();
    if (param.setting == Setting::alwaysHiddenOnly) {
        preferences().alwaysHiddenSection.set(true);
    }
    // Six wide icons left of the divider overflow even while shown, behind a
    // wide item right of it: « stays in every setting.
    mac->launchApplication({.bundleIdentifier = "com.example.wide", .localizedName = "Wide"},
                           {{.title = "Wide", .length = 800}});
    MenuBarController& c = collapseWithHiddenIcons(6, 30);
    TaskHandle hold;
    switch (param.setting) {
    case Setting::hiddenSection:
        break;
    case Setting::everythingShown:
        c.toggle();
        break;
    case Setting::heldOpen:
        hold = spawn(loop(), holdFor(c.weakPtr(), untilCollapseSettles()));
        break;
    case Setting::alwaysHiddenOnly:
        c.tuckAlwaysHidden();
        break;
    case Setting::buttonReadWithoutSize:
        mac->accessibility().answerAttributeWith(sim::StatusArea::overflowButtonId, "AXSize",
                                                 AXValue{.type = AXValue::Type::cgSize, .size = {0, 0}});
        break;
    }
    loop().fastForwardBy(OverflowWatch::refreshInterval);
    ASSERT_FALSE(overflowButton().isEmpty());
    const HidingState before = c.state();
    Point at = overflowButton().center();
    if (param.setting == Setting::buttonReadWithoutSize) {
        // On «, and where its empty frame, grown by the tap's margin, would reach.
        at = {overflowButton().minX() + OverflowWatch::buttonInflation / 2, OverflowWatch::buttonInflation / 2};
    } else if (param.besideTheButton > 0) {
        at = {overflowButton().maxX() + param.besideTheButton, overflowButton().midY()};
    }

    switch (param.press) {
    case Press::left:
        mac->user().click(at);
        break;
    case Press::right:
        mac->user().rightClick(at);
        break;
    case Press::controlLeft:
        mac->user().click(at, ModifierFlag::control);
        break;
    }
    loop().runUntilIdle();

    EXPECT_EQ(reachedTheSystem.empty(), param.swallowed) << "neither the press nor its release";
    EXPECT_EQ(reachedTheSystem.size() == 2, !param.swallowed);
    EXPECT_EQ(mac->menuBar().statusArea().isOverflowExpanded(), !param.swallowed && param.press != Press::right)
        << "a left press that reaches « opens the system's overflow";
    EXPECT_EQ(c.state(), param.swallowed ? param.after : before);
    // At the pointer's x; a menu opens below the menu bar, never over it.
    EXPECT_EQ(called(calls, "menu at " + std::to_string(static_cast<int>(at.x)) + ",958"), param.menu)
        << "at the pointer, in screen space";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OverflowButtonClicks,
    ::testing::Values(
        OverflowClickCase{"leftClickWhileCollapsedShows", Setting::hiddenSection, Press::left, true, shown, false},
        OverflowClickCase{"leftClickBesideTheButtonWithinItsMarginShows", Setting::hiddenSection, Press::left, true,
                          shown, false, OverflowWatch::buttonInflation - 1},
        OverflowClickCase{"rightClickAsksForTheMenu", Setting::hiddenSection, Press::right, true, collapsed, true},
        OverflowClickCase{"controlClickActsLikeARightClick", Setting::hiddenSection, Press::controlLeft, true,
                          collapsed, true},
        OverflowClickCase{"withTheAlwaysHiddenSectionCollapsedShowsAll", Setting::alwaysHiddenOnly, Press::left, true,
                          allShown, false},
        OverflowClickCase{"passesWhileNothingIsHidden", Setting::everythingShown, Press::left, false, shown, false},
        OverflowClickCase{"passesWhileAHoldIsActive", Setting::heldOpen, Press::left, false, collapsed, false},
        OverflowClickCase{"passesWhenTheButtonReadsWithoutASize", Setting::buttonReadWithoutSize, Press::left, false,
                          collapsed, false}),
    CaseName());

TEST_F(OverflowWatchFixture, ATapTheSystemDisabledIsEnabledAgainByItsNextEvent) {
    MenuBarController& c = collapseWithHiddenIcons();
    mac->input().taps().setSlow(true);
    mac->user().click({600, 500});
    loop().runUntilIdle();
    mac->input().taps().setSlow(false);
    mac->user().click({600, 500}); // tells the tap it was disabled
    loop().runUntilIdle();

    mac->user().click(overflowButton().center());
    loop().runUntilIdle();
    EXPECT_EQ(c.state(), shown);
    EXPECT_FALSE(mac->menuBar().statusArea().isOverflowExpanded());
}

TEST_F(OverflowWatchFixture, AccessGrantedLaterInstallsTheTapAtTheWatchsNextRefresh) {
    mac->accessibility().setTrusted(false);
    startController();
    loop().fastForwardBy(untilCollapseSettles());
    EXPECT_FALSE(hasClickTap());
    EXPECT_EQ(std::ranges::count(logLines(), "error: event tap unavailable"), 0) << "untrusted: silently";

    mac->accessibility().setTrusted(true);
    loop().fastForwardBy(OverflowWatchCadence::slowInterval);
    EXPECT_TRUE(hasClickTap());
    EXPECT_EQ(std::ranges::count(logLines(), "info: event tap installed"), 1);
}

// Without a tap, clicks that reach other apps at the collapsed divider's
// right end stand in for clicks on «.
struct FallbackCase {
    const char* name;
    bool tapFails;
    double fromRightEnd;
    bool rightButton;
    HidingState after;
    bool menu;
    bool monitorRefused = false;
};

class FallbackClicks : public OverflowWatchFixture, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(FallbackClicks, RevealOrAskForTheMenuOnlyWithoutATap) {
    // Without a tap there is normally no access either, so no empty-menu-bar
    // click; here access stays, and that trigger would toggle on top.
    preferences().showOnEmptyClick.set(false);
    mac->input().taps().setCreationFails(GetParam().tapFails);
    mac->input().setGlobalMonitorsRefused(GetParam().monitorRefused);
    MenuBarController& c = collapseWithHiddenIcons();
    ASSERT_EQ(hasClickTap(), !GetParam().tapFails);
    const Point at{frameOf(c.separatorItem()).maxX() + GetParam().fromRightEnd, 10};

    GetParam().rightButton ? mac->user().rightClick(at) : mac->user().click(at);
    // The divider's frame is read off the main thread; Barlo answers quickly.
    loop().fastForwardBy(seconds(MenuBarAccessibility::messagingTimeout));

    EXPECT_EQ(c.state(), GetParam().after);
    // At the pointer, on the side where it fits, below the menu bar.
    const auto& menu = mac->menus().openMenu();
    const bool menuAtPointer = menu && menu->menu && menu->anchor == sim::SimMenus::OpenMenu::Anchor::point &&
                               (menu->frame.minX() == at.x || menu->frame.maxX() == at.x) &&
                               menu->frame.minY() == sim::SimScreens::statusBarThickness;
    EXPECT_EQ(menuAtPointer, GetParam().menu);
    if (GetParam().tapFails) {
        EXPECT_GE(std::ranges::count(logLines(), "error: event tap unavailable"), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FallbackClicks,
    ::testing::Values(FallbackCase{"leftClickInTheGapReveals", true, 4, false, shown, false},
                      FallbackCase{"rightClickInTheGapAsksForTheMenu", true, 4, true, collapsed, true},
                      FallbackCase{"pastTheZoneDoesNothing", true, OverflowWatch::clickZoneRight + 2, false, collapsed,
                                   false},
                      FallbackCase{"withATapTheZoneDoesNothing", false, 4, false, collapsed, false},
                      FallbackCase{"withoutTheMonitorTheZoneDoesNothing", true, 4, false, collapsed, false, true}),
    CaseName());

struct ZoneCase {
    const char* name;
    double fromRightEnd;
    bool inZone;
};

class ClickZone : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(ClickZone, ReachesFrom18PointsLeftTo8PointsRightOfTheDividersEnd) {
    const Rect divider{{440, 0}, {938, 24}};
    EXPECT_EQ(OverflowWatch::isInClickZone(divider.maxX() + GetParam().fromRightEnd, divider), GetParam().inZone);
}

INSTANTIATE_TEST_SUITE_P(Points, ClickZone,
                         ::testing::Values(ZoneCase{"twentyLeft", -20, false}, ZoneCase{"eighteenLeft", -18, true},
                                           ZoneCase{"atTheEnd", 0, true}, ZoneCase{"eightRight", 8, true},
                                           ZoneCase{"nineRight", 9, false}),
                         CaseName());

} // namespace
} // namespace barlo::testing
