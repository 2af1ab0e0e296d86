/*
 * Drives the search panel end to end on a simulated Mac. The fixture installs the bare preset,
 * grants the permission, marks Barlo as having run before, launches it and lets five simulated
 * seconds pass. Tests open the panel through the `MenuBarController` and feed keys and clicks
 * through the simulated user. They then read back the panel's Qt widgets (the visible list,
 * labels, field and button), the window's flags, the menu that opened, and the controller's hidden
 * state. `rows()` turns the list into strings of each row's accessible text, with the selected row
 * marked, so content and selection compare as plain vectors.
 */
#include "search/views/MenuBarSearchPanel.h"
#include "app/AppDelegate.h"
#include "hiding/MenuBarController.h"
#include "platform/sim/menubar/SimStatusItem.h"
#include "platform/sim/presets/BarePreset.h"
#include "platform/sim/windows/SimWindow.h"
#include "search/views/SearchResultList.h"
#include "support/KeyCodes.h"
#include "support/RanBefore.h"
#include "support/SimMacFixture.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace barlo::testing {

namespace {

// Barlo launched on the bare machine where it ran before, trusted, its section collapsed, with
// other apps' items left of the divider; another app is frontmost.
class SearchPanelTest : public SimMacFixture {
protected:
    // Everything is set up before `running.launch`, so Barlo starts on a machine that already
    // grants access and counts as run before.
    SearchPanelTest() {
        sim::installBarePreset(*mac);
        mac->accessibility().setTrusted(true);
        markBarloRanBefore(*mac);
        running.launch(*mac);
        loop().fastForwardBy(seconds(5));
    }

    MenuBarController& controller() { return *barlo().appDelegate().menuBarController(); }
    MenuBarSearchPanel& search() { return barlo().searchPanel(); }
    // The panel must exist, since it is dereferenced, and must be a `SimWindow`, or the reference
    // cast throws `std::bad_cast`.
    sim::SimWindow& window() { return dynamic_cast<sim::SimWindow&>(*search().panel()); }
    QWidget& content() { return *window().contentContainer(); }
    pid_t barloPid() { return services().application().processIdentifier(); }

    // Opens the panel and lets its scan arrive.
    void open() {
        // The second of simulated time lets the refresh that opening starts deliver its scan.
        controller().openSearch();
        loop().fastForwardBy(seconds(1));
    }
    // Every key is pressed with the same flags, and the loop runs only after the last key, without
    // moving the clock.
    void type(std::initializer_list<std::uint16_t> keys, std::uint64_t flags = 0) {
        for (const std::uint16_t key : keys) {
            mac->user().pressKey(key, flags);
        }
        loop().runUntilIdle();
    }
    // Each launched app gets one status item, 24 long, carrying the given title.
    void launchApp(const std::string& bundle, const std::string& name, const std::string& title) {
        mac->launchApplication({.bundleIdentifier = bundle, .localizedName = name}, {{.title = title, .length = 24}});
    }

    // Returns the first child of type T that is visible within the content, and whose "text"
    // property equals `text` when `text` is given; an empty `text` matches any widget. Returns
    // nullptr when nothing fits.
    template <class T>
    T* visible(const QString& text = {}) {
        for (T* widget : content().findChildren<T*>()) {
            if (widget->isVisibleTo(&content()) && (text.isEmpty() || widget->property("text").toString() == text)) {
                return widget;
            }
        }
        return nullptr;
    }
    // The list is null while the scanning message stands in for it.
    QAbstractItemView* list() { return visible<QAbstractItemView>(); }
    // The rows the list shows, as one element each reads, the selected marked with "*".
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        QAbstractItemView* view = list();
        // The `view &&` guard makes a missing list read as no rows.
        for (int row = 0; view && row < view->model()->rowCount(); ++row) {
            const QModelIndex index = view->model()->index(row, 0);
            out.push_back((view->selectionModel()->isSelected(index) ? "*" : "") +
                          index.data(Qt::AccessibleTextRole).toString().toStdString());
        }
        return out;
    }
    // The list's row in the coordinates of `widget`: the list's viewport, the
    // list, or a widget around it.
    QRect rowRect(int row, const QWidget& widget) {
        QAbstractItemView* view = list();
        // `visualRect` is in the viewport's coordinates, so only its top-left corner needs
        // mapping; the size carries over unchanged.
        const QRect rect = view->visualRect(view->model()->index(row, 0));
        return {view->viewport()->mapTo(&widget, rect.topLeft()), rect.size()};
    }
    // The field is dereferenced unchecked, so it must be visible when this is called.
    std::string fieldText() { return visible<QLineEdit>()->text().toStdString(); }
    pid_t pidOf(const std::string& bundle) { return mac->applications().firstWithBundleIdentifier(bundle)->pid; }
    // Takes the first status item of the app's pid; `at(0)` throws if the app has none.
    Rect frameOf(const std::string& bundle) { return mac->menuBar().statusArea().extrasOf(pidOf(bundle)).at(0).frame; }
    Rect dividerFrame() {
        // The divider's placement is looked up by the id of the controller's separator item.
        const int id = dynamic_cast<sim::SimStatusItem&>(controller().separatorItem()).id();
        return mac->menuBar().statusArea().placement(id)->frame;
    }
};

TEST_F(SearchPanelTest, OpensBelowTheTopOfTheMainScreenWithoutActivatingBarloYetTakesTyping) {
    launchApp("com.example.notes", "Notes", "Notes");
    const auto before = mac->applications().frontmost();
    open();

    ASSERT_NE(search().panel(), nullptr);
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(window().isKeyWindow());
    // The panel is key, yet Barlo is not the active app and the frontmost app is unchanged.
    EXPECT_FALSE(mac->windowServer().isActive(barloPid()));
    EXPECT_EQ(mac->applications().frontmost(), before);
    const auto screen = *mac->screens().primary();
    const Rect frame = window().frame();
    EXPECT_EQ(frame.midX(), screen.frame.midX());
    // The panel's top edge sits `distanceBelowTop` under the top of the primary screen's visible
    // frame.
    EXPECT_EQ(frame.maxY(), screen.visibleFrame.maxY() - MenuBarSearchPanel::distanceBelowTop);
    EXPECT_EQ(frame.size.width, 480);

    type({keyA, keyB});
    EXPECT_EQ(search().model().query().get(), "ab");
    EXPECT_FALSE(mac->windowServer().isActive(barloPid()));
    // Typing into the field sets the "searchUsed" default.
    EXPECT_TRUE(services().platform().standardUserDefaults.boolForKey("searchUsed"));
}

TEST_F(SearchPanelTest, TypingUpdatesTheRowsInPlaceKeepingTheFirstSelected) {
    launchApp("com.example.abacus", "Abacus", "Abacus");
    launchApp("com.example.cab", "Cab", "Cab");
    launchApp("com.example.notes", "Notes", "Notes");
    open();
    int resets = 0;
    // Counts model resets, so the test can tell rows updated in place from a rebuilt list.
    QObject::connect(list()->model(), &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    const auto names = [this] {
        std::vector<std::string> shown;
        for (const std::string& row : rows()) {
            // A row's accessible text starts with the app name, ended by the first comma.
            shown.push_back(row.substr(0, row.find(',')));
        }
        return shown;
    };

    type({keyA});
    EXPECT_EQ(names(), (std::vector<std::string>{"*Abacus", "Cab", "Notes"})) << "every bundle has an a";
    type({keyB});
    EXPECT_EQ(names(), (std::vector<std::string>{"*Abacus", "Cab"}));
    type({keyBackspace});
    EXPECT_EQ(names(), (std::vector<std::string>{"*Abacus", "Cab", "Notes"}));
    EXPECT_EQ(resets, 0) << "keystrokes never reset the list";
}

TEST_F(SearchPanelTest, IsAFloatingNonActivatingPanelThatOutlivesClosing) {
    open();
    EXPECT_TRUE(window().isPanel());
    // Compared as a raw mask value.
    EXPECT_EQ(window().styleMask(), 0x8081U);
    EXPECT_EQ(window().level(), WindowLevel::floating);
    EXPECT_FALSE(window().isTitleVisible());
    EXPECT_TRUE(window().titlebarAppearsTransparent());
    for (const WindowButton button : {WindowButton::close, WindowButton::miniaturize, WindowButton::zoom}) {
        EXPECT_TRUE(window().isStandardWindowButtonHidden(button));
    }
    EXPECT_TRUE(window().isMovableByWindowBackground());
    EXPECT_FALSE(window().hidesOnDeactivate());
    // The window is not released when closed, which lets the same panel come back on the next
    // open.
    EXPECT_FALSE(window().isReleasedWhenClosed());
    EXPECT_EQ(window().delegate(), &search());
}

TEST_F(SearchPanelTest, EscapeClosesWithoutOpeningAnything) {
    launchApp("com.example.notes", "Notes", "Notes");
    open();
    type({keyEscape});
    EXPECT_FALSE(window().isVisible());
    // Two more seconds pass to show that no menu opens late and the section stays hidden.
    loop().fastForwardBy(seconds(2));
    EXPECT_FALSE(mac->menus().openMenu());
    EXPECT_TRUE(controller().state().isHidden);
}

TEST_F(SearchPanelTest, ReturnWithoutResultsDoesNothing) {
    launchApp("com.example.notes", "Notes", "Notes");
    open();
    // "zz" leaves no rows; Return then has nothing to open, so the panel stays up.
    type({keyZ, keyZ});
    ASSERT_TRUE(rows().empty());
    EXPECT_NE(visible<QLabel>("No matching items"), nullptr);
    type({keyReturn});
    EXPECT_TRUE(window().isVisible());
}

TEST_F(SearchPanelTest, ClickingElsewhereClosesAndReopeningStartsAfreshOverThePreviousItems) {
    launchApp("com.example.notes", "Notes", "Notes");
    launchApp("com.example.timer", "Timer", "");
    // The new-item watcher's looks after the launches are over: a scan of
    // theirs still running would be shared by the reopening's refresh.
    loop().fastForwardBy(seconds(5));
    open();
    type({keyDown});
    // Scan order lists Timer before Notes, so one Down selects Notes.
    EXPECT_EQ(rows(), (std::vector<std::string>{"Timer, Hidden", "*Notes, Hidden"}));

    // The click lands outside the panel, which closes it.
    mac->user().click({700, 700});
    loop().runUntilIdle();
    EXPECT_FALSE(window().isVisible());

    mac->applications().quit(pidOf("com.example.timer"));
    controller().openSearch();
    // Only the ready work runs here, so the old scan's rows are still listed: Timer has quit but
    // is still there, and the selection is back on the first row.
    loop().runUntilIdle();
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(fieldText(), "");
    EXPECT_EQ(rows(), (std::vector<std::string>{"*Timer, Hidden", "Notes, Hidden"})) << "until the new scan arrives";
    loop().fastForwardBy(seconds(1));
    EXPECT_EQ(rows(), (std::vector<std::string>{"*Notes, Hidden"}));
}

TEST_F(SearchPanelTest, SaysItIsScanningUntilTheFirstScanArrives) {
    launchApp("com.example.notes", "Notes", "Notes");
    controller().openSearch();
    loop().runUntilIdle();
    // The label's ellipsis is one UTF-8 character, hence `fromUtf8`.
    EXPECT_NE(visible<QLabel>(QString::fromUtf8("Scanning the menu bar…")), nullptr);
    EXPECT_EQ(list(), nullptr);
    loop().fastForwardBy(seconds(1));
    EXPECT_EQ(visible<QLabel>(QString::fromUtf8("Scanning the menu bar…")), nullptr);
    EXPECT_EQ(rows(), (std::vector<std::string>{"*Notes, Hidden"}));
}

TEST_F(SearchPanelTest, AClickOnARowOpensItsItem) {
    launchApp("com.example.notes", "Notes", "Notes");
    launchApp("com.example.timer", "Timer", "");
    open();
    ASSERT_NE(list(), nullptr);
    const QPoint centre = rowRect(1, content()).center();
    // The row's centre in content coordinates, plus half a point, goes to screen coordinates;
    // `flipped` then turns that into the point the simulated click takes.
    const Point onScreen = window().convertPointToScreen({double(centre.x()) + 0.5, double(centre.y()) + 0.5});
    mac->user().click(mac->screens().flipped(onScreen));
    loop().runUntilIdle();
    EXPECT_FALSE(window().isVisible());
    // Row 1 is Notes, since Timer comes first in scan order; the click both selects the row and
    // closes the panel.
    EXPECT_EQ(search().model().selection().get(), 1);

    loop().fastForwardBy(seconds(1));
    ASSERT_TRUE(mac->menus().openMenu());
    EXPECT_EQ(mac->menus().openMenu()->owner, pidOf("com.example.notes"));
}

TEST_F(SearchPanelTest, RowsShowTheTitleOnlyWhenItSaysMoreThanTheName) {
    launchApp("com.example.same", "Notes", "Notes");
    launchApp("com.example.untitled", "Timer", "");
    launchApp("com.example.stats", "Stats", "CPU");
    launchApp("com.example.weather", "Weather", "Sky");
    // The section is shown first so the Weather item can be command-dragged right of the divider,
    // where it no longer counts as hidden.
    controller().toggle();
    mac->user().commandDrag(frameOf("com.example.weather").center(), {1390, 12});
    loop().fastForwardBy(seconds(1));
    ASSERT_GT(frameOf("com.example.weather").minX(), dividerFrame().minX()) << "dragged right of the divider";
    open();
    EXPECT_EQ(rows(),
              (std::vector<std::string>{"*Stats, CPU, Hidden", "Timer, Hidden", "Notes, Hidden", "Weather, Sky"}));
}

TEST_F(SearchPanelTest, RowsAreTwoPointsApartWithSixPointsAroundTheColumn) {
    launchApp("com.example.abacus", "Abacus", "Abacus");
    launchApp("com.example.cab", "Cab", "Cab");
    open();
    QAbstractItemView* view = list();
    ASSERT_NE(view, nullptr);
    ASSERT_GE(view->model()->rowCount(), 2);
    // Both rects are measured in the list's own coordinates, so the padding includes the
    // viewport's offset in the list.
    const QRect first = rowRect(0, *view);
    const QRect second = rowRect(1, *view);
    EXPECT_EQ(second.top() - (first.top() + first.height()), SearchResultList::rowGap);
    EXPECT_EQ(first.top(), SearchResultList::columnPadding);
    EXPECT_EQ(first.left(), SearchResultList::columnPadding);
    EXPECT_EQ(view->width() - (first.left() + first.width()), SearchResultList::columnPadding);
}

TEST_F(SearchPanelTest, DownPastTheLastRowKeepsItSelectedAndInView) {
    // Fourteen apps give rows 0 to 13; the twenty Down presses overshoot on purpose.
    for (int i = 0; i < 14; ++i) {
        launchApp("com.example.app" + std::to_string(i), "App " + std::to_string(i), "");
    }
    open();
    for (int i = 0; i < 20; ++i) {
        type({keyDown});
    }
    EXPECT_EQ(search().model().selection().get(), 13);
    QAbstractItemView* view = list();
    ASSERT_NE(view, nullptr);
    const int height = view->viewport()->height();
    const QRect last = rowRect(13, *view->viewport());
    EXPECT_TRUE(last.top() >= 0 && last.bottom() < height)
        << "the last row is scrolled into view: " << last.top() << "…" << last.bottom() << " in " << height;
    // A bottom above 0 means the first row lies wholly above the viewport.
    EXPECT_LT(rowRect(0, *view->viewport()).bottom(), 0) << "the first row scrolled out";
}

TEST_F(SearchPanelTest, WithoutThePermissionItShowsTheMessageAndItsButtonAsks) {
    launchApp("com.example.notes", "Notes", "Notes");
    mac->accessibility().setTrusted(false);
    open();
    type({keyZ});
    EXPECT_NE(
        visible<QLabel>(QString::fromUtf8("Searching needs Accessibility access, so Barlo can see other apps' icons.")),
        nullptr);
    // Even after typing "z", no "No matching items" label appears; the permission message takes
    // its place.
    EXPECT_EQ(visible<QLabel>("No matching items"), nullptr);
    QPushButton* grant = visible<QPushButton>(QString::fromUtf8("Grant Access…"));
    ASSERT_NE(grant, nullptr);
    // The prompt appears only when the button is clicked, not when the panel opens.
    EXPECT_FALSE(mac->accessibility().isPromptShown());
    grant->click();
    EXPECT_TRUE(mac->accessibility().isPromptShown());
}

TEST_F(SearchPanelTest, ReturnOpensTheChosenItemAndTheSectionStaysShownUnderItsMenu) {
    launchApp("com.example.notes", "Notes", "Notes");
    open();
    // The section starts hidden, so the test can show that opening an item brings it out.
    ASSERT_TRUE(controller().state().isHidden);
    type({45, 31}); // "no"
    type({keyReturn});
    EXPECT_FALSE(window().isVisible());
    loop().fastForwardBy(seconds(1));

    ASSERT_TRUE(mac->menus().openMenu());
    EXPECT_EQ(mac->menus().openMenu()->owner, pidOf("com.example.notes"));
    EXPECT_FALSE(controller().state().isHidden);
    // Waits one second past the stored re-hide delay, so a re-hide would have fired by now were it
    // not held off.
    loop().fastForwardBy(seconds(services().platform().standardUserDefaults.doubleForKey("rehideDelay") + 1));
    EXPECT_FALSE(controller().state().isHidden) << "no re-hide under the open menu";
}

// Counts the key presses a widget hears that carry Qt's Control (the ⌘ key).
struct CommandKeyCounter : QObject {
    // The bool adds as 0 or 1, so only Control key presses count. Returning false lets every event
    // still reach the field.
    bool eventFilter(QObject*, QEvent* event) override {
        heard += event->type() == QEvent::KeyPress &&
                 (static_cast<QKeyEvent*>(event)->modifiers() & Qt::ControlModifier) != 0;
        return false;
    }
    int heard = 0;
};

TEST_F(SearchPanelTest, CommandZAndCommandShiftZUndoAndRedoInTheFieldThroughTheMainMenu) {
    open();
    type({keyA, keyB});
    CommandKeyCounter counter;
    visible<QLineEdit>()->installEventFilter(&counter);
    type({keyZ}, ModifierFlag::command);
    // Undo clears both typed letters at once, and redo brings "ab" back into the field and the
    // model's query alike.
    EXPECT_EQ(fieldText(), "");
    type({keyZ}, ModifierFlag::command | ModifierFlag::shift);
    EXPECT_EQ(fieldText(), "ab");
    EXPECT_EQ(search().model().query().get(), "ab");
    EXPECT_EQ(counter.heard, 0) << "the main menu's Undo and Redo performed the keys";
}

} // namespace

} // namespace barlo::testing
