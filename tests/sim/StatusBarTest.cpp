/*
 * Checks Barlo's StatusBar and StatusItem against the simulated status area. Each StatusItem maps
 * to an area entry through SimStatusItem::id(). Tests therefore set lengths, titles and autosave
 * names through the item and read frames, states and pictures back from area(). Barlo runs on the
 * bare preset, so its first item's right edge is 1378, with 970 points to L at 408. Other tests
 * cover the Qt container hosting a button's content, appearance colours, click actions, relaunch
 * and quitting.
 */
#include "MenuBarFixture.h"

#include "platform/qt/SystemStyle.h"
#include "platform/sim/menubar/SimStatusItem.h"
#include "platform/sim/presets/BarePreset.h"

#include <QEvent>
#include <QPalette>
#include <QWidget>

#include <memory>
#include <string>

namespace barlo::sim {
namespace {

using State = StatusAreaLayout::State;

// Barlo on the bare preset: its first item enters left of the input menu,
// with its right edge at 1378 and 970 points of room.
class StatusBarTest : public MenuBarFixture {
protected:
    StatusBarTest() {
        installBarePreset(*mac);
        // Barlo launches after the preset, so its items enter next to the input menu.
        barlo = mac->launchBarlo();
    }

    StatusBar& statusBar() { return barlo->platform().statusBar; }
    pid_t barloPid() { return barlo->application().processIdentifier(); }

    // The downcast holds only for items made by the simulated StatusBar; the id links a StatusItem
    // to its entry in area().
    static int idOf(const std::shared_ptr<StatusItem>& item) { return dynamic_cast<SimStatusItem&>(*item).id(); }

    std::unique_ptr<SimBarloProcess> barlo;
};

struct LengthCase {
    const char* name;
    double length;
    double width;
};

class StatusItemLengths : public StatusBarTest, public ::testing::WithParamInterface<LengthCase> {};

// length() reports what was asked for, while the frame shows the laid-out width: squareLength
// takes the 24-point bar thickness and variableLength lays out 0 wide here.
TEST_P(StatusItemLengths, AnItemIsAsWideAsItsLengthSays) {
    const auto item = statusBar().statusItem(GetParam().length);

    EXPECT_EQ(item->length(), GetParam().length);
    EXPECT_EQ(frameOf(idOf(item)), strip(1378 - GetParam().width, 1378));
}

INSTANTIATE_TEST_SUITE_P(StatusItemLengths, StatusItemLengths,
                         ::testing::Values(LengthCase{"explicit", 22, 22}, LengthCase{"zero", 0, 0},
                                           LengthCase{"square", StatusBar::squareLength, 24},
                                           LengthCase{"variable", StatusBar::variableLength, 0}),
                         CaseName());

// Barlo's variable-length item set to 1000 is narrowed to the 970 points of room, while another
// app's item declared at 1000 overflows instead.
TEST_F(StatusBarTest, OnlyLengthsSetByTheAppAreNarrowed) {
    auto item = statusBar().statusItem(StatusBar::variableLength);
    item->setLength(1000);
    EXPECT_EQ(stateOf(idOf(item)), State::narrowed);
    // Releasing the item removes its entry, so Fixed meets the same 970 points alone.
    item.reset();

    const int fixed = launch("com.example.fixed", {{.title = "Fixed", .length = 1000}})[0];
    EXPECT_EQ(stateOf(fixed), State::overflowed);
}

// Above 10,000 points the item leaves the bar: it is listed under off:, gets negative x and raises
// no overflow button. At exactly 10,000 it is narrowed back to [L, 1378].
TEST_F(StatusBarTest, AnItemLongerThanTenThousandPointsIsOffTheBar) {
    const auto item = statusBar().statusItem(22);
    item->button().setAccessibilityTitle("Barlo divider");

    item->setLength(10'001);
    EXPECT_EQ(stateOf(idOf(item)), State::offBar);
    EXPECT_LT(item->button().windowFrame().maxX(), 0);
    EXPECT_FALSE(area().overflowButton()) << "off the bar is no overflow";
    EXPECT_EQ(picture(), "Foxglove Text Editor File Edit View Window Help | [Input] [Clock] | off: [Barlo divider]");

    item->setLength(10'000);
    EXPECT_EQ(frameOf(idOf(item)), strip(408, 1378)) << "narrowed, on the bar again";
}

// Items stack leftwards from 1378 with a 16-point gap. At 100 wide the item fills [1278, 1378], so
// the 30-wide item ends at 1278 − 16 = 1262.
TEST_F(StatusBarTest, LengthChangesRelayOutAtOnce) {
    const auto item = statusBar().statusItem(22);
    const auto other = statusBar().statusItem(30); // enters left of it

    item->setLength(100);

    EXPECT_EQ(frameOf(idOf(item)), strip(1278, 1378));
    EXPECT_EQ(frameOf(idOf(other)), strip(1232, 1262));
}

struct RemovalCase {
    const char* name;
    bool throughTheStatusBar;
};

class StatusItemRemoval : public StatusBarTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(StatusItemRemoval, TakesTheItemOffTheMenuBar) {
    auto item = statusBar().statusItem(22);
    const int id = idOf(item);
    // order() runs left to right, so index 1 is the input menu; its frame confirms the new item
    // sits at index 0.
    const auto input = area().order()[1];
    ASSERT_EQ(frameOf(input), strip(1394, 1418));

    // Both ways of dropping the item must delete its entry. After removeStatusItem the still-held
    // item ignores length changes and reports an empty window frame.
    if (GetParam().throughTheStatusBar) {
        statusBar().removeStatusItem(item);
        item->setLength(500); // ignored
        EXPECT_EQ(item->button().windowFrame(), Rect{});
    } else {
        item.reset();
    }

    EXPECT_FALSE(area().entry(id));
    EXPECT_TRUE(area().extrasOf(barloPid()).empty());
    EXPECT_EQ(picture(), "Foxglove Text Editor File Edit View Window Help | [Input] [Clock]");
}

INSTANTIATE_TEST_SUITE_P(Ways, StatusItemRemoval,
                         ::testing::Values(RemovalCase{"removeStatusItem", true}, RemovalCase{"release", false}),
                         CaseName());

// The container is a parentless widget sized to the laid-out item, 22 by the 24-point thickness,
// and it follows narrowing to 970.
TEST_F(StatusBarTest, TheButtonsContainerIsAWidgetOfTheItemsSizeNeverAWindow) {
    const auto item = statusBar().statusItem(22);
    QWidget* container = item->button().container();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->parentWidget(), nullptr);
    EXPECT_EQ(container->size(), QSize(22, 24));

    item->setLength(1000); // narrowed to 970
    EXPECT_EQ(container->size(), QSize(970, 24));
    // Visible, so that what it hosts repaints, but never on screen.
    EXPECT_TRUE(container->isVisible());
    EXPECT_TRUE(container->testAttribute(Qt::WA_DontShowOnScreen));
}

// Counts the resize events a hosted widget's container hears.
class ResizeCounter : public QObject {
public:
    int resizes = 0;

protected:
    // Counts resize events and returns false, so each still reaches the container.
    bool eventFilter(QObject*, QEvent* event) override {
        resizes += event->type() == QEvent::Resize ? 1 : 0;
        return false;
    }
};

// Only layouts that change the item's size resize the container. Lengthening to 100 sends one
// event, while launching X, which enters to the left, sends none.
TEST_F(StatusBarTest, EveryLayoutThatChangesTheContainersSizeSendsItAResizeEvent) {
    const auto item = statusBar().statusItem(22);
    ResizeCounter counter;
    item->button().container()->installEventFilter(&counter);

    item->setLength(100);
    EXPECT_EQ(counter.resizes, 1);
    launch("com.example.x", {{.title = "X", .length = 30}}); // a layout that leaves the item's size alone
    EXPECT_EQ(counter.resizes, 1);
}

// WindowText tracks the appearance's menu bar label colour, for existing containers on a change
// and for items created afterwards. The ASSERT requires the two colours to differ, so the switch
// is observable.
TEST_F(StatusBarTest, TheContainersTextColourIsTheMenuBarLabelOfTheSystemAppearance) {
    const auto item = statusBar().statusItem(22);
    const auto textColour = [&item] { return item->button().container()->palette().color(QPalette::WindowText); };
    const QColor onLight = SystemStyle::colours(Appearance::light).menuBarLabel;
    const QColor onDark = SystemStyle::colours(Appearance::dark).menuBarLabel;
    ASSERT_NE(onLight, onDark);

    EXPECT_EQ(textColour(), onLight);
    mac->appearance().set(Appearance::dark);
    EXPECT_EQ(textColour(), onDark);
    EXPECT_EQ(statusBar().statusItem(30)->button().container()->palette().color(QPalette::WindowText), onDark)
        << "a new item starts with the current appearance";
}

// The frame is the laid-out strip, x 1356 to 1378, with the bar's 24-point height, matching
// thickness().
TEST_F(StatusBarTest, WindowFrameIsTheItemsFrameInScreenSpace) {
    const auto item = statusBar().statusItem(22);

    EXPECT_EQ(item->button().windowFrame(), (Rect{{1356, 958}, {22, 24}}));
    EXPECT_EQ(statusBar().thickness(), 24);
}

// The title set on the button is what extrasOf reports for Barlo's pid, along with the item's
// frame.
TEST_F(StatusBarTest, TheAccessibilityTitleIsWhatTheMenuBarReportsForTheItem) {
    const auto item = statusBar().statusItem(22);
    item->button().setAccessibilityTitle("Barlo divider");

    const auto extras = area().extrasOf(barloPid());
    ASSERT_EQ(extras.size(), 1U);
    EXPECT_EQ(extras[0].title, "Barlo divider");
    EXPECT_EQ(extras[0].frame, strip(1356, 1378));
}

// The mask is right mouse up, yet performClick still runs the action exactly once.
TEST_F(StatusBarTest, PerformClickSendsTheActionWhateverTheMask) {
    const auto item = statusBar().statusItem(22);
    auto& button = dynamic_cast<SimStatusBarButton&>(item->button());
    EXPECT_EQ(button.actionMask(), eventMask(EventType::leftMouseUp)) << "a button's default";
    int clicks = 0;
    button.setAction([&clicks] { ++clicks; });
    button.sendActionOn(eventMask(EventType::rightMouseUp));

    button.performClick();

    EXPECT_EQ(clicks, 1);
}

struct BarloRelaunchCase {
    const char* name;
    std::string autosaveName;
    std::string bar;
};

class BarloRelaunch : public StatusBarTest, public ::testing::WithParamInterface<BarloRelaunchCase> {};

// Before the quit, the divider is widened to 483 and then released, followed by Barlo itself. On
// relaunch, only a non-empty autosave name returns the 22-point divider right of X; an unnamed one
// enters at the left end.
TEST_P(BarloRelaunch, AnAutosavedItemComesBackToItsPlace) {
    const auto createDivider = [this] {
        auto divider = statusBar().statusItem(22);
        divider->button().setAccessibilityTitle("Barlo divider");
        divider->setAutosaveName(GetParam().autosaveName);
        return divider;
    };
    auto divider = createDivider();
    launch("com.example.x", {{.title = "X", .length = 30}});
    ASSERT_EQ(picture(), "Foxglove Text Editor File Edit View Window Help | [X] [Barlo divider] [Input] [Clock]");

    divider->setLength(483); // collapsed when Barlo quits
    divider.reset();
    barlo.reset();
    barlo = mac->launchBarlo();
    divider = createDivider();

    EXPECT_EQ(picture(), "Foxglove Text Editor File Edit View Window Help | " + GetParam().bar);
}

INSTANTIATE_TEST_SUITE_P(Names, BarloRelaunch,
                         ::testing::Values(BarloRelaunchCase{"autosaved", "com.quillfen.Barlo.separator",
                                                             "[X] [Barlo divider] [Input] [Clock]"},
                                           BarloRelaunchCase{"unnamed", "", "[Barlo divider] [X] [Input] [Clock]"}),
                         CaseName());

// Destroying the Barlo process drops its entries, leaving only the preset's input menu and clock.
TEST_F(StatusBarTest, BarloQuittingTakesItsItemsAlong) {
    const auto item = statusBar().statusItem(22);
    const int id = idOf(item);

    barlo.reset();

    EXPECT_FALSE(area().entry(id));
    EXPECT_EQ(picture(), "Foxglove Text Editor File Edit View Window Help | [Input] [Clock]");
}

} // namespace
} // namespace barlo::sim
