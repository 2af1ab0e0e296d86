/*
 * Checks the bare and laptop presets with Barlo's divider in them. Each case launches the Barlo
 * process, creates the divider the way the program does, then sets its length. It checks where the
 * divider lands, whether it was narrowed, and the menu bar picture. The bare preset leaves room
 * left of Input and Clock. The laptop preset has a notch, remembered item positions and items
 * already in overflow.
 */
#include "MenuBarFixture.h"

#include "platform/sim/presets/BarePreset.h"
#include "platform/sim/presets/LaptopPreset.h"

#include <string>

namespace barlo::sim {
namespace {

using State = StatusAreaLayout::State;

// Barlo's divider as the program makes it.
class PresetTest : public MenuBarFixture {
protected:
    // The fixed autosave name is what lets the laptop preset put the divider at a remembered
    // place. The process must stay alive in `barlo`, or its items go away.
    std::shared_ptr<StatusItem> createDivider(double length) {
        barlo = mac->launchBarlo();
        auto divider = barlo->platform().statusBar.statusItem(length);
        divider->button().setAccessibilityTitle("Barlo divider");
        divider->setAutosaveName("com.quillfen.Barlo.separator");
        return divider;
    }

    // Takes the first status item of Barlo's pid, or nullopt if it has none.
    std::optional<StatusArea::Placement> dividerPlacement() {
        const auto extras = area().extrasOf(barlo->application().processIdentifier());
        return extras.empty() ? std::nullopt : std::optional(extras[0]);
    }

    std::unique_ptr<SimBarloProcess> barlo;
};

struct DividerCase {
    const char* name;
    double length;
    Rect frame;
    State state;
    std::string bar;
};

class BareWorkedExample : public PresetTest, public ::testing::WithParamInterface<DividerCase> {};

// The divider's right edge is at 1378, 16 points left of Input, which spans 1394 to 1418.
TEST_P(BareWorkedExample, DividerGetsTheRoomLeftOfTheTwoSystemItems) {
    installBarePreset(*mac);
    const auto divider = createDivider(22);

    divider->setLength(GetParam().length);

    ASSERT_TRUE(dividerPlacement());
    EXPECT_EQ(dividerPlacement()->frame, GetParam().frame);
    EXPECT_EQ(dividerPlacement()->state, GetParam().state);
    EXPECT_EQ(frameOf(area().order()[1]), strip(1394, 1418));
    EXPECT_EQ(frameOf(area().order()[2]), strip(1434, 1504));
    EXPECT_EQ(picture(), "Foxglove Text Editor File Edit View Window Help | " + GetParam().bar);
}

// 1378 − 483 = 895 fits. 1000 would reach past the menus' end at 400, so it is narrowed to 970,
// starting at 408, 8 points after the menus.
INSTANTIATE_TEST_SUITE_P(Lengths, BareWorkedExample,
                         ::testing::Values(DividerCase{"honoured", 483, strip(895, 1378), State::placed,
                                                       "[Barlo divider] [Input] [Clock]"},
                                           DividerCase{"narrowedTo970", 1000, strip(408, 1378), State::narrowed,
                                                       "[Barlo divider]~ [Input] [Clock]"}),
                         CaseName());

const std::string inkwellMenus = "Inkwell File Edit Format View Window Help | ";
const std::string hiddenOverflow = "[(Stats)] [CPU] [Translate] [Mail Check] [Clipboard]";

class LaptopWorkedExample : public PresetTest, public ::testing::WithParamInterface<DividerCase> {};

// The divider keeps its right edge at 1280. The overflow button sits just right of the notch,
// whose right edge is at 850.
TEST_P(LaptopWorkedExample, DividerStandsAtItsRememberedPlaceLeftOfTunnel) {
    installLaptopPreset(*mac);
    const auto divider = createDivider(22);

    divider->setLength(GetParam().length);

    ASSERT_TRUE(dividerPlacement());
    EXPECT_EQ(dividerPlacement()->frame, GetParam().frame);
    EXPECT_EQ(dividerPlacement()->state, GetParam().state);
    EXPECT_EQ(area().overflowButton()->frame, strip(850, 866));
    EXPECT_EQ(picture(), inkwellMenus + GetParam().bar);
}

// At 22 points, the five items left of the divider are still shown. At 362 it starts at 918 and
// pushes them into overflow. At 483 it would start at 797, left of the button, so it is narrowed
// to 398 and starts at 882, 16 points after the button.
INSTANTIATE_TEST_SUITE_P(
    Lengths, LaptopWorkedExample,
    ::testing::Values(
        DividerCase{"shown", 22, strip(1258, 1280), State::placed,
                    "« [Cloud Drive] [Now Playing] [Timer] [Sync] [Notes] [Barlo divider] [Tunnel] [Weather] [Input] "
                    "[Clock] | overflow: " +
                        hiddenOverflow},
        DividerCase{"collapsed", 362, strip(918, 1280), State::placed,
                    "« [Barlo divider] [Tunnel] [Weather] [Input] [Clock] | overflow: " + hiddenOverflow +
                        " [Cloud Drive] [Now Playing] [Timer] [Sync] [Notes]"},
        DividerCase{"narrowed", 483, strip(882, 1280), State::narrowed,
                    "« [Barlo divider]~ [Tunnel] [Weather] [Input] [Clock] | overflow: " + hiddenOverflow +
                        " [Cloud Drive] [Now Playing] [Timer] [Sync] [Notes]"}),
    CaseName());

// The notch spans x 662 to 850, and Inkwell's titles end at 367, left of it.
TEST_F(PresetTest, LaptopHasANotchedScreenAndTheFrontmostAppsMenusEndLeftOfIt) {
    installLaptopPreset(*mac);

    const auto screens = mac->screens().screens();
    ASSERT_EQ(screens.size(), 1U);
    EXPECT_EQ(screens[0].frame, (Rect{{0, 0}, {1512, 982}}));
    EXPECT_EQ(screens[0].notch, (Rect{{662, 958}, {188, 24}}));
    ASSERT_FALSE(mac->menuBar().menuTitles().empty());
    EXPECT_EQ(mac->menuBar().menuTitles().back().maxX(), 367);
    EXPECT_EQ(mac->applications().frontmost()->localizedName, "Inkwell");
}

} // namespace
} // namespace barlo::sim
