/*
 * Drives the settings window to its About pane and checks the name, version line and tagline it
 * shows. It then checks that each of the pane's three links reaches the simulated updater, the
 * settings' welcome-guide signal or the simulated browser.
 */
#include "settings/SettingsWindowFixture.h"
#include "settings/views/AboutView.h"

#include <gtest/gtest.h>

namespace barlo::testing {

namespace {

class AboutPaneTest : public SettingsWindowFixture {
protected:
    // Launches Barlo and opens the window first, so the pane is chosen in a window that already
    // exists.
    void openAbout() {
        launch();
        open();
        choosePane("About");
    }
};

TEST_F(AboutPaneTest, ShowsTheVersionWithAQuestionMarkForAMissingPart) {
    mac->bundle().setVersion("1.4.2", std::nullopt);
    openAbout();
    EXPECT_TRUE(shows("Barlo"));
    EXPECT_TRUE(shows("Version 1.4.2 (?)"));
    EXPECT_TRUE(shows("A small, native menu bar manager for macOS 27."));
}

TEST_F(AboutPaneTest, ItsLinksCheckForUpdatesAskForTheGuideAndOpenTheWebSite) {
    openAbout();
    click("Check for Updates…");
    EXPECT_EQ(mac->softwareUpdater().checks(), 1);

    int guideRequests = 0;
    const Subscription watching = settings().welcomeGuideRequested().connect([&] { ++guideRequests; });
    click("Show Welcome Guide");
    EXPECT_EQ(guideRequests, 1);

    click(AboutView::webSiteLabel);
    EXPECT_EQ(mac->webBrowser().openedURLs(), std::vector<std::string>{AboutView::webSite});
}

} // namespace

} // namespace barlo::testing
