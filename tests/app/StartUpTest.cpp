/*
 * Checks Barlo's start-up on a simulated Mac through the fixture's launch helpers. The entry only
 * sets the activation policy, and the controller, main menu and updater start appear once the loop
 * runs. The tests also cover the welcome guide and its stored flag, commands and shortcuts that
 * arrive before start-up, the app shortcuts on offer, the main menu's layout, and update checks
 * from the divider menu. They read what Barlo did through the fixture's `calls`, `hidingChanges`
 * and `posted` records and the simulated services.
 */
#include "StartUpFixture.h"

#include "app/AutomationQueue.h"
#include "app/Updater.h"
#include "hiding/CalibrationStore.h"
#include "platform/sim/processes/SimAppShortcuts.h"
#include "platform/sim/windows/SimMenus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace barlo::testing {
namespace {

using StartUpTest = StartUpFixture;

TEST_F(StartUpTest, TheEntryMakesBarloAnAccessoryAppAndLaunchingFinishesOnTheLoop) {
    launch();
    EXPECT_EQ(services().application().activationPolicy(), ActivationPolicy::accessory);
    EXPECT_FALSE(barlo().appDelegate().menuBarController()) << "start-up waits for the end of launching";
    EXPECT_FALSE(services().application().mainMenu());

    // Running the loop delivers the end of launching; until then the controller and main menu are
    // absent.
    loop().runUntilIdle();

    EXPECT_TRUE(barlo().appDelegate().menuBarController());
    EXPECT_TRUE(services().application().mainMenu());
    EXPECT_EQ(mac->softwareUpdater().starts(), std::vector<bool>{true}) << "started, with gentle reminders";
}

TEST_F(StartUpTest, AFreshInstallationShowsTheWelcomeGuideOnceAfterStoringThatItDid) {
    launchAndSettle();
    // The single recorded entry lists three steps in the order they happened: the guide, the
    // updater's start, then the stored flag.
    EXPECT_EQ(calls, std::vector<std::string>{"welcomeGuide updaterStarted welcomeShown"});

    calls.clear();
    // A second launch on the same preferences records nothing, so the guide is not shown again.
    launchAndSettle();
    EXPECT_TRUE(calls.empty());
}

TEST_F(StartUpTest, AnInstallationThatCalibratedBeforeShowsNoGuideAndStoresNothingAboutIt) {
    // Seeds Barlo's preferences domain with one calibration entry before launch, as a run that
    // calibrated would leave it.
    auto domain = mac->preferences().read(sim::SimMac::barloDomain);
    domain.insert_or_assign(CalibrationStore::key, PropertyDictionary{{"1512x982@0", PropertyValue(483.0)}});
    ASSERT_TRUE(mac->preferences().write(sim::SimMac::barloDomain, domain));

    launchAndSettle();

    EXPECT_TRUE(calls.empty());
    // Besides showing no guide, the launch leaves the welcome-shown key unset.
    EXPECT_FALSE(defaults().objectForKey(welcomeShownKey));
}

TEST_F(StartUpTest, ACommandThatArrivedBeforeStartUpRunsOnceTheControllerIsConnectedBeforeTheUpdaterStarts) {
    mac->openURL("BARLO://TOGGLE"); // launches Barlo for it
    ASSERT_TRUE(running.process());
    // One pass of the loop both finishes start-up and runs the queued toggle.
    loop().runUntilIdle();

    // The toggle ran exactly once, as one started hiding change.
    EXPECT_EQ(hidingChanges, std::vector<std::string>{"started"});
    // The start-up sequence is unchanged by the queued command.
    EXPECT_EQ(calls, std::vector<std::string>{"welcomeGuide updaterStarted welcomeShown"});
    // The automation queue is drained once the controller is connected.
    EXPECT_TRUE(barlo().automation().pendingActions().empty());
}

// One case: `name` names the test, `titles` are shortcut actions run in that order before Barlo
// starts, `endsHidden` is the final state, and `posted` lists each hidden state the actions
// posted, in order.
struct ShortcutCase {
    const char* name;
    std::vector<std::string> titles;
    bool endsHidden;
    std::vector<bool> posted;
};

class ShortcutsBeforeStartUp : public StartUpFixture, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(ShortcutsBeforeStartUp, RunAtConnectionInArrivalOrderEachReadingTheStateTheOneBeforeLeft) {
    // Each action arrives before start-up and is queued; none runs until the loop runs below.
    for (const std::string& title : GetParam().titles) {
        mac->runShortcutAction(title);
    }
    loop().runUntilIdle();

    EXPECT_EQ(controller().state().isHidden, GetParam().endsHidden);
    EXPECT_EQ(posted, GetParam().posted);
}

// Barlo starts collapsed, so in toggleThenHide the toggle shows (posts false) and Hide collapses
// again (posts true); in toggleThenShow the Show finds the items already shown and posts nothing;
// hideWhileCollapsed posts nothing at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShortcutsBeforeStartUp,
    ::testing::Values(ShortcutCase{"toggleThenShow", {"Toggle Hidden Items", "Show Hidden Items"}, false, {false}},
                      ShortcutCase{"toggleThenHide", {"Toggle Hidden Items", "Hide Items"}, true, {false, true}},
                      ShortcutCase{"toggleTwiceThenShow",
                                   {"Toggle Hidden Items", "Toggle Hidden Items", "Show Hidden Items"},
                                   false,
                                   {false, true, false}},
                      ShortcutCase{"hideWhileCollapsed", {"Hide Items"}, true, {}}),
    CaseName());

TEST_F(StartUpTest, TheShortcutActionsAreOfferedWithTheirAppShortcuts) {
    launch();
    // A reference `dynamic_cast` throws `std::bad_cast` unless the platform's shortcuts are the
    // simulated ones.
    const auto& offered = dynamic_cast<sim::SimAppShortcuts&>(services().platform().shortcuts).actions();

    struct Expected {
        std::string title;
        bool opensApp;
        std::string phrase;
        std::string image;
    };
    // Only the search action opens the app when it runs.
    const std::vector<Expected> expected{
        {"Show Hidden Items", false, "Show hidden items in ${applicationName}", "eye"},
        {"Hide Items", false, "Hide items in ${applicationName}", "eye.slash"},
        {"Toggle Hidden Items", false, "Toggle hidden items in ${applicationName}", "arrow.left.arrow.right"},
        {"Search Menu Bar Items", true, "Search menu bar items in ${applicationName}", "magnifyingglass"},
    };
    // Order matters: offered actions are compared to this list index by index.
    ASSERT_EQ(offered.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(offered[i].title, expected[i].title);
        // Each short title equals its full title.
        EXPECT_EQ(offered[i].shortTitle, expected[i].title);
        EXPECT_EQ(offered[i].openAppWhenRun, expected[i].opensApp) << expected[i].title;
        EXPECT_EQ(offered[i].phrase, expected[i].phrase);
        EXPECT_EQ(offered[i].systemImageName, expected[i].image);
    }
}

TEST_F(StartUpTest, TheMainMenuHasEditAndWindowWithTargetlessItems) {
    launchAndSettle();
    const auto& menu = services().application().mainMenu();
    ASSERT_TRUE(menu);

    std::vector<std::string> described;
    for (const MenuItem& top : menu->items()) {
        // A top-level item carries no action, selector or key; it only opens a submenu bearing its
        // own title.
        EXPECT_FALSE(top.action);
        EXPECT_TRUE(top.selector.empty());
        EXPECT_TRUE(top.keyEquivalent.empty());
        ASSERT_TRUE(top.submenu);
        EXPECT_EQ(top.title, top.submenu->title());
        for (const MenuItem& item : top.submenu->items()) {
            EXPECT_FALSE(item.action) << "no target: the action travels the responder chain";
            // Each entry reads "menu title selector key mask", and a separator reads "menu -".
            described.push_back(top.title + " " +
                                (item.kind == MenuItem::Kind::separator
                                     ? "-"
                                     : item.title + " " + item.selector + " " + item.keyEquivalent + " " +
                                           std::to_string(item.keyEquivalentModifierMask)));
        }
    }
    // Redo shares Undo's key and differs only in its modifier mask.
    EXPECT_EQ(described, (std::vector<std::string>{
                             "Edit Undo undo: z 1048576", "Edit Redo redo: z 1179648", "Edit -",
                             "Edit Cut cut: x 1048576", "Edit Copy copy: c 1048576", "Edit Paste paste: v 1048576",
                             "Edit Select All selectAll: a 1048576", "Window Close performClose: w 1048576"}));
}

TEST_F(StartUpTest, CheckingForUpdatesBringsBarloForwardFirst) {
    launchAndSettle();
    std::vector<int> checksAtActivation;
    // The subscription lives to the end of the test, so each activation during the check records
    // how many checks had run by then.
    const Subscription activation = services().application().activated().connect(
        [&] { checksAtActivation.push_back(mac->softwareUpdater().checks()); });

    barlo().updater().checkForUpdates();

    // A count of 0 at the single activation shows Barlo came forward before the check began.
    EXPECT_EQ(checksAtActivation, std::vector<int>{0});
    EXPECT_EQ(mac->softwareUpdater().checks(), 1);
}

TEST_F(StartUpTest, TheDividerMenuChecksForUpdatesThroughTheUpdater) {
    launchAndSettle();
    const int activations = services().application().activations(); // the welcome guide's, at a first launch
    openDividerMenu();
    ASSERT_TRUE(mac->menus().chooseMenuItem("Check for Updates…"));
    loop().runUntilIdle();

    EXPECT_EQ(mac->softwareUpdater().checks(), 1);
    EXPECT_EQ(services().application().activations(), activations + 1)
        << "Barlo came forward for the framework's windows";
}

TEST_F(StartUpTest, QuitBarloInTheDividerMenuEndsTheProcess) {
    launchAndSettle();
    // Counts the status-area items while Barlo's divider is still among them.
    const std::size_t itemsWithBarlo = mac->menuBar().statusArea().order().size();
    openDividerMenu();
    ASSERT_TRUE(mac->menus().chooseMenuItem("Quit Barlo"));
    loop().runUntilIdle();

    EXPECT_FALSE(running.process());
    EXPECT_EQ(mac->menuBar().statusArea().order().size(), itemsWithBarlo - 1) << "its divider left the menu bar";
}

TEST_F(StartUpTest, TheAutomaticCheckFlagIsTheFrameworksOwn) {
    launchAndSettle();
    barlo().updater().setAutomaticallyChecksForUpdates(true);
    EXPECT_TRUE(mac->softwareUpdater().automaticallyChecksForUpdates());

    // The second launch reads the flag back from the simulated updater, not from Barlo's
    // preferences.
    launchAndSettle();
    EXPECT_TRUE(barlo().updater().automaticallyChecksForUpdates()) << "kept by the framework, not by Barlo";
    // Each start, the first and the relaunch, passed true.
    EXPECT_EQ(mac->softwareUpdater().starts(), (std::vector<bool>{true, true}));
}

} // namespace
} // namespace barlo::testing
