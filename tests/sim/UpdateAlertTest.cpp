/*
 * Tests the alert that a check for updates puts up in the simulated platform. Each test sets the
 * bundle's version or shows windows, asks the updater to check and runs the loop until idle, then
 * reads the alert through the modal services, the window server's key window and the Qt widgets in
 * the alert's content container. The cases cover the alert's text, level, width and place in
 * front, closing it by a click on OK or by Return, checking again while it is up or after it
 * closed, and its removal when the process ends.
 */
#include "InputFixture.h"

#include "platform/sim/processes/SimUpdaterController.h"
#include "platform/sim/windows/SimAlert.h"
#include "support/KeyCodes.h"

#include <QLabel>
#include <QPushButton>

#include <string>
#include <vector>

namespace barlo::sim {
namespace {

class UpdateAlertTest : public InputFixture {
protected:
    // Runs the loop until idle after the check, so that by the time a test asserts, the alert is
    // already on screen and key.
    void check() {
        platform().updater.checkForUpdates();
        loop().runUntilIdle();
    }
    std::vector<const SimAlert*> alerts() { return mac->modalServices().alertsOnScreen(); }
    SimWindow& alertWindow() {
        // The alert is found as the key window, so each helper that uses it assumes the alert was
        // the last thing made key.
        SimWindow* key = mac->windowServer().keyWindow();
        EXPECT_NE(key, nullptr);
        return *key;
    }
    // The texts the alert's window shows, top to bottom.
    std::vector<std::string> shownTexts() {
        std::vector<std::string> texts;
        // Labels with empty text are skipped, so only the texts the user can read are compared.
        for (const QLabel* label : alertWindow().contentContainer()->findChildren<QLabel*>()) {
            if (!label->text().isEmpty()) {
                texts.push_back(label->text().toStdString());
            }
        }
        return texts;
    }
    // Takes the first push button in the container, which relies on the alert holding a single
    // button.
    QPushButton& okButton() { return *alertWindow().contentContainer()->findChild<QPushButton*>(); }
};

TEST_F(UpdateAlertTest, ACheckShowsTheFrameworksAnswerKeyAndInFrontOfBarlosWindows) {
    // Sets both a short version and a build; the alert's informative text names the short version
    // when there is one, and the build otherwise, as the next test shows.
    mac->bundle().setVersion("1.4.2", "7");
    const auto settings = platform().windows.createWindow({{100, 100}, {720, 480}}, WindowStyle::titled);
    settings->makeKeyAndOrderFront();

    check();

    ASSERT_EQ(alerts().size(), 1U);
    EXPECT_EQ(alerts()[0]->content().messageText, "You’re up to date!");
    SimWindow& window = alertWindow();
    EXPECT_EQ(&window, &alerts()[0]->window());
    // Although the settings window was key and in front before the check, the alert now heads the
    // window order.
    EXPECT_EQ(mac->windowServer().orderedWindows().front(), &window);
    EXPECT_EQ(window.level(), SimAlert::level);
    EXPECT_EQ(window.frame().size.width, SimAlert::width);
    EXPECT_FALSE(window.standardButtonFrame(WindowButton::close)) << "an alert has no title bar buttons";
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"You’re up to date!",
                                                      "Barlo 1.4.2 is currently the newest version available."}));
    EXPECT_EQ(okButton().text().toStdString(), "OK");
    EXPECT_EQ(mac->softwareUpdater().checks(), 1);
}

TEST_F(UpdateAlertTest, WithoutAShortVersionTheBuildIsNamed) {
    mac->bundle().setVersion(std::nullopt, "7");
    check();
    EXPECT_EQ(shownTexts().back(), "Barlo 7 is currently the newest version available.");
}

struct AnswerCase {
    const char* name;
    bool withReturn;
};

class AlertAnswer : public UpdateAlertTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AlertAnswer, ClosesTheAlert) {
    check();
    SimWindow& window = alertWindow();
    if (GetParam().withReturn) {
        user().pressKey(testing::keyReturn);
    } else {
        const QPushButton& ok = okButton();
        // Maps the button's centre from its own coordinates to the container's, then adds half a
        // point to each coordinate before converting it to screen space for the click.
        const QPoint centre = ok.mapTo(window.contentContainer(), ok.rect().center());
        user().click(userPoint(window.convertPointToScreen({centre.x() + 0.5, centre.y() + 0.5})));
    }
    loop().runUntilIdle();

    EXPECT_TRUE(alerts().empty());
    EXPECT_TRUE(mac->windowServer().orderedWindows().empty());
    EXPECT_EQ(mac->windowServer().keyWindow(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ways, AlertAnswer,
                         ::testing::Values(AnswerCase{"clickOnOK", false}, AnswerCase{"returnKey", true}), CaseName());

// Counts three checks: the first shows the alert, the second finds it still up, and the third
// follows its closing.
TEST_F(UpdateAlertTest, ACheckWhileTheAlertIsUpBringsItForwardAndACheckAfterShowsItAgain) {
    check();
    const auto other = platform().windows.createWindow({{100, 100}, {400, 300}}, WindowStyle::titled);
    other->makeKeyAndOrderFront();

    check();
    EXPECT_EQ(alerts().size(), 1U);
    // Two windows are ordered: the alert and the other window, so the second check did not add
    // another alert.
    EXPECT_EQ(mac->windowServer().orderedWindows().size(), 2U);
    EXPECT_EQ(mac->windowServer().keyWindow(), &alerts()[0]->window());

    user().pressKey(testing::keyReturn);
    loop().runUntilIdle();
    check();
    EXPECT_EQ(alerts().size(), 1U);
    EXPECT_EQ(mac->softwareUpdater().checks(), 3);
}

TEST_F(UpdateAlertTest, TheAlertGoesWithTheProcess) {
    check();
    // Ending the process takes the alert and its window off screen without any answer from the
    // user.
    barlo.reset();
    EXPECT_TRUE(alerts().empty());
    EXPECT_TRUE(mac->windowServer().orderedWindows().empty());
}

} // namespace
} // namespace barlo::sim
