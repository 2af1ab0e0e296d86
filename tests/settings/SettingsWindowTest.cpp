/*
 * Tests the settings window's shell: how it opens, from the controller, from the divider's menu
 * and from a URL; that only one window is ever made; pane selection; restoring its frame; the
 * lifetime of the General pane's status polling; and its window level while the item mover drags.
 * The fixture's constructor launches the app before each test. Duplicate windows are detected by
 * counting those with the controller's identifier in the window server's list.
 */
#include "moving/MenuBarItemMover.h"
#include "platform/InputEvent.h"
#include "platform/sim/menubar/SimStatusItem.h"
#include "settings/SettingsNavigation.h"
#include "settings/SettingsWindowFixture.h"
#include "settings/views/SettingsWindowController.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace barlo::testing {

namespace {

class SettingsWindowTest : public SettingsWindowFixture {
protected:
    // launch() runs the loop five seconds, so the app has settled before any test opens the
    // window.
    SettingsWindowTest() { launch(); }

    long settingsWindowsListed() {
        const auto windows = mac->windowServer().orderedWindows();
        // Counts by identifier rather than taking the list's size, so other apps' windows and the
        // app's own do not count.
        return std::count_if(windows.begin(), windows.end(), [](const sim::SimWindow* window) {
            return window->identifier() == SettingsWindowController::identifier;
        });
    }
    void pressCommandW() {
        mac->user().pressKey(keyW, ModifierFlag::command);
        loop().runUntilIdle();
    }
};

// A rise in activations shows the app was brought in front when the window opened.
TEST_F(SettingsWindowTest, OpensAsAClosableFixedSizeWindowInFrontOfOtherApps) {
    const int activationsBefore = services().application().activations();
    open();
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(window().isKeyWindow());
    EXPECT_GT(services().application().activations(), activationsBefore);
    EXPECT_EQ(window().title(), "Barlo Settings");
    EXPECT_EQ(window().identifier(), "com.quillfen.Barlo.settings");
    EXPECT_EQ(window().styleMask(), 0x8003U);
    // The window is not released on close, so the same object can be shown again; the next test
    // checks this by comparing addresses.
    EXPECT_FALSE(window().isReleasedWhenClosed());
    EXPECT_EQ(window().frame().size, (Size{720, 480}));
    EXPECT_EQ(settings().navigation().pane().get(), SettingsPane::general);
}

TEST_F(SettingsWindowTest, OpeningTwiceYieldsOneWindowWithThePaneKept) {
    open();
    choosePane("About");
    ASSERT_EQ(settings().navigation().pane().get(), SettingsPane::about);
    pressCommandW();
    EXPECT_FALSE(window().isVisible()) << "⌘W closes the window";

    Window* first = &settings().window();
    open();
    // Two opens after ⌘W still yield the first window, one listing and the About pane still
    // selected.
    open();
    EXPECT_EQ(&settings().window(), first);
    EXPECT_EQ(settingsWindowsListed(), 1);
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(settings().navigation().pane().get(), SettingsPane::about);
    EXPECT_TRUE(shows("Show Welcome Guide")) << "the pane is shown again";
}

TEST_F(SettingsWindowTest, ShowWithAPaneSelectsItAndWithoutOneKeepsTheSelection) {
    open();
    settings().show(SettingsPane::items);
    EXPECT_EQ(settings().navigation().pane().get(), SettingsPane::items);
    EXPECT_FALSE(shows("Launch at login")) << "the Menu Bar pane is empty for now";
    // show() without a pane keeps whatever pane is already selected.
    settings().show();
    EXPECT_EQ(settings().navigation().pane().get(), SettingsPane::items);
    choosePane("General");
    EXPECT_TRUE(shows("Launch at login"));
}

TEST_F(SettingsWindowTest, EveryRoadInOpensTheSameWindow) {
    const int divider = dynamic_cast<sim::SimStatusItem&>(controller().separatorItem()).id();
    const Rect frame = mac->menuBar().statusArea().placement(divider)->frame;
    // Right-clicks four points inside the divider's right edge, at its vertical middle, to open
    // the divider's own menu.
    mac->user().rightClick({frame.maxX() - 4, frame.midY()});
    loop().runUntilIdle();
    ASSERT_TRUE(mac->menus().openMenu());
    ASSERT_TRUE(mac->menus().chooseMenuItem("Settings…"));
    loop().runUntilIdle();
    ASSERT_TRUE(window().isVisible()) << "from the divider menu";

    pressCommandW();
    // The URL route must bring back the same window after ⌘W closed it, still listed only once.
    mac->openURL("barlo://settings");
    loop().runUntilIdle();
    EXPECT_TRUE(window().isVisible()) << "from the URL";
    EXPECT_EQ(settingsWindowsListed(), 1);
}

TEST_F(SettingsWindowTest, APositionTheUserChoseIsRestoredAtTheNextLaunch) {
    open();
    const Rect centred = window().frame();
    // Moves the window by (-100, -50) from where it first opened; the relaunch and fresh open must
    // restore that frame instead of the first one.
    window().setFrameOrigin({centred.minX() - 100, centred.minY() - 50});
    const Rect moved = window().frame();
    running.launch(*mac);
    loop().fastForwardBy(seconds(5));
    open();
    EXPECT_EQ(window().frame(), moved);
}

TEST_F(SettingsWindowTest, TheGeneralPanesPollingStopsWhenThePaneGoesAway) {
    open();
    // The poll is queued while the General pane shows and is gone after switching pane, and also
    // after closing the window with General selected.
    EXPECT_NE(loop().describePendingTasks().find("SettingsStatusPoll"), std::string::npos);
    choosePane("About");
    EXPECT_EQ(loop().describePendingTasks().find("SettingsStatusPoll"), std::string::npos) << "pane switched";
    choosePane("General");
    pressCommandW();
    EXPECT_EQ(loop().describePendingTasks().find("SettingsStatusPoll"), std::string::npos) << "window closed";
}

TEST_F(SettingsWindowTest, TheItemMoverFloatsTheOpenSettingsWindowWhileItDrags) {
    // A new item enters at the left end, in the hidden section: the mover brings it out.
    mac->launchApplication({.bundleIdentifier = "com.example.notes", .localizedName = "Notes"},
                           {{.title = "Notes", .length = 24}});
    loop().fastForwardBy(seconds(1));
    open();
    const int levelBefore = window().level();
    std::vector<int> levelsSeen;
    const Subscription watching =
        mac->windowServer().changed().connect([&] { levelsSeen.push_back(window().level()); });
    // Notes launched after the app enters the hidden section; moving it with false brings it out,
    // through a drag during which the window's level is recorded on each window server change.
    const TaskHandle move =
        spawn(services().platform().runLoop,
              controller().itemMover().move({.bundleID = "com.example.notes", .title = "Notes"}, false));
    loop().fastForwardBy(seconds(10));
    ASSERT_FALSE(move.isActive());
    // At least one recorded level is above the starting one, so the window floated during the
    // drag.
    EXPECT_NE(std::find_if(levelsSeen.begin(), levelsSeen.end(), [&](int level) { return level > levelBefore; }),
              levelsSeen.end());
    EXPECT_EQ(window().level(), levelBefore) << "given back after the drag";
    EXPECT_TRUE(window().isKeyWindow());
}

} // namespace

} // namespace barlo::testing
