/*
 * Tests the toast presenter in two parts: its pure helpers that place a toast under an anchor and
 * choose the anchor's screen, then the presenter itself on a bare simulated machine whose anchor
 * always sits at x = 1000. A shown toast slides down 6 points while it fades in, unless reduce
 * motion is on, and is announced. It leaves after dismissDelay unless the pointer rests on it.
 * Later toasts wait in a queue behind the one on screen and behind its fade-out, and each brings
 * its own view into a single panel. Tests read both the presenter's state and the labels the panel
 * shows.
 */
#include "notices/ToastPresenter.h"
#include "notices/views/ToastViews.h"
#include "platform/sim/presets/BarePreset.h"
#include "platform/sim/windows/SimWindow.h"
#include "support/CaseName.h"
#include "support/SimMacFixture.h"
#include "support/ToastWindow.h"

#include <QAbstractButton>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace barlo::testing {
namespace {

using testing::PrintTo;

// One placement case: the toast's width, the anchor's centre x or none, and the expected origin x.
struct FrameCase {
    const char* name;
    double width;
    std::optional<double> centreX;
    double x;
};

class ToastFinalFrame : public ::testing::TestWithParam<FrameCase> {};

// A visible area of 1512 × 958 points; the toast is 80 points high.
TEST_P(ToastFinalFrame, StandsUnderItsCentreWithinTheMargins) {
    const Rect visible{{0, 0}, {1512, 958}};
    // The y never depends on the case: the toast sits 8 points below the top of the visible area,
    // here 958 − 8 − 80 = 870. The x centres the toast under centreX and is kept inside 12-point
    // margins.
    const Rect frame = ToastPresenter::finalFrame({GetParam().width, 80}, GetParam().centreX, visible);
    EXPECT_EQ(frame.origin.x, GetParam().x);
    EXPECT_EQ(frame.origin.y, 958 - 8 - 80);
    EXPECT_EQ(frame.size, (Size{GetParam().width, 80}));
}

// Worked values: 1000 − 160 = 840; with no centre the toast rests on the right margin at 1512 − 12
// − 320 = 1180; 1500 − 160 = 1340 passes 1180 and is clamped to it; 20 − 160 is clamped to 12; a
// 1500-wide toast is pinned to the left margin; 840.5 rounds to 841, 840.25 to 840.
INSTANTIATE_TEST_SUITE_P(Cases, ToastFinalFrame,
                         ::testing::Values(FrameCase{"centred", 320, 1000, 840},
                                           FrameCase{"withoutCentreAtTheRight", 320, std::nullopt, 1512 - 12 - 320},
                                           FrameCase{"pastTheRightEdge", 320, 1500, 1512 - 12 - 320},
                                           FrameCase{"pastTheLeftEdge", 320, 20, 12},
                                           FrameCase{"widerThanTheAreaAtTheLeft", 1500, 700, 12},
                                           FrameCase{"halvesRoundAwayFromZero", 320, 1000.5, 841},
                                           FrameCase{"lessThanHalfRoundsDown", 320, 1000.25, 840}),
                         CaseName());

// x is the anchor's centre, preferred is a screen index, and expected is the chosen index or none.
struct ScreenCase {
    const char* name;
    std::optional<double> x;
    std::optional<std::size_t> preferred;
    std::optional<std::size_t> expected;
};

class AnchorScreen : public ::testing::TestWithParam<ScreenCase> {};

// Two screens side by side and a third overlapping the second.
TEST_P(AnchorScreen, IsThePreferredOneWhenItSpansTheCentreElseTheFirstThatDoes) {
    // Screen 0 spans x 0 to 1512, screen 1 spans 1512 to 4072, and screen 2 spans 2000 to 3000,
    // inside screen 1.
    const std::vector<Rect> frames{{{0, 0}, {1512, 982}}, {{1512, 0}, {2560, 1440}}, {{2000, 0}, {1000, 800}}};
    EXPECT_EQ(anchorScreenIndex(GetParam().x, frames, GetParam().preferred), GetParam().expected);
}

// x = 2500 lies in screens 1 and 2, so a preferred 2 is kept while a preferred 0 gives way to the
// first screen that spans it, 1; x = 1512 falls to screen 1 because a right edge is outside; index
// 7 is ignored; at x = −5 no screen spans it and the preferred 1 stands.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorScreen,
    ::testing::Values(ScreenCase{"preferredSpansIt", 2500, 2, 2}, ScreenCase{"firstThatSpansIt", 2500, 0, 1},
                      ScreenCase{"rightEdgeIsOutside", 1512, 0, 1}, ScreenCase{"invalidPreferred", 100, 7, 0},
                      ScreenCase{"noneSpansIt", -5, 1, 1}, ScreenCase{"withoutCentre", std::nullopt, 2, 2},
                      ScreenCase{"neitherCentreNorPreferred", std::nullopt, std::nullopt, std::nullopt}),
    CaseName());

// Always under x = 1000 of its screen.
class FixedAnchor final : public ToastAnchorSource {
public:
    // The screen is set by the fixture once the preset has installed the machine's screens.
    ToastAnchor toastAnchor() const override { return {1000, screen}; }

    std::optional<ScreenInfo> screen;
};

// A presenter on the bare machine, its toasts under x = 1000.
class ToastPresenterTest : public SimMacFixture {
protected:
    // After a dismissal, the time until the panel has faded out and the next queued toast can come
    // on.
    static constexpr Duration untilFadedOut = ToastPresenter::fadeOutDuration;

    ToastPresenterTest() {
        // The preset must be installed before the anchor can take the first screen, and the anchor
        // must be set before any toast is shown.
        sim::installBarePreset(*mac);
        anchor.screen = mac->screens().screens().front();
        presenter.setAnchor(&anchor);
    }

    static Toast toast(const std::string& title, std::optional<Toast::Action> action = std::nullopt) {
        // The detail is the title plus " detail", so an announcement can be checked as "One. One
        // detail".
        return {.title = title, .detail = title + " detail", .action = std::move(action)};
    }
    // The title of the toast on screen, as its view reads.
    std::string shownTitle() {
        // Reads the label the view actually shows, rather than the presenter's state; "(none)"
        // when there is no visible panel.
        Window* panel = toastWindow(services().platform());
        if (!panel || !panel->isVisible()) {
            return "(none)";
        }
        const auto labels = panel->contentContainer()->findChildren<QLabel*>();
        return labels.empty() ? "(empty)" : labels.front()->text().toStdString();
    }
    std::string currentTitle() { return presenter.current() ? presenter.current()->title : "(none)"; }
    sim::SimWindow& panel() { return dynamic_cast<sim::SimWindow&>(*toastWindow(services().platform())); }
    // The pointer onto the toast, or well away from it.
    void pointAtToast() {
        // The window frame is converted with flipped into the coordinates the user's pointer
        // takes, then aimed at its centre.
        mac->user().moveTo(mac->screens().flipped(toastWindow(services().platform())->frame()).center());
    }
    void pointAway() { mac->user().moveTo({100, 500}); }

    FixedAnchor anchor;
    ToastPresenter presenter{services().platform(), std::make_unique<ToastViews>()};
};

TEST_F(ToastPresenterTest, SlidesDownAndFadesInUnderTheAnchor) {
    presenter.show(toast("One"));
    const Rect visible = mac->screens().screens().front().visibleFrame;
    const Rect final = toastWindow(services().platform())->frame();
    // Right after show, the panel stands 6 points above its final place, fully transparent.
    EXPECT_EQ(final.origin.y, visible.maxY() - ToastPresenter::gapBelowTop - final.size.height + 6)
        << "it starts 6 points higher";
    EXPECT_EQ(panel().alphaValue(), 0);

    loop().fastForwardBy(ToastPresenter::fadeInDuration);
    // Once the fade-in ends it has slid down to its final y, centred under x = 1000.
    EXPECT_EQ(panel().frame().origin, (Point{1000 - 160, final.origin.y - 6}));
    EXPECT_EQ(panel().frame().size.width, ToastPresenter::contentWidth);
    EXPECT_EQ(panel().alphaValue(), 1);
    EXPECT_EQ(panel().level(), WindowLevel::statusBar);
    // One announcement per toast, with the title and detail joined by ". ".
    EXPECT_EQ(services().application().announcements(), std::vector<std::string>{"One. One detail"});
}

TEST_F(ToastPresenterTest, WithReducedMotionItFadesInWithoutSliding) {
    mac->setReduceMotion(true);
    presenter.show(toast("One"));
    const Rect start = toastWindow(services().platform())->frame();
    loop().fastForwardBy(ToastPresenter::fadeInDuration);
    // With reduced motion the frame never moves during the fade-in; only alpha changes.
    EXPECT_EQ(panel().frame(), start);
    EXPECT_EQ(panel().alphaValue(), 1);
}

// Each toast brings its own view into the one panel.
TEST_F(ToastPresenterTest, ToastsQueueBehindTheOneOnScreenAndItsFadeOut) {
    presenter.show(toast("One"));
    presenter.show(toast("Two"));
    EXPECT_EQ(shownTitle(), "One");
    // The second toast waits in the queue while the first is on screen.
    ASSERT_EQ(presenter.queue().size(), 1U);

    loop().fastForwardBy(ToastPresenter::dismissDelay);
    // After dismissDelay the presenter has no current toast, even though the panel is still fading
    // out.
    EXPECT_EQ(currentTitle(), "(none)") << "fading out";
    presenter.show(toast("Three"));
    // A toast shown during the fade-out joins the queue instead of taking the fading panel.
    EXPECT_EQ(presenter.queue().size(), 2U) << "a toast shown during the fade waits too";

    loop().fastForwardBy(untilFadedOut);
    EXPECT_EQ(currentTitle(), "Two");
    EXPECT_EQ(shownTitle(), "Two");
    loop().fastForwardBy(ToastPresenter::dismissDelay + untilFadedOut);
    EXPECT_EQ(shownTitle(), "Three");
    loop().fastForwardBy(ToastPresenter::dismissDelay + untilFadedOut);
    EXPECT_EQ(shownTitle(), "(none)");
    // Once the last toast has gone, the panel is hidden but still exists, so toastWindow keeps
    // returning it.
    EXPECT_FALSE(toastWindow(services().platform())->isVisible()) << "ordered out, kept for the next";
}

TEST_F(ToastPresenterTest, AToastStaysUnderThePointerAndLeavesThreeSecondsAfterIt) {
    presenter.show(toast("One"));
    loop().fastForwardBy(seconds(5));
    pointAtToast();
    // While the pointer rests on the toast it stays, here 30 seconds after being pointed at.
    loop().fastForwardBy(seconds(30));
    EXPECT_EQ(currentTitle(), "One");

    pointAway();
    // After the pointer leaves, the toast stays exactly hoverRecheckDelay, checked 0.1 s on either
    // side.
    loop().fastForwardBy(ToastPresenter::hoverRecheckDelay - seconds(0.1));
    EXPECT_EQ(currentTitle(), "One");
    loop().fastForwardBy(seconds(0.1));
    EXPECT_EQ(currentTitle(), "(none)");
}

// Without the view's hover (the pointer already rested there when it
// appeared), the 8-second check finds the pointer and looks again later.
TEST_F(ToastPresenterTest, ThePointerOverTheToastAtItsTimeKeepsItForAnotherLook) {
    presenter.show(toast("One"));
    loop().fastForwardBy(ToastPresenter::fadeInDuration);
    const Rect frame = toastWindow(services().platform())->frame();
    // Its own view reports the pointer gone, and a hover report with an unknown id changes
    // nothing.
    presenter.hover(presenter.current()->id, false);
    presenter.hover(Toast::freshID(), true); // another toast's view: ignored
    loop().fastForwardBy(ToastPresenter::hoverRecheckDelay - seconds(0.5));
    // warp places the pointer without the view reporting a hover, so only the presenter's timed
    // check can find it.
    mac->input().pointer().warp(mac->screens().flipped(frame).center());
    loop().fastForwardBy(seconds(0.5));
    EXPECT_EQ(currentTitle(), "One") << "under the pointer at its time";
    pointAway();
    loop().fastForwardBy(ToastPresenter::hoverRecheckDelay);
    EXPECT_EQ(currentTitle(), "(none)");
}

TEST_F(ToastPresenterTest, ItsButtonRunsTheActionThenDismissesAndTheActionsToastQueues) {
    std::vector<std::string> done;
    // The action records which toast is current while it runs, then shows a second toast from
    // inside itself.
    presenter.show(toast("One", Toast::Action{.label = "Show", .perform = [&] {
                                                  done.push_back("action while " + currentTitle());
                                                  presenter.show(toast("Two"));
                                              }}));
    loop().fastForwardBy(ToastPresenter::fadeInDuration);
    const auto buttons = toastWindow(services().platform())->contentContainer()->findChildren<QAbstractButton*>();
    const auto show = std::ranges::find_if(buttons, [](QAbstractButton* b) { return b->text() == "Show"; });
    ASSERT_NE(show, buttons.end());
    (*show)->click();

    // The action ran while One was still current; only then was One dismissed, and Two waited for
    // the fade-out.
    EXPECT_EQ(done, std::vector<std::string>{"action while One"});
    EXPECT_EQ(currentTitle(), "(none)");
    loop().fastForwardBy(untilFadedOut);
    EXPECT_EQ(shownTitle(), "Two");
}

TEST_F(ToastPresenterTest, ItsCloseControlDismissesIt) {
    presenter.show(toast("One"));
    const auto buttons = toastWindow(services().platform())->contentContainer()->findChildren<QAbstractButton*>();
    // The close control is found by its accessible name rather than by its text.
    const auto close =
        std::ranges::find_if(buttons, [](QAbstractButton* b) { return b->accessibleName() == "Dismiss"; });
    ASSERT_NE(close, buttons.end());
    (*close)->click();
    loop().fastForwardBy(untilFadedOut);
    EXPECT_EQ(shownTitle(), "(none)");
}

} // namespace
} // namespace barlo::testing
