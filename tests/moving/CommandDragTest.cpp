/*
 * These tests run the command-drag gesture on a simulated bare machine with a virtual run loop. A
 * session tap records every posted event, passes it on, and stamps it with the time since the
 * fixture was built. The parameterised test checks several things for four direction and rounding
 * cases: the 25-event order, the twenty evenly spaced drag steps, the modifier flags, the key
 * codes, the timing of each phase, and the single "drag" log line. The other tests check what
 * happens when the gesture is cancelled, when event creation fails, and when its weak event source
 * is destroyed.
 */
#include "moving/CommandDrag.h"
#include "platform/sim/presets/BarePreset.h"
#include "support/CaseName.h"
#include "support/SimMacFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace barlo::testing {
namespace {

using testing::PrintTo;

// Flags completion only after the gesture's last await returns, so a test can pin the exact
// virtual instant the coroutine ends.
Task<> dragThenMark(Task<> gesture, bool* done) {
    co_await gesture;
    *done = true;
}

// An event as it left the input queue, and when.
struct Seen {
    InputEvent event;
    Duration at;
};

// The bare machine, trusted, with a Barlo process whose session tap records
// every event that travels.
class CommandDragTest : public SimMacFixture {
protected:
    // The start instant is taken before the tap exists, so every recorded time counts from
    // construction. The all-ones mask makes the tap see every event type.
    CommandDragTest() {
        sim::installBarePreset(*mac);
        mac->accessibility().setTrusted(true);
        start = loop().monotonicNow();
        tap = services().platform().quartzEvents.createSessionEventTap(
            ~EventMask{0}, [this](EventType, const InputEvent& event) {
                seen.push_back({event, loop().monotonicNow() - start});
                // Passing each event on keeps the recording from changing what the simulated
                // machine receives.
                return EventTap::Verdict::pass;
            });
    }

    Task<> drag(Rect frame, double targetX) {
        // The logger's category "drag" is the one dragLines filters on, so each test sees only
        // this gesture's lines.
        return commandDrag(events.getWeakPtr(), &loop(), Logger(services().platform().log, "drag"), frame, targetX);
    }

    std::vector<std::string> dragLines() {
        std::vector<std::string> lines;
        for (const sim::LogEntry& entry : mac->log().entries()) {
            if (entry.category == "drag") {
                lines.push_back(entry.text);
            }
        }
        return lines;
    }

    // Keeps the tap's order, so index k in the result is the k-th event of that type.
    std::vector<Seen> ofType(EventType type) {
        std::vector<Seen> found;
        for (const Seen& s : seen) {
            if (s.event.type == type) {
                found.push_back(s);
            }
        }
        return found;
    }

    // From the key-down to the key-up: about 0.92 s.
    static Duration gestureLength() {
        // Built from the timings the parameterised test checks. The key-down is at 0, the move at
        // keyPause and the press at keyPause + phasePause. The drag steps start at keyPause + 2
        // phasePause and are stepPause apart. The release comes at keyPause + 3 phasePause + 20
        // stepPause, and the key-up one keyPause later.
        return 2 * CommandDrag::keyPause + 3 * CommandDrag::phasePause + 20 * CommandDrag::stepPause;
    }

    MonotonicInstant start;
    std::vector<Seen> seen;
    std::unique_ptr<EventTap> tap;
    // The weak pointer each drag gets from this factory stays valid for the whole test; the last
    // test uses its own factory instead so it can destroy it.
    WeakPtrFactory<QuartzEvents> events{&services().platform().quartzEvents};
};

// logLine shows that the logged start is the frame's centre and that both numbers are truncated
// toward zero. For example, 900.4 + 33/2 = 916.9 is logged as 916, 1280.9 as 1280, and -3.7 as -3.
struct DragCase {
    const char* name;
    Rect frame;
    double targetX;
    const char* logLine;
};

class CommandDragDirections : public CommandDragTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(CommandDragDirections, PressesCommandDragsInTwentyStepsOntoTheTargetAndReleasesOnTime) {
    const DragCase& c = GetParam();
    const double x = c.frame.midX();
    const double y = c.frame.midY();
    TaskHandle gesture = spawn(loop(), drag(c.frame, c.targetX));
    // Two seconds is past the whole gesture, so every event has been posted before the checks run.
    loop().fastForwardBy(seconds(2));

    EXPECT_EQ(dragLines(), std::vector<std::string>{c.logLine});
    // 25 events: key-down, mouse-move, button-down, twenty drag steps, button-up and key-up.
    ASSERT_EQ(seen.size(), 25U);
    const std::vector<EventType> order{EventType::keyDown, EventType::mouseMoved, EventType::leftMouseDown};
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(seen[i].event.type, order[i]) << i;
    }
    EXPECT_EQ(seen[1].event.location, (Point{x, y}));
    EXPECT_EQ(seen[2].event.location, (Point{x, y}));

    const auto steps = ofType(EventType::leftMouseDragged);
    ASSERT_EQ(steps.size(), 20U);
    double previous = x;
    const Duration firstStep = CommandDrag::keyPause + 2 * CommandDrag::phasePause;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const double stepX = steps[k].event.location.x;
        EXPECT_EQ(steps[k].event.location.y, y);
        // A strict decrease each time fails on any step that stalls or overshoots the target.
        EXPECT_LT(std::abs(stepX - c.targetX), std::abs(previous - c.targetX)) << "step " << k + 1 << " closes in";
        // Step k+1 lies (k+1)/20 of the way there. For toTheLeft, x = 1307 and the target is 1246,
        // so step 1 is 1307 - 61/20 = 1303.95.
        EXPECT_NEAR(stepX, x + (c.targetX - x) * static_cast<double>(k + 1) / 20, 1e-9);
        EXPECT_EQ(steps[k].at, firstStep + CommandDrag::stepPause * static_cast<int>(k)) << "step " << k + 1;
        previous = stepX;
    }
    // Checked for exact equality, not nearness: the twentieth step is 1307 + (-61)·20/20 = 1246,
    // with no rounding drift.
    EXPECT_EQ(steps.back().event.location.x, c.targetX) << "exactly on the target";

    EXPECT_EQ(seen[23].event.type, EventType::leftMouseUp);
    EXPECT_EQ(seen[23].event.location, (Point{c.targetX, y}));
    EXPECT_EQ(seen[24].event.type, EventType::keyUp);
    // Every event from the key-down through the button-up carries the command flag.
    for (std::size_t i = 0; i < 24; ++i) {
        EXPECT_EQ(seen[i].event.flags, ModifierFlag::command) << i;
    }
    EXPECT_EQ(seen[24].event.flags, 0U) << "the key-up keeps the flags it was made with";
    EXPECT_EQ(seen[0].event.keyCode, 55);
    EXPECT_EQ(seen[24].event.keyCode, 55);

    // The button-up comes one phasePause after the slot a twenty-first step would take.
    const Duration release = firstStep + 20 * CommandDrag::stepPause + CommandDrag::phasePause;
    const std::vector<Duration> phases{Duration{0}, CommandDrag::keyPause,
                                       CommandDrag::keyPause + CommandDrag::phasePause, release,
                                       release + CommandDrag::keyPause};
    const std::vector<std::size_t> at{0, 1, 2, 23, 24};
    for (std::size_t i = 0; i < at.size(); ++i) {
        EXPECT_EQ(seen[at[i]].at, phases[i]) << "event " << at[i];
    }
    // The simulated keyboard state, not just the posted events, ends with no modifiers held.
    EXPECT_EQ(mac->input().modifierFlags(), 0U) << "⌘ is up again";
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, CommandDragDirections,
    ::testing::Values(DragCase{"toTheLeft", {{1296, 0}, {22, 24}}, 1246, "⌘-drag 1307 -> 1246"},
                      DragCase{"toTheRight", {{1220, 0}, {22, 24}}, 1286, "⌘-drag 1231 -> 1286"},
                      DragCase{"fractionsTruncated", {{900.4, 0}, {33, 24}}, 1280.9, "⌘-drag 916 -> 1280"},
                      DragCase{"negativeTargetTruncatedTowardZero", {{20, 0}, {22, 24}}, -3.7, "⌘-drag 31 -> -3"}),
    CaseName());

// Cancelled at 0.3 s, partway through. The full 25 events still arrive, and the key-up lands at
// the same instant as in an uncancelled gesture, so cancelling neither cuts the release short nor
// hurries it.
TEST_F(CommandDragTest, ACancelledGestureStillReleasesTheButtonAndTheKeyOnTime) {
    TaskHandle gesture = spawn(loop(), drag({{1296, 0}, {22, 24}}, 1246));
    loop().fastForwardBy(seconds(0.3));
    gesture.cancel();
    loop().fastForwardBy(seconds(2));

    ASSERT_EQ(seen.size(), 25U);
    EXPECT_EQ(seen[23].event.type, EventType::leftMouseUp);
    EXPECT_EQ(seen[24].event.type, EventType::keyUp);
    EXPECT_EQ(seen[24].at, gestureLength());
    EXPECT_EQ(mac->input().modifierFlags(), 0U);
}

TEST_F(CommandDragTest, EventsThatCannotBeCreatedAreLeftOutButThePausesStillHappen) {
    mac->input().setEventCreationFails(true);
    bool finished = false;
    TaskHandle gesture = spawn(loop(), dragThenMark(drag({{1296, 0}, {22, 24}}, 1246), &finished));
    // One nanosecond short of the full length the gesture is still running; one nanosecond later
    // it has finished. So every pause runs even though no event is ever posted.
    loop().fastForwardBy(gestureLength() - std::chrono::nanoseconds(1));
    EXPECT_FALSE(finished);
    loop().fastForwardBy(std::chrono::nanoseconds(1));

    EXPECT_TRUE(finished);
    EXPECT_TRUE(seen.empty());
    // The log line is written whether or not the events could be made.
    EXPECT_EQ(dragLines(), std::vector<std::string>{"⌘-drag 1307 -> 1246"});
}

// Unlike plain cancellation, destroying the event source's factory stops the gesture outright. The
// two events seen by 0.1 s are the last: no release follows and no task is left pending.
TEST_F(CommandDragTest, TheGestureStopsPostingOnceBarloHasEnded) {
    auto owner = std::make_unique<WeakPtrFactory<QuartzEvents>>(&services().platform().quartzEvents);
    TaskHandle gesture =
        spawn(loop(), commandDrag(owner->getWeakPtr(), &loop(), Logger(services().platform().log, "drag"),
                                  {{1296, 0}, {22, 24}}, 1246));
    loop().fastForwardBy(seconds(0.1));
    ASSERT_EQ(seen.size(), 2U);
    owner.reset();
    gesture.cancel();
    loop().fastForwardBy(seconds(2));

    EXPECT_EQ(seen.size(), 2U);
    EXPECT_EQ(loop().pendingTaskCount(), 0U) << loop().describePendingTasks();
}

} // namespace
} // namespace barlo::testing
