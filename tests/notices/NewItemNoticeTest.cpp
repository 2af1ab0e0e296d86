/*
 * Drives the new-icon notice end to end through a MenuBarController on the simulated bare machine.
 * Apps are launched with one status item each, and the controller's toast presenter is read back
 * as "title | detail | button" strings. Buttons are clicked in the real toast window. Every case
 * calls startLearnt first, so Clock is already known and only later launches count as new. The
 * cases cover Show or Hide chosen by where the icon landed, a busy mover turning Hide into a
 * message and a fresh toast, a refused move, several apps asking for a review, the notices
 * preference, the welcome window and where the toast stands.
 */
#include "hiding/ControllerFixture.h"
#include "moving/MenuBarItemMover.h"
#include "notices/NewItemToast.h"
#include "notices/SeenItemStore.h"
#include "platform/sim/processes/AppIcon.h"
#include "support/ToastWindow.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace barlo::testing {
namespace {

// The notice of new icons as the controller shows it, on the bare machine
// with Barlo's first look and the quiet minute after it behind it.
class NewItemNoticeTest : public ControllerFixture {
protected:
    static constexpr Duration untilFadedOut = ToastPresenter::fadeOutDuration;
    // A launch is looked at after a second.
    static constexpr Duration untilChecked = seconds(1.1);

    // Clock's item was there before Barlo, right of its divider.
    MenuBarController& startLearnt() {
        // Clock launches and settles before the controller starts, so the first look learns its
        // item silently.
        launch("Clock");
        loop().runUntilIdle();
        startCollapsed();
        // Two seconds plus the grace period gets past that first look and the quiet period after
        // it, before any case launches another app.
        loop().fastForwardBy(seconds(2) + SeenItemStore::gracePeriod);
        return *controller;
    }
    void launch(const std::string& name) {
        mac->launchApplication(
            {.bundleIdentifier = "com.example." + name, .localizedName = name, .icon = sim::appIcon(name)},
            {{.title = name, .length = 24}});
    }
    // The app's item, dropped right of the divider as a ⌘-drag would.
    void putRightOfTheDivider(const std::string& name) {
        sim::StatusArea& area = mac->menuBar().statusArea();
        // Each launch here gives exactly one item, so front() is that app's only item.
        const int item = itemsOf("com.example." + name).front();
        std::vector<int> others = area.order();
        // The item is taken out of the order first, so the divider's index is counted among the
        // other items. Index + 1 is then the slot just right of it.
        std::erase(others, item);
        const auto divider = std::ranges::find(others, idOf(controller->separatorItem()));
        area.moveItem(item, static_cast<std::size_t>(divider - others.begin()) + 1);
    }

    ToastPresenter& toasts() { return controller->toasts(); }
    // "Title | detail | button" of the toast on screen, or "(none)".
    std::string shown() {
        const auto& toast = toasts().current();
        if (!toast) {
            return "(none)";
        }
        // A missing detail and a missing action both print as empty, so a plain message reads
        // "text |  | ".
        return toast->title + " | " + toast->detail.value_or("") + " | " +
               (toast->action ? toast->action->label : std::string());
    }
    std::vector<std::string> queued() {
        std::vector<std::string> titles;
        for (const Toast& toast : toasts().queue()) {
            titles.push_back(toast.title);
        }
        return titles;
    }
    // The user clicks the toast's button, as it reads on screen.
    void clickButton(const std::string& text) {
        // The button is found by its on-screen text in the window's content, so the click goes
        // through what the user sees.
        const auto buttons = toastWindow(services().platform())->contentContainer()->findChildren<QAbstractButton*>();
        const auto button = std::ranges::find_if(buttons, [&](auto* b) { return b->text().toStdString() == text; });
        // On failure this ASSERT returns from clickButton, so click is never reached with end().
        ASSERT_NE(button, buttons.end()) << text;
        (*button)->click();
    }
    bool isLeftOfTheDivider(const std::string& name) {
        // The comparison is by left edges: the item is left of the divider when the divider's minX
        // is greater.
        return frameOf(controller->separatorItem()).minX() >
               mac->menuBar().statusArea().placement(itemsOf("com.example." + name).front())->frame.minX();
    }
};

TEST_F(NewItemNoticeTest, AnIconInTheHiddenSectionIsOfferedAndShownOut) {
    startLearnt();
    launch("Radio");
    // Radio's item lands left of the divider, in the hidden section, so the notice offers Show.
    loop().fastForwardBy(untilChecked);
    EXPECT_EQ(shown(), "Radio added a menu bar icon | It’s in your hidden section. | Show");
    EXPECT_TRUE(toasts().current()->icon) << "the app's icon";

    clickButton("Show");
    // Ten seconds lets the move and the scans and collapse after it finish.
    loop().fastForwardBy(seconds(10));
    EXPECT_FALSE(isLeftOfTheDivider("Radio"));
    EXPECT_EQ(shown(), "(none)");
    EXPECT_TRUE(queued().empty()) << "a move that worked says nothing more";
}

// The move that was asked for while another ran would be dropped.
TEST_F(NewItemNoticeTest, HideWhileAnotherMoveRunsSaysSoThenOffersTheSameNoticeAgain) {
    startLearnt();
    launch("Radio");
    loop().runUntilIdle();
    // Radio is moved right of the divider before the check, so the notice offers Hide instead.
    putRightOfTheDivider("Radio");
    loop().fastForwardBy(untilChecked);
    ASSERT_EQ(shown(), "Radio added a menu bar icon | It’s visible in your menu bar. | Hide");
    const Toast::ID first = toasts().current()->id;

    // Moving Clock keeps the mover busy while Hide is clicked.
    TaskHandle otherMove =
        spawn(loop(), controller->itemMover().move({.bundleID = "com.example.Clock", .title = "Clock"}, false));
    loop().runUntilIdle();
    ASSERT_TRUE(controller->itemMover().isBusy().get());
    clickButton("Hide");
    loop().runUntilIdle();
    loop().fastForwardBy(untilFadedOut);
    // The busy message replaces the notice on screen, and the notice waits in the queue behind it.
    EXPECT_EQ(shown(), std::string(NewItemToast::busyMessage) + " |  | ");
    EXPECT_EQ(queued(), std::vector<std::string>{"Radio added a menu bar icon"});

    // Once the busy message's dismiss delay and fade-out pass, the queued notice comes back.
    loop().fastForwardBy(ToastPresenter::dismissDelay + untilFadedOut);
    EXPECT_EQ(shown(), "Radio added a menu bar icon | It’s visible in your menu bar. | Hide");
    EXPECT_NE(toasts().current()->id, first) << "a toast of its own";
    clickButton("Hide");
    loop().fastForwardBy(seconds(10));
    // With the other move over, the same Hide now works.
    EXPECT_TRUE(isLeftOfTheDivider("Radio"));
}

TEST_F(NewItemNoticeTest, AMoveThatFailsSaysWhy) {
    startLearnt();
    launch("Radio");
    loop().fastForwardBy(untilChecked);
    // Marking Radio's item unmovable in the simulated drag makes the Show move fail.
    mac->input().drag().setMovable(itemsOf("com.example.Radio").front(), false);
    clickButton("Show");
    loop().runUntilIdle();
    ASSERT_TRUE(controller->itemMover().isBusy().get());
    // Steps of 0.1 s until the mover is idle, so the failure message has been posted however long
    // the attempts took.
    while (controller->itemMover().isBusy().get()) {
        loop().fastForwardBy(seconds(0.1));
    }
    loop().fastForwardBy(untilFadedOut);
    EXPECT_EQ(shown(), MenuBarItemMover::refusedMessage("Radio") + " |  | ");
}

TEST_F(NewItemNoticeTest, IconsOfSeveralAppsAskForAReviewInTheSettings) {
    startLearnt();
    launch("Radio");
    launch("Notes");
    loop().fastForwardBy(untilChecked);
    // With two apps, the toast names both and offers Review… instead of a move.
    EXPECT_EQ(shown(), "2 apps added menu bar icons | Notes, Radio | Review…");
    EXPECT_FALSE(toasts().current()->icon);
    std::vector<std::string> reviews;
    // The subscription lives to the end of the case, so the click is recorded.
    Subscription review = controller->itemsReviewRequested().connect([&] { reviews.emplace_back("items"); });
    clickButton("Review…");
    // No loop run comes between click and check, so the request is expected to fire during the
    // click.
    EXPECT_EQ(reviews, std::vector<std::string>{"items"});
}

TEST_F(NewItemNoticeTest, WithNoticesOffNothingShowsAndTheIconsAreStillLearnt) {
    startLearnt();
    preferences().notifyNewItems.set(false);
    launch("Radio");
    loop().fastForwardBy(seconds(5));
    EXPECT_EQ(shown(), "(none)");
    // Not only is nothing shown, no toast window exists at all.
    EXPECT_FALSE(toastWindow(services().platform()));

    preferences().notifyNewItems.set(true);
    launch("Notes");
    loop().fastForwardBy(untilChecked);
    // Radio was learnt while notices were off, so turning them back on offers Notes alone.
    EXPECT_EQ(shown(), "Notes added a menu bar icon | It’s in your hidden section. | Show") << "Radio is not offered";
}

TEST_F(NewItemNoticeTest, WhileTheWelcomeGuideIsOpenNothingShows) {
    startLearnt();
    const auto welcome = services().platform().windows.createWindow({{0, 0}, {400, 300}}, WindowStyle::titled);
    // A key window with the welcome identifier is enough to hold notices back. Ordering it out
    // lets the next launch's notice show.
    welcome->setIdentifier(NewItemNotice::welcomeWindowIdentifier);
    welcome->makeKeyAndOrderFront();
    launch("Radio");
    loop().fastForwardBy(untilChecked);
    EXPECT_EQ(shown(), "(none)");

    welcome->orderOut();
    launch("Notes");
    loop().fastForwardBy(untilChecked);
    EXPECT_EQ(shown(), "Notes added a menu bar icon | It’s in your hidden section. | Show");
}

// Once the overflow watch has found the button: it looks every 2 s.
TEST_F(NewItemNoticeTest, ToastsStandUnderTheCollapsedSectionsOverflowButton) {
    startLearnt();
    launch("Notes");
    // Notes' toast runs its whole course first, giving the overflow watch time to find the button
    // before Radio's toast is placed.
    loop().fastForwardBy(untilChecked + ToastPresenter::dismissDelay + untilFadedOut);
    ASSERT_EQ(shown(), "(none)");
    launch("Radio");
    loop().fastForwardBy(untilChecked + ToastPresenter::fadeInDuration);
    const Rect toast = toastWindow(services().platform())->frame();
    const auto overflow = mac->menuBar().statusArea().overflowButton();
    ASSERT_TRUE(overflow);
    // The toast is centred on the overflow button, rounded to whole points. Its top sits
    // gapBelowTop under the top of the first screen's visible frame.
    EXPECT_EQ(toast.midX(), std::round(overflow->frame.midX()));
    EXPECT_EQ(toast.maxY(), mac->screens().screens().front().visibleFrame.maxY() - ToastPresenter::gapBelowTop);
}

} // namespace
} // namespace barlo::testing
