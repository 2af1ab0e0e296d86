#include "ControllerFixture.h"

#include "platform/Sleep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace barlo::testing {
namespace {

using ControllerTest = ControllerFixture;

TEST_F(ControllerTest, CreationRunsItsStepsInOrderAndEndsRunningAndCollapsed) {
    MenuBarController& c = startController();

    EXPECT_EQ(calls, (std::vector<std::string>{
                         "setEmptyBarActions", "configureEmptyBarTrigger click=on hover=off", "syncConditionTriggers",
                         "registerHotkey toggle none", "registerHotkey search none", "installOverflowRightClickMonitor",
                         "installClickTap", "startOverflowWatch", "setToastAnchorProvider", "startNewItemWatcher"}))
        << "none of them sees the controller running";
    EXPECT_TRUE(c.isRunning());
    EXPECT_EQ(c.state(), (HidingState{.isHidden = true, .showsAll = false}));
    EXPECT_TRUE(c.glyph().isHidden());
    EXPECT_FALSE(c.alwaysHiddenItem());

    loop().fastForwardBy(seconds(5));
    EXPECT_TRUE(posted.empty()) << "the first collapse posts nothing";
    c.toggle();
    EXPECT_EQ(posted, std::vector<bool>{false});
}

TEST_F(ControllerTest, TheSeparatorIsConfiguredAsTheDivider) {
    preferences().dividerStyle.set(DividerStyle::chevron);
    MenuBarController& c = startController();
    sim::SimStatusBarButton& button = buttonOf(c.separatorItem());

    EXPECT_EQ(c.separatorItem().length(), 18) << "the style's length until the collapse starts";
    EXPECT_EQ(mac->menuBar().statusArea().entry(idOf(c.separatorItem()))->autosaveName,
              MenuBarController::separatorAutosaveName);
    EXPECT_EQ(button.toolTip(), "Barlo: ⌘-drag icons to the left of this divider to hide them. Click to hide, "
                                "right-click for options.");
    EXPECT_EQ(mac->menuBar().statusArea().placement(idOf(c.separatorItem()))->title, "Barlo divider");
    EXPECT_EQ(button.accessibilityHelp(), "Click to hide or show menu bar items to the left of the divider.");
    EXPECT_EQ(button.actionMask(), 20U);
    EXPECT_EQ(c.glyph().parentWidget(), button.container());

    ASSERT_EQ(button.accessibilityCustomActions().size(), 1U);
    EXPECT_EQ(button.accessibilityCustomActions()[0].name, "Barlo options");
    EXPECT_TRUE(button.accessibilityCustomActions()[0].handler());
    EXPECT_EQ(calls.back(), "showDividerMenu");
}

struct ClickCase {
    const char* name;
    bool alwaysHidden;
    bool startShown;
    bool rightButton;
    std::uint64_t flags;
    HidingState after;
    std::vector<bool> posted;
    bool opensMenu;
};

class SeparatorClicks : public ControllerFixture, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(SeparatorClicks, FollowTheButtonAndModifiers) {
    preferences().alwaysHiddenSection.set(GetParam().alwaysHidden);
    MenuBarController& c = startCollapsed();
    if (GetParam().startShown) {
        c.toggle();
        posted.clear();
    }
    const HidingState before = c.state();

    const Point at = rightEndOf(c.separatorItem());
    GetParam().rightButton ? mac->user().rightClick(at, GetParam().flags) : mac->user().click(at, GetParam().flags);
    loop().runUntilIdle();

    EXPECT_EQ(c.state(), GetParam().opensMenu ? before : GetParam().after);
    EXPECT_EQ(posted, GetParam().posted);
    EXPECT_EQ(called(calls, "showDividerMenu"), GetParam().opensMenu);
}

constexpr HidingState collapsed{.isHidden = true, .showsAll = false};
constexpr HidingState shown{.isHidden = false, .showsAll = false};
constexpr HidingState allShown{.isHidden = false, .showsAll = true};

INSTANTIATE_TEST_SUITE_P(
    Cases, SeparatorClicks,
    ::testing::Values(
        ClickCase{"clickWhileCollapsed", false, false, false, 0, shown, {false}, false},
        ClickCase{"clickWhileShown", false, true, false, 0, collapsed, {true}, false},
        ClickCase{"optionClickWithoutAlwaysHidden", false, false, false, ModifierFlag::option, shown, {false}, false},
        ClickCase{"optionClickWithAlwaysHidden", true, false, false, ModifierFlag::option, allShown, {false}, false},
        ClickCase{"rightClick", false, false, true, 0, collapsed, {}, true},
        ClickCase{"rightClickWhileShown", true, true, true, 0, shown, {}, true},
        ClickCase{"controlClick", false, false, false, ModifierFlag::control, collapsed, {}, true},
        ClickCase{"controlOptionClick",
                  true,
                  false,
                  false,
                  ModifierFlag::control | ModifierFlag::option,
                  collapsed,
                  {},
                  true}),
    CaseName());

TEST_F(ControllerTest, APlainClickAfterShowingAllCollapsesBothSections) {
    preferences().alwaysHiddenSection.set(true);
    MenuBarController& c = startCollapsed();
    mac->user().click(rightEndOf(c.separatorItem()), ModifierFlag::option);
    loop().runUntilIdle();
    ASSERT_EQ(c.state(), allShown);

    mac->user().click(rightEndOf(c.separatorItem()));
    loop().runUntilIdle();

    EXPECT_EQ(c.state(), collapsed);
    EXPECT_EQ(posted, (std::vector<bool>{false, true}));
}

TEST_F(ControllerTest, TheAlwaysHiddenDividerTucksItsSectionAwayOrOpensTheMenuAtThePointer) {
    preferences().alwaysHiddenSection.set(true);
    MenuBarController& c = startCollapsed();
    StatusItem& divider = *c.alwaysHiddenItem();

    mac->user().click(rightEndOf(divider));
    loop().runUntilIdle();
    EXPECT_EQ(c.state(), shown) << "while collapsed it shows the normal section";

    c.showAll();
    mac->user().click(rightEndOf(divider));
    loop().runUntilIdle();
    EXPECT_EQ(c.state(), shown) << "while all is shown it collapses only the always-hidden section";

    const Point at = rightEndOf(divider);
    mac->user().rightClick(at);
    loop().runUntilIdle();
    EXPECT_EQ(c.state(), shown);
    EXPECT_EQ(calls.back(), "popUpDividerMenu " + std::to_string(static_cast<int>(at.x)) + ",970")
        << "at the pointer, in screen space";
}

TEST_F(ControllerTest, TheAlwaysHiddenDividerIsConfiguredAndFollowsTheState) {
    preferences().alwaysHiddenSection.set(true);
    MenuBarController& c = startCollapsed();
    ASSERT_TRUE(c.alwaysHiddenItem());
    StatusItem& divider = *c.alwaysHiddenItem();
    sim::SimStatusBarButton& button = buttonOf(divider);

    EXPECT_EQ(mac->menuBar().statusArea().entry(idOf(divider))->autosaveName,
              MenuBarController::alwaysHiddenAutosaveName);
    EXPECT_EQ(mac->menuBar().statusArea().placement(idOf(divider))->title, "Barlo always-hidden divider");
    EXPECT_EQ(button.toolTip(), "Barlo: icons ⌘-dragged to the left of this divider stay hidden even when the others "
                                "are shown. Click to tuck them away again.");
    EXPECT_EQ(button.accessibilityHelp(), "Click to tuck away the always-hidden menu bar items again.");
    EXPECT_EQ(button.actionMask(), 20U);

    EXPECT_EQ(divider.length(), 423) << "collapsed before anything was calibrated: 28 % of the screen";
    EXPECT_FALSE(button.image());

    c.showAll();
    EXPECT_EQ(divider.length(), 20);
    EXPECT_EQ(button.image(), PlatformImage(SymbolImage{.name = "eye.slash",
                                                        .pointSize = 11,
                                                        .weight = SymbolWeight::medium,
                                                        .accessibilityDescription = "Always-hidden divider",
                                                        .isTemplate = true}));
    c.tuckAlwaysHidden();
    EXPECT_EQ(divider.length(), 483) << "collapsed again: the width calibrated meanwhile";
    EXPECT_EQ(c.calibration.width(key()), 483);
    EXPECT_FALSE(button.image());
}

struct SectionSwitchCase {
    const char* name;
    HidingState before;
    bool turnOn;
    HidingState after;
    std::vector<bool> posted;
};

class AlwaysHiddenSwitch : public ControllerFixture, public ::testing::WithParamInterface<SectionSwitchCase> {};

TEST_P(AlwaysHiddenSwitch, WhileRunning) {
    preferences().alwaysHiddenSection.set(!GetParam().turnOn);
    MenuBarController& c = startCollapsed();
    if (GetParam().before == allShown) {
        c.showAll();
    } else if (GetParam().before == shown) {
        c.toggle();
    }
    posted.clear();

    preferences().alwaysHiddenSection.set(GetParam().turnOn);
    loop().runUntilIdle();

    EXPECT_EQ(c.alwaysHiddenItem() != nullptr, GetParam().turnOn);
    EXPECT_EQ(c.state(), GetParam().after);
    EXPECT_EQ(posted, GetParam().posted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AlwaysHiddenSwitch,
    ::testing::Values(SectionSwitchCase{"onWhileCollapsedShowsAll", collapsed, true, allShown, {false}},
                      SectionSwitchCase{"onWhileShownShowsAll", shown, true, allShown, {}},
                      SectionSwitchCase{"offWhileAllShownEndsShown", allShown, false, shown, {}},
                      SectionSwitchCase{"offWhileShownKeepsTheState", shown, false, shown, {}},
                      SectionSwitchCase{"offWhileCollapsedKeepsTheState", collapsed, false, collapsed, {}}),
    CaseName());

TEST_F(ControllerTest, TurningTheAlwaysHiddenSectionOffRemovesItsDivider) {
    preferences().alwaysHiddenSection.set(true);
    MenuBarController& c = startCollapsed();
    const int id = idOf(*c.alwaysHiddenItem());

    preferences().alwaysHiddenSection.set(false);
    loop().runUntilIdle();

    EXPECT_FALSE(mac->menuBar().statusArea().entry(id));
}

struct PreferenceCase {
    const char* name;
    std::function<void(Preferences&)> change;
    bool observed;
};

class PreferenceChanges : public ControllerFixture, public ::testing::WithParamInterface<PreferenceCase> {};

TEST_P(PreferenceChanges, ReapplyThePreferencesOnceLaterWhenObserved) {
    startCollapsed();

    GetParam().change(preferences());
    EXPECT_TRUE(calls.empty()) << "never inside the change";
    loop().runUntilIdle();

    const auto registrations = std::ranges::count(calls, std::string("registerHotkey toggle none")) +
                               std::ranges::count_if(calls, [](const std::string& call) {
                                   return call.starts_with("registerHotkey toggle 46");
                               });
    EXPECT_EQ(registrations, GetParam().observed ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Properties, PreferenceChanges,
    ::testing::Values(
        PreferenceCase{"toggleHotkey",
                       [](Preferences& p) {
                           p.toggleHotkey.set(Hotkey{46, 0x1C0000});
                       },
                       true},
        PreferenceCase{"searchHotkey",
                       [](Preferences& p) {
                           p.searchHotkey.set(Hotkey{3, 0x1C0000});
                       },
                       true},
        PreferenceCase{"dividerStyle", [](Preferences& p) { p.dividerStyle.set(DividerStyle::dot); }, true},
        PreferenceCase{"showOnEmptyClick", [](Preferences& p) { p.showOnEmptyClick.set(false); }, true},
        PreferenceCase{"showOnHover", [](Preferences& p) { p.showOnHover.set(true); }, true},
        PreferenceCase{"alwaysHiddenSection", [](Preferences& p) { p.alwaysHiddenSection.set(true); }, true},
        PreferenceCase{"showOnLowBattery", [](Preferences& p) { p.showOnLowBattery.set(true); }, true},
        PreferenceCase{"lowBatteryThreshold", [](Preferences& p) { p.lowBatteryThreshold.set(30); }, true},
        PreferenceCase{"showOnNetworkChange", [](Preferences& p) { p.showOnNetworkChange.set(true); }, true},
        PreferenceCase{"autoRehideEnabled", [](Preferences& p) { p.autoRehideEnabled.set(false); }, false},
        PreferenceCase{"rehideDelay", [](Preferences& p) { p.rehideDelay.set(9.0); }, false},
        PreferenceCase{"rehideOnOutsideClick", [](Preferences& p) { p.rehideOnOutsideClick.set(false); }, false},
        PreferenceCase{"notifyNewItems", [](Preferences& p) { p.notifyNewItems.set(false); }, false},
        PreferenceCase{"unchangedValue", [](Preferences& p) { p.showOnEmptyClick.set(true); }, false}),
    CaseName());

TEST_F(ControllerTest, ApplyingThePreferencesConfiguresTheTriggersAndRegistersBothHotKeys) {
    MenuBarController& c = startCollapsed();
    hotkeyRegistrationFails = true;
    preferences().showOnHover.set(true);
    preferences().toggleHotkey.set(Hotkey{46, 0x1C0000});
    loop().runUntilIdle();

    EXPECT_EQ(calls,
              (std::vector<std::string>{"configureEmptyBarTrigger click=on hover=on", "syncConditionTriggers running",
                                        "registerHotkey toggle 46", "registerHotkey search none",
                                        "configureEmptyBarTrigger click=on hover=on", "syncConditionTriggers running",
                                        "registerHotkey toggle 46", "registerHotkey search none"}))
        << "one re-application per change, each reading the preferences as they are then";
    const auto lines = logLines();
    EXPECT_EQ(std::ranges::count(lines, "error: toggle hotkey could not be registered"), 2);
    EXPECT_EQ(std::ranges::count(lines, "error: search hotkey could not be registered"), 2);

    calls.clear();
    hotkeyActions[hotkeyActions.size() - 2]();
    EXPECT_FALSE(c.state().isHidden) << "the toggle slot toggles";
    hotkeyActions.back()();
    EXPECT_EQ(calls, (std::vector<std::string>{"startOverflowWatch running", "markSearchUsed", "presentSearchPanel"}))
        << "the search slot opens search";
}

TEST_F(ControllerTest, AStyleChangeWhileCollapsedRestylesTheHiddenGlyphButKeepsTheWidth) {
    MenuBarController& c = startCollapsed();
    const double collapsedLength = c.separatorItem().length();

    preferences().dividerStyle.set(DividerStyle::dot);
    loop().runUntilIdle();

    EXPECT_EQ(c.glyph().style(), DividerStyle::dot);
    EXPECT_TRUE(c.glyph().isHidden());
    EXPECT_EQ(c.separatorItem().length(), collapsedLength);
}

TEST_F(ControllerTest, AStyleChangeWhileShownResizesTheDividerAndItsGlyphAtOnce) {
    MenuBarController& c = startCollapsed();
    c.toggle();
    loop().fastForwardBy(seconds(1));
    ASSERT_EQ(c.glyph().geometry(), QRect(0, 0, 22, 24));

    preferences().dividerStyle.set(DividerStyle::dot);
    loop().runUntilIdle();

    EXPECT_EQ(c.separatorItem().length(), 10);
    EXPECT_EQ(c.glyph().geometry(), QRect(0, 0, 10, 24));
}

TEST_F(ControllerTest, OpenSearchMarksSearchUsedThenPresentsThePanel) {
    MenuBarController& c = startCollapsed();
    c.openSearch();
    EXPECT_EQ(calls, (std::vector<std::string>{"markSearchUsed", "presentSearchPanel"}));
}

TEST_F(ControllerTest, OpenSettingsActivatesBarloBetweenMakingTheWindowAndBringingItForward) {
    MenuBarController& c = startCollapsed();
    std::vector<std::string> order;
    const Subscription activation = services->application().activated().connect([&] { order.push_back("activate"); });
    process->seams().hiding.makeSettingsWindow = [&] { order.push_back("make"); };
    process->seams().hiding.bringSettingsWindowForward = [&] { order.push_back("forward"); };

    c.openSettings();

    EXPECT_EQ(order, (std::vector<std::string>{"make", "activate", "forward"}));
}

TEST_F(ControllerTest, AScreenChangeAppliesTheStateOnALaterTurn) {
    startCollapsed();
    mac->screens().connect({2560, 1440});
    EXPECT_TRUE(calls.empty());
    loop().runUntilIdle();
    EXPECT_EQ(calls, std::vector<std::string>{"startOverflowWatch running"});
}

Task<> startWorkingWhenHeld(WeakPtr<MenuBarController> controller, bool* started) {
    auto taking = MenuBarController::takeHold(controller);
    auto hold = co_await taking;
    *started = true;
}

TEST_F(ControllerTest, HoldsShowCollapsedIconsWithoutAStateChangeAndTheLastReleaseCollapsesAgain) {
    MenuBarController& c = startCollapsed();
    const double collapsedLength = c.separatorItem().length();

    TaskHandle first = spawn(loop(), holdFor(c.weakPtr(), seconds(1)));
    TaskHandle second = spawn(loop(), holdFor(c.weakPtr(), seconds(2)));
    loop().runUntilIdle();
    EXPECT_EQ(c.holdsShown(), 2);
    EXPECT_EQ(c.separatorItem().length(), 22);
    EXPECT_TRUE(c.state().isHidden);

    loop().fastForwardBy(MenuBarController::holdSettle + seconds(1.1));
    EXPECT_EQ(c.holdsShown(), 1);
    EXPECT_EQ(c.separatorItem().length(), 22) << "the second hold keeps the icons shown";

    loop().fastForwardBy(seconds(1));
    EXPECT_EQ(c.holdsShown(), 0);
    EXPECT_EQ(c.separatorItem().length(), collapsedLength);
    EXPECT_TRUE(posted.empty());
}

TEST_F(ControllerTest, TheFirstHoldOnACollapsedSectionWaitsForTheIconsToComeBack) {
    MenuBarController& c = startCollapsed();
    bool working = false;
    TaskHandle holder = spawn(loop(), startWorkingWhenHeld(c.weakPtr(), &working));

    loop().fastForwardBy(MenuBarController::holdSettle - seconds(0.01));
    EXPECT_FALSE(working);
    loop().fastForwardBy(seconds(0.02));
    EXPECT_TRUE(working);
}

TEST_F(ControllerTest, AHoldTakenWhileShownNeverCollapsesOnRelease) {
    MenuBarController& c = startCollapsed();
    c.toggle();
    TaskHandle hold = spawn(loop(), holdFor(c.weakPtr(), seconds(1)));
    loop().runUntilIdle();
    c.hide();
    calls.clear();

    loop().fastForwardBy(seconds(2));

    EXPECT_EQ(c.holdsShown(), 0);
    EXPECT_FALSE(called(calls, "startOverflowWatch running")) << "no applyState at the release";
}

struct AnchorCase {
    const char* name;
    bool hidden;
    std::optional<Rect> overflowButton;
    std::optional<double> centre;
    double screenMinX;
};

class ToastAnchors : public ControllerFixture, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(ToastAnchors, AreTheDividersEndOrTheOverflowButtonOnTheScreenUnderIt) {
    mac->screens().connect({2560, 1440});
    MenuBarController& c = startCollapsed();
    if (!GetParam().hidden) {
        c.toggle();
    }
    c.overflowButtonRect = GetParam().overflowButton;

    const ToastAnchor anchor = toastAnchorProvider();

    EXPECT_EQ(anchor, c.toastAnchor());
    EXPECT_EQ(anchor.centreX, GetParam().centre);
    ASSERT_TRUE(anchor.screen);
    EXPECT_EQ(anchor.screen->frame.minX(), GetParam().screenMinX);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToastAnchors,
    ::testing::Values(AnchorCase{"shownUnderTheGlyph", false, std::nullopt, 1378 - 11, 0},
                      AnchorCase{"hiddenWithoutOverflowButton", true, std::nullopt, std::nullopt, 0},
                      AnchorCase{"hiddenUnderTheOverflowButton", true, Rect{{600, 0}, {16, 24}}, 608, 0},
                      AnchorCase{"centreOnAnotherScreen", true, Rect{{2000, 0}, {16, 24}}, 2008, 1512}),
    CaseName());

} // namespace
} // namespace barlo::testing
