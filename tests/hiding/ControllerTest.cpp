/*
 * Tests MenuBarController through ControllerFixture's simulated Mac. Each test starts a
 * controller, then drives it with direct calls, simulated clicks, preference changes and the event
 * loop. It then checks the hiding state, divider lengths, the glyph, the booleans gathered in
 * posted and the requests gathered in calls. Time moves only through loop().runUntilIdle() or
 * fastForwardBy(), so anything the controller applies on a later turn is checked after one of
 * those calls. Three parameterised suites table click outcomes, the always-hidden switch and toast
 * anchors, and hold tests spawn coroutine tasks on the same loop.
 */
#include "ControllerFixture.h"

#include "platform/core/Sleep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace barlo::testing {
namespace {

using ControllerTest = ControllerFixture;

TEST_F(ControllerTest, CreationEndsRunningAndCollapsed) {
    MenuBarController& c = startController();

    // Starting the controller must not record any window request in calls, even though the state
    // is already collapsed and the glyph hidden.
    EXPECT_TRUE(calls.empty()) << "creation asks nothing of the windows above";
    EXPECT_TRUE(c.isRunning());
    EXPECT_EQ(c.state(), (HidingState{.isHidden = true, .showsAll = false}));
    EXPECT_TRUE(glyph->isHidden());
    EXPECT_FALSE(c.alwaysHiddenItem());

    // The initial collapse has to settle first: it adds nothing to posted, so the toggle's single
    // false is the only entry.
    loop().fastForwardBy(untilCollapseSettles());
    EXPECT_TRUE(posted.empty()) << "the first collapse posts nothing";
    c.toggle();
    EXPECT_EQ(posted, std::vector<bool>{false});
}

TEST_F(ControllerTest, TheSeparatorIsConfiguredAsTheDivider) {
    // The style is set before start, so the divider's first length comes from the chevron style.
    preferences().dividerStyle.set(DividerStyle::chevron);
    MenuBarController& c = startController();
    sim::SimStatusBarButton& button = buttonOf(c.separatorItem());

    // This test expects 18 for the chevron style, and the divider holds that length only until the
    // collapse widens it.
    EXPECT_EQ(c.separatorItem().length(), 18) << "the style's length until the collapse starts";
    EXPECT_EQ(mac->menuBar().statusArea().entry(idOf(c.separatorItem()))->autosaveName,
              MenuBarController::dividerAutosaveName);
    EXPECT_EQ(button.toolTip(), "Barlo: ⌘-drag icons to the left of this divider to hide them. Click to hide, "
                                "right-click for options.");
    EXPECT_EQ(mac->menuBar().statusArea().placement(idOf(c.separatorItem()))->title, "Barlo divider");
    EXPECT_EQ(button.accessibilityHelp(), "Click to hide or show menu bar items to the left of the divider.");
    EXPECT_EQ(glyph->parentWidget(), button.container());

    ASSERT_EQ(button.accessibilityCustomActions().size(), 1U);
    EXPECT_EQ(button.accessibilityCustomActions()[0].name, "Barlo options");
    // The single custom action returns true and records the same "menu" request as a right-click,
    // so accessibility users reach the options menu without a click.
    EXPECT_TRUE(button.accessibilityCustomActions()[0].handler());
    EXPECT_EQ(calls, std::vector<std::string>{"menu"});
}

// One row per click: alwaysHidden sets the preference, startShown toggles before clicking,
// rightButton picks rightClick over click, and flags are ModifierFlag bits. When opensMenu is
// true, after is ignored and the state must stay unchanged.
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

class DividerClicks : public ControllerFixture, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(DividerClicks, FollowTheButtonAndModifiers) {
    preferences().alwaysHiddenSection.set(GetParam().alwaysHidden);
    MenuBarController& c = startCollapsed();
    if (GetParam().startShown) {
        c.toggle();
        // Clearing posted drops the entry from the startShown toggle, so only the click's own
        // entries are compared.
        posted.clear();
    }
    const HidingState before = c.state();

    const Point at = rightEndOf(c.separatorItem());
    // The loop is run until idle afterwards because the click's effect lands on a later turn.
    GetParam().rightButton ? mac->user().rightClick(at, GetParam().flags) : mac->user().click(at, GetParam().flags);
    loop().runUntilIdle();

    // In these rows an entry is added to posted only when isHidden flips, and it carries the new
    // value: shown posts false, collapsed posts true, and menu rows post nothing.
    EXPECT_EQ(c.state(), GetParam().opensMenu ? before : GetParam().after);
    EXPECT_EQ(posted, GetParam().posted);
    EXPECT_EQ(called(calls, "menu"), GetParam().opensMenu);
}

// Both dividers act when a button comes up, never on the way down.
TEST_F(ControllerTest, TheDividersActWhenTheButtonComesUp) {
    using Button = sim::SimUser::Button;
    preferences().alwaysHiddenSection.set(true);
    MenuBarController& c = startCollapsed();
    // Showing first leaves both dividers wide enough to be clicked at their right ends.
    c.show();
    loop().runUntilIdle();

    // The menu attached to the divider, or the one popped up at the always-hidden divider.
    const auto menuRequested = [this] {
        return std::ranges::any_of(calls, [](const std::string& call) { return call.starts_with("menu"); });
    };
    for (StatusItem* divider : {&c.separatorItem(), c.alwaysHiddenItem()}) {
        // Calls are cleared for each divider, so the check after release sees only that divider's
        // menu request.
        calls.clear();
        mac->user().moveTo(rightEndOf(*divider));
        mac->user().press(Button::right);
        loop().runUntilIdle();
        EXPECT_FALSE(menuRequested()) << "on the way down";
        mac->user().release(Button::right);
        loop().runUntilIdle();
        EXPECT_TRUE(menuRequested());
    }

    const HidingState before = c.state();
    mac->user().moveTo(rightEndOf(c.separatorItem()));
    mac->user().press(Button::left);
    loop().runUntilIdle();
    // A left press on the shown divider must not collapse it until the button is released.
    EXPECT_EQ(c.state(), before) << "on the way down";
    mac->user().release(Button::left);
    loop().runUntilIdle();
    EXPECT_TRUE(c.state().isHidden);
}

// Traced rows: an option-click while collapsed ends allShown only when the always-hidden section
// exists, and otherwise just shows. Control behaves like the right button, opening the menu and
// posting nothing. With control and option together, control wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, DividerClicks,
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
    // The option-click reaches allShown and posts false, the first of the two entries checked
    // below.
    mac->user().click(rightEndOf(c.separatorItem()), ModifierFlag::option);
    loop().runUntilIdle();
    ASSERT_EQ(c.state(), allShown);

    // A plain click from allShown goes straight to collapsed, not to shown, and adds true to
    // posted.
    mac->user().click(rightEndOf(c.separatorItem()));
    loop().runUntilIdle();

    EXPECT_EQ(c.state(), collapsed);
    EXPECT_EQ(posted, (std::vector<bool>{false, true}));
}

TEST_F(ControllerTest, TheAlwaysHiddenDividerTucksItsSectionAwayOrOpensTheMenuAtThePointer) {
    preferences().alwaysHiddenSection.set(true);
    MenuBarController& c = startCollapsed();
    StatusItem& divider = *c.alwaysHiddenItem();
    // Squeezed by the collapsed divider to a sliver: pressed through accessibility.
    c.alwaysHiddenClicked();
    EXPECT_EQ(c.state(), shown) << "while collapsed it shows the normal section";

    // With all shown, a click on the always-hidden divider steps back one level only, to shown.
    c.showAll();
    mac->user().click(rightEndOf(divider));
    loop().runUntilIdle();
    EXPECT_EQ(c.state(), shown) << "while all is shown it collapses only the always-hidden section";

    const Point at = rightEndOf(divider);
    mac->user().rightClick(at);
    loop().runUntilIdle();
    EXPECT_EQ(c.state(), shown);
    // Popped up at the pointer in the menu bar, near the screen's right edge:
    // the menu opens left of the pointer and below the menu bar.
    const auto& menu = mac->menus().openMenu();
    ASSERT_TRUE(menu && menu->anchor == sim::SimMenus::OpenMenu::Anchor::point);
    // The menu's right edge sits at the pointer's x and its top at the status bar's thickness,
    // which puts it below the bar.
    EXPECT_EQ(menu->frame.maxX(), at.x) << "at the pointer";
    EXPECT_EQ(menu->frame.minY(), sim::SimScreens::statusBarThickness);
}

TEST_F(ControllerTest, TheAlwaysHiddenDividerIsConfiguredAndFollowsTheState) {
    preferences().alwaysHiddenSection.set(true);
    MenuBarController& c = startCollapsed();
    ASSERT_TRUE(c.alwaysHiddenItem());
    StatusItem& divider = *c.alwaysHiddenItem();
    sim::SimStatusBarButton& button = buttonOf(divider);

    EXPECT_EQ(mac->menuBar().statusArea().entry(idOf(divider))->autosaveName, AlwaysHiddenDivider::autosaveName);
    EXPECT_EQ(mac->menuBar().statusArea().placement(idOf(divider))->title, "Barlo always-hidden divider");
    EXPECT_EQ(button.toolTip(), "Barlo: icons ⌘-dragged to the left of this divider stay hidden even when the others "
                                "are shown. Click to tuck them away again.");
    EXPECT_EQ(button.accessibilityHelp(), "Click to tuck away the always-hidden menu bar items again.");

    // The collapsed always-hidden divider carries no image; only the expanded one shows the
    // eye.slash symbol.
    EXPECT_EQ(divider.length(), 423) << "collapsed before anything was calibrated: 28 % of the screen";
    EXPECT_FALSE(button.image());

    c.showAll();
    EXPECT_EQ(divider.length(), 20);
    EXPECT_EQ(button.image(), PlatformImage(SymbolImage{.name = "eye.slash",
                                                        .pointSize = 11,
                                                        .weight = SymbolWeight::medium,
                                                        .accessibilityDescription = "Always-hidden divider",
                                                        .isTemplate = true}));
    // Tucking away collapses the divider to the width stored while it was shown, not to the
    // uncalibrated 423.
    c.tuckAlwaysHidden();
    ASSERT_TRUE(storedWidth());
    EXPECT_EQ(divider.length(), *storedWidth()) << "collapsed again: the width calibrated meanwhile";
    EXPECT_FALSE(button.image());
}

// One row per preference switch: the starting state, the new preference value, the expected state
// and the entries expected in posted.
struct SectionSwitchCase {
    const char* name;
    HidingState before;
    bool turnOn;
    HidingState after;
    std::vector<bool> posted;
};

class AlwaysHiddenSwitch : public ControllerFixture, public ::testing::WithParamInterface<SectionSwitchCase> {};

TEST_P(AlwaysHiddenSwitch, WhileRunning) {
    // The preference starts at the opposite value, so setting turnOn below is always a real
    // change.
    preferences().alwaysHiddenSection.set(!GetParam().turnOn);
    MenuBarController& c = startCollapsed();
    // allShown is reached by showAll() and shown by toggle(); collapsed needs no call.
    if (GetParam().before == allShown) {
        c.showAll();
    } else if (GetParam().before == shown) {
        c.toggle();
    }
    posted.clear();

    preferences().alwaysHiddenSection.set(GetParam().turnOn);
    // The switch is applied on a later turn, so the divider's presence is checked only after the
    // loop is idle.
    loop().runUntilIdle();

    EXPECT_EQ(c.alwaysHiddenItem() != nullptr, GetParam().turnOn);
    EXPECT_EQ(c.state(), GetParam().after);
    EXPECT_EQ(posted, GetParam().posted);
}

// Only onWhileCollapsed posts, because it is the only row where isHidden flips, from true to
// false. Turning off from allShown drops one level to shown.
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
    // The id is taken before the switch because alwaysHiddenItem() no longer yields the divider
    // once the section is off.
    const int id = idOf(*c.alwaysHiddenItem());

    preferences().alwaysHiddenSection.set(false);
    loop().runUntilIdle();

    EXPECT_FALSE(mac->menuBar().statusArea().entry(id));
}

// The menu bar remembers where an item stood by the items right of it. Both
// dividers leave it when Barlo quits; they come back in the same order.
TEST_F(ControllerTest, AfterAQuitTheDividersComeBackInTheirOrder) {
    // An app item is placed right of the divider before start, so the menu bar has a neighbour to
    // record the dividers' positions against.
    launchAppRightOfTheDivider(40);
    preferences().alwaysHiddenSection.set(true);
    startCollapsed();
    const auto alwaysHiddenLeftOfTheDivider = [this] {
        const std::vector<int> order = mac->menuBar().statusArea().order();
        // Comparing find iterators tells which id comes first in the status area's left-to-right
        // order.
        return std::ranges::find(order, idOf(*controller->alwaysHiddenItem())) <
               std::ranges::find(order, idOf(controller->separatorItem()));
    };
    ASSERT_TRUE(alwaysHiddenLeftOfTheDivider());

    // The process ends and a new controller starts from the stored positions. The collapse is
    // settled before the order is read again.
    endProcess();
    relaunch();
    loop().fastForwardBy(untilCollapseSettles());

    ASSERT_TRUE(controller->alwaysHiddenItem());
    EXPECT_TRUE(alwaysHiddenLeftOfTheDivider());
}

TEST_F(ControllerTest, AStyleChangeWhileCollapsedRestylesTheHiddenGlyphButKeepsTheWidth) {
    MenuBarController& c = startCollapsed();
    const double collapsedLength = c.separatorItem().length();

    preferences().dividerStyle.set(DividerStyle::dot);
    // The glyph restyles on a later turn, never during the preference's set call.
    EXPECT_NE(glyph->style(), DividerStyle::dot) << "never inside the change";
    loop().runUntilIdle();

    EXPECT_EQ(glyph->style(), DividerStyle::dot);
    EXPECT_TRUE(glyph->isHidden());
    // While collapsed, the style change leaves the length untouched, so only the hidden glyph's
    // style changes.
    EXPECT_EQ(c.separatorItem().length(), collapsedLength);
}

TEST_F(ControllerTest, AStyleChangeWhileShownResizesTheDividerAndItsGlyphAtOnce) {
    MenuBarController& c = startCollapsed();
    c.toggle();
    // The wait lets the glyph fade in, so its geometry reflects the shown divider.
    loop().fastForwardBy(untilGlyphFadedIn);
    ASSERT_EQ(glyph->geometry(), QRect(0, 0, 22, 24));

    preferences().dividerStyle.set(DividerStyle::dot);
    loop().runUntilIdle();

    // Shown, the dot style resizes both the divider and the glyph at once: 22 points becomes 10,
    // with the height kept at 24.
    EXPECT_EQ(c.separatorItem().length(), 10);
    EXPECT_EQ(glyph->geometry(), QRect(0, 0, 10, 24));
}

TEST_F(ControllerTest, OpenSearchAsksForTheSearchPanel) {
    MenuBarController& c = startCollapsed();
    c.openSearch();
    EXPECT_EQ(calls, std::vector<std::string>{"search"});
    // Asking for search records "search" and leaves the sections collapsed.
    EXPECT_TRUE(c.state().isHidden);
}

TEST_F(ControllerTest, OpenSettingsActivatesBarloBeforeAskingForTheWindow) {
    MenuBarController& c = startCollapsed();
    // The subscription records "activate" into the same calls list, so the expected order proves
    // activation comes before the settings request.
    const Subscription activation =
        services().application().activated().connect([this] { calls.emplace_back("activate"); });

    c.openSettings();

    EXPECT_EQ(calls, (std::vector<std::string>{"activate", "settings"}));
}

TEST_F(ControllerTest, AScreenChangeAppliesTheStateOnALaterTurn) {
    MenuBarController& c = startCollapsed();
    c.toggle();
    loop().fastForwardBy(untilGlyphFadedIn);
    ASSERT_FALSE(glyph->isHidden());

    mac->screens().connect({2560, 1440});
    // The screen change is handled on a later turn, so the glyph is still visible right after
    // connect.
    EXPECT_FALSE(glyph->isHidden()) << "not inside the notification";
    loop().runUntilIdle();
    EXPECT_TRUE(glyph->isHidden()) << "applyState hides the glyph until the divider has shrunk";
}

// Sets *started only after the awaited hold is granted. The hold lives until the coroutine ends,
// and the caller's bool must outlive the task.
Task<> startWorkingWhenHeld(WeakPtr<MenuBarController> controller, bool* started) {
    auto taking = MenuBarController::takeHold(controller);
    auto hold = co_await taking;
    *started = true;
}

TEST_F(ControllerTest, HoldsShowCollapsedIconsWithoutAStateChangeAndTheLastReleaseCollapsesAgain) {
    MenuBarController& c = startCollapsed();
    const double collapsedLength = c.separatorItem().length();

    // Hold durations of 1 s and 2 s: both holds are counted after one idle run, and the divider is
    // widened to 22 while isHidden stays true.
    TaskHandle first = spawn(loop(), holdFor(c.weakPtr(), seconds(1)));
    TaskHandle second = spawn(loop(), holdFor(c.weakPtr(), seconds(2)));
    loop().runUntilIdle();
    EXPECT_EQ(c.holdsShown(), 2);
    EXPECT_EQ(c.separatorItem().length(), 22);
    EXPECT_TRUE(c.state().isHidden);

    // At holdSettle + 1.1 s only the 1 s hold has ended; one more second passes the 2 s hold's end
    // as well.
    loop().fastForwardBy(MenuBarController::holdSettle + seconds(1.1));
    EXPECT_EQ(c.holdsShown(), 1);
    EXPECT_EQ(c.separatorItem().length(), 22) << "the second hold keeps the icons shown";

    loop().fastForwardBy(seconds(1));
    EXPECT_EQ(c.holdsShown(), 0);
    EXPECT_EQ(c.separatorItem().length(), collapsedLength);
    // Holds never change the state, so nothing is posted across the whole sequence.
    EXPECT_TRUE(posted.empty());
}

TEST_F(ControllerTest, TheFirstHoldOnACollapsedSectionWaitsForTheIconsToComeBack) {
    MenuBarController& c = startCollapsed();
    bool working = false;
    TaskHandle holder = spawn(loop(), startWorkingWhenHeld(c.weakPtr(), &working));

    // The first hold on a collapsed section is granted only after holdSettle, which the 0.01 s
    // before and after bracket.
    loop().fastForwardBy(MenuBarController::holdSettle - seconds(0.01));
    EXPECT_FALSE(working);
    loop().fastForwardBy(seconds(0.02));
    EXPECT_TRUE(working);
}

// The hide asked for during the hold waits for it: a collapse now would
// take the icons from under the hold's work.
TEST_F(ControllerTest, AHideAskedForDuringAHoldCollapsesAtTheRelease) {
    MenuBarController& c = startCollapsed();
    c.toggle();
    TaskHandle hold = spawn(loop(), holdFor(c.weakPtr(), seconds(1)));
    loop().runUntilIdle();
    const long verified = collapsesVerified();
    // The hide is asked for while the hold from the spawned task is active.
    c.hide();
    loop().fastForwardBy(seconds(0.5));

    // The state turns hidden at once, but the collapse is deferred: the length stays 22 and no
    // collapse is verified.
    EXPECT_TRUE(c.state().isHidden);
    EXPECT_EQ(c.separatorItem().length(), 22) << "still held on screen";
    EXPECT_EQ(collapsesVerified(), verified);

    // Three seconds pass the hold's 1 s end, so exactly one verified collapse follows and the
    // divider widens past 22.
    loop().fastForwardBy(seconds(3));

    EXPECT_EQ(c.holdsShown(), 0);
    EXPECT_EQ(collapsesVerified(), verified + 1) << "collapsed once the hold was released";
    EXPECT_GT(c.separatorItem().length(), 22);
}

// One row per toast anchor: whether the section is hidden, the overflow button's rectangle if any,
// the expected centre x, and the expected screen's left edge.
struct AnchorCase {
    const char* name;
    bool hidden;
    std::optional<Rect> overflowButton;
    std::optional<double> centre;
    double screenMinX;
};

class ToastAnchors : public ControllerFixture, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(ToastAnchors, AreTheDividersEndOrTheOverflowButtonOnTheScreenUnderIt) {
    // A second screen is connected before start, so anchors can land on a screen other than the
    // first.
    mac->screens().connect({2560, 1440});
    MenuBarController& c = startCollapsed();
    if (!GetParam().hidden) {
        c.toggle();
    }
    const ToastAnchor anchor = c.toastAnchor(GetParam().overflowButton);

    EXPECT_EQ(anchor.centreX, GetParam().centre);
    ASSERT_TRUE(anchor.screen);
    EXPECT_EQ(anchor.screen->frame.minX(), GetParam().screenMinX);
}

// Traced rows: shown centres 11 left of 1378, half the 22-point shown width. A hidden section with
// no button has no centre. A button at x 600 that is 16 wide centres at 608. A button at x 2000
// centres at 2008 on the screen starting at 1512.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToastAnchors,
    ::testing::Values(AnchorCase{"shownUnderTheGlyph", false, std::nullopt, 1378 - 11, 0},
                      AnchorCase{"hiddenWithoutOverflowButton", true, std::nullopt, std::nullopt, 0},
                      AnchorCase{"hiddenUnderTheOverflowButton", true, Rect{{600, 0}, {16, 24}}, 608, 0},
                      AnchorCase{"centreOnAnotherScreen", true, Rect{{2000, 0}, {16, 24}}, 2008, 1512}),
    CaseName());

} // namespace
} // namespace barlo::testing
