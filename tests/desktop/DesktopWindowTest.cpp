#include "desktop/window/DesktopWindow.h"

#include "desktop/window/ScreenView.h"

#include "discovery/ItemArrangementStore.h"
#include "discovery/MenuBarItemScanner.h"
#include "hiding/MenuBarController.h"
#include "moving/MenuBarItemMover.h"
#include "platform/Windows.h"
#include "platform/sim/SimMac.h"
#include "platform/sim/presets/LaptopPreset.h"
#include "support/CollapseSettles.h"
#include "support/SimMacFixture.h"

#include <QAbstractEventDispatcher>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QWidget>

#include <functional>
#include <optional>
#include <stdexcept>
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
        window = std::make_unique<DesktopWindow>(*mac, running);
        window->show();
        paints = std::make_unique<PaintCounter>(window->screen());
        passTime(settling);
        paints->count = 0;
    }

    ~DesktopWindowTest() override { window.reset(); }

    // Qt delivers what is pending, virtual time passes, then Qt delivers what
    // it led to, and what that led to in turn: a scroll bar whose range grew
    // flashes on the next pass of the event loop.
    void passTime(Duration duration) {
        QCoreApplication::processEvents();
        loop().fastForwardBy(duration);
        QCoreApplication::processEvents();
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

    // A button of the strip's save-panel group.
    QPushButton* savePanelButton(const QString& title) const {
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
                      Change{"MenuBarTurnsDark", [](sim::SimMac& mac) { mac.appearance().set(Appearance::dark); }},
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

Task<> scanInto(MenuBarItemScanner scanner, std::optional<MenuBarItemScanner::Scan>* result) {
    auto scanning = scanner.scan();
    *result = co_await scanning;
}

// The strip's group for Barlo's item mover, used through its widgets.
class ItemMoverStripTest : public DesktopWindowTest {
protected:
    // A move on the laptop with its scans, and the collapse after it.
    static constexpr Duration enough = seconds(30);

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
    QTreeWidget& list() const { return *group().findChild<QTreeWidget*>(); }
    QCheckBox& refusedBox() const { return *group().findChild<QCheckBox*>(); }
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
        button("Refresh").click();
        passTime(enough);
        QTreeWidgetItem* found = row(id);
        ASSERT_NE(found, nullptr) << id.compactDescription() << " is not listed";
        list().setCurrentItem(found);
    }

    // Where a fresh scan of Barlo's own finds the item, independent of the strip.
    std::optional<MenuBarItemInfo> scanned(const MenuBarItemID& id) {
        std::optional<MenuBarItemScanner::Scan> result;
        TaskHandle scanning = spawn(loop(), scanInto(MenuBarItemScanner(services().platform()), &result));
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
    ASSERT_FALSE(scanned(tunnel)->isHidden);

    button("Move to hidden").click();
    passTime(enough);

    const auto moved = scanned(tunnel);
    ASSERT_TRUE(moved);
    EXPECT_TRUE(moved->isHidden);
    EXPECT_TRUE(recordedHidden(tunnel));
    ASSERT_NE(row(tunnel, &side), nullptr);
    EXPECT_EQ(side, "Hidden") << "the list shows the mover's scan after the move";
    EXPECT_TRUE(row(tunnel)->isSelected()) << "the moved item stays selected";
    EXPECT_EQ(errorLine(), "");
    EXPECT_EQ(loop().describePendingTasks().find("src/desktop/"), std::string::npos) << loop().describePendingTasks();
}

TEST_F(ItemMoverStripTest, AMoveTheSystemRefusesShowsTheMoversMessage) {
    refreshAndSelect(tunnel);
    refusedBox().click();
    ASSERT_TRUE(refusedBox().isChecked());

    button("Move to hidden").click();
    passTime(enough);

    EXPECT_FALSE(scanned(tunnel)->isHidden);
    ASSERT_TRUE(mover().lastError.get());
    EXPECT_EQ(errorLine().toStdString(), MenuBarItemMover::refusedMessage("Tunnel VPN"));
    EXPECT_TRUE(recordedHidden(tunnel)) << "the request stays recorded";

    // The next move clears the message as it starts.
    refusedBox().click();
    button("Move to hidden").click();
    passTime(seconds(0.1));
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

    mac->accessibility().setTrusted(false);
    passTime(seconds(0));
    EXPECT_FALSE(button("Move to hidden").isEnabled());
    EXPECT_FALSE(button("Move to shown").isEnabled());
    mac->accessibility().setTrusted(true);
    passTime(seconds(0));
    ASSERT_TRUE(button("Move to hidden").isEnabled());

    button("Move to hidden").click();
    passTime(seconds(0.1));
    ASSERT_TRUE(mover().isBusy.get());
    EXPECT_FALSE(button("Move to hidden").isEnabled());
    EXPECT_FALSE(button("Move to shown").isEnabled());
    EXPECT_FALSE(button("Refresh").isEnabled());
    passTime(enough);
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
    EXPECT_EQ(errorLine(), "") << "the message went with its process";
    EXPECT_EQ(row(tunnel), nullptr);
    EXPECT_FALSE(button("Refresh").isEnabled());

    running.launch(*mac);
    passTime(settling);
    ASSERT_TRUE(button("Refresh").isEnabled()) << "the new process's mover";
    refreshAndSelect(tunnel);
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
    save->click();
    cancel->click();
    passTime(seconds(0));
    EXPECT_TRUE(stripShows("Answers waiting: 2"));

    ModalServices& modal = services().platform().modal;
    EXPECT_EQ(modal.runSavePanel(panel), *mac->files().desktopDirectory() / "Barlo Diagnostics.txt");
    EXPECT_EQ(modal.runSavePanel(panel), std::nullopt);
    passTime(seconds(0));
    EXPECT_FALSE(stripShows("Answers waiting"));
}

TEST_F(DesktopWindowTest, TheStripShowsAnAlertAndTheFileRevealed) {
    services().platform().modal.runAlert({"The disk is full.", 640});
    services().platform().workspace.activateFileViewerSelecting({home.path() / "Desktop" / "report.txt"});
    passTime(seconds(0));
    EXPECT_TRUE(stripShows("Alert: The disk is full."));
    EXPECT_TRUE(stripShows("report.txt"));
}

} // namespace
} // namespace barlo::desktop
