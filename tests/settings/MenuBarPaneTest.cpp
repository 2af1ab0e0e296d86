/*
 * Tests the settings window's Menu Bar pane by driving the simulated machine with clicks, drags
 * and right-clicks instead of calling the pane directly. The fixture launches Notes before the app
 * and Stats after it, so once a scan finishes, Notes' chip stands in the visible row and Stats' in
 * the hidden one. The helpers find chips, rows, labels and spinners among the visible descendants
 * of the window's content by dynamic_cast and accessible name. Each test calls openPane first,
 * then fast-forwards the loop so the scan finishes before it reads the rows. Moves are checked
 * through the item mover's busy flag, its arrangement store and the next scan.
 */
#include "discovery/ItemArrangementStore.h"
#include "moving/MenuBarItemMover.h"
#include "platform/qt/SystemStyle.h"
#include "platform/sim/windows/SimMenus.h"
#include "settings/SettingsWindowFixture.h"
#include "settings/panes/AccessWatch.h"
#include "settings/views/ChipStrip.h"
#include "settings/views/ItemChip.h"
#include "settings/views/ItemRowView.h"
#include "settings/views/PlainItemChip.h"
#include "settings/views/Spinner.h"

#include <QScrollBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace barlo::testing {

namespace {

// Barlo on the bare machine with Notes' item right of the divider (launched
// before Barlo) and Stats' left of it (launched after).
class MenuBarPaneTest : public SettingsWindowFixture {
protected:
    // Passing false leaves accessibility untrusted, which the without-access test uses to start
    // from the pane's access prompt.
    explicit MenuBarPaneTest(bool trusted = true) : SettingsWindowFixture(trusted) {
        mac->launchApplication({.bundleIdentifier = "com.example.notes", .localizedName = "Notes"},
                               {{.title = "Notes", .length = 24}});
        // launch() stands between the two app launches, so one item already exists when the app
        // starts and the other arrives afterwards; the first drag test asserts the sides this
        // gives.
        launch();
        mac->launchApplication({.bundleIdentifier = "com.example.stats", .localizedName = "Stats"},
                               {{.title = "CPU", .length = 30}});
    }
    // open() must come first, because the sidebar that choosePane clicks exists only once the
    // window is shown.
    void openPane() {
        open();
        choosePane("Menu Bar");
    }

    // The visible widget of type T named `name`; found by its own type, as
    // these views declare no meta-object of their own.
    template <class T>
    T* named(const QString& name) {
        // Searches every descendant, not just direct children, and returns the first visible match
        // in findChildren order; it gives nullptr when nothing matches, which tests use to assert
        // that a chip is absent.
        for (QWidget* widget : content().findChildren<QWidget*>()) {
            auto* found = dynamic_cast<T*>(widget);
            if (found && found->isVisibleTo(&content()) && found->accessibleName() == name) {
                return found;
            }
        }
        return nullptr;
    }
    ItemChip* chip(const QString& appName) { return named<ItemChip>(appName); }
    // The side of the row the chip stands in: true for Hidden.
    std::optional<bool> sideOf(const QString& appName) {
        // If no chip has that name, found is null, the loop never runs and the result is nullopt,
        // so the ASSERT_EQ on a side fails cleanly instead of crashing.
        ItemChip* found = chip(appName);
        for (QWidget* widget = found; widget; widget = widget->parentWidget()) {
            if (auto* row = dynamic_cast<ItemRowView*>(widget)) {
                return row->isHiddenSide();
            }
        }
        return std::nullopt;
    }
    ItemRowView* row(bool hidden) {
        // Unlike named(), this does not check visibility and takes the first row whose side
        // matches. Callers dereference the result, so call it only after openPane has built the
        // rows.
        for (QWidget* widget : content().findChildren<QWidget*>()) {
            if (auto* candidate = dynamic_cast<ItemRowView*>(widget);
                candidate && candidate->isHiddenSide() == hidden) {
                return candidate;
            }
        }
        return nullptr;
    }
    Point onScreen(QWidget& widget, QPoint local) {
        const QPoint point = widget.mapTo(&content(), local);
        // Adds half a point to aim at the middle of the pixel, converts the content point to
        // screen coordinates, then flips it into the orientation the simulated user's pointer
        // takes.
        return mac->screens().flipped(window().convertPointToScreen({point.x() + 0.5, point.y() + 0.5}));
    }
    // Presses on the chip, drags it in steps onto the middle of the row, and lets go.
    void drag(QWidget& from, QWidget& onto) {
        const Point start = onScreen(from, from.rect().center());
        const Point end = onScreen(onto, onto.rect().center());
        mac->user().moveTo(start);
        mac->user().press(sim::SimUser::Button::left);
        // Eight evenly spaced moves rather than one jump, so the pointer passes through
        // intermediate positions the way a real drag does; step 8 lands exactly on the end, e.g. x
        // from 100 to 180 goes 110, 120, … 180.
        for (int step = 1; step <= 8; ++step) {
            mac->user().moveTo({start.x + (end.x - start.x) * step / 8, start.y + (end.y - start.y) * step / 8});
        }
        mac->user().release(sim::SimUser::Button::left);
        // Lets the drop and any move it starts be handled before the caller's assertions.
        loop().runUntilIdle();
    }
    bool recordedAnything() {
        // Only the key's presence is checked, so any write to the arrangement at all counts as
        // recording something.
        return services().platform().standardUserDefaults.objectForKey(ItemArrangementStore::key).has_value();
    }
    MenuBarItemMover& mover() { return controller().itemMover(); }
    // The texts shown in the row's strip.
    bool rowShows(bool hidden, const QString& text) {
        // Looks at labels anywhere inside the row, including those nested in its strip, and counts
        // only those visible in the content.
        for (QLabel* label : row(hidden)->findChildren<QLabel*>()) {
            if (label->isVisibleTo(&content()) && label->text() == text) {
                return true;
            }
        }
        return false;
    }
    bool rowSpins(bool hidden) {
        for (QWidget* widget : row(hidden)->findChildren<QWidget*>()) {
            if (dynamic_cast<Spinner*>(widget) && widget->isVisibleTo(&content())) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(MenuBarPaneTest, ASlowScanShowsScanningInBothRowsThenTheEmptyTexts) {
    // Only an app that never answers: the scan waits out its timeout and finds nothing.
    mac->applications().quit(mac->applications().firstWithBundleIdentifier("com.example.notes")->pid);
    mac->applications().quit(mac->applications().firstWithBundleIdentifier("com.example.stats")->pid);
    mac->launchApplication({.bundleIdentifier = "com.example.hung", .localizedName = "Hung", .unresponsive = true},
                           {{.title = "Hung", .length = 24}});
    // Emptying the item index leaves the pane with nothing known, so it must scan and show the
    // scanning state in both rows.
    controller().itemIndex().store({});
    openPane();
    for (const bool hidden : {false, true}) {
        EXPECT_TRUE(rowShows(hidden, QString::fromUtf8("Scanning the menu bar…")));
        EXPECT_TRUE(rowSpins(hidden));
    }
    // After the scan gives up, both rows show their empty texts and the spinner is gone. The hung
    // app's item is not listed under "Not in the menu bar" either, since the scan found nothing.
    loop().fastForwardBy(seconds(2));
    EXPECT_TRUE(rowShows(true, "Nothing hidden yet"));
    EXPECT_TRUE(rowShows(false, "Nothing here"));
    EXPECT_FALSE(rowSpins(false));
    EXPECT_FALSE(shows("Not in the menu bar"));
}

TEST_F(MenuBarPaneTest, AChipDraggedToTheOtherRowIsRecordedAndMovedAndOnItsOwnRowDoesNothing) {
    openPane();
    // Two seconds let the first scan finish; the ASSERTs confirm the sides the fixture sets up
    // before any drag.
    loop().fastForwardBy(seconds(2));
    ASSERT_EQ(sideOf("Notes"), false);
    ASSERT_EQ(sideOf("Stats"), true);

    drag(*chip("Notes"), *row(false));
    EXPECT_FALSE(recordedAnything()) << "dropped back on its own row";
    EXPECT_FALSE(mover().isBusy().get());
    EXPECT_EQ(sideOf("Notes"), false);

    drag(*chip("Notes"), *row(true));
    // Ordinal 0 marks the app's first item. The arrangement already holds it before the move
    // finishes, while the mover is still busy.
    const MenuBarItemID notes{.bundleID = "com.example.notes", .title = "Notes", .ordinal = 0};
    EXPECT_TRUE(mover().store.arrangement().hidden.contains(notes));
    EXPECT_TRUE(mover().isBusy().get());
    // Ten seconds cover the move and the rescan that follows it, after which the chip has changed
    // rows.
    loop().fastForwardBy(seconds(10));
    EXPECT_EQ(sideOf("Notes"), true) << "the scan after the move shows it hidden";
}

TEST_F(MenuBarPaneTest, TheArrowAndTheContextMenuSendAnItemToTheOtherRow) {
    openPane();
    loop().fastForwardBy(seconds(2));
    auto* arrow = find<QToolButton>("Show Stats");
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->toolTip(), "Show Stats");
    // A chip's tooltip joins the app's name and the item's title with an em dash, here "Stats —
    // CPU".
    EXPECT_EQ(chip("Stats")->toolTip(), QString::fromUtf8("Stats — CPU"));
    click(arrow);
    EXPECT_TRUE(mover().isBusy().get());
    // While a move runs, the other rows' arrows and Refresh are disabled, so no second move can
    // start on top of it.
    EXPECT_FALSE(find<QToolButton>("Hide Notes")->isEnabled()) << "arrows wait while the mover is busy";
    EXPECT_FALSE(find<QAbstractButton>("Refresh")->isEnabled());
    loop().fastForwardBy(seconds(10));
    EXPECT_EQ(sideOf("Stats"), false);

    const Point notes = onScreen(*chip("Notes"), chip("Notes")->rect().center());
    mac->user().rightClick(notes);
    loop().runUntilIdle();
    const auto& menu = mac->menus().openMenu();
    ASSERT_TRUE(menu && menu->menu);
    // A chip in the visible row offers exactly one command, "Hide", which moves it the same way as
    // the arrow.
    ASSERT_EQ(menu->menu->items().size(), 1u);
    EXPECT_EQ(menu->menu->items().front().title, "Hide");
    ASSERT_TRUE(mac->menus().chooseMenuItem("Hide"));
    loop().fastForwardBy(seconds(10));
    EXPECT_EQ(sideOf("Notes"), true);
}

TEST_F(MenuBarPaneTest, AnItemItsAppHidesStandsOnlyUnderNotInTheMenuBar) {
    openPane();
    loop().fastForwardBy(seconds(2));
    EXPECT_FALSE(shows("Not in the menu bar")) << "absent while every item is displayed";

    // An app hides its item by making it longer than any menu bar.
    mac->launchApplication({.bundleIdentifier = "com.example.tucked", .localizedName = "Tucked"},
                           {{.title = "Tucked", .length = 20000}});
    // Barlo's own looks after the launch, and the collapse they follow, settle first.
    loop().fastForwardBy(seconds(6));
    // Refresh forces a new scan so the oversized item is seen without waiting.
    click("Refresh");
    loop().fastForwardBy(seconds(2));
    EXPECT_TRUE(shows("Not in the menu bar"));
    EXPECT_EQ(chip("Tucked"), nullptr) << "in neither row";
    // An item its app keeps out of the bar is shown as a PlainItemChip outside both rows; the
    // checks below find no arrow on it, no context menu and no drag.
    auto* plain = named<PlainItemChip>("Tucked");
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->findChildren<QAbstractButton*>().isEmpty()) << "no arrow";

    mac->user().rightClick(onScreen(*plain, plain->rect().center()));
    loop().runUntilIdle();
    EXPECT_FALSE(mac->menus().openMenu()) << "no menu";
    drag(*plain, *row(false));
    EXPECT_FALSE(recordedAnything()) << "no drag";
}

TEST_F(MenuBarPaneTest, AFailedMoveShowsTheMoversMessageInOrange) {
    openPane();
    loop().fastForwardBy(seconds(2));
    const pid_t stats = mac->applications().firstWithBundleIdentifier("com.example.stats")->pid;
    // Makes Stats' extra immovable in the simulated input, so the drag the mover tries is refused.
    mac->input().drag().setMovable(mac->menuBar().statusArea().extrasOf(stats).front().id, false);
    click("Show Stats");
    loop().fastForwardBy(seconds(10));
    // The text comes from the mover's own message builder, so the test follows any change to its
    // wording.
    const QString message = QString::fromStdString(MenuBarItemMover::refusedMessage("Stats"));
    QWidget* label = find(message);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), SystemStyle::coloursOf(*label).orange);
}

// The part of the widget its ancestors up to `upTo` leave showing, in
// upTo's coordinates, as Qt clips a child to its parents.
QRect shownPart(QWidget& widget, QWidget& upTo) {
    // Starts from the widget's own rect and, at each step up, moves it into the parent's
    // coordinates and cuts it to the parent's rect. For example, a 40-wide chip at x = -10 in a
    // 100-wide parent keeps x 0 to 29. upTo must be an ancestor of widget, otherwise the walk runs
    // past the top-level widget.
    QRect shown = widget.rect();
    for (QWidget* child = &widget; child != &upTo; child = child->parentWidget()) {
        shown = shown.translated(child->pos()) & child->parentWidget()->rect();
    }
    return shown;
}

TEST_F(MenuBarPaneTest, AFullRowKeepsItsChipsInsideItsPanelAndItsScrollBarBelowIt) {
    // Eight more apps launched after the app all enter the hidden row; together with Stats that is
    // more chips than the strip can show at once.
    for (int app = 0; app < 8; ++app) {
        const std::string number = std::to_string(app);
        mac->launchApplication({.bundleIdentifier = "com.example.app" + number, .localizedName = "App " + number},
                               {{.title = "Item", .length = 24}});
    }
    openPane();
    loop().fastForwardBy(seconds(2));
    ItemRowView& hidden = *row(true);
    auto* strip = dynamic_cast<ChipStrip*>(hidden.findChild<QScrollArea*>());
    ASSERT_NE(strip, nullptr);
    std::vector<ItemChip*> chips;
    for (QWidget* widget : strip->widget()->findChildren<QWidget*>()) {
        if (auto* found = dynamic_cast<ItemChip*>(widget)) {
            chips.push_back(found);
        }
    }
    ASSERT_GT(chips.size(), 8u);
    // chipArea is in the strip's coordinates; adding the strip's position puts it in the row's
    // coordinates, the same ones shownPart returns.
    const QRect panel = strip->chipArea().translated(strip->pos());
    const QRect inside = panel.marginsRemoved(QMargins(ItemRowView::stripMargin, ItemRowView::stripMargin,
                                                       ItemRowView::stripMargin, ItemRowView::stripMargin));

    QScrollBar* bar = strip->horizontalScrollBar();
    ASSERT_TRUE(bar->isVisibleTo(&content())) << "the chips do not fit";
    // The scroll bar's top edge must lie below the panel's bottom, so the bar never covers a chip.
    EXPECT_GT(QRect(bar->mapTo(&hidden, QPoint(0, 0)), bar->size()).top(), panel.bottom());
    // Checks both scroll extremes. At each one, every chip must be either fully clipped away or
    // inside the panel less its margin.
    for (const bool atTheEnd : {false, true}) {
        bar->setValue(atTheEnd ? bar->maximum() : bar->minimum());
        for (ItemChip* chip : chips) {
            const QRect shown = shownPart(*chip, hidden);
            EXPECT_TRUE(shown.isEmpty() || inside.contains(shown))
                << chip->accessibleName().toStdString() << (atTheEnd ? " at the end" : " at the start");
        }
        // The margin stays at the end scrolled to, as at the other.
        if (atTheEnd) {
            // The last chip's visible right edge sits exactly on the inner margin, so scrolling to
            // the end keeps the same gap the start has on the left.
            EXPECT_EQ(shownPart(*chips.back(), hidden).right(), inside.right());
        } else {
            EXPECT_EQ(shownPart(*chips.front(), hidden).left(), inside.left());
        }
    }
}

class MenuBarPaneWithoutAccessTest : public MenuBarPaneTest {
protected:
    MenuBarPaneWithoutAccessTest() : MenuBarPaneTest(false) {}
};

TEST_F(MenuBarPaneWithoutAccessTest, GrantingAccessWhileOpenBringsTheEditorWithinASecond) {
    openPane();
    EXPECT_TRUE(shows("Accessibility access needed"));
    EXPECT_FALSE(shows("Visible"));
    click(QString::fromUtf8("Grant Accessibility Access…"));
    EXPECT_TRUE(mac->accessibility().isPromptShown());

    mac->accessibility().setTrusted(true);
    // One AccessWatch interval is enough for the pane to notice the new trust and swap the prompt
    // for the editor; the following two seconds let the first scan place Notes' chip.
    loop().fastForwardBy(AccessWatch::interval);
    EXPECT_FALSE(shows("Accessibility access needed"));
    EXPECT_TRUE(shows("Visible"));
    loop().fastForwardBy(seconds(2));
    EXPECT_NE(chip("Notes"), nullptr);
}

} // namespace

} // namespace barlo::testing
