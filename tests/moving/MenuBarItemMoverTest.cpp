/*
 * These tests drive MenuBarItemMover on a simulated laptop menu bar, moving items across the
 * divider between its shown and hidden sections. They cover several areas: the hold that keeps the
 * hidden section on screen during a move, the messages left in lastError, the busy flag that drops
 * a second move, and the arrangement record written before a move. They also cover putting back
 * the cursor and the app's own windows, reaching into the system overflow, and refresh storing a
 * held scan. Each test starts a move and fast-forwards the virtual loop past it. Timings of scans
 * are read back from the simulated log.
 */
#include "MoverFixture.h"

#include "discovery/ItemLookup.h"
#include "platform/core/Sleep.h"
#include "platform/sim/menubar/SimStatusItem.h"
#include "platform/sim/windows/SimWindow.h"
#include <charconv>

#include <gtest/gtest.h>

namespace barlo::testing {
namespace {

using Mover = MenuBarItemMover;

class MenuBarItemMoverTest : public MoverFixture {
protected:
    // The cursor was hidden once per move and shown as often; the pointer is back.
    void expectPointerRestored(const Point& where, int moves = 1) {
        EXPECT_EQ(pointer().hides(), moves);
        EXPECT_EQ(pointer().shows(), moves);
        EXPECT_TRUE(pointer().isCursorVisible());
        EXPECT_EQ(pointer().location(), where);
    }
    // When the scans that ended after `since` began, counted from `since`:
    // each scan's line ends with how long it took.
    std::vector<Duration> scanStartsSince(WallInstant since) {
        std::vector<Duration> times;
        for (const sim::LogEntry& entry : mac->log().entries()) {
            if (entry.category != "scan" || entry.time <= since) {
                continue;
            }
            const auto in = entry.text.rfind(" in ");
            double took = 0;
            const char* first = entry.text.data() + in + 4;
            EXPECT_EQ(std::from_chars(first, entry.text.data() + entry.text.size(), took).ec, std::errc())
                << entry.text;
            times.push_back(entry.time - seconds(took) - since);
        }
        return times;
    }
    // Shown, and left so: no automatic re-hide.
    void showSection() {
        // Auto re-hide is turned off before the toggle so the section stays shown through the rest
        // of the test. The one-second wait lets the toggle take effect before the assert.
        running.process()->preferences().autoRehideEnabled.set(false);
        controller->toggle();
        loop().fastForwardBy(seconds(1));
        ASSERT_FALSE(controller->state().isHidden);
    }

    // The pointer's starting place, used to check it is put back after each move.
    const Point rest{300, 500};
};

struct SameSideCase {
    const char* name;
    bool collapsed;
    bool hiddenItem; // Notes, left of the divider, else Tunnel
};

class MenuBarItemMoverSameSide : public MenuBarItemMoverTest, public ::testing::WithParamInterface<SameSideCase> {};

// An item asked to stay on its own side is not dragged and gets no message. A hold is still taken
// and released, and the section ends as it began. When collapsed, the first scan waits out
// holdSettle; when shown, it does not.
TEST_P(MenuBarItemMoverSameSide, NoDragAndNoMessageYetTheSectionIsHeldAndReleased) {
    const SameSideCase& c = GetParam();
    startOnLaptop();
    if (!c.collapsed) {
        showSection();
    }
    const double lengthBefore = controller->separatorItem().length();
    pointer().moveTo(rest);
    const WallInstant start = loop().wallNow();

    beginMove(c.hiddenItem ? notes : tunnel, c.hiddenItem);
    // Half of holdSettle is mid-hold, before any scan of a collapsed section is due.
    loop().fastForwardBy(MenuBarController::holdSettle / 2);
    EXPECT_EQ(controller->holdsShown(), 1);
    EXPECT_TRUE(mover().isBusy().get());
    // These tests treat a length of 22 as the shown divider; collapsed lengths compare greater.
    EXPECT_EQ(controller->separatorItem().length(), 22) << "the icons are on screen while held";
    loop().fastForwardBy(enough);

    ASSERT_TRUE(moveReturned);
    EXPECT_EQ(drags(), 0);
    EXPECT_EQ(mover().lastError().get(), std::nullopt);
    EXPECT_FALSE(mover().isBusy().get());
    EXPECT_EQ(controller->holdsShown(), 0);
    EXPECT_EQ(controller->state().isHidden, c.collapsed);
    EXPECT_EQ(controller->separatorItem().length(), lengthBefore) << "collapsed again, or still shown";
    const auto scans = scanStartsSince(start);
    ASSERT_FALSE(scans.empty());
    if (c.collapsed) {
        EXPECT_GE(scans.front(), MenuBarController::holdSettle) << "the icons get their time to come back";
    } else {
        EXPECT_LT(scans.front(), MenuBarController::holdSettle) << "nothing to wait for";
    }
    expectPointerRestored(rest);
}

INSTANTIATE_TEST_SUITE_P(Sides, MenuBarItemMoverSameSide,
                         ::testing::Values(SameSideCase{"collapsedShownItemToShown", true, false},
                                           SameSideCase{"collapsedHiddenItemToHidden", true, true},
                                           SameSideCase{"shownShownItemToShown", false, false},
                                           SameSideCase{"shownHiddenItemToHidden", false, true}),
                         CaseName());

// Notes starts hidden and out of reach. Just short of holdSettle the divider is already narrow,
// but the state still says hidden. After the move, Notes is on the shown side and the section has
// collapsed again.
TEST_F(MenuBarItemMoverTest, MovingWhileCollapsedWidensTheDividerWaitsMovesAndCollapsesAgain) {
    startOnLaptop();
    ASSERT_GT(controller->separatorItem().length(), 22);
    ASSERT_FALSE(itemIn(scan(), notes)->isReachable) << "in the overflow while collapsed";
    pointer().moveTo(rest);
    const WallInstant start = loop().wallNow();

    beginMove(notes, false);
    // One millisecond short of holdSettle: the divider must already be at its shown length.
    loop().fastForwardBy(MenuBarController::holdSettle - std::chrono::milliseconds(1));
    EXPECT_EQ(controller->separatorItem().length(), 22);
    EXPECT_TRUE(controller->state().isHidden) << "a hold is no change of state";
    loop().fastForwardBy(enough);
    ASSERT_FALSE(scanStartsSince(start).empty());
    EXPECT_GE(scanStartsSince(start).front(), MenuBarController::holdSettle);

    ASSERT_TRUE(moveReturned);
    EXPECT_EQ(drags(), 1);
    EXPECT_EQ(mover().lastError().get(), std::nullopt);
    EXPECT_GT(controller->separatorItem().length(), 22) << "collapsed again";
    EXPECT_EQ(controller->holdsShown(), 0);
    const auto moved = itemIn(scan(), notes);
    ASSERT_TRUE(moved);
    EXPECT_FALSE(moved->isHidden);
    EXPECT_TRUE(moved->isReachable) << "right of the divider, it stays on screen";
    expectPointerRestored(rest);
}

// The collapsed width hid everything before the move; with the icon gone
// from the right of the divider it would leave room for it, which the
// overflow watch's width check takes back on its next pass.
TEST_F(MenuBarItemMoverTest, AnItemMovedIntoTheHiddenSectionIsOutOfReachOnceItCollapsesAgain) {
    startOnLaptop();
    ASSERT_TRUE(itemIn(scan(), tunnel)->isReachable);

    // Tunnel goes from the shown side into the hidden section.
    moveAndSettle(tunnel, true);

    EXPECT_EQ(mover().lastError().get(), std::nullopt);
    EXPECT_FALSE(mover().isBusy().get());
    const auto moved = itemIn(scan(), tunnel);
    ASSERT_TRUE(moved);
    EXPECT_TRUE(moved->isHidden);
    EXPECT_FALSE(moved->isReachable);
    EXPECT_TRUE(controller->state().isHidden);
    EXPECT_EQ(controller->holdsShown(), 0);
    // The mover's post-move scan, which saw the icons held on screen, is the index's.
    const MenuBarItemInfo* held = findItem(controller->itemIndex().items().get(), tunnel);
    ASSERT_TRUE(held);
    EXPECT_TRUE(held->isHidden && held->isReachable);
    EXPECT_TRUE(controller->itemIndex().lastScan().get());
}

TEST_F(MenuBarItemMoverTest, AnItemTheSystemRefusesToMoveGetsTheMessage) {
    startOnLaptop();
    // Marks Tunnel as unmovable in the simulated drag, so the drag is attempted but has no effect.
    mac->input().drag().setMovable(itemId("com.example.tunnel", "Tunnel"), false);
    pointer().moveTo(rest);

    moveAndSettle(tunnel, true);

    EXPECT_EQ(drags(), 1);
    // The message uses the app's localized name, not the item title.
    EXPECT_EQ(mover().lastError().get(), "macOS did not let Tunnel VPN move. Try ⌘-dragging it by hand.");
    EXPECT_FALSE(itemIn(scan(), tunnel)->isHidden);
    expectPointerRestored(rest);
}

TEST_F(MenuBarItemMoverTest, AnItemThatIsGoneAfterTheDragGetsNoMessage) {
    startOnLaptop();
    beginMove(tunnel, true);
    // The app quits after the drag but before the mover checks the result. The item is then
    // absent, which yields no message.
    ASSERT_TRUE(fastForwardUntil([this] { return drags() == 1; }));
    mac->applications().quit(mac->applications().firstWithBundleIdentifier("com.example.tunnel")->pid);
    loop().fastForwardBy(enough);

    ASSERT_TRUE(moveReturned);
    EXPECT_EQ(mover().lastError().get(), std::nullopt);
    EXPECT_FALSE(itemIn(scan(), tunnel));
    EXPECT_EQ(controller->holdsShown(), 0);
}

// A hold keeps the icons on screen whatever else wants the divider: a
// calibration under way, the collapse after the move before, the re-hide
// timer of a show a moment ago.
struct HeldCase {
    const char* name;
    void (*before)(MenuBarController& controller, VirtualRunLoop& loop, MenuBarItemMover& mover);
};

class MenuBarItemMoverHeld : public MenuBarItemMoverTest, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(MenuBarItemMoverHeld, TheMoveReachesItsGoalAndTheSectionCollapsesAfterIt) {
    startOnLaptop();
    GetParam().before(*controller, loop(), mover());
    // Counted first because the rightAfterAnotherMove case makes a drag of its own.
    const long dragsBefore = drags();

    moveAndSettle(tunnel, true);

    EXPECT_EQ(mover().lastError().get(), std::nullopt);
    EXPECT_EQ(drags(), dragsBefore + 1);
    EXPECT_TRUE(itemIn(scan(), tunnel)->isHidden);
    EXPECT_FALSE(itemIn(scan(), tunnel)->isReachable) << "collapsed after the move";
    EXPECT_TRUE(controller->state().isHidden);
    // No "rejected" line in the menubar log means the competing claims never clashed with the
    // hold.
    for (const std::string& line : logLines("menubar")) {
        EXPECT_EQ(line.find("rejected"), std::string::npos) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuBarItemMoverHeld,
    ::testing::Values(HeldCase{"duringACalibration",
                               [](MenuBarController& controller, VirtualRunLoop& loop, MenuBarItemMover&) {
                                   // Half a second in, the calibration is still collapsing when
                                   // the move starts.
                                   controller.recalibrate();
                                   loop.fastForwardBy(seconds(0.5));
                                   ASSERT_TRUE(controller.isCollapsing());
                               }},
                      HeldCase{"rightAfterAnotherMove",
                               [](MenuBarController&, VirtualRunLoop& loop, MenuBarItemMover& mover) {
                                   // The first move runs to completion in 1 ms steps, so the
                                   // second starts the moment the first returns, while its
                                   // collapse is under way.
                                   bool returned = false;
                                   TaskHandle first =
                                       spawn(loop, moveAndRecord(&mover, {"com.example.notes", "Notes", 0}, false,
                                                                 &returned));
                                   while (!returned) {
                                       loop.fastForwardBy(std::chrono::milliseconds(1));
                                   }
                                   ASSERT_EQ(mover.lastError().get(), std::nullopt);
                               }},
                      HeldCase{"threeAndAHalfSecondsAfterShowing",
                               [](MenuBarController& controller, VirtualRunLoop& loop, MenuBarItemMover&) {
                                   // Shown 3.5 s ago, the section's re-hide falls due during the
                                   // move.
                                   controller.toggle();
                                   loop.fastForwardBy(seconds(3.5));
                                   ASSERT_FALSE(controller.state().isHidden) << "the re-hide is due at 5 s";
                               }}),
    CaseName());

TEST_F(MenuBarItemMoverTest, ASecondMoveWhileOneRunsIsDroppedSilently) {
    startOnLaptop();
    EXPECT_FALSE(mover().isBusy().get());
    mac->input().drag().setMovable(itemId("com.example.tunnel", "Tunnel"), false);
    // Tunnel is unmovable, so the first move ends with a known error the second must not
    // overwrite.
    beginMove(tunnel, true);
    loop().fastForwardBy(seconds(0.1));
    ASSERT_TRUE(mover().isBusy().get());

    bool secondReturned = false;
    TaskHandle second = spawn(loop(), moveAndRecord(&mover(), notes, false, &secondReturned));
    // runUntilIdle advances no time, so a second move that returns here never waited on the first.
    loop().runUntilIdle();
    EXPECT_TRUE(secondReturned) << "returns at once";
    EXPECT_TRUE(mover().isBusy().get());
    EXPECT_EQ(controller->holdsShown(), 1) << "no hold of its own";
    loop().fastForwardBy(enough);

    ASSERT_TRUE(moveReturned);
    EXPECT_FALSE(mover().isBusy().get());
    EXPECT_EQ(drags(), 1);
    EXPECT_TRUE(itemIn(scan(), notes)->isHidden) << "the dropped move did nothing";
    // The running move's refusal is still the error after the dropped one returned.
    EXPECT_EQ(mover().lastError().get(), Mover::refusedMessage("Tunnel VPN")) << "the running move's outcome stands";
    EXPECT_EQ(pointer().hides(), 1);
    EXPECT_EQ(pointer().shows(), 1);
}

// What the stored record says, read back from the defaults as a new process would.
bool recordedHidden(sim::SimBarloProcess& services, const MenuBarItemID& id) {
    // A fresh store over the same user defaults sees only what was written, not any in-memory
    // state of the mover's store.
    return ItemArrangementStore(services.platform().standardUserDefaults).arrangement().hidden.contains(id);
}

TEST_F(MenuBarItemMoverTest, AUserMoveIsRecordedBeforeItRunsAndStaysRecordedWhenRefused) {
    startOnLaptop();
    mac->input().drag().setMovable(itemId("com.example.tunnel", "Tunnel"), false);
    bool returned = false;
    TaskHandle request = spawn(loop(), recordThenMoveAndMark(&mover(), tunnel, true, &returned));
    // Idle with no time passed: the record is already written while the move is busy and no drag
    // has happened yet.
    loop().runUntilIdle();
    ASSERT_TRUE(mover().isBusy().get());
    EXPECT_TRUE(recordedHidden(services(), tunnel)) << "recorded before the move";
    EXPECT_EQ(drags(), 0);
    loop().fastForwardBy(enough);

    ASSERT_TRUE(returned);
    EXPECT_EQ(drags(), 1);
    EXPECT_EQ(mover().lastError().get(), Mover::refusedMessage("Tunnel VPN"));
    // The refusal does not undo the record, even though Tunnel is still shown.
    EXPECT_TRUE(recordedHidden(services(), tunnel));
    EXPECT_FALSE(itemIn(scan(), tunnel)->isHidden);
}

TEST_F(MenuBarItemMoverTest, AUserMoveDroppedWhileAnotherRunsIsStillRecorded) {
    startOnLaptop();
    const MenuBarItemID weather{"com.example.weather", "Weather", 0};
    beginMove(tunnel, true);
    loop().fastForwardBy(seconds(0.1));
    ASSERT_TRUE(mover().isBusy().get());

    bool returned = false;
    // Weather's move is dropped because Tunnel's is running, but its arrangement is still
    // recorded.
    TaskHandle request = spawn(loop(), recordThenMoveAndMark(&mover(), weather, true, &returned));
    loop().runUntilIdle();
    EXPECT_TRUE(returned) << "dropped at once";
    EXPECT_TRUE(recordedHidden(services(), weather));
    loop().fastForwardBy(enough);

    ASSERT_TRUE(moveReturned);
    EXPECT_EQ(drags(), 1);
    // Weather is not hidden, so the dropped move did nothing on screen.
    EXPECT_FALSE(itemIn(scan(), weather)->isHidden);
}

TEST_F(MenuBarItemMoverTest, ACallerThatStopsWaitingDoesNotStopTheMoveHalfway) {
    startOnLaptop();
    pointer().moveTo(rest);
    beginMove(tunnel, true);
    ASSERT_TRUE(fastForwardUntil([this] { return drags() == 1; }));
    // Cancelling the caller after the drag has begun leaves the move to finish: the item is
    // hidden, the hold is released and the key is released.
    caller.cancel();
    loop().fastForwardBy(enough);

    EXPECT_FALSE(mover().isBusy().get());
    EXPECT_EQ(mover().lastError().get(), std::nullopt);
    EXPECT_TRUE(itemIn(scan(), tunnel)->isHidden);
    EXPECT_EQ(controller->holdsShown(), 0);
    EXPECT_EQ(mac->input().modifierFlags(), 0U) << "⌘ was released";
    expectPointerRestored(rest);
}

TEST_F(MenuBarItemMoverTest, AFailedWarpBackIsLoggedAndTheCursorStillComesBack) {
    startOnLaptop();
    pointer().moveTo(rest);
    // Every warp of the simulated pointer fails from here on.
    pointer().failWarpsWith(sim::SimPointer::failure);

    moveAndSettle(tunnel, true);

    // The failure is logged; the cursor is still shown once, but its location is left wherever the
    // drag took it.
    EXPECT_TRUE(logged("drag", "error: pointer warp failed: 1000"));
    EXPECT_EQ(pointer().hides(), 1);
    EXPECT_EQ(pointer().shows(), 1);
    EXPECT_NE(pointer().location(), rest);
}

TEST_F(MenuBarItemMoverTest, BarloEndingDuringADragShowsTheCursorAndPostsNothingMore) {
    startOnLaptop();
    beginMove(tunnel, true);
    ASSERT_TRUE(fastForwardUntil([this] { return drags() == 1; }));
    const Point before = pointer().location();
    loop().fastForwardBy(seconds(0.3));
    ASSERT_NE(pointer().location(), before) << "dragging";
    // The controller goes and the caller is cancelled. The checks run before any time passes, so
    // the cursor is shown and put back at once, and later time brings no further drag steps.
    controller.reset();
    caller.cancel();

    EXPECT_EQ(pointer().hides(), 1);
    EXPECT_EQ(pointer().shows(), 1);
    EXPECT_EQ(pointer().location(), before) << "put back";
    loop().fastForwardBy(enough);
    EXPECT_EQ(pointer().location(), before) << "no further drag steps";
    EXPECT_EQ(loop().pendingTaskCount(), 0U) << loop().describePendingTasks();
}

// An open settings or welcome window stays in front through the drag, which
// deactivates Barlo, and is key again at its own level afterwards.
TEST_F(MenuBarItemMoverTest, BarlosOwnWindowsFloatDuringTheDragAndGetTheirPlaceBack) {
    // Settings and welcome are visible windows with the app's identifiers. closedSettings has an
    // identifier but is never ordered front. other has an identifier the mover leaves alone. Only
    // the visible two are raised to floating during the drag and restored afterwards.
    startOnLaptop();
    WindowServer& windows = platform().windows;
    const auto titled = WindowStyle::titled | WindowStyle::closable;
    const auto settings = windows.createWindow({{100, 100}, {400, 300}}, titled);
    settings->setIdentifier("com.quillfen.Barlo.settings");
    const auto welcome = windows.createWindow({{200, 150}, {400, 300}}, titled);
    welcome->setIdentifier("com.quillfen.Barlo.welcome");
    const auto closedSettings = windows.createWindow({{200, 150}, {400, 300}}, titled);
    closedSettings->setIdentifier("com.quillfen.Barlo.settings");
    const auto other = windows.createWindow({{300, 200}, {400, 300}}, titled);
    other->setIdentifier("com.quillfen.Barlo.other");
    platform().application.activate();
    welcome->orderFrontRegardless();
    settings->makeKeyAndOrderFront();
    other->orderFrontRegardless();
    const pid_t barlo = services().application().processIdentifier();

    beginMove(tunnel, true);
    ASSERT_TRUE(fastForwardUntil([this] { return drags() == 1; }));
    loop().fastForwardBy(seconds(0.5)); // past the press on Tunnel's item
    EXPECT_FALSE(mac->windowServer().isActive(barlo)) << "the press went to another app's item";
    EXPECT_EQ(settings->level(), WindowLevel::floating);
    EXPECT_EQ(welcome->level(), WindowLevel::floating);
    EXPECT_EQ(other->level(), WindowLevel::normal);
    EXPECT_EQ(closedSettings->level(), WindowLevel::normal) << "not visible, not raised";
    // Neither of the first two windows in front is other, so the floating pair sits ahead of it
    // during the drag.
    const auto& front = mac->windowServer().orderedWindows();
    ASSERT_GE(front.size(), 3U);
    EXPECT_NE(front[0]->id(), static_cast<sim::SimWindow&>(*other).id());
    EXPECT_NE(front[1]->id(), static_cast<sim::SimWindow&>(*other).id());
    loop().fastForwardBy(enough);

    ASSERT_TRUE(moveReturned);
    EXPECT_TRUE(mac->windowServer().isActive(barlo));
    EXPECT_TRUE(settings->isKeyWindow()) << "key before the drag";
    EXPECT_EQ(settings->level(), WindowLevel::normal);
    EXPECT_EQ(welcome->level(), WindowLevel::normal);
    const auto& after = mac->windowServer().orderedWindows();
    ASSERT_GE(after.size(), 3U);
    // Third place means the restored pair is still ahead of other after the drag.
    EXPECT_EQ(after[2]->id(), static_cast<sim::SimWindow&>(*other).id()) << "the two stay in front of it";
}

struct KeyBeforeCase {
    const char* name;
    bool welcomeKey; // else the settings window, which the app lists first
};

class KeyWindowAfterTheDrag : public MenuBarItemMoverTest, public ::testing::WithParamInterface<KeyBeforeCase> {};

// Both windows are raised; the one the user was in is key again, and in front.
TEST_P(KeyWindowAfterTheDrag, IsTheOneThatWasKeyBefore) {
    startOnLaptop();
    const auto settings = platform().windows.createWindow({{100, 100}, {400, 300}}, WindowStyle::titled);
    settings->setIdentifier("com.quillfen.Barlo.settings");
    const auto welcome = platform().windows.createWindow({{200, 150}, {400, 300}}, WindowStyle::titled);
    welcome->setIdentifier("com.quillfen.Barlo.welcome");
    const auto& key = GetParam().welcomeKey ? welcome : settings;
    const auto& other = GetParam().welcomeKey ? settings : welcome;
    platform().application.activate();
    other->makeKeyAndOrderFront();
    key->makeKeyAndOrderFront();

    beginMove(tunnel, true);
    loop().fastForwardBy(enough);

    ASSERT_TRUE(moveReturned);
    EXPECT_TRUE(key->isKeyWindow());
    EXPECT_FALSE(other->isKeyWindow());
    ASSERT_FALSE(mac->windowServer().orderedWindows().empty());
    // Frontmost again after the drag, not only key.
    EXPECT_EQ(mac->windowServer().orderedWindows().front(), key.get());
}

INSTANTIATE_TEST_SUITE_P(Windows, KeyWindowAfterTheDrag,
                         ::testing::Values(KeyBeforeCase{"settingsKey", false}, KeyBeforeCase{"welcomeKey", true}),
                         CaseName());

// A window above floating already is lowered to floating for the drag and then given its own
// statusBar level back, not normal.
TEST_F(MenuBarItemMoverTest, ARaisedWindowKeepsALevelOfItsOwn) {
    startOnLaptop();
    const auto welcome = platform().windows.createWindow({{200, 150}, {400, 300}}, WindowStyle::titled);
    welcome->setIdentifier("com.quillfen.Barlo.welcome");
    welcome->setLevel(WindowLevel::statusBar);
    welcome->makeKeyAndOrderFront();

    beginMove(tunnel, true);
    ASSERT_TRUE(fastForwardUntil([this] { return drags() == 1; }));
    EXPECT_EQ(welcome->level(), WindowLevel::floating);
    loop().fastForwardBy(enough);

    EXPECT_EQ(welcome->level(), WindowLevel::statusBar);
    EXPECT_TRUE(welcome->isKeyWindow());
}

// The laptop, shown: Clipboard sits in the system's overflow. With the
// divider at 0 it still does, and the overflow button stays.
class MenuBarItemMoverOverflow : public MenuBarItemMoverTest {
protected:
    // The section is shown and Clipboard is in the system overflow. The laidOut handler stamps the
    // first moment the divider reaches length 0 and withholds the overflow button for 60 s from
    // then. It also stamps when the overflow first expands. Each scan line between those two
    // moments counts as one look for the button. At look number showButtonAfterLook the
    // withholding is cut to half a poll pause, so the button appears during the wait that follows.
    MenuBarItemMoverOverflow() {
        startOnLaptop();
        showSection();
        const auto item = itemIn(scan(), clipboard);
        EXPECT_TRUE(item && !item->isReachable && item->isDisplayed && item->isHidden);
        // From the moment the divider is at 0, the system is slow to show its button.
        laidOut = mac->menuBar().statusArea().laidOut().connect([this] {
            // The controller is checked for null before its divider length is read.
            if (!dividerAtZero && controller && controller->separatorItem().length() == 0) {
                dividerAtZero = loop().wallNow();
                mac->accessibility().withholdOverflowButtonFor(seconds(60));
            }
            if (!expanded && mac->menuBar().statusArea().isOverflowExpanded()) {
                expanded = loop().wallNow();
            }
        });
        looks = mac->log().appended().connect([this] {
            if (dividerAtZero && !expanded && mac->log().entries().back().category == "scan") {
                lookTimes.push_back(loop().wallNow());
                // With the default of 0 this never matches, since the list has at least one entry
                // once pushed.
                if (lookTimes.size() == showButtonAfterLook) {
                    // Shown during the wait that follows this look.
                    mac->accessibility().withholdOverflowButtonFor(Mover::overflowButtonPollPause / 2);
                }
            }
        });
        pointer().moveTo(rest);
    }

    // The look, counted from 1, after which the button appears.
    std::size_t showButtonAfterLook = 0; // never
    std::optional<WallInstant> dividerAtZero;
    std::optional<WallInstant> expanded;
    // When each look for the button ended, until the press.
    std::vector<WallInstant> lookTimes;
    Subscription laidOut;
    Subscription looks;
};

TEST_F(MenuBarItemMoverOverflow, AnOverflowButtonSeenOnlyAtTheThirdLookIsPressedAfterTheThirdWait) {
    // The button shows only during the third wait, so the fourth look is the first to find it.
    showButtonAfterLook = 3; // the first look and two rescans miss it

    moveAndSettle(clipboard, false);

    ASSERT_TRUE(dividerAtZero && expanded);
    ASSERT_EQ(lookTimes.size(), 4U) << "the first look and three rescans, the third after the third wait";
    // The first look waits at least settlePause after the divider reaches 0.
    EXPECT_GE(lookTimes[0] - *dividerAtZero, Mover::settlePause);
    for (std::size_t i = 1; i < lookTimes.size(); ++i) {
        EXPECT_GE(lookTimes[i] - lookTimes[i - 1], Mover::overflowButtonPollPause) << "a wait before look " << i + 1;
    }
    // The press follows the finding look within one poll pause.
    EXPECT_LT(*expanded - lookTimes[3], Mover::overflowButtonPollPause) << "pressed right after the last look";

    EXPECT_EQ(mover().lastError().get(), std::nullopt);
    EXPECT_EQ(drags(), 1);
    EXPECT_FALSE(mac->menuBar().statusArea().isOverflowExpanded()) << "closed again";
    // Back at 22: the shown length it had before the move.
    EXPECT_EQ(controller->separatorItem().length(), 22) << "its length back";
    const auto moved = itemIn(scan(), clipboard);
    ASSERT_TRUE(moved);
    EXPECT_FALSE(moved->isHidden);
    EXPECT_TRUE(moved->isReachable);
    expectPointerRestored(rest);
}

TEST_F(MenuBarItemMoverOverflow, AnOverflowButtonThatNeverShowsLeavesTheItemTuckedAway) {
    moveAndSettle(clipboard, false);

    // A first look and four rescans, all missing the button, before the mover gives up.
    EXPECT_EQ(lookTimes.size(), 5U) << "the first look and four more";
    EXPECT_EQ(mover().lastError().get(), "Clipboard History is tucked away by macOS and cannot be reached right now.");
    EXPECT_FALSE(expanded) << "nothing pressed";
    EXPECT_EQ(drags(), 0);
    // The divider gets its shown length back even though nothing was pressed.
    EXPECT_EQ(controller->separatorItem().length(), 22);
    EXPECT_TRUE(itemIn(scan(), clipboard)->isHidden);
    expectPointerRestored(rest);
}

TEST_F(MenuBarItemMoverOverflow, AnIconAlreadyHiddenInTheOverflowIsLeftAlone) {
    // An item already hidden and asked to stay hidden: the divider never goes to 0, nothing is
    // pressed, and nothing is dragged.
    moveAndSettle(clipboard, true);

    EXPECT_EQ(mover().lastError().get(), std::nullopt);
    EXPECT_EQ(drags(), 0);
    EXPECT_FALSE(expanded) << "nothing to reach in for";
    EXPECT_FALSE(dividerAtZero);
    EXPECT_TRUE(itemIn(scan(), clipboard)->isHidden);
    expectPointerRestored(rest);
}

// Closing the overflow after the drag is one more click on the menu bar:
// the settings window is key again, at its own level, only if it comes back
// after that; and it is not left floating when the overflow never opens.
class MenuBarItemMoverOverflowWithSettings : public MenuBarItemMoverOverflow {
protected:
    // The base constructor has already started the laptop, shown the section and placed the
    // pointer. settings is created by its member initializer before this body makes it key.
    MenuBarItemMoverOverflowWithSettings() {
        settings->setIdentifier("com.quillfen.Barlo.settings");
        platform().application.activate();
        settings->makeKeyAndOrderFront();
    }
    void expectSettingsBack() {
        EXPECT_FALSE(mac->menuBar().statusArea().isOverflowExpanded());
        EXPECT_TRUE(settings->isKeyWindow());
        EXPECT_EQ(settings->level(), WindowLevel::normal);
    }

    // Created by its initializer after the base constructor has run, so the laptop is already
    // started.
    std::shared_ptr<Window> settings = platform().windows.createWindow({{100, 100}, {400, 300}}, WindowStyle::titled);
};

// The button shows after the first look, so the overflow opens and the item is dragged. Settings
// is key again only after the overflow is closed.
TEST_F(MenuBarItemMoverOverflowWithSettings, TheSettingsWindowComesBackOnceTheOverflowIsClosed) {
    showButtonAfterLook = 1;
    moveAndSettle(clipboard, false);
    EXPECT_EQ(drags(), 1);
    expectSettingsBack();
}

// The overflow never opens and nothing is dragged. Settings must still end key and at normal
// level, not left floating.
TEST_F(MenuBarItemMoverOverflowWithSettings, TheSettingsWindowComesBackWhenTheOverflowNeverOpens) {
    moveAndSettle(clipboard, false);
    EXPECT_EQ(drags(), 0);
    expectSettingsBack();
}

struct MessageCase {
    const char* name;
    // Starts the machine and readies the fault; returns the item to move.
    MenuBarItemID (*setUp)(MenuBarItemMoverTest& test, sim::SimMac& mac);
    const char* message;
};

class MenuBarItemMoverMessages : public MenuBarItemMoverTest, public ::testing::WithParamInterface<MessageCase> {
public:
    // Builds an item ID with index 0. The using-declarations below make the fixture's protected
    // starters callable from the setUp lambdas through the downcast.
    MenuBarItemID idOf(const char* bundleID, const char* title) { return {bundleID, title, 0}; }
    using MenuBarItemMoverTest::dividerId;
    using MenuBarItemMoverTest::startOnBareMachine;
    using MenuBarItemMoverTest::startOnLaptop;
};

TEST_P(MenuBarItemMoverMessages, SaysWhyTheItemDidNotMove) {
    // setUp both starts the machine and plants the fault, so each case chooses its own starting
    // machine.
    const MenuBarItemID id = GetParam().setUp(*this, *mac);

    moveAndSettle(id, true);

    EXPECT_EQ(mover().lastError().get(), std::string(GetParam().message));
    EXPECT_EQ(drags(), 0);
    EXPECT_EQ(controller->holdsShown(), 0);
    // Equal hide and show counts mean the cursor is not left hidden by a failed move.
    EXPECT_EQ(pointer().hides(), pointer().shows());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, MenuBarItemMoverMessages,
    ::testing::Values(MessageCase{"noSuchItem",
                                  [](MenuBarItemMoverTest& test, sim::SimMac&) {
                                      // This downcast is valid because every case runs inside a
                                      // MenuBarItemMoverMessages test.
                                      auto& self = static_cast<MenuBarItemMoverMessages&>(test);
                                      self.startOnLaptop();
                                      // The app exists, but no item of its has this title.
                                      return self.idOf("com.example.tunnel", "Tunnel Two");
                                  },
                                  "Could not find that item in the menu bar."},
                      MessageCase{"withoutAccessibility",
                                  [](MenuBarItemMoverTest& test, sim::SimMac& mac) {
                                      auto& self = static_cast<MenuBarItemMoverMessages&>(test);
                                      self.startOnLaptop();
                                      // Trust is withdrawn after startup, so the item cannot be
                                      // found and the same message results.
                                      mac.accessibility().setTrusted(false);
                                      return self.idOf("com.example.tunnel", "Tunnel");
                                  },
                                  "Could not find that item in the menu bar."},
                      MessageCase{"dividerNotFound",
                                  [](MenuBarItemMoverTest& test, sim::SimMac& mac) {
                                      auto& self = static_cast<MenuBarItemMoverMessages&>(test);
                                      self.startOnLaptop();
                                      // The divider's AXTitle is withheld from the simulated
                                      // accessibility data; this also yields the "not found"
                                      // message.
                                      mac.accessibility().withholdAttribute(self.dividerId(), "AXTitle");
                                      return self.idOf("com.example.tunnel", "Tunnel");
                                  },
                                  "Could not find that item in the menu bar."},
                      MessageCase{"hiddenByItsApp",
                                  [](MenuBarItemMoverTest& test, sim::SimMac& mac) {
                                      auto& self = static_cast<MenuBarItemMoverMessages&>(test);
                                      self.startOnBareMachine();
                                      // Too long for any menu bar: off the bar, and no overflow to sit in.
                                      mac.launchApplication(
                                          {.bundleIdentifier = "com.example.ghost", .localizedName = "Ghost"},
                                          {{.title = "Ghost", .length = 12000}});
                                      // A length of 12000 puts the item off the bar entirely, with
                                      // no overflow to hold it. The message then blames the item's
                                      // own app.
                                      return self.idOf("com.example.ghost", "Ghost");
                                  },
                                  "Ghost is not in the menu bar right now; its own app is hiding it."}),
    CaseName());

struct RefreshCase {
    const char* name;
    bool trusted;
};

class MenuBarItemMoverRefresh : public MenuBarItemMoverTest, public ::testing::WithParamInterface<RefreshCase> {};

Task<> refreshOnce(MenuBarItemMover* mover, bool* done) {
    // The task is kept in a local before awaiting, so it outlives the await.
    auto refreshing = mover->refresh();
    co_await refreshing;
    *done = true;
}

TEST_P(MenuBarItemMoverRefresh, StoresAScanTakenWhileHeldAndTheIndexOnlyWhileTrusted) {
    startOnLaptop();
    const double collapsedLength = controller->separatorItem().length();
    mac->accessibility().setTrusted(GetParam().trusted);
    // The new-item watcher's first look has filled the index already.
    const auto scannedBefore = controller->itemIndex().lastScan().get();

    bool done = false;
    TaskHandle refreshing = spawn(loop(), refreshOnce(&mover(), &done));
    loop().fastForwardBy(enough);

    ASSERT_TRUE(done);
    EXPECT_EQ(controller->holdsShown(), 0);
    // The hold taken for the scan is released and the divider returns to its collapsed length.
    EXPECT_EQ(controller->separatorItem().length(), collapsedLength);
    const MenuBarItemIndex& index = controller->itemIndex();
    if (GetParam().trusted) {
        // Notes is hidden while collapsed, so finding it reachable shows the stored scan was taken
        // during the hold.
        const MenuBarItemInfo* held = findItem(index.items().get(), notes);
        ASSERT_TRUE(held);
        EXPECT_TRUE(held->isReachable) << "scanned while the section was held on screen";
        EXPECT_NE(index.lastScan().get(), scannedBefore);
    } else {
        EXPECT_EQ(index.lastScan().get(), scannedBefore) << "nothing stored";
    }
}

INSTANTIATE_TEST_SUITE_P(Permission, MenuBarItemMoverRefresh,
                         ::testing::Values(RefreshCase{"trusted", true}, RefreshCase{"untrusted", false}), CaseName());

TEST_F(MenuBarItemMoverTest, TheControllerMakesOneMoverOnFirstUse) {
    startOnLaptop();
    // Called twice: the second call must return the same object, and its store must be the
    // process's own arrangement store.
    MenuBarItemMover& first = controller->itemMover();
    EXPECT_EQ(&controller->itemMover(), &first);
    EXPECT_EQ(&first.store, &running.process()->itemArrangementStore());
}

} // namespace
} // namespace barlo::testing
