/*
 * Checks the simulated screen arrangement. Connecting and disconnecting lays out the frames around
 * a primary at the origin, the visible frame and notch come from the menu bar, and the main screen
 * is picked from the key window. The tests also cover flipping points between screen space and
 * accessibility space, and the screen-parameters notification posted to each Barlo process on a
 * later loop turn. Frames use a y-up space with the origin at the primary's bottom left, so a
 * taller screen with aligned tops has a negative minY.
 */
#include "MenuBarFixture.h"

#include <optional>
#include <vector>

namespace barlo::sim {
namespace {

using ScreensTest = MenuBarFixture;

// Keeps only the frames, in the order screens() lists them, so a whole layout compares in one
// expectation.
std::vector<Rect> framesOf(const std::vector<ScreenInfo>& screens) {
    std::vector<Rect> frames;
    frames.reserve(screens.size());
    for (const auto& screen : screens) {
        frames.push_back(screen.frame);
    }
    return frames;
}

TEST_F(ScreensTest, PrimaryComesFirstThenOthersInConnectionOrderEachRightOfTheLastWithTopsAligned) {
    mac->screens().connect({1512, 982}, Point{300, 200}); // the first is primary wherever it was asked to be
    mac->screens().connect({2560, 1440});
    mac->screens().connect({1920, 1080}, Point{-1920, 0});
    // The fourth screen goes right of the third, the last one connected, not right of the
    // rightmost: x = 0, and with tops aligned to the 1080-point screen, y = 1080 - 768 = 312. The
    // second gets y = 982 - 1440 = -458.
    mac->screens().connect({1024, 768});

    EXPECT_EQ(
        framesOf(mac->screens().screens()),
        (std::vector<Rect>{
            {{0, 0}, {1512, 982}}, {{1512, -458}, {2560, 1440}}, {{-1920, 0}, {1920, 1080}}, {{0, 312}, {1024, 768}}}));
}

TEST_F(ScreensTest, DisconnectingThePrimaryMakesTheNextPrimaryAtTheOrigin) {
    const ScreenId builtIn = mac->screens().connect({1512, 982});
    mac->screens().connect({2560, 1440});
    mac->screens().connect({1024, 768});

    mac->screens().disconnect(builtIn);

    // With the built-in screen gone, the 2560 x 1440 screen becomes primary at the origin, and the
    // 1024 x 768 one moves to x = 2560, y = 1440 - 768 = 672.
    EXPECT_EQ(framesOf(mac->screens().screens()),
              (std::vector<Rect>{{{0, 0}, {2560, 1440}}, {{2560, 672}, {1024, 768}}}));
}

TEST_F(ScreensTest, VisibleFrameIsBelowTheMenuBarAndTheNotchSpansTheMenuBar) {
    mac->screens().connect({1512, 982});
    mac->screens().connect({1512, 982}, std::nullopt, SimScreens::Notch{662, 188});

    const auto screens = mac->screens().screens();
    ASSERT_EQ(screens.size(), 2U);
    // The menu bar takes the top 24 points: 982 - 24 = 958.
    EXPECT_EQ(screens[0].visibleFrame, (Rect{{0, 0}, {1512, 958}}));
    EXPECT_FALSE(screens[0].notch);
    EXPECT_EQ(screens[1].visibleFrame, (Rect{{1512, 0}, {1512, 958}}));
    // The notch starts 662 points from its screen's left edge (1512 + 662 = 2174), is 188 wide,
    // and covers the menu bar's 24 points from y = 958.
    EXPECT_EQ(screens[1].notch, (Rect{{1512 + 662, 958}, {188, 24}}));
}

struct MainScreenCase {
    const char* name;
    std::optional<Rect> keyWindow;
    std::optional<double> expectedOriginX;
};

class MainScreen : public ScreensTest, public ::testing::WithParamInterface<MainScreenCase> {};

// Left: 1512 x 982 at 0 (primary); right: 2560 x 1440 at 1512.
TEST_P(MainScreen, IsTheScreenHoldingMostOfTheKeyWindowElseThePrimary) {
    mac->screens().connect({1512, 982});
    mac->screens().connect({2560, 1440});
    mac->screens().setKeyWindowFrame(GetParam().keyWindow);

    const auto main = mac->screens().mainScreen();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->frame.minX(), GetParam().expectedOriginX);
}

// In the two mostly cases the 400-point window straddles x = 1512: from 1212 it has 300 points on
// the primary and 100 on the right screen, and from 1412 the reverse. A window on no screen falls
// back to the primary.
INSTANTIATE_TEST_SUITE_P(KeyWindows, MainScreen,
                         ::testing::Values(MainScreenCase{"noKeyWindow", std::nullopt, 0},
                                           MainScreenCase{"onTheSecondScreen", Rect{{2000, 100}, {400, 300}}, 1512},
                                           MainScreenCase{"mostlyOnThePrimary", Rect{{1212, 100}, {400, 300}}, 0},
                                           MainScreenCase{"mostlyOnTheSecond", Rect{{1412, 100}, {400, 300}}, 1512},
                                           MainScreenCase{"onNoScreen", Rect{{-900, 100}, {400, 300}}, 0}),
                         CaseName());

TEST_F(ScreensTest, WithoutScreensThereIsNoMainScreen) {
    mac->screens().setKeyWindowFrame(Rect{{0, 0}, {100, 100}});
    EXPECT_FALSE(mac->screens().mainScreen());
}

struct TopRowCase {
    const char* name;
    std::size_t screen;
};

class PointerOnTopmostRow : public ScreensTest, public ::testing::WithParamInterface<TopRowCase> {};

// The conversion to screen space puts the top row at maxY, which the
// screen's frame (maximum edges exclusive) does not contain.
TEST_P(PointerOnTopmostRow, ReportsMaxYOfItsScreenJustOutsideItsFrame) {
    mac->screens().connect({1512, 982});
    mac->screens().connect({2560, 1440});                // taller, tops aligned
    mac->screens().connect({1920, 1080}, Point{0, 982}); // above the primary
    const ScreenInfo screen = mac->screens().screens()[GetParam().screen];
    const Point topRow = mac->screens().flipped(screen.frame).origin; // its top left, accessibility space
    const Point pointer{topRow.x + 50, topRow.y};

    const Point reported = mac->screens().flipped(pointer);

    // The flip mirrors y around the primary's height of 982. For the screen above, the top row is
    // y = -1080 in accessibility space and comes back as 982 + 1080 = 2062, its maxY.
    EXPECT_EQ(reported, (Point{topRow.x + 50, screen.frame.maxY()}));
    EXPECT_FALSE(screen.frame.contains(reported));
    EXPECT_TRUE(screen.frame.contains({reported.x, reported.y - 1}));
    EXPECT_EQ(mac->screens().flipped(reported), pointer) << "the flip is its own inverse";
}

INSTANTIATE_TEST_SUITE_P(Screens, PointerOnTopmostRow,
                         ::testing::Values(TopRowCase{"primary", 0}, TopRowCase{"tallerBeside", 1},
                                           TopRowCase{"above", 2}),
                         CaseName());

TEST_F(ScreensTest, PrimaryTopRowIsAccessibilityZero) {
    mac->screens().connect({1512, 982});
    // Points flip as y' = 982 - y; rects also subtract their height, so a 24-high rect at y = 0
    // lands at 982 - 0 - 24 = 958.
    EXPECT_EQ(mac->screens().flipped(Point{700, 0}), (Point{700, 982}));
    EXPECT_EQ(mac->screens().flipped(Rect{{700, 0}, {22, 24}}), (Rect{{700, 958}, {22, 24}}));
}

// Counts the screen-parameter notifications a process's centre posts.
class ScreenChangesHeard {
public:
    // The observer lambda captures this. count_ is declared before subscription_, so the counter
    // is initialized before the subscription is made.
    explicit ScreenChangesHeard(SimBarloProcess& process)
        : subscription_(process.defaultCenter().addObserver(applicationDidChangeScreenParametersNotification,
                                                            [this](const Notification&) { ++count_; })) {}
    std::size_t count() const { return count_; }

private:
    std::size_t count_ = 0;
    Subscription subscription_;
};

TEST_F(ScreensTest, ConnectingAndDisconnectingPostScreenParametersToEveryBarloProcessOnTheNextTurn) {
    mac->screens().connect({1512, 982});
    auto first = mac->launchBarlo();
    auto second = mac->launchBarlo();
    const ScreenChangesHeard firstHeard(*first);
    // Held in an optional so it can be dropped before its process below.
    std::optional<ScreenChangesHeard> secondHeard(std::in_place, *second);

    const ScreenId external = mac->screens().connect({2560, 1440});
    EXPECT_EQ(mac->screens().screens()[1].frame, (Rect{{1512, -458}, {2560, 1440}}));
    // Nothing is posted during connect itself; the notification waits for the loop.
    EXPECT_EQ(firstHeard.count(), 0U) << "not from inside the change";
    loop().runUntilIdle();
    EXPECT_EQ(firstHeard.count(), 1U);
    EXPECT_EQ(secondHeard->count(), 1U);

    mac->screens().disconnect(external);
    // The listener on the second process is dropped first, then the process, so only the first
    // process is still counting when the disconnect's notification runs.
    secondHeard.reset();
    second.reset();
    loop().runUntilIdle();
    EXPECT_EQ(firstHeard.count(), 2U);
}

} // namespace
} // namespace barlo::sim
