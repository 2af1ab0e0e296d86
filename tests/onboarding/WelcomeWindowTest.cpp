/*
 * End-to-end tests of the welcome guide window on a bare machine. Barlo is launched and the window
 * is used only through the fixture's mouse and keyboard helpers. The tests cover the first launch
 * opening the guide in front and recording welcomeShownKey, moving between steps by buttons and
 * keys, the try-it step following clicks on the divider, closing and reopening the guide from
 * About, and settings. Without accessibility, the choose step shows a hint for doing it by hand,
 * which becomes a scanned item list once trust arrives.
 */
#include "WelcomeWindowFixture.h"

#include "discovery/ItemArrangementStore.h"
#include "onboarding/FirstLaunchRule.h"
#include "onboarding/views/WelcomeItemList.h"
#include "onboarding/views/WelcomeView.h"

#include <gtest/gtest.h>

namespace barlo::testing {
namespace {

class WelcomeWindowTest : public WelcomeWindowFixture {
protected:
    // Each test starts after Barlo has launched and its first collapse has settled.
    WelcomeWindowTest() { launch(); }
};

TEST_F(WelcomeWindowTest, TheFirstLaunchShowsTheGuideKeyAndInFrontAtItsFirstStep) {
    EXPECT_TRUE(listed());
    EXPECT_TRUE(window().isKeyWindow());
    EXPECT_EQ(window().title(), "Welcome to Barlo");
    EXPECT_EQ(window().styleMask(), 0x8003U);
    EXPECT_TRUE(window().titlebarAppearsTransparent());
    EXPECT_FALSE(window().isReleasedWhenClosed());
    EXPECT_EQ(window().frame().size.width, WelcomeView::width);
    EXPECT_GT(window().frame().size.height, 200) << "the window follows its content";
    EXPECT_TRUE(shows("Step 1 of 3"));
    EXPECT_TRUE(shows("A menu bar with four icons left of Barlo’s divider marked hidden, and Wi-Fi, battery, search "
                      "and the clock to its right."));
    // The flag is written as soon as the guide shows, which is what keeps it away from the next
    // launch.
    EXPECT_TRUE(services().platform().standardUserDefaults.boolForKey(welcomeShownKey));
}

TEST_F(WelcomeWindowTest, SkipOnTheFirstStepGoesToTheSecondAndBackReturns) {
    click("Skip");
    EXPECT_TRUE(shows("Step 2 of 3"));
    EXPECT_TRUE(shows("Choose what to hide"));
    click("Back");
    EXPECT_TRUE(shows("Step 1 of 3"));
    EXPECT_TRUE(shows("Welcome to Barlo"));
}

TEST_F(WelcomeWindowTest, CommandWClosesTheGuide) {
    // Command-W closes the guide, so the window server no longer lists it.
    press(keyW, ModifierFlag::command);
    EXPECT_FALSE(listed());
}

// Return presses the step's default button: Continue on the first step and Done on the last.
TEST_F(WelcomeWindowTest, ReturnPressesTheStepsDefaultButtonAndDoneCloses) {
    press(keyReturn);
    EXPECT_TRUE(shows("Step 2 of 3"));
    click("Continue");
    EXPECT_TRUE(shows("Step 3 of 3"));
    press(keyReturn);
    EXPECT_FALSE(window().isVisible());
    EXPECT_FALSE(listed());
}

TEST_F(WelcomeWindowTest, OpenedWhileHiddenTheTryItStepWaitsForAShowThenCongratulatesOnTheHide) {
    // The first collapse after launch leaves the icons hidden, so the try-it step opens in its
    // hiddenNow phase.
    ASSERT_TRUE(controller().state().isHidden);
    click("Continue");
    click("Continue");
    EXPECT_TRUE(shows("Your icons are hidden right now. Click « in your menu bar to show them, then click the "
                      "divider to hide them again."));

    // The first click on the divider shows the icons, moving the step to shown; the second hides
    // them, moving it to done.
    clickDivider();
    EXPECT_TRUE(shows("Try it"));
    EXPECT_TRUE(shows("Click the divider in your menu bar to hide the icons you chose."));
    EXPECT_TRUE(shows("Look for the divider in your menu bar."));

    clickDivider();
    EXPECT_TRUE(shows("That’s it"));
    EXPECT_TRUE(shows("Click « to bring them back."));
    EXPECT_TRUE(shows("Your icons are tucked away. Right-click the divider any time for Settings and shortcuts."));
}

TEST_F(WelcomeWindowTest, ClosedAndReopenedFromAboutItStartsOverFromTheStateThen) {
    click("Continue");
    click("Continue");
    const Rect closeButton = *window().standardButtonFrame(WindowButton::close);
    // The close button is clicked on screen like any user click, not through the guide's own
    // methods.
    mac->user().click(mac->screens().flipped(Point{closeButton.midX(), closeButton.midY()}));
    loop().runUntilIdle();
    ASSERT_FALSE(listed()) << "its close button closes the guide";
    clickDivider();
    // The icons are shown while the guide is closed, so the reopened guide must start from shown.
    ASSERT_FALSE(controller().state().isHidden);

    // Reopening starts again at step 1 and builds the try-it phase from the hidden state at that
    // moment.
    reopenFromAbout();
    EXPECT_TRUE(listed());
    EXPECT_TRUE(window().isKeyWindow());
    EXPECT_TRUE(shows("Step 1 of 3"));
    click("Continue");
    click("Continue");
    EXPECT_TRUE(shows("Click the divider in your menu bar to hide the icons you chose.")) << "opened while shown";
    clickDivider();
    EXPECT_TRUE(shows("That’s it")) << "one hide is enough";
    clickDivider();
    EXPECT_TRUE(shows("That’s it")) << "showing again keeps it";
}

TEST_F(WelcomeWindowTest, ReopeningWhileOnScreenOnlyBringsItForwardAtItsStep) {
    click("Skip");
    controller().openSettings();
    loop().runUntilIdle();
    ASSERT_FALSE(window().isKeyWindow());

    // While the guide is on screen, show only brings it forward and keeps step 2.
    barlo().welcomeWindow().show(&controller());
    loop().runUntilIdle();
    EXPECT_TRUE(window().isKeyWindow());
    EXPECT_TRUE(shows("Step 2 of 3"));
}

TEST_F(WelcomeWindowTest, OpenSettingsClosesTheGuideAndShowsTheSettings) {
    click("Continue");
    click("Continue");
    click("Open Settings");
    EXPECT_FALSE(listed());
    EXPECT_TRUE(barlo().settingsWindow().window().isVisible());
    EXPECT_TRUE(barlo().settingsWindow().window().isKeyWindow());
}

// A second launch on the same machine finds welcomeShownKey set and opens no guide.
TEST_F(WelcomeWindowTest, TheNextLaunchShowsNoGuide) {
    running.launch(*mac);
    loop().fastForwardBy(seconds(5));
    EXPECT_FALSE(listed());
}

// Untrusted: the choose step explains doing it by hand until access comes.
class WelcomeWithoutAccessTest : public WelcomeWindowFixture {
protected:
    WelcomeWithoutAccessTest() : WelcomeWindowFixture(false) {
        // Notes is running before Barlo launches, so the scan has an item to list.
        mac->launchApplication({.bundleIdentifier = "com.example.notes", .localizedName = "Notes"},
                               {{.title = "Notes", .length = 24}});
        launch();
    }
};

// The by-hand hint shows until trust arrives; within one poll interval the panel turns into the
// list, which shows its scanning message first and Hide Notes once the scan ends.
TEST_F(WelcomeWithoutAccessTest, GrantingAccessOnTheChooseStepTurnsThePanelIntoTheListWhichScansFirst) {
    click("Continue");
    EXPECT_TRUE(shows("Or do it by hand"));
    EXPECT_TRUE(shows("Hold ⌘ and drag icons to the left of the divider."));
    click("Grant Access…");
    EXPECT_TRUE(mac->accessibility().isPromptShown());

    mac->accessibility().setTrusted(true);
    loop().fastForwardBy(WelcomeGuide::trustPollInterval);
    EXPECT_FALSE(shows("Or do it by hand"));
    EXPECT_TRUE(shows(WelcomeItemList::scanningMessage));

    loop().fastForwardBy(seconds(3));
    EXPECT_FALSE(shows(WelcomeItemList::scanningMessage));
    EXPECT_TRUE(shows("Hide Notes"));
}

TEST_F(WelcomeWithoutAccessTest, ASwitchRecordsTheRequestThenMovesTheIcon) {
    // Trust is granted before the choose step, so the list scans at once instead of waiting for
    // the poll.
    mac->accessibility().setTrusted(true);
    click("Continue");
    loop().fastForwardBy(seconds(4));
    QAbstractButton* hideNotes = find<QAbstractButton>("Hide Notes");
    ASSERT_NE(hideNotes, nullptr);
    ASSERT_FALSE(hideNotes->isChecked()) << "Notes stands right of the divider";

    click("Hide Notes");
    const MenuBarItemID notes{.bundleID = "com.example.notes", .title = "Notes"};
    // The switch writes the request to the hidden set of the arrangement store straight away;
    // moving the icon and rescanning happen later.
    EXPECT_TRUE(ItemArrangementStore(services().platform().standardUserDefaults).arrangement().hidden.contains(notes));
    loop().fastForwardBy(seconds(10));
    hideNotes = find<QAbstractButton>("Hide Notes");
    ASSERT_NE(hideNotes, nullptr);
    EXPECT_TRUE(hideNotes->isChecked()) << "the list shows the scan after the move";
    EXPECT_TRUE(hideNotes->isEnabled());
    EXPECT_TRUE(listed()) << "the drag did not bury the guide";
}

} // namespace
} // namespace barlo::testing
