/*
 * Checks the desktop window that hosts a simulated Mac running Barlo. Its screen view repaints
 * only when the machine changes, and once things settle it leaves no Qt timers and no desktop-side
 * tasks on the loop. The fixture installs the laptop preset, trusts accessibility, marks Barlo as
 * run before and launches it, then shows the window. It counts the screen's paints, lets the
 * machine settle and resets the count, so each test starts from a quiet screen. `passTime`
 * interleaves virtual-time steps with Qt event processing, which is how machine changes reach the
 * widgets. Further tests drive the strip's controls: the app list, the start button, save-panel
 * answers and the item mover group.
 */
#include "desktop/window/DesktopWindow.h"

#include "desktop/window/ScreenView.h"

#include "desktop/painter/ScreenPainter.h"

#include "discovery/ItemArrangementStore.h"
#include "discovery/MenuBarItemScanner.h"
#include "hiding/MenuBarController.h"
#include "hiding/views/DividerGlyphView.h"
#include "moving/MenuBarItemMover.h"
#include "platform/Windows.h"
#include "platform/sim/SimMac.h"
#include "platform/sim/presets/LaptopPreset.h"
#include "settings/Hotkey.h"
#include "support/CollapseSettles.h"
#include "support/RanBefore.h"
#include "support/SimMacFixture.h"

#include <QAbstractEventDispatcher>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace barlo::desktop {
namespace {

// Ten virtual seconds in which a quiet machine must cause no paint.
constexpr Duration idleTime = seconds(10);
// Long enough for Barlo's start, a collapse that calibrates, and the view's
// last frames after it.
const Duration settling = testing::untilCollapseSettles() + seconds(2);

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // The counter has no parent; the fixture owns it and it only watches the widget it filters.
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Counts only `QEvent::Paint`; returning false lets every event, paints included, reach
        // the widget unchanged.
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// Finds the status-area entry titled "Barlo divider" whose owning app has Barlo's bundle
// identifier. It returns a point 8 points left of that entry's right edge, at its vertical middle.
Point dividerCentre(sim::SimMac& mac) {
    const sim::StatusArea& area = mac.menuBar().statusArea();
    for (const int id : area.order()) {
        const sim::StatusAreaEntry* entry = area.entry(id);
        const sim::SimApplication* owner = mac.applications().find(entry->pid);
        if (owner && owner->bundleIdentifier == sim::SimMac::barloDomain && entry->title == "Barlo divider") {
            const Rect frame = area.placement(id)->frame;
            return {frame.maxX() - 8, frame.midY()};
        }
    }
    // With no divider the test is marked failed but goes on with a default-constructed point.
    ADD_FAILURE() << "no divider";
    return {};
}

class DesktopWindowTest : public testing::SimMacFixture {
protected:
    // The order matters: Barlo runs before the window is built around it. The paint counter
    // attaches only after `show()`, and its count is zeroed after settling so that start-up paints
    // are excluded.
    DesktopWindowTest() {
        sim::installLaptopPreset(*mac);
        mac->accessibility().setTrusted(true);
        // Started through its entry, as the desktop starts it, where it ran before.
        testing::markBarloRanBefore(*mac);
        running.launch(*mac);
        window = std::make_unique<DesktopWindow>(*mac, running);
        window->show();
        paints = std::make_unique<PaintCounter>(window->screen());
        passTime(settling);
        paints->count = 0;
    }

    // Destroys the window explicitly, ahead of the paint counter that filters its screen.
    ~DesktopWindowTest() override { window.reset(); }

    // Virtual time passes in turns of Qt's loop, as real time does: Qt
    // delivers what is pending between them (a hosted widget's update
    // request), then what that led to, and what that led to in turn: a scroll
    // bar whose range grew flashes on the next pass of the event loop.
    void passTime(Duration duration) {
        constexpr Duration turn = std::chrono::microseconds(16'667);
        // Flushes pending Qt events first, so the machine's first step sees the widgets' latest
        // state.
        QCoreApplication::processEvents();
        Duration passed{};
        do {
            // Each step is one turn or whatever remains. For half a second that makes 29 full
            // turns plus one of 16,657 µs, 30 steps in all. For zero the loop still runs once with
            // a zero step, delivering what is already due.
            const Duration step = std::min(turn, duration - passed);
            loop().fastForwardBy(step);
            passed += step;
            QCoreApplication::processEvents();
        } while (passed < duration);
        // The two closing passes deliver events posted while the last pass was handling its own.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // Qt timers anywhere in the window.
    int qtTimers() const {
        // Sums the timers registered on the window and on every descendant object; zero means
        // nothing in the window polls.
        auto* dispatcher = QAbstractEventDispatcher::instance();
        int count = static_cast<int>(dispatcher->registeredTimers(window.get()).size());
        for (QObject* child : window->findChildren<QObject*>()) {
            count += static_cast<int>(dispatcher->registeredTimers(child).size());
        }
        return count;
    }

    // By its name, with its bundle identifier as the tooltip.
    bool stripListsApp(const QString& name, const QString& bundleIdentifier) const {
        // Any combo box in the window counts; the match needs both the visible name and the
        // tooltip.
        for (const QComboBox* box : window->findChildren<QComboBox*>()) {
            const int index = box->findText(name);
            if (index >= 0 && box->itemData(index, Qt::ToolTipRole).toString() == bundleIdentifier) {
                return true;
            }
        }
        return false;
    }
    // Dereferences the running controller, so it may be called only while Barlo runs.
    bool isCollapsed() { return running.controller().get()->state().isHidden; }

    // A button of the strip's save-panel group.
    QPushButton* savePanelButton(const QString& title) const {
        // Returns the first button with the title inside a group titled "Next save panel".
        // Otherwise it marks a failure and returns null.
        for (const QGroupBox* box : window->findChildren<QGroupBox*>()) {
            for (QPushButton* candidate : box->findChildren<QPushButton*>()) {
                if (box->title() == "Next save panel" && candidate->text() == title) {
                    return candidate;
                }
            }
        }
        ADD_FAILURE() << "no button " << title.toStdString();
        return nullptr;
    }
    bool stripShows(const QString& text) const {
        // A substring match over every label in the window.
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            if (label->text().contains(text)) {
                return true;
            }
        }
        return false;
    }

    std::unique_ptr<DesktopWindow> window;
    std::unique_ptr<PaintCounter> paints;
};

TEST_F(DesktopWindowTest, AnIdleMachineIsNeitherRepaintedNorPolled) {
    passTime(idleTime);
    EXPECT_EQ(paints->count, 0);
    EXPECT_EQ(qtTimers(), 0);
    // Searches the pending tasks' description for the desktop sources' path, so any task the
    // desktop code left queued fails the test and is printed.
    EXPECT_EQ(loop().describePendingTasks().find("src/desktop/"), std::string::npos) << loop().describePendingTasks();
}

// `name` becomes the test's name (see the lambda closing the instantiation) and `make` applies the
// change to the machine.
struct Change {
    const char* name;
    std::function<void(sim::SimMac&)> make;
};

class DesktopWindowChangeTest : public DesktopWindowTest, public ::testing::WithParamInterface<Change> {};

TEST_P(DesktopWindowChangeTest, RepaintsTheScreenAndStopsOnceSettled) {
    GetParam().make(*mac);
    // A zero-length pass is enough for the change to reach the screen at least once.
    passTime(seconds(0));
    EXPECT_GE(paints->count, 1);
    // After settling, the repainting must have stopped scheduling work, both in Qt and on the
    // loop.
    passTime(settling);
    EXPECT_EQ(qtTimers(), 0);
    EXPECT_EQ(loop().describePendingTasks().find("src/desktop/"), std::string::npos) << loop().describePendingTasks();
}

INSTANTIATE_TEST_SUITE_P(
    Changes, DesktopWindowChangeTest,
    ::testing::Values(Change{"AppLaunches",
                             [](sim::SimMac& mac) {
                                 // The newcomer brings one status item 40 points long, which
                                 // changes what the status area draws.
                                 mac.launchApplication(
                                     {.bundleIdentifier = "com.example.newcomer", .localizedName = "Newcomer"},
                                     {{.title = "New", .length = 40}});
                             }},
                      Change{"DividerClicked", [](sim::SimMac& mac) { mac.user().click(dividerCentre(mac)); }},
                      Change{"PointerMoves",
                             [](sim::SimMac& mac) {
                                 mac.user().moveTo({300, 400});
                             }},
                      Change{"MenuBarTurnsDark", [](sim::SimMac& mac) { mac.appearance().set(Appearance::dark); }},
                      Change{"DisplayConnects",
                             [](sim::SimMac& mac) {
                                 mac.screens().connect({1920, 1080});
                             }}),
    [](const ::testing::TestParamInfo<Change>& change) { return std::string(change.param.name); });

TEST_F(DesktopWindowTest, AWidgetRepaintingInBarlosWindowRepaintsTheScreen) {
    // The window is created through Barlo's platform services, so its content lives inside the
    // simulated screen, not as a separate desktop window.
    const auto barloWindow = services().platform().windows.createWindow({{200, 200}, {300, 200}}, WindowStyle::titled);
    auto* content = new QWidget(barloWindow->contentContainer());
    barloWindow->makeKeyAndOrderFront();
    passTime(settling);
    paints->count = 0;
    passTime(idleTime);
    // Establishes a quiet baseline, so any paint counted below comes from the `update()` alone.
    ASSERT_EQ(paints->count, 0);

    content->update();
    passTime(seconds(0));
    EXPECT_GE(paints->count, 1);
}

// What the glyph's opacity was each time the screen was painted.
class GlyphAtPaints : public QObject {
public:
    // Records the glyph's opacity each time the screen paints, recording 0 while the glyph is
    // hidden.
    GlyphAtPaints(QWidget& screen, const DividerGlyphView& glyph) : glyph_(glyph) { screen.installEventFilter(this); }
    std::vector<double> alphas;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            alphas.push_back(glyph_.isHidden() ? 0.0 : glyph_.alphaValue());
        }
        return false;
    }

private:
    const DividerGlyphView& glyph_;
};

// The glyph Barlo put into its divider's button.
const DividerGlyphView& glyphOf(MenuBarController& controller) {
    const DividerGlyphView* found = nullptr;
    for (const QObject* child : controller.separatorItem().button().container()->children()) {
        // Keeps the first `DividerGlyphView` among the button container's direct children and
        // ignores any later ones.
        found = found ? found : dynamic_cast<const DividerGlyphView*>(child);
    }
    EXPECT_TRUE(found) << "the divider's button holds the glyph";
    return *found;
}

TEST_F(DesktopWindowTest, AShowDrawsTheGlyphAtFullOpacityWithinHalfASecond) {
    // The observer is installed before the click, so every frame of the fade is recorded.
    const DividerGlyphView& glyph = glyphOf(*running.controller().get());
    GlyphAtPaints painted(window->screen(), glyph);
    mac->user().click(dividerCentre(*mac));
    passTime(seconds(0.5));
    ASSERT_FALSE(glyph.isHidden()) << "the section is shown";
    ASSERT_FALSE(painted.alphas.empty());
    // The last frame within half a second shows the glyph fully opaque.
    EXPECT_EQ(painted.alphas.back(), 1.0);
    // At least one earlier frame caught a partial opacity, so the fade was drawn, not skipped.
    EXPECT_GT(std::count_if(painted.alphas.begin(), painted.alphas.end(), [](double a) { return a > 0 && a < 1; }), 0)
        << "the fade is drawn on its way";

    passTime(settling);
    EXPECT_EQ(qtTimers(), 0);
    EXPECT_EQ(loop().describePendingTasks().find("src/desktop/"), std::string::npos) << loop().describePendingTasks();
}

// What the bar shows drawn over the notch or the menus; nothing when it is right.
std::string garbledBar(const QImage& bar, const QImage& menusBefore, sim::SimMac& mac) {
    // Reads the primary screen's notch directly, so it needs a display that has one, as the laptop
    // preset provides.
    const Rect notch = *mac.screens().primary()->notch;
    for (int y = 0; y < bar.height(); ++y) {
        // Every pixel in the notch's columns, across the bar's full height, must be pure black.
        for (int x = int(notch.minX()); x < int(notch.maxX()); ++x) {
            if (bar.pixel(x, y) != qRgb(0, 0, 0)) {
                return "drawn in the notch at x " + std::to_string(x);
            }
        }
    }
    // Compares the region the earlier capture covers, from the bar's left edge to the notch,
    // against that capture.
    if (bar.copy(menusBefore.rect()) != menusBefore) {
        return "drawn over the menus";
    }
    // The empty result is what the test compares against; any other text names the fault seen.
    return "";
}

TEST_F(DesktopWindowTest, TheOverflowExpandedWithNothingHiddenLeavesTheNotchAndMenusAloneAndClosesClean) {
    const Point desktop{300, 400};
    // Parks the pointer away from the bar, so pointer-dependent drawing does not differ between
    // captures.
    mac->user().moveTo(desktop);
    passTime(seconds(0));
    const QRect bar(0, 0, int(mac->screens().primary()->frame.size.width), int(sim::SimScreens::statusBarThickness));
    // The bar as drawn while collapsed, for comparison at the end.
    const QImage collapsed = ScreenPainter(*mac).paint().copy(bar);
    mac->user().click(dividerCentre(*mac));
    // After each click the pointer goes back to the same desktop point, so every capture has it
    // where the collapsed capture had it.
    mac->user().moveTo(desktop);
    passTime(seconds(0.5));
    const auto overflow = mac->menuBar().statusArea().overflowButton();
    ASSERT_TRUE(overflow) << "the laptop's icons do not all fit while shown";
    // The menus left of the notch while shown, before the overflow opens.
    const QImage menus =
        ScreenPainter(*mac).paint().copy(0, 0, int(mac->screens().primary()->notch->minX()), bar.height());

    // Clicking the overflow button's centre expands it.
    mac->user().click(overflow->frame.center());
    mac->user().moveTo(desktop);
    passTime(seconds(0.5));
    ASSERT_TRUE(mac->menuBar().statusArea().isOverflowExpanded());
    EXPECT_EQ(garbledBar(ScreenPainter(*mac).paint().copy(bar), menus, *mac), "");

    // A click elsewhere closes it, and the re-hide on an outside click collapses the section.
    mac->user().click(desktop);
    passTime(settling);
    ASSERT_FALSE(mac->menuBar().statusArea().isOverflowExpanded());
    // Besides closing the overflow, the outside click collapsed the section, so the bar matches
    // its first capture pixel for pixel.
    EXPECT_EQ(ScreenPainter(*mac).paint().copy(bar), collapsed) << "the bar is as before the show";
}

TEST_F(DesktopWindowTest, TheStripListsAnAppOnceItHasLaunched) {
    ASSERT_FALSE(stripListsApp("Newcomer", "com.example.newcomer"));
    mac->launchApplication({.bundleIdentifier = "com.example.newcomer", .localizedName = "Newcomer"});
    // A zero-length pass is enough for the launch to reach the strip's list.
    passTime(seconds(0));
    EXPECT_TRUE(stripListsApp("Newcomer", "com.example.newcomer"));
}

TEST_F(DesktopWindowTest, TheToggleHotkeyWorksWhileAStripControlHasTheFocus) {
    // The suggested toggle hotkey, ⌃⌥⌘M, as the desktop sets it.
    constexpr std::uint64_t controlOptionCommand = 0x1C0000;
    running.process()->preferences().toggleHotkey.set(Hotkey{.keyCode = 46, .modifiers = controlOptionCommand});
    passTime(seconds(0));
    // Focus and a click give a strip control the keyboard; clicking Cancel leaves Barlo collapsed.
    QPushButton* cancel = savePanelButton("Cancel");
    ASSERT_TRUE(cancel);
    cancel->setFocus();
    cancel->click();
    ASSERT_TRUE(isCollapsed());

    // ⌃⌥⌘M on a PC keyboard: Super+Alt+Ctrl+M.
    const auto modifiers = Qt::MetaModifier | Qt::AltModifier | Qt::ControlModifier;
    // The key events go straight to the focused button, as Qt would deliver them.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_M, modifiers, "m");
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_M, modifiers, "m");
    QCoreApplication::sendEvent(cancel, &press);
    QCoreApplication::sendEvent(cancel, &release);
    passTime(seconds(0.5));
    // The hotkey reached Barlo despite the focused control, and the items are now shown.
    EXPECT_FALSE(isCollapsed());

    // Other keys stay with the control: a field of the strip takes its letters.
    QLineEdit* field = nullptr;
    // Keeps the last line edit whose text is the diagnostics file name.
    for (QLineEdit* candidate : window->findChildren<QLineEdit*>()) {
        field = candidate->text() == "Barlo Diagnostics.txt" ? candidate : field;
    }
    ASSERT_TRUE(field);
    field->setFocus();
    // Moves the cursor to the end, so the typed letter is appended.
    field->end(false);
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_M, Qt::NoModifier, "m");
    QCoreApplication::sendEvent(field, &letter);
    EXPECT_EQ(field->text(), "Barlo Diagnostics.txtm");
}

TEST_F(DesktopWindowTest, TheDividerMenuOpenedAtTheRightEdgeLiesInsideTheScreen) {
    // The person ⌘-drags the divider to the right end of the menu bar.
    sim::StatusArea& area = mac->menuBar().statusArea();
    const auto divider = area.itemAt(dividerCentre(*mac));
    ASSERT_TRUE(divider);
    // An index equal to the item count puts the divider last, at the bar's right end.
    area.moveItem(divider->id, area.order().size());
    passTime(settling);

    mac->user().rightClick(dividerCentre(*mac));
    passTime(seconds(0.5));
    const auto& menu = mac->menus().openMenu();
    ASSERT_TRUE(menu && menu->menu);
    // Both edges of the menu lie within the primary screen's horizontal extent.
    EXPECT_LE(menu->frame.maxX(), mac->screens().primary()->frame.maxX());
    EXPECT_GE(menu->frame.minX(), 0);
}

TEST_F(DesktopWindowTest, FitsA1366By768DisplayWithTheItemsListClearOfItsButtons) {
    // The window's minimum size must fit the display before it is resized to it.
    EXPECT_LE(window->minimumSizeHint().width(), 1366);
    EXPECT_LE(window->minimumSizeHint().height(), 768);
    window->resize(1366, 768);
    passTime(seconds(0));
    ASSERT_EQ(window->size(), QSize(1366, 768));

    QGroupBox* items = nullptr;
    // Keeps the last group titled "Items".
    for (QGroupBox* box : window->findChildren<QGroupBox*>()) {
        items = box->title() == "Items" ? box : items;
    }
    ASSERT_TRUE(items);
    const QTreeWidget* list = items->findChild<QTreeWidget*>();
    for (const QPushButton* button : items->findChildren<QPushButton*>()) {
        EXPECT_FALSE(list->geometry().intersects(button->geometry())) << button->text().toStdString();
    }
    // The list must be at least six lines of its font tall.
    EXPECT_GE(list->height(), 6 * list->fontMetrics().height()) << "room for six rows";
}

TEST_F(DesktopWindowTest, ClicksAtEveryZoomHitWhatTheyPointAt) {
    QComboBox* zoom = nullptr;
    // The zoom box is the combo box that offers a "2×" entry.
    for (QComboBox* box : window->findChildren<QComboBox*>()) {
        zoom = box->findText("2×") >= 0 ? box : zoom;
    }
    ASSERT_TRUE(zoom);
    for (const QString factor : {"2×", "1.5×", "1×"}) {
        zoom->setCurrentIndex(zoom->findText(factor));
        passTime(seconds(0));
        const bool wasCollapsed = isCollapsed();
        const Point divider = dividerCentre(*mac);
        // Converts the divider's machine point through the screen view's own mapping, the same one
        // the click must undo.
        const QPointF at = window->screen().machineToWidget().map(QPointF(divider.x, divider.y));
        // The view's width is the machine's width times the zoom factor stored in the item,
        // rounded; at 1.5× a width of 1000 gives 1500.
        EXPECT_EQ(window->screen().width(),
                  qRound(mac->screens().primary()->frame.size.width * zoom->currentData().toDouble()));
        QMouseEvent press(QEvent::MouseButtonPress, at, window->screen().mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, window->screen().mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        // Press and release go straight to the screen view at the mapped point.
        QCoreApplication::sendEvent(&window->screen(), &press);
        QCoreApplication::sendEvent(&window->screen(), &release);
        passTime(seconds(0.5));
        // A click on the divider toggles the section, so the state must have changed whatever it
        // was before.
        EXPECT_NE(isCollapsed(), wasCollapsed) << "the click at " << factor.toStdString() << " missed the divider";
        // The machine's pointer ends on the divider's own point, so the mapping back was exact.
        EXPECT_EQ(mac->input().pointer().location(), divider);
    }
}

TEST_F(DesktopWindowTest, WhileBarloIsNotRunningTheStripOffersToStartIt) {
    // The strip's start button asks the simulated Mac to launch Barlo, and this launcher routes
    // that through the fixture's `running`.
    mac->setBarloLauncher([this] { running.launch(*mac); });
    QPushButton* start = nullptr;
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        start = button->text() == "Start Barlo" ? button : start;
    }
    ASSERT_TRUE(start);
    // While Barlo runs, the button is disabled and the strip says so.
    EXPECT_FALSE(start->isEnabled());
    EXPECT_TRUE(stripShows("Barlo is running."));

    running.quit();
    passTime(seconds(0));
    EXPECT_TRUE(stripShows("Barlo is not running."));
    ASSERT_TRUE(start->isEnabled());
    start->click();
    passTime(settling);
    // After settling, the relaunched process has a controller, and the button is disabled again.
    EXPECT_NE(running.controller().get(), nullptr);
    EXPECT_FALSE(start->isEnabled());
}

// The scanner is taken by value, so it lives in the coroutine frame for the whole scan. `result`
// is written only after the scan finishes and must outlive the task.
Task<> scanInto(MenuBarItemScanner scanner, std::optional<MenuBarItemScanner::Scan>* result) {
    auto scanning = scanner.scan();
    *result = co_await scanning;
}

// The strip's group for Barlo's item mover, used through its widgets.
class ItemMoverStripTest : public DesktopWindowTest {
protected:
    // A move on the laptop with its scans, and the collapse after it.
    static constexpr Duration enough = seconds(30);

    // Returns a reference, so a missing group throws instead of returning null.
    QGroupBox& group() const {
        for (QGroupBox* box : window->findChildren<QGroupBox*>()) {
            if (box->title() == "Items") {
                return *box;
            }
        }
        throw std::runtime_error("no Items group in the strip");
    }
    QPushButton& button(const QString& text) const {
        for (QPushButton* candidate : group().findChildren<QPushButton*>()) {
            if (candidate->text() == text) {
                return *candidate;
            }
        }
        throw std::runtime_error("no button " + text.toStdString());
    }
    // Both accessors dereference the first match directly, so the group must contain a tree and a
    // check box.
    QTreeWidget& list() const { return *group().findChild<QTreeWidget*>(); }
    QCheckBox& refusedBox() const { return *group().findChild<QCheckBox*>(); }
    // The error line is the group's first label.
    QString errorLine() const { return group().findChild<QLabel*>()->text(); }

    // The row of an item and the side the strip lists it under, if listed.
    QTreeWidgetItem* row(const MenuBarItemID& id, QString* side = nullptr) const {
        for (int g = 0; g < list().topLevelItemCount(); ++g) {
            QTreeWidgetItem* group = list().topLevelItem(g);
            for (int r = 0; r < group->childCount(); ++r) {
                if (group->child(r)->toolTip(0).toStdString() == id.compactDescription()) {
                    if (side) {
                        *side = group->text(0);
                    }
                    return group->child(r);
                }
            }
        }
        return nullptr;
    }
    void refreshAndSelect(const MenuBarItemID& id) {
        // Refreshing rescans, so the row must be looked up only after the scan's time has passed.
        button("Refresh").click();
        passTime(enough);
        QTreeWidgetItem* found = row(id);
        ASSERT_NE(found, nullptr) << id.compactDescription() << " is not listed";
        list().setCurrentItem(found);
    }

    // Where a fresh scan of Barlo's own finds the item, independent of the strip.
    std::optional<MenuBarItemInfo> scanned(const MenuBarItemID& id) {
        std::optional<MenuBarItemScanner::Scan> result;
        // A separate scanner over Barlo's platform services, so the answer does not depend on what
        // the strip lists.
        TaskHandle scanning = spawn(loop(), scanInto(MenuBarItemScanner(services().platform()), &result));
        // Five virtual seconds are given for the scan to finish; if it has not, the failure is
        // reported and no item is returned.
        loop().fastForwardBy(seconds(5));
        if (!result) {
            ADD_FAILURE() << "the scan did not end";
            return std::nullopt;
        }
        for (const MenuBarItemInfo& item : result->items) {
            if (item.id == id) {
                return item;
            }
        }
        return std::nullopt;
    }
    bool recordedHidden(const MenuBarItemID& id) {
        // Reads the arrangement Barlo stored in its user defaults, not the live menu bar.
        return ItemArrangementStore(services().platform().standardUserDefaults).arrangement().hidden.contains(id);
    }
    const MenuBarItemMover& mover() { return running.controller().get()->itemMover(); }

    // Right of the divider on the laptop, shown.
    const MenuBarItemID tunnel{"com.example.tunnel", "Tunnel", 0};
};

TEST_F(ItemMoverStripTest, MoveToHiddenRecordsTheRequestAndCarriesTheSelectedItemAcrossTheDivider) {
    refreshAndSelect(tunnel);
    QString side;
    ASSERT_NE(row(tunnel, &side), nullptr);
    ASSERT_EQ(side, "Shown");
    // Before the move, the strip and a fresh scan agree the item is shown.
    ASSERT_FALSE(scanned(tunnel)->isHidden);

    button("Move to hidden").click();
    passTime(enough);

    const auto moved = scanned(tunnel);
    ASSERT_TRUE(moved);
    EXPECT_TRUE(moved->isHidden);
    EXPECT_TRUE(recordedHidden(tunnel));
    ASSERT_NE(row(tunnel, &side), nullptr);
    // The list is rebuilt from the mover's scan after the move, so the item moves under the other
    // side.
    EXPECT_EQ(side, "Hidden") << "the list shows the mover's scan after the move";
    EXPECT_TRUE(row(tunnel)->isSelected()) << "the moved item stays selected";
    EXPECT_EQ(errorLine(), "");
    EXPECT_EQ(loop().describePendingTasks().find("src/desktop/"), std::string::npos) << loop().describePendingTasks();
}

TEST_F(ItemMoverStripTest, AMoveTheSystemRefusesShowsTheMoversMessage) {
    refreshAndSelect(tunnel);
    // With the box checked, the system refuses the next move.
    refusedBox().click();
    ASSERT_TRUE(refusedBox().isChecked());

    button("Move to hidden").click();
    passTime(enough);

    EXPECT_FALSE(scanned(tunnel)->isHidden);
    ASSERT_TRUE(mover().lastError().get());
    // The message names the app by its display name, not by its bundle identifier.
    EXPECT_EQ(errorLine().toStdString(), MenuBarItemMover::refusedMessage("Tunnel VPN"));
    EXPECT_TRUE(recordedHidden(tunnel)) << "the request stays recorded";

    // The next move clears the message as it starts.
    refusedBox().click();
    button("Move to hidden").click();
    passTime(seconds(0.1));
    // A tenth of a second into the move, before it finishes, the message is already gone.
    EXPECT_EQ(errorLine(), "");
    passTime(enough);
    EXPECT_TRUE(scanned(tunnel)->isHidden);
    EXPECT_EQ(errorLine(), "");
}

TEST_F(ItemMoverStripTest, MoveButtonsWaitForTheMoverAndForAccessibility) {
    EXPECT_FALSE(button("Move to hidden").isEnabled()) << "nothing selected";
    refreshAndSelect(tunnel);
    EXPECT_TRUE(button("Move to hidden").isEnabled());
    EXPECT_TRUE(button("Move to shown").isEnabled());

    // Withdrawing accessibility trust disables both move buttons, even with an item selected.
    mac->accessibility().setTrusted(false);
    passTime(seconds(0));
    EXPECT_FALSE(button("Move to hidden").isEnabled());
    EXPECT_FALSE(button("Move to shown").isEnabled());
    mac->accessibility().setTrusted(true);
    passTime(seconds(0));
    ASSERT_TRUE(button("Move to hidden").isEnabled());

    button("Move to hidden").click();
    // A tenth of a second in, the mover is busy; all three buttons stay disabled until it
    // finishes.
    passTime(seconds(0.1));
    ASSERT_TRUE(mover().isBusy().get());
    EXPECT_FALSE(button("Move to hidden").isEnabled());
    EXPECT_FALSE(button("Move to shown").isEnabled());
    EXPECT_FALSE(button("Refresh").isEnabled());
    passTime(enough);
    // Refresh and "Move to shown" come back once the move is done.
    EXPECT_TRUE(button("Move to shown").isEnabled());
    EXPECT_TRUE(button("Refresh").isEnabled());
}

TEST_F(ItemMoverStripTest, FollowsBarloAcrossARelaunch) {
    refreshAndSelect(tunnel);
    refusedBox().click();
    button("Move to hidden").click();
    passTime(enough);
    ASSERT_NE(errorLine(), "");

    running.quit();
    passTime(seconds(0));
    // Quitting clears the error, empties the list and disables Refresh, since no mover is left.
    EXPECT_EQ(errorLine(), "") << "the message went with its process";
    EXPECT_EQ(row(tunnel), nullptr);
    EXPECT_FALSE(button("Refresh").isEnabled());

    running.launch(*mac);
    passTime(settling);
    ASSERT_TRUE(button("Refresh").isEnabled()) << "the new process's mover";
    refreshAndSelect(tunnel);
    // The box stayed checked across the relaunch, so this click unchecks it and the move goes
    // through.
    refusedBox().click();
    ASSERT_FALSE(refusedBox().isChecked());
    button("Move to hidden").click();
    passTime(enough);
    EXPECT_TRUE(scanned(tunnel)->isHidden);
}

TEST_F(DesktopWindowTest, TheNextSavePanelTakesTheAnswerTheStripPrepared) {
    const SavePanelOptions panel{.nameFieldStringValue = "Barlo Diagnostics.txt",
                                 .allowedContentType = "public.plain-text",
                                 .directory = mac->files().desktopDirectory()};
    QPushButton* save = savePanelButton("Save on Desktop");
    QPushButton* cancel = savePanelButton("Cancel");
    ASSERT_TRUE(save && cancel);
    // Each click queues one answer, kept in the order clicked: a save first, then a cancel.
    save->click();
    cancel->click();
    passTime(seconds(0));
    EXPECT_TRUE(stripShows("Answers waiting: 2"));

    ModalServices& modal = services().platform().modal;
    // The first panel takes the save answer: the file name in the desktop directory.
    EXPECT_EQ(modal.runSavePanel(panel), *mac->files().desktopDirectory() / "Barlo Diagnostics.txt");
    // The second takes the cancel answer and returns no path.
    EXPECT_EQ(modal.runSavePanel(panel), std::nullopt);
    passTime(seconds(0));
    // With both answers used, the strip stops showing a waiting count.
    EXPECT_FALSE(stripShows("Answers waiting"));
}

TEST_F(DesktopWindowTest, TheStripShowsAnAlertAndTheFileRevealed) {
    services().platform().modal.runAlert({"The disk is full.", 640});
    // A reveal in the file viewer shows in the strip by the file's name.
    services().platform().workspace.activateFileViewerSelecting({home.path() / "Desktop" / "report.txt"});
    passTime(seconds(0));
    EXPECT_TRUE(stripShows("Alert: The disk is full."));
    EXPECT_TRUE(stripShows("report.txt"));
}

} // namespace
} // namespace barlo::desktop
