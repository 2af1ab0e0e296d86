/*
 * Tests PointerGuard against the simulated pointer on the bare machine. A guard built from the
 * Quartz events and a "drag" logger hides the cursor at once and remembers where the pointer was.
 * restore warps the pointer back, reconnects it and shows the cursor. The cases check that restore
 * acts only once, that a guard with no location skips the warp, that a failed warp is logged while
 * the cursor still returns, and that a guard ending unrestored still puts things back.
 */
#include "moving/PointerGuard.h"
#include "platform/sim/presets/BarePreset.h"
#include "support/SimMacFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace barlo::testing {
namespace {

// The bare machine with a Barlo process; the pointer rests at (300, 200).
class PointerGuardTest : public SimMacFixture {
protected:
    PointerGuardTest() {
        sim::installBarePreset(*mac);
        // The pointer is placed before any guard exists, so every guard's original() is rest.
        pointer().moveTo(rest);
    }

    sim::SimPointer& pointer() { return mac->input().pointer(); }
    QuartzEvents& events() { return services().platform().quartzEvents; }
    Logger log() { return Logger(services().platform().log, "drag"); }
    std::vector<std::string> dragLines() {
        std::vector<std::string> lines;
        for (const sim::LogEntry& entry : mac->log().entries()) {
            if (entry.category == "drag") {
                // Lines read as "level: text", so expected strings can name the level, as in
                // "error: …".
                lines.push_back(std::string(sim::logLevelName(entry.level)) + ": " + entry.text);
            }
        }
        return lines;
    }

    const Point rest{300, 200};
};

TEST_F(PointerGuardTest, HidesTheCursorAndPutsThePointerBackOnce) {
    PointerGuard guard(events(), log());
    EXPECT_EQ(guard.original(), rest);
    EXPECT_FALSE(pointer().isCursorVisible());
    pointer().moveTo({1300, 12}); // where a drag leaves it
    // Disassociating the pointer lets the checks below see that restore reconnects it.
    pointer().setAssociated(false);

    guard.restore();
    EXPECT_EQ(pointer().location(), rest);
    EXPECT_TRUE(pointer().isAssociated());
    EXPECT_TRUE(pointer().isCursorVisible());

    // After a successful restore, the pointer is moved away once more. The second restore must
    // neither warp again nor hide or show again, so the counts stay at one each.
    pointer().moveTo({1300, 12});
    guard.restore();
    EXPECT_EQ(pointer().location(), (Point{1300, 12})) << "the second restore does nothing";
    EXPECT_EQ(pointer().hides(), 1);
    EXPECT_EQ(pointer().shows(), 1);
    // A restore that works logs nothing in the drag category.
    EXPECT_TRUE(dragLines().empty());
}

TEST_F(PointerGuardTest, WithoutAPointerLocationItStillHidesAndShowsButDoesNotWarp) {
    // Event creation fails only while the guard is built, so the guard has no original location.
    // Turning it back on shows that what follows comes from the guard, not from the machine.
    mac->input().setEventCreationFails(true);
    PointerGuard guard(events(), log());
    mac->input().setEventCreationFails(false);
    EXPECT_FALSE(guard.original());
    pointer().moveTo({1300, 12});
    pointer().setAssociated(false);

    guard.restore();
    EXPECT_EQ(pointer().location(), (Point{1300, 12}));
    EXPECT_FALSE(pointer().isAssociated()) << "nothing to reconnect after no warp";
    EXPECT_EQ(pointer().hides(), 1);
    EXPECT_EQ(pointer().shows(), 1);
}

TEST_F(PointerGuardTest, AFailedWarpIsLoggedAndTheCursorStillComesBack) {
    PointerGuard guard(events(), log());
    pointer().moveTo({1300, 12});
    pointer().setAssociated(false);
    // Warps fail only from here on, after the guard has its location, so only restore's warp
    // fails.
    pointer().failWarpsWith(sim::SimPointer::failure);

    guard.restore();
    // The line ends with the code the simulated warp was made to fail with.
    EXPECT_EQ(dragLines(), std::vector<std::string>{"error: pointer warp failed: 1000"});
    EXPECT_EQ(pointer().location(), (Point{1300, 12}));
    // Reconnecting and showing the cursor still happen though the warp failed.
    EXPECT_TRUE(pointer().isAssociated());
    EXPECT_TRUE(pointer().isCursorVisible());
}

TEST_F(PointerGuardTest, AGuardThatEndsUnrestoredShowsTheCursorAgain) {
    {
        PointerGuard guard(events(), log());
        pointer().moveTo({1300, 12});
    }
    // Leaving scope without restore still warped the pointer back to rest and showed the cursor
    // once.
    EXPECT_EQ(pointer().location(), rest);
    EXPECT_EQ(pointer().hides(), 1);
    EXPECT_EQ(pointer().shows(), 1);
}

} // namespace
} // namespace barlo::testing
