/*
 * Tests the simulated input pipeline on the bare preset as Barlo sees it. It covers synthetic and
 * user events passing through session event taps, global and local monitors, status item buttons,
 * the overflow button and the ⌘-drag mover that reorders menu bar items. Events travel on the main
 * loop, so each test posts events or performs a gesture, runs loop().runUntilIdle(), then checks
 * what taps, monitors and actions recorded and the resulting item order. Parameterised suites
 * cover drop positions, button masks, tap creation conditions, monitor targets, closing clicks and
 * the exact event sequences SimUser gestures produce.
 */
#include "InputFixture.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace barlo::sim {
namespace {

// Left and right button presses and releases only. Moves and drags are left out, so taps using
// this mask never see pointer motion.
constexpr EventMask mouseButtons = eventMask(EventType::leftMouseDown) | eventMask(EventType::leftMouseUp) |
                                   eventMask(EventType::rightMouseDown) | eventMask(EventType::rightMouseUp);
// All bits set, so a tap with this mask sees flagsChanged, moves and drags too.
constexpr EventMask everything = ~EventMask{0};

using Types = std::vector<EventType>;

class InputTest : public InputFixture {
protected:
    QuartzEvents& quartz() { return platform().quartzEvents; }

    // A tap that writes down the types it is called with and answers `verdict`.
    std::unique_ptr<EventTap> recordingTap(Types& seen, EventMask mask,
                                           EventTap::Verdict verdict = EventTap::Verdict::pass) {
        // seen is captured by reference, so the vector must outlive the returned tap.
        return quartz().createSessionEventTap(mask, [&seen, verdict](EventType type, const InputEvent&) {
            seen.push_back(type);
            return verdict;
        });
    }

    // The mover's gesture: ⌘ down, move onto the item, press, drag in twenty
    // steps to `targetX`, release, ⌘ up; every event but the last carries `flags`.
    void postCommandDrag(Rect item, double targetX, std::uint64_t flags) {
        // Each drag step moves (targetX - start.x) / 20 further; for example, from x 100 to 200,
        // step 5 posts x 125 and step 20 lands exactly on 200. ASSERT_TRUE inside the lambda only
        // leaves the lambda, so a failed creation skips that one event.
        const Point start = item.center();
        auto post = [this, flags](std::optional<InputEvent> event) {
            ASSERT_TRUE(event);
            event->flags = flags;
            quartz().post(*event);
        };
        post(quartz().createKeyboardEvent(55, true));
        post(quartz().createMouseEvent(EventType::mouseMoved, start));
        post(quartz().createMouseEvent(EventType::leftMouseDown, start));
        for (int step = 1; step <= 20; ++step) {
            post(quartz().createMouseEvent(EventType::leftMouseDragged,
                                           {start.x + (targetX - start.x) * step / 20, start.y}));
        }
        post(quartz().createMouseEvent(EventType::leftMouseUp, {targetX, start.y}));
        // Posted directly rather than through post, so it keeps the flags it was created with.
        quartz().post(*quartz().createKeyboardEvent(55, false));
        loop().runUntilIdle();
    }
};

TEST_F(InputTest, EventsTravelOnTheMainLoopAndThePointerFollowsThem) {
    user().moveTo({100, 0});
    // moveTo only queues the motion, so the pointer has not moved yet.
    EXPECT_NE(quartz().currentPointerLocation(), (Point{100, 0})) << "nothing moves before the loop runs";

    loop().runUntilIdle();

    EXPECT_EQ(quartz().currentPointerLocation(), (Point{100, 0}));
    // Event monitors report in screen space, so the accessibility point (100, 0) reads as y 982
    // there.
    EXPECT_EQ(platform().eventMonitors.mouseLocation(), (Point{100, 982})) << "the topmost row reports maxY";
}

struct DragCase {
    const char* name;
    std::uint64_t flags;
    std::vector<std::string> order;
};

class SyntheticCommandDrag : public InputTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(SyntheticCommandDrag, MovesTheItemOnlyWithCommandHeld) {
    launch("com.example.alpha", {{.title = "Alpha", .length = 30}});
    launch("com.example.beta", {{.title = "Beta", .length = 30}});
    ASSERT_EQ(titles(), (std::vector<std::string>{"Beta", "Alpha", "Input", "Clock"}));

    // The drop lands 6 points right of Alpha's right edge. This moves Beta past Alpha only when
    // the parameter's flags carry ⌘.
    postCommandDrag(frameOf(itemTitled("Beta")), frameOf(itemTitled("Alpha")).maxX() + 6, GetParam().flags);

    EXPECT_EQ(titles(), GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, SyntheticCommandDrag,
    ::testing::Values(DragCase{"withCommand", ModifierFlag::command, {"Alpha", "Beta", "Input", "Clock"}},
                      DragCase{"withoutCommand", 0, {"Beta", "Alpha", "Input", "Clock"}}),
    CaseName());

// drop is in accessibility space: y 12 is on the menu bar, y 100 is below it.
struct DropCase {
    const char* name;
    const char* dragged;
    Point drop;
    std::vector<std::string> order;
};

// Left to right: Beta [1264, 1294], Alpha [1310, 1340], the divider
// [1356, 1378], Input [1394, 1418], Clock [1434, 1504].
class DropRule : public InputTest, public ::testing::WithParamInterface<DropCase> {
protected:
    // Each new item appears left of the earlier ones, so creating the divider, then Alpha, then
    // Beta gives the left-to-right layout in the comment above.
    DropRule() {
        divider = barloItem(22, "Barlo divider");
        launch("com.example.alpha", {{.title = "Alpha", .length = 30}});
        launch("com.example.beta", {{.title = "Beta", .length = 30}});
    }

    std::shared_ptr<StatusItem> divider;
};

TEST_P(DropRule, PutsTheItemWhereItIsDropped) {
    user().commandDrag(centreOf(GetParam().dragged), GetParam().drop);
    loop().runUntilIdle();

    EXPECT_EQ(titles(), GetParam().order);
}

// Worked drops: x 1344 lies between Alpha's right edge 1340 and the divider's left edge 1356, so
// Beta lands there. x 1384 lies between the divider's right edge 1378 and Input's left edge 1394.
// x 1400 is left of Input's middle 1406 and goes before it, while 1410 goes after it. x 500 is
// left of every item, and y 100 is off the bar, so the order is unchanged.
INSTANTIATE_TEST_SUITE_P(
    Drops, DropRule,
    ::testing::Values(
        DropCase{"twelveLeftOfTheDivider", "Beta", {1344, 12}, {"Alpha", "Beta", "Barlo divider", "Input", "Clock"}},
        DropCase{"sixRightOfTheDivider", "Beta", {1384, 12}, {"Alpha", "Barlo divider", "Beta", "Input", "Clock"}},
        DropCase{"onAnItemsLeftHalf", "Beta", {1400, 12}, {"Alpha", "Barlo divider", "Beta", "Input", "Clock"}},
        DropCase{"onAnItemsRightHalf", "Beta", {1410, 12}, {"Alpha", "Barlo divider", "Input", "Beta", "Clock"}},
        DropCase{"leftOfEveryItem", "Alpha", {500, 12}, {"Alpha", "Beta", "Barlo divider", "Input", "Clock"}},
        DropCase{"offTheMenuBar", "Beta", {1384, 100}, {"Beta", "Alpha", "Barlo divider", "Input", "Clock"}}),
    CaseName());

TEST_F(InputTest, AnImmovableItemStays) {
    // With Clock immovable, dragging it does nothing. Dragging Input to x 1500, in the right half
    // of Clock [1434, 1504], still puts Input after it.
    mac->input().drag().setMovable(itemTitled("Clock"), false);

    user().commandDrag(centreOf("Clock"), {500, 12});
    loop().runUntilIdle();
    EXPECT_EQ(titles(), (std::vector<std::string>{"Input", "Clock"}));

    user().commandDrag(centreOf("Input"), {1500, 12});
    loop().runUntilIdle();
    EXPECT_EQ(titles(), (std::vector<std::string>{"Clock", "Input"})) << "others still move past it";
}

TEST_F(InputTest, ATapThatSwallowsTheMouseDownAndUpKeepsTheClickFromItsTarget) {
    int actions = 0;
    const auto item = barloItem(22, "Barlo divider");
    item->button().setAction([&actions] { ++actions; });
    // The action fires on both press and release, so one click without the tap gives two actions,
    // matching the final count of 2.
    item->button().sendActionOn(eventMask(EventType::leftMouseDown) | eventMask(EventType::leftMouseUp));
    Types seen;
    auto tap = recordingTap(seen, mouseButtons, EventTap::Verdict::swallow);

    user().click(centreOf("Barlo divider"));
    loop().runUntilIdle();
    EXPECT_EQ(seen, (Types{EventType::leftMouseDown, EventType::leftMouseUp}));
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(quartz().currentPointerLocation(), centreOf("Barlo divider")) << "the pointer moved all the same";

    tap.reset();
    user().click(centreOf("Barlo divider"));
    loop().runUntilIdle();
    EXPECT_EQ(actions, 2) << "without the tap, both reach the button";
}

TEST_F(InputTest, ASlowTapIsDisabledAndToldWithTheFollowingEvent) {
    Types tapSaw;
    Types monitorSaw;
    std::vector<bool> enabledWhenCalled;
    std::unique_ptr<EventTap> tap;
    // tap is captured by reference and assigned after creation; that is safe to read in the
    // callback because callbacks run only inside the loop.
    tap = quartz().createSessionEventTap(mouseButtons, [&](EventType type, const InputEvent&) {
        tapSaw.push_back(type);
        enabledWhenCalled.push_back(tap->isEnabled());
        if (type == EventType::tapDisabledByTimeout) {
            tap->setEnabled(true);
        }
        return EventTap::Verdict::swallow;
    });
    const auto monitor = platform().eventMonitors.addGlobalMonitor(
        mouseButtons, [&monitorSaw](const InputEvent& event) { monitorSaw.push_back(event.type); });
    mac->input().taps().setSlow(true);

    user().click(desktop);
    loop().runUntilIdle();

    // The tap answers the press while enabled, is then disabled, and sees the timeout notice in
    // place of the release. That is why the second call finds it disabled.
    EXPECT_EQ(tapSaw, (Types{EventType::leftMouseDown, EventType::tapDisabledByTimeout}));
    EXPECT_EQ(enabledWhenCalled, (std::vector<bool>{true, false}));
    EXPECT_EQ(monitorSaw, (Types{EventType::leftMouseDown, EventType::leftMouseUp})) << "a slow tap swallows nothing";
    EXPECT_TRUE(tap->isEnabled()) << "enabled again by its callback";
}

TEST_F(InputTest, TheTapCreatedLastSeesEventsFirst) {
    std::vector<std::string> calls;
    EventTap::Verdict secondAnswers = EventTap::Verdict::pass;
    // first is created before second, so it is consulted after second; a swallow from second keeps
    // the event from reaching first.
    const auto first = quartz().createSessionEventTap(mouseButtons, [&calls](EventType, const InputEvent&) {
        calls.push_back("first");
        return EventTap::Verdict::pass;
    });
    const auto second = quartz().createSessionEventTap(mouseButtons, [&](EventType, const InputEvent&) {
        calls.push_back("second");
        return secondAnswers;
    });

    user().press(SimUser::Button::left);
    loop().runUntilIdle();
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "first"}));

    calls.clear();
    secondAnswers = EventTap::Verdict::swallow;
    user().release(SimUser::Button::left);
    loop().runUntilIdle();
    EXPECT_EQ(calls, (std::vector<std::string>{"second"})) << "a swallowed event goes no further";
}

// created is the expected outcome: a tap exists only when Barlo is trusted and creation is not
// made to fail.
struct TapCreationCase {
    const char* name;
    bool trusted;
    bool creationFails;
    bool created;
};

class TapCreation : public InputTest, public ::testing::WithParamInterface<TapCreationCase> {};

TEST_P(TapCreation, NeedsTrustAndAWillingSystem) {
    mac->accessibility().setTrusted(GetParam().trusted);
    mac->input().taps().setCreationFails(GetParam().creationFails);

    const auto tap = quartz().createSessionEventTap(
        mouseButtons, [](EventType, const InputEvent&) { return EventTap::Verdict::pass; });

    EXPECT_EQ(tap != nullptr, GetParam().created);
}

INSTANTIATE_TEST_SUITE_P(Conditions, TapCreation,
                         ::testing::Values(TapCreationCase{"trusted", true, false, true},
                                           TapCreationCase{"untrusted", false, false, false},
                                           TapCreationCase{"failing", true, true, false}),
                         CaseName());

TEST_F(InputTest, TapsLeaveWithTheirProcess) {
    Types seen;
    const auto tap = recordingTap(seen, mouseButtons);

    // Ending Barlo's process silences the tap even though the test still holds the tap object.
    barlo.reset();
    user().click(desktop);
    loop().runUntilIdle();

    EXPECT_TRUE(seen.empty());
}

TEST_F(InputTest, TapsSeeNothingWhileBarloIsUntrusted) {
    Types seen;
    const auto tap = recordingTap(seen, mouseButtons);
    // Trust is withdrawn after the tap was created, and the tap stops seeing events.
    mac->accessibility().setTrusted(false);

    user().click(desktop);
    loop().runUntilIdle();

    EXPECT_TRUE(seen.empty());
}

// click is in accessibility space. global and local are the expected counts of monitor calls for
// one click there.
struct MonitorCase {
    const char* name;
    Point click;
    int global;
    int local;
};

// Barlo's divider stands at [1356, 1378], its window at [100, 400] x [200, 400] (accessibility space).
class Monitors : public InputTest, public ::testing::WithParamInterface<MonitorCase> {
protected:
    Monitors() {
        item = barloItem(22, "Barlo divider");
        // createWindow takes a screen-space frame, so its numbers differ from the
        // accessibility-space bounds given in the comment above.
        window = platform().windows.createWindow({{100, 582}, {300, 200}},
                                                 WindowStyle::titled | WindowStyle::fullSizeContentView);
        window->orderFrontRegardless();
    }

    std::shared_ptr<StatusItem> item;
    std::shared_ptr<Window> window;
};

TEST_P(Monitors, GlobalOnesSeeOtherAppsEventsAndLocalOnesBarlos) {
    int global = 0;
    int local = 0;
    const auto down = eventMask(EventType::leftMouseDown);
    const auto globalMonitor = platform().eventMonitors.addGlobalMonitor(down, [&](const InputEvent&) { ++global; });
    const auto localMonitor = platform().eventMonitors.addLocalMonitor(down, [&](const InputEvent& event) {
        ++local;
        return std::optional<InputEvent>(event);
    });

    user().click(GetParam().click);
    loop().runUntilIdle();

    EXPECT_EQ(global, GetParam().global);
    EXPECT_EQ(local, GetParam().local);
}

// x 1406 falls on Input and 1367 on Barlo's divider [1356, 1378]. Clicks on other apps' items, the
// bare bar or the desktop reach global monitors only, and clicks on Barlo's own window or item
// reach local monitors only.
INSTANTIATE_TEST_SUITE_P(Targets, Monitors,
                         ::testing::Values(MonitorCase{"anotherAppsItem", {1406, 12}, 1, 0},
                                           MonitorCase{"theBareMenuBar", {600, 12}, 1, 0},
                                           MonitorCase{"theDesktop", desktop, 1, 0},
                                           MonitorCase{"barlosWindow", {250, 300}, 0, 1},
                                           MonitorCase{"barlosStatusItem", {1367, 12}, 0, 1}),
                         CaseName());

TEST_F(InputTest, WhileGlobalMonitorsAreRefusedNoneCanBeAddedAndEarlierOnesStillSee) {
    int earlier = 0;
    int refused = 0;
    const auto down = eventMask(EventType::leftMouseDown);
    const auto before = platform().eventMonitors.addGlobalMonitor(down, [&](const InputEvent&) { ++earlier; });
    mac->input().setGlobalMonitorsRefused(true);
    // A refused add returns an empty result, and its callback is never called.
    EXPECT_FALSE(platform().eventMonitors.addGlobalMonitor(down, [&](const InputEvent&) { ++refused; }));
    mac->input().setGlobalMonitorsRefused(false);
    int later = 0;
    const auto after = platform().eventMonitors.addGlobalMonitor(down, [&](const InputEvent&) { ++later; });
    ASSERT_TRUE(before);
    ASSERT_TRUE(after);

    user().click(desktop);
    loop().runUntilIdle();
    EXPECT_EQ(earlier, 1);
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(later, 1);
}

TEST_F(InputTest, ALocalMonitorThatAnswersNothingKeepsTheEventFromItsTarget) {
    int actions = 0;
    const auto item = barloItem(22, "Barlo divider");
    item->button().setAction([&actions] { ++actions; });
    // Returning an empty optional drops the release, so the button's action never runs.
    const auto monitor = platform().eventMonitors.addLocalMonitor(
        eventMask(EventType::leftMouseUp), [](const InputEvent&) { return std::optional<InputEvent>(); });

    user().click(centreOf("Barlo divider"));
    loop().runUntilIdle();

    EXPECT_EQ(actions, 0);
}

TEST_F(InputTest, LocalMonitorsRunInOrderAndHandOnTheirAnswer) {
    const auto item = barloItem(22, "Barlo divider");
    std::vector<std::uint64_t> flags;
    item->button().setAction([&] { flags.push_back(platform().application.currentEvent()->flags); });
    const auto up = eventMask(EventType::leftMouseUp);
    // Monitors run in install order and each sees the previous one's answer. The first sees flags
    // 0 and adds shift, then the second and the button's current event both carry shift.
    const auto first = platform().eventMonitors.addLocalMonitor(up, [&flags](const InputEvent& event) {
        flags.push_back(event.flags);
        InputEvent changed = event;
        changed.flags |= ModifierFlag::shift;
        return std::optional<InputEvent>(changed);
    });
    const auto second = platform().eventMonitors.addLocalMonitor(up, [&flags](const InputEvent& event) {
        flags.push_back(event.flags);
        return std::optional<InputEvent>(event);
    });

    user().click(centreOf("Barlo divider"));
    loop().runUntilIdle();

    EXPECT_EQ(flags, (std::vector<std::uint64_t>{0, ModifierFlag::shift, ModifierFlag::shift}));
}

TEST_F(InputTest, KeysGoToTheKeyWindowElseToTheFrontmostApp) {
    int global = 0;
    int local = 0;
    const auto down = eventMask(EventType::keyDown);
    const auto globalMonitor = platform().eventMonitors.addGlobalMonitor(down, [&](const InputEvent&) { ++global; });
    const auto localMonitor = platform().eventMonitors.addLocalMonitor(down, [&](const InputEvent& event) {
        ++local;
        return std::optional<InputEvent>(event);
    });

    // With no Barlo key window the key goes to the frontmost app, so only the global monitor
    // counts it.
    user().pressKey(0);
    loop().runUntilIdle();
    EXPECT_EQ(global, 1);
    EXPECT_EQ(local, 0);

    const auto window = platform().windows.createWindow({{100, 100}, {300, 200}}, WindowStyle::titled);
    // Once Barlo has a key window, keys go to Barlo and only its local monitor sees them.
    window->makeKeyAndOrderFront();
    user().pressKey(0);
    loop().runUntilIdle();
    EXPECT_EQ(global, 1);
    EXPECT_EQ(local, 1);
}

TEST_F(InputTest, TheReleaseGoesWhereThePressWent) {
    int actions = 0;
    const auto item = barloItem(22, "Barlo divider");
    item->button().setAction([&actions] { ++actions; });

    user().moveTo(centreOf("Barlo divider"));
    user().press(SimUser::Button::left);
    // The release happens over the desktop but still goes to the item that took the press, so the
    // action runs once.
    user().moveTo(desktop);
    user().release(SimUser::Button::left);
    loop().runUntilIdle();

    EXPECT_EQ(actions, 1);
}

TEST_F(InputTest, AnUnfinishedDragIsForgottenAtTheNextPress) {
    int actions = 0;
    const auto item = barloItem(22, "Barlo divider");
    item->button().setAction([&actions] { ++actions; });
    bool swallowed = false;
    const auto tap =
        quartz().createSessionEventTap(eventMask(EventType::leftMouseUp), [&swallowed](EventType, const InputEvent&) {
            // std::exchange returns the old false on the first release, which is swallowed, and
            // true from then on, which passes. Only the drag's release is lost.
            return std::exchange(swallowed, true) ? EventTap::Verdict::pass : EventTap::Verdict::swallow;
        });

    user().commandDrag(centreOf("Input"), {500, 12}); // its release never arrives
    user().click(centreOf("Barlo divider"));
    loop().runUntilIdle();

    // The half-finished drag of Input leaves the order unchanged. The next press on the divider
    // starts afresh and its click reaches the button.
    EXPECT_EQ(titles(), (std::vector<std::string>{"Barlo divider", "Input", "Clock"}));
    EXPECT_EQ(actions, 1);
}

struct ButtonCase {
    const char* name;
    EventMask mask;
    SimUser::Button button;
    std::uint64_t flags;
    std::optional<EventType> sentOn;
};

class ButtonClicks : public InputTest, public ::testing::WithParamInterface<ButtonCase> {};

// The action runs only when the mask holds the clicked button's down or up type. While it runs,
// currentEvent() is that event with the click's flags.
TEST_P(ButtonClicks, SendTheActionPerTheMaskWithTheEventCurrent) {
    const auto item = barloItem(22, "Barlo divider");
    std::vector<std::optional<InputEvent>> current;
    item->button().setAction([&] { current.push_back(platform().application.currentEvent()); });
    item->button().sendActionOn(GetParam().mask);

    const Point centre = centreOf("Barlo divider");
    // Left clicks use click() and right clicks use rightClick(); the case decides which button is
    // pressed.
    if (GetParam().button == SimUser::Button::left) {
        user().click(centre, GetParam().flags);
    } else {
        user().rightClick(centre, GetParam().flags);
    }
    loop().runUntilIdle();

    if (!GetParam().sentOn) {
        EXPECT_TRUE(current.empty());
        return;
    }
    ASSERT_EQ(current.size(), 1U);
    ASSERT_TRUE(current[0]);
    EXPECT_EQ(current[0]->type, *GetParam().sentOn);
    EXPECT_EQ(current[0]->flags, GetParam().flags);
    EXPECT_FALSE(platform().application.currentEvent()) << "current only while it is handled";
}

// A right click with only leftMouseUp in the mask sends nothing; adding rightMouseUp makes it send
// on the release.
INSTANTIATE_TEST_SUITE_P(
    Clicks, ButtonClicks,
    ::testing::Values(ButtonCase{"optionClick", eventMask(EventType::leftMouseUp), SimUser::Button::left,
                                 ModifierFlag::option, EventType::leftMouseUp},
                      ButtonCase{"rightClickOutsideTheMask", eventMask(EventType::leftMouseUp), SimUser::Button::right,
                                 0, std::nullopt},
                      ButtonCase{"rightClickInTheMask",
                                 eventMask(EventType::leftMouseUp) | eventMask(EventType::rightMouseUp),
                                 SimUser::Button::right, 0, EventType::rightMouseUp},
                      ButtonCase{"controlClickOnMouseDown", eventMask(EventType::leftMouseDown), SimUser::Button::left,
                                 ModifierFlag::control, EventType::leftMouseDown}),
    CaseName());

enum class SecondClick { onTheButton, onAShownItem, onTheDesktop };

struct OverflowCase {
    const char* name;
    SecondClick where;
};

class OverflowButton : public InputTest, public ::testing::WithParamInterface<OverflowCase> {};

// Big and Large fill the bar so far that Tiny overflows and the expanded
// overflow still leaves the button on the screen.
TEST_P(OverflowButton, AClickExpandsItAndTheNextClickAnywhereClosesIt) {
    launch("com.example.big", {{.title = "Big", .length = 500}});
    launch("com.example.large", {{.title = "Large", .length = 400}});
    launch("com.example.tiny", {{.title = "Tiny", .length = 40}});
    // picture() is added to the failure message to show the bar's layout.
    ASSERT_TRUE(area().overflowButton()) << picture();

    user().click(area().overflowButton()->frame.center());
    loop().runUntilIdle();
    ASSERT_TRUE(area().isOverflowExpanded()) << picture();

    // Each case makes the closing click land somewhere different; all three must collapse the
    // overflow.
    switch (GetParam().where) {
    case SecondClick::onTheButton:
        user().click(area().overflowButton()->frame.center());
        break;
    case SecondClick::onAShownItem:
        user().click(centreOf("Clock"));
        break;
    case SecondClick::onTheDesktop:
        user().click(desktop);
        break;
    }
    loop().runUntilIdle();
    EXPECT_FALSE(area().isOverflowExpanded()) << picture();
}

INSTANTIATE_TEST_SUITE_P(SecondClicks, OverflowButton,
                         ::testing::Values(OverflowCase{"onTheButton", SecondClick::onTheButton},
                                           OverflowCase{"onAShownItem", SecondClick::onAShownItem},
                                           OverflowCase{"onTheDesktop", SecondClick::onTheDesktop}),
                         CaseName());

TEST_F(InputTest, AFailedWarpAnswersItsCodeAndLeavesThePointer) {
    const auto before = quartz().currentPointerLocation();
    // While a failure code is set, a warp returns that code and the pointer stays put; setting 0
    // makes warps succeed again.
    mac->input().pointer().failWarpsWith(SimPointer::failure);

    EXPECT_EQ(quartz().warpMouseCursorPosition({10, 10}), SimPointer::failure);
    EXPECT_EQ(quartz().currentPointerLocation(), before);

    mac->input().pointer().failWarpsWith(0);
    EXPECT_EQ(quartz().warpMouseCursorPosition({10, 10}), 0);
    EXPECT_EQ(quartz().currentPointerLocation(), (Point{10, 10}));
}

TEST_F(InputTest, CursorHidesAndShowsAreCounted) {
    const SimPointer& pointer = mac->input().pointer();
    quartz().hideCursor();
    quartz().hideCursor();
    quartz().showCursor();
    // Hides and shows are counted separately, and visibility follows their balance: two hides and
    // one show leave the cursor hidden until a second show.
    EXPECT_EQ(pointer.hides(), 2);
    EXPECT_EQ(pointer.shows(), 1);
    EXPECT_FALSE(pointer.isCursorVisible());

    quartz().showCursor();
    EXPECT_TRUE(pointer.isCursorVisible());

    // Disassociating answers 0 and is recorded on the pointer.
    EXPECT_EQ(quartz().associateMouseAndMouseCursorPosition(false), 0);
    EXPECT_FALSE(pointer.isAssociated());
}

TEST_F(InputTest, EventCreationCanBeMadeToFail) {
    const auto keyUp = quartz().createKeyboardEvent(55, false);
    ASSERT_TRUE(keyUp);
    EXPECT_EQ(keyUp->type, EventType::keyUp);
    EXPECT_EQ(keyUp->keyCode, 55);
    EXPECT_EQ(quartz().createMouseEvent(EventType::leftMouseDown, {3, 4}),
              (InputEvent{.type = EventType::leftMouseDown, .location = {3, 4}}));

    mac->input().setEventCreationFails(true);

    EXPECT_FALSE(quartz().createKeyboardEvent(55, true));
    EXPECT_FALSE(quartz().createMouseEvent(EventType::leftMouseDown, {3, 4}));
    // With creation failing, reading the pointer location also returns nothing.
    EXPECT_FALSE(quartz().currentPointerLocation());
}

// types and flags run in parallel, one entry per event the tap sees, in order.
struct GestureCase {
    const char* name;
    std::function<void(SimUser&)> gesture;
    Types types;
    std::vector<std::uint64_t> flags;
};

class Gestures : public InputTest, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(Gestures, MakeTheEventsAPersonWould) {
    std::vector<InputEvent> seen;
    // Tapping everything records flagsChanged and moves as well as clicks and keys.
    const auto tap = quartz().createSessionEventTap(everything, [&seen](EventType, const InputEvent& event) {
        seen.push_back(event);
        return EventTap::Verdict::pass;
    });

    GetParam().gesture(user());
    loop().runUntilIdle();

    Types types;
    std::vector<std::uint64_t> flags;
    for (const InputEvent& event : seen) {
        types.push_back(event.type);
        flags.push_back(event.flags);
    }
    EXPECT_EQ(types, GetParam().types);
    EXPECT_EQ(flags, GetParam().flags);
}

// Short aliases keep the expected flag tables below readable.
constexpr auto command = ModifierFlag::command;
constexpr auto option = ModifierFlag::option;

// Worked sequences: a modified click raises its modifier with flagsChanged, moves, presses and
// releases, then clears the modifier to 0. rightClickWhereThePointerIs expects no mouseMoved
// before the press. commandDrag makes ten drag steps, and a ⌘ key press yields flagsChanged,
// keyDown, keyUp, flagsChanged.
INSTANTIATE_TEST_SUITE_P(
    People, Gestures,
    ::testing::Values(
        GestureCase{"optionClick",
                    [](SimUser& user) {
                        user.click({40, 300}, option);
                    },
                    {EventType::flagsChanged, EventType::mouseMoved, EventType::leftMouseDown, EventType::leftMouseUp,
                     EventType::flagsChanged},
                    {option, option, option, option, 0}},
        GestureCase{"rightClickWhereThePointerIs",
                    [](SimUser& user) {
                        user.rightClick({756, 491});
                    },
                    {EventType::rightMouseDown, EventType::rightMouseUp},
                    {0, 0}},
        GestureCase{"commandDrag",
                    [](SimUser& user) {
                        user.commandDrag({40, 300}, {140, 300});
                    },
                    {EventType::flagsChanged, EventType::mouseMoved, EventType::leftMouseDown,
                     EventType::leftMouseDragged, EventType::leftMouseDragged, EventType::leftMouseDragged,
                     EventType::leftMouseDragged, EventType::leftMouseDragged, EventType::leftMouseDragged,
                     EventType::leftMouseDragged, EventType::leftMouseDragged, EventType::leftMouseDragged,
                     EventType::leftMouseDragged, EventType::leftMouseUp, EventType::flagsChanged},
                    {command, command, command, command, command, command, command, command, command, command, command,
                     command, command, command, 0}},
        GestureCase{"commandQ",
                    [](SimUser& user) { user.pressKey(12, command); },
                    {EventType::flagsChanged, EventType::keyDown, EventType::keyUp, EventType::flagsChanged},
                    {command, command, command, 0}}),
    CaseName());

TEST_F(InputTest, TheModifiersHeldFollowKeyboardEvents) {
    user().holdModifiers(ModifierFlag::command | ModifierFlag::shift);
    loop().runUntilIdle();
    // After the loop runs, the held modifiers are visible through the event monitors.
    EXPECT_EQ(platform().eventMonitors.modifierFlags(), ModifierFlag::command | ModifierFlag::shift);

    auto keyUp = quartz().createKeyboardEvent(55, false); // posted with no flags, as the mover's last event
    quartz().post(*keyUp);
    loop().runUntilIdle();
    // The held modifiers come from the flags of the latest keyboard event, so a posted key-up with
    // no flags clears them to 0.
    EXPECT_EQ(platform().eventMonitors.modifierFlags(), 0U);
}

} // namespace
} // namespace barlo::sim
