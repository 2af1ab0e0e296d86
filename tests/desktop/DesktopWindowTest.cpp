#include "desktop/window/DesktopWindow.h"

#include "desktop/window/ScreenView.h"

#include "platform/Windows.h"
#include "platform/sim/SimMac.h"
#include "platform/sim/presets/LaptopPreset.h"
#include "support/CollapseSettles.h"
#include "support/SimMacFixture.h"

#include <QAbstractEventDispatcher>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <functional>
#include <string>

namespace barlo::desktop {
namespace {

constexpr Duration idleTime = seconds(10);
// Long enough for Barlo's start, a collapse that calibrates, and the view's
// last frames after it.
const Duration settling = testing::untilCollapseSettles() + seconds(2);

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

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
    ADD_FAILURE() << "no divider";
    return {};
}

class DesktopWindowTest : public testing::SimMacFixture {
protected:
    DesktopWindowTest() {
        sim::installLaptopPreset(*mac);
        mac->accessibility().setTrusted(true);
        // Started through its entry, as the desktop starts it.
        running.launch(*mac);
        window = std::make_unique<DesktopWindow>(*mac);
        window->show();
        paints = std::make_unique<PaintCounter>(window->screen());
        passTime(settling);
        paints->count = 0;
    }

    ~DesktopWindowTest() override { window.reset(); }

    // Qt delivers what is pending, virtual time passes, then Qt delivers what it led to.
    void passTime(Duration duration) {
        QCoreApplication::processEvents();
        loop().fastForwardBy(duration);
        QCoreApplication::processEvents();
    }

    // Qt timers anywhere in the window.
    int qtTimers() const {
        auto* dispatcher = QAbstractEventDispatcher::instance();
        int count = static_cast<int>(dispatcher->registeredTimers(window.get()).size());
        for (QObject* child : window->findChildren<QObject*>()) {
            count += static_cast<int>(dispatcher->registeredTimers(child).size());
        }
        return count;
    }

    bool stripListsApp(const QString& bundleIdentifier) const {
        for (const QComboBox* box : window->findChildren<QComboBox*>()) {
            if (box->findText(bundleIdentifier) >= 0) {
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
    EXPECT_EQ(loop().describePendingTasks().find("src/desktop/"), std::string::npos) << loop().describePendingTasks();
}

struct Change {
    const char* name;
    std::function<void(sim::SimMac&)> make;
};

class DesktopWindowChangeTest : public DesktopWindowTest, public ::testing::WithParamInterface<Change> {};

TEST_P(DesktopWindowChangeTest, RepaintsTheScreenAndStopsOnceSettled) {
    GetParam().make(*mac);
    passTime(seconds(0));
    EXPECT_GE(paints->count, 1);
    passTime(settling);
    EXPECT_EQ(qtTimers(), 0);
    EXPECT_EQ(loop().describePendingTasks().find("src/desktop/"), std::string::npos) << loop().describePendingTasks();
}

INSTANTIATE_TEST_SUITE_P(
    Changes, DesktopWindowChangeTest,
    ::testing::Values(Change{"AppLaunches",
                             [](sim::SimMac& mac) {
                                 mac.launchApplication(
                                     {.bundleIdentifier = "com.example.newcomer", .localizedName = "Newcomer"},
                                     {{.title = "New", .length = 40}});
                             }},
                      Change{"DividerClicked", [](sim::SimMac& mac) { mac.user().click(dividerCentre(mac)); }},
                      Change{"PointerMoves",
                             [](sim::SimMac& mac) {
                                 mac.user().moveTo({300, 400});
                             }},
                      Change{"MenuBarTurnsDark",
                             [](sim::SimMac& mac) { mac.menuBar().setAppearance(sim::MenuBarAppearance::dark); }},
                      Change{"DisplayConnects",
                             [](sim::SimMac& mac) {
                                 mac.screens().connect({1920, 1080});
                             }}),
    [](const ::testing::TestParamInfo<Change>& change) { return std::string(change.param.name); });

TEST_F(DesktopWindowTest, AWidgetRepaintingInBarlosWindowRepaintsTheScreen) {
    const auto barloWindow = services().platform().windows.createWindow({{200, 200}, {300, 200}}, WindowStyle::titled);
    auto* content = new QWidget(barloWindow->contentContainer());
    barloWindow->makeKeyAndOrderFront();
    passTime(settling);
    paints->count = 0;
    passTime(idleTime);
    ASSERT_EQ(paints->count, 0);

    content->update();
    passTime(seconds(0));
    EXPECT_GE(paints->count, 1);
}

TEST_F(DesktopWindowTest, TheStripListsAnAppOnceItHasLaunched) {
    ASSERT_FALSE(stripListsApp("com.example.newcomer"));
    mac->launchApplication({.bundleIdentifier = "com.example.newcomer", .localizedName = "Newcomer"});
    passTime(seconds(0));
    EXPECT_TRUE(stripListsApp("com.example.newcomer"));
}

} // namespace
} // namespace barlo::desktop
