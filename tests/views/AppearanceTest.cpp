/*
 * Measures how far text and controls in the app's views stand out from what is behind them, in
 * light and dark appearance, on a simulated Mac. The fixture launches the app with two extra menu
 * bar apps, and each of its sample methods opens one view and returns a Sample: the widget to
 * render, the colour it sits on, and the rectangle holding the text. The parameterised test
 * renders that host and takes the commonest colour in the rectangle as background. It then takes
 * the largest contrast of any colour against it, switches the appearance to dark and measures
 * again. A second test checks the system colour table directly, blending each translucent label
 * over its background.
 */
#include "app/AppDelegate.h"
#include "discovery/views/MenuBarItemLabel.h"
#include "hiding/MenuBarController.h"
#include "notices/ToastPresenter.h"
#include "onboarding/views/WelcomeWindowController.h"
#include "platform/qt/SystemStyle.h"
#include "platform/sim/menubar/SimStatusItem.h"
#include "platform/sim/presets/BarePreset.h"
#include "platform/sim/windows/SimWindow.h"
#include "search/views/MenuBarSearchPanel.h"
#include "settings/views/SettingsWindowController.h"
#include "support/CaseName.h"
#include "support/SimMacFixture.h"
#include "support/ToastWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace barlo::testing {

namespace {

// Relative luminance of an sRGB colour: each 0–255 channel is scaled to 0–1 and linearised
// (straight division by 12.92 up to 0.04045, a 2.4 power curve above), then weighted with green
// counting most. White gives 1, black 0.
double luminance(QRgb colour) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

// Contrast ratio, independent of argument order, from 1 (same colour) to 21: white on black gives
// (1 + 0.05) / (0 + 0.05) = 21.
double contrast(QRgb a, QRgb b) {
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// The contrast of the strongest pixel of `region` against its commonest
// colour, the background: where a stroke covers a whole pixel, its colour.
double strongestContrast(const QImage& image, const QRect& region) {
    // QRect's right() and bottom() are inclusive, so the loops cover every pixel of the region,
    // each distinct colour counted once per occurrence.
    std::map<QRgb, int> counts;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    // On a tie, max_element keeps the first maximum in map order, that is the lowest QRgb value.
    const QRgb background =
        std::ranges::max_element(counts, [](const auto& a, const auto& b) { return a.second < b.second; })->first;
    // Starting at 1 makes a region of one colour measure 1, the contrast of a colour with itself,
    // which is below every threshold the tests use.
    double strongest = 1;
    for (const auto& [colour, count] : counts) {
        strongest = std::max(strongest, contrast(colour, background));
    }
    return strongest;
}

// The host painted as the desktop paints it: its background, then what it hosts.
QImage rendered(QWidget& host, QColor background) {
    // The image is opaque RGB32, so the background is made opaque before filling; a translucent
    // window colour is measured as if fully painted.
    background.setAlpha(255);
    QImage image(host.size(), QImage::Format_RGB32);
    image.fill(background);
    // Only children are drawn, not the host's own background, so the filled colour shows wherever
    // the children paint nothing.
    host.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

// Primary text must reach 4.5 in both appearances; secondary and tertiary text need only be
// visibly there and keep at least its light contrast in dark.
enum class Level { primary, secondary, tertiary };

// What one measurement looks at: the text, in its host, where it stands.
struct Sample {
    // The widget rendered whole; region is in its coordinates.
    QWidget* host;
    QColor background;
    QRect region;
};

// The table's cases call the samples, so they are public.
class AppearanceTest : public SimMacFixture {
public:
    // Accessibility is trusted before launch, and five simulated seconds let startup finish before
    // the apps below appear.
    AppearanceTest() {
        sim::installBarePreset(*mac);
        mac->accessibility().setTrusted(true);
        running.launch(*mac);
        loop().fastForwardBy(seconds(5));
        // Left of the divider, so hidden: the row shows a name, a title and a badge.
        mac->launchApplication({.bundleIdentifier = "com.example.ab", .localizedName = "Ab"},
                               {{.title = "network status", .length = 24}});
        // Another row, which takes the selection.
        mac->launchApplication({.bundleIdentifier = "com.example.other", .localizedName = "Other"},
                               {{.title = "Other", .length = 24}});
        // One more second for the app to pick up the two new menu bar items.
        loop().fastForwardBy(seconds(1));
    }

    MenuBarSearchPanel& search() { return barlo().searchPanel(); }
    // The panel's window is taken to be a sim::SimWindow; the reference dynamic_cast throws
    // std::bad_cast otherwise.
    QWidget& panelContent() { return *dynamic_cast<sim::SimWindow&>(*search().panel()).contentContainer(); }
    // Read at call time, so after the appearance changes it yields the dark window colour.
    QColor window() const { return SystemStyle::colours(mac->appearance().current()).windowBackground; }

    // Called again by every sample, even when the panel is already open, so each measurement sees
    // the current query and appearance.
    void openSearch(const std::string& query) {
        barlo().appDelegate().menuBarController()->openSearch();
        loop().fastForwardBy(seconds(1));
        search().model().setQuery(query);
        loop().runUntilIdle();
    }
    // The widget must lie inside the panel's content for mapTo to give panel coordinates.
    QRect regionOf(const QWidget& widget) { return {widget.mapTo(&panelContent(), QPoint(0, 0)), widget.size()}; }
    template <class T>
    T& shown(const QString& text = {}) {
        for (T* widget : panelContent().findChildren<T*>()) {
            if (widget->isVisibleTo(&panelContent()) &&
                (text.isEmpty() || widget->property("text").toString() == text)) {
                return *widget;
            }
        }
        throw std::runtime_error("not shown: " + text.toStdString());
    }
    // A part of the row of "Ab", not selected, in the panel's coordinates.
    QRect rowPart(double left, double right, double top, double bottom) {
        // An empty query lists every item, so both launched apps have rows.
        openSearch("");
        auto& list = shown<QAbstractItemView>();
        int position = 0;
        // Linear search by the row's display text; if "Ab" is absent, position ends at rowCount.
        while (position < list.model()->rowCount() && list.model()->index(position, 0).data().toString() != "Ab") {
            ++position;
        }
        // The selection must be moved off "Ab", so another row has to exist to take it.
        EXPECT_GE(list.model()->rowCount(), 2) << "a row besides it takes the selection";
        // If "Ab" is selected, the selection moves down one when it is the first row, otherwise up
        // one, so the row is measured without its selection colours.
        if (search().model().selection().get() == position) {
            search().model().moveSelection(position == 0 ? 1 : -1);
            loop().runUntilIdle();
        }
        // visualRect is in viewport coordinates; translating by the viewport's place in the panel
        // gives panel coordinates.
        const QRect row =
            list.visualRect(list.model()->index(position, 0)).translated(regionOf(*list.viewport()).topLeft());
        // Fractions of the row's size, end edges minus one because QRect corners are inclusive: a
        // 200×40 row at (10, 50) with 0, 0.6, 0, 0.5 gives (10, 50) to (129, 69), a 120×20
        // rectangle.
        return QRect(
            QPoint(row.left() + static_cast<int>(left * row.width()), row.top() + static_cast<int>(top * row.height())),
            QPoint(row.left() + static_cast<int>(right * row.width()) - 1,
                   row.top() + static_cast<int>(bottom * row.height()) - 1));
    }
    // The name stands above the title, the badge at the right end.
    Sample inRow(double left, double right, double top, double bottom) {
        const QRect region = rowPart(left, right, top, bottom);
        return {&panelContent(), window(), region};
    }
    // The name fills the upper-left part, the title the lower-left, the badge the rightmost fifth.
    Sample resultName() { return inRow(0, 0.6, 0, 0.5); }
    Sample resultTitle() { return inRow(0, 0.6, 0.55, 1); }
    Sample hiddenBadge() { return inRow(0.8, 1, 0, 1); }
    Sample typedQuery() {
        openSearch("Ab");
        return {&panelContent(), window(), regionOf(shown<QLineEdit>())};
    }
    // With an empty query the line edit shows its placeholder.
    Sample placeholder() {
        openSearch("");
        return {&panelContent(), window(), regionOf(shown<QLineEdit>())};
    }
    // A query matching neither app, so the panel shows its empty-result label.
    Sample nothingMatches() {
        openSearch("zzz");
        return {&panelContent(), window(), regionOf(shown<QLabel>("No matching items"))};
    }
    Sample permissionMessage() {
        // Stays untrusted for the rest of the test, so the dark measurement sees the same message.
        mac->accessibility().setTrusted(false);
        openSearch("");
        return {&panelContent(), window(),
                regionOf(shown<QLabel>(
                    QString::fromUtf8("Searching needs Accessibility access, so Barlo can see other apps' icons.")))};
    }
    Sample dividerGlyph() {
        auto& controller = *barlo().appDelegate().menuBarController();
        // Toggled only when reported hidden, with a second to settle.
        if (controller.state().isHidden) {
            controller.toggle();
            loop().fastForwardBy(seconds(1));
        }
        QWidget* button = controller.separatorItem().button().container();
        // The glyph sits on the menu bar, so that colour is the background and the whole button is
        // measured.
        return {button, SystemStyle::colours(mac->appearance().current()).menuBar, button->rect()};
    }
    // The item label is shown in whatever hosts it; here, a window of Barlo's.
    Sample itemLabel(bool reachable) {
        // Created once per fixture: the dark measurement reuses the same label, so the reachable
        // flag of the first call decides its content.
        if (!labelWindow_) {
            // A 300×40 window at (100, 100); the label is parented to its content container, which
            // owns it.
            labelWindow_ = services().platform().windows.createWindow({{100, 100}, {300, 40}}, 0);
            labelWindow_->makeKeyAndOrderFront();
            auto* label =
                new MenuBarItemLabel({.appName = "Ab", .isReachable = reachable}, labelWindow_->contentContainer());
            label->adjustSize();
            label->show();
        }
        QWidget& host = *labelWindow_->contentContainer();
        const auto* label = host.findChild<MenuBarItemLabel*>();
        const auto names = label->findChildren<QLabel*>();
        // Reachable samples the first child QLabel, unreachable the last; with only one QLabel
        // both pick the same.
        const QLabel* part = reachable ? names.front() : names.back();
        return {&host, window(), QRect(part->mapTo(&host, QPoint(0, 0)), part->size())};
    }

    // A control or text of a settings pane, by its words, scrolled into view.
    Sample inSettings(SettingsPane pane, const QString& words) {
        // Opening settings and choosing the pane each time also brings the pane back for the dark
        // measurement.
        barlo().appDelegate().menuBarController()->openSettings();
        barlo().settingsWindow().show(pane);
        loop().runUntilIdle();
        QWidget& host = *barlo().settingsWindow().window().contentContainer();
        // The first visible button or label whose text equals the words exactly.
        for (QWidget* widget : host.findChildren<QWidget*>()) {
            const auto* button = qobject_cast<QAbstractButton*>(widget);
            const auto* label = qobject_cast<QLabel*>(widget);
            if (widget->isVisibleTo(&host) &&
                ((button && button->text() == words) || (label && label->text() == words))) {
                // Every enclosing scroll area scrolls the widget into view, so the rendered
                // rectangle shows it; mapTo then follows the scrolled position.
                for (QWidget* ancestor = widget->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
                    if (auto* scrollArea = qobject_cast<QScrollArea*>(ancestor)) {
                        scrollArea->ensureWidgetVisible(widget);
                    }
                }
                return {&host, window(), QRect(widget->mapTo(&host, QPoint(0, 0)), widget->size())};
            }
        }
        // Otherwise the words are looked for among list rows, such as the sidebar, by column 0's
        // display text; visualRect is in viewport coordinates, hence the mapping through the
        // viewport.
        for (QAbstractItemView* list : host.findChildren<QAbstractItemView*>()) {
            for (int row = 0; row < list->model()->rowCount(); ++row) {
                const QModelIndex index = list->model()->index(row, 0);
                if (index.data().toString() == words) {
                    const QRect rect = list->visualRect(index);
                    return {&host, window(), QRect(list->viewport()->mapTo(&host, rect.topLeft()), rect.size())};
                }
            }
        }
        throw std::runtime_error("not in the settings: " + words.toStdString());
    }

    // A text of the welcome guide, which the first launch showed, on the
    // step that has it: Continue is pressed until it shows.
    Sample inWelcome(const QString& words) {
        // Up to three passes: each looks for the label on the current step, and if it is not there
        // presses the first visible Continue. Returning as soon as it is found leaves the guide on
        // that step, so the dark measurement finds it again on the first pass.
        QWidget& host = *barlo().welcomeWindow().window().contentContainer();
        for (int step = 0; step < 3; ++step) {
            for (QLabel* label : host.findChildren<QLabel*>()) {
                if (label->isVisibleTo(&host) && label->text() == words) {
                    return {&host, window(), QRect(label->mapTo(&host, QPoint(0, 0)), label->size())};
                }
            }
            for (QAbstractButton* button : host.findChildren<QAbstractButton*>()) {
                if (button->isVisibleTo(&host) && button->text() == "Continue") {
                    button->click();
                    loop().runUntilIdle();
                    break;
                }
            }
        }
        throw std::runtime_error("not in the guide: " + words.toStdString());
    }

    // A text or control of a toast under the divider, by its words or accessible name.
    Sample inToast(const QString& words) {
        // A toast is shown only when none is current, so the dark measurement reuses the one shown
        // for light; its action does nothing.
        ToastPresenter& toasts = barlo().appDelegate().menuBarController()->toasts();
        if (!toasts.current()) {
            toasts.show({.title = "Radio added a menu bar icon",
                         .detail = "It’s in your hidden section.",
                         .action = Toast::Action{.label = "Show", .perform = [] {}}});
            loop().runUntilIdle();
        }
        QWidget& host = *toastWindow(services().platform())->contentContainer();
        for (QWidget* widget : host.findChildren<QWidget*>()) {
            const auto* label = qobject_cast<QLabel*>(widget);
            // Matching the accessible name as well finds controls without text, such as the close
            // control named "Dismiss".
            if (widget->isVisibleTo(&host) &&
                ((label && label->text() == words) || widget->accessibleName() == words)) {
                return {&host, window(), QRect(widget->mapTo(&host, QPoint(0, 0)), widget->size())};
            }
        }
        throw std::runtime_error("not in the toast: " + words.toStdString());
    }

    // Holds the item label's window for the fixture's lifetime.
    std::shared_ptr<Window> labelWindow_;
};

// The name feeds CaseName for the test's name; a captureless lambda converts to the plain function
// pointer.
struct PartCase {
    const char* name;
    Level level;
    Sample (*sample)(AppearanceTest&);
};

class EveryView : public AppearanceTest, public ::testing::WithParamInterface<PartCase> {
protected:
    // The sample is fetched anew on each call, so the view is reopened and its rectangle and
    // background recomputed in the current appearance.
    double measured() {
        const Sample sample = GetParam().sample(*this);
        return strongestContrast(rendered(*sample.host, sample.background), sample.region);
    }
};

// Each view is put on screen in light and measured, then the appearance
// changes under it and it is measured again.
TEST_P(EveryView, ReadsInBothAppearancesAndFollowsAChangeOnScreen) {
    const double light = measured();
    // The view is not rebuilt; the appearance changes under it, as on screen.
    mac->appearance().set(Appearance::dark);
    const double dark = measured();

    if (GetParam().level == Level::primary) {
        EXPECT_GE(light, 4.5);
        EXPECT_GE(dark, 4.5);
    } else {
        // Secondary and tertiary text need not reach 4.5: light 2.8 then dark 3.1 passes, but dark
        // 2.5 fails the second check.
        EXPECT_GT(light, 1.2) << "the text is there";
        EXPECT_GE(dark, light) << "dark keeps the contrast of light";
    }
}

// Each case becomes one test instance, named through CaseName from its name field.
INSTANTIATE_TEST_SUITE_P(
    Views, EveryView,
    ::testing::Values(
        PartCase{"searchResultName", Level::primary, [](AppearanceTest& fixture) { return fixture.resultName(); }},
        PartCase{"searchResultTitle", Level::secondary, [](AppearanceTest& fixture) { return fixture.resultTitle(); }},
        PartCase{"searchHiddenBadge", Level::tertiary, [](AppearanceTest& fixture) { return fixture.hiddenBadge(); }},
        PartCase{"searchQuery", Level::primary, [](AppearanceTest& fixture) { return fixture.typedQuery(); }},
        PartCase{"searchPlaceholder", Level::tertiary, [](AppearanceTest& fixture) { return fixture.placeholder(); }},
        PartCase{"searchNothingMatches", Level::tertiary,
                 [](AppearanceTest& fixture) { return fixture.nothingMatches(); }},
        PartCase{"searchPermissionMessage", Level::secondary,
                 [](AppearanceTest& fixture) { return fixture.permissionMessage(); }},
        PartCase{"dividerGlyph", Level::primary, [](AppearanceTest& fixture) { return fixture.dividerGlyph(); }},
        PartCase{"itemLabelName", Level::primary, [](AppearanceTest& fixture) { return fixture.itemLabel(true); }},
        PartCase{"itemLabelOutOfReachMark", Level::tertiary,
                 [](AppearanceTest& fixture) { return fixture.itemLabel(false); }},
        PartCase{"settingsSidebarRow", Level::primary,
                 [](AppearanceTest& fixture) { return fixture.inSettings(SettingsPane::general, "About"); }},
        PartCase{"settingsSectionHeader", Level::primary,
                 [](AppearanceTest& fixture) { return fixture.inSettings(SettingsPane::general, "Rehide"); }},
        PartCase{"settingsToggle", Level::primary,
                 [](AppearanceTest& fixture) { return fixture.inSettings(SettingsPane::general, "Launch at login"); }},
        PartCase{"settingsFooter", Level::secondary,
                 [](AppearanceTest& fixture) {
                     return fixture.inSettings(SettingsPane::general,
                                               "Hidden items show for a few seconds, then hide again.");
                 }},
        PartCase{"settingsSegment", Level::primary,
                 [](AppearanceTest& fixture) { return fixture.inSettings(SettingsPane::general, "Tightest"); }},
        PartCase{"settingsAboutVersion", Level::secondary,
                 [](AppearanceTest& fixture) { return fixture.inSettings(SettingsPane::about, "Version 0.1.0 (1)"); }},
        PartCase{"settingsAboutToolkits", Level::tertiary,
                 [](AppearanceTest& fixture) {
                     return fixture.inSettings(SettingsPane::about,
                                               "Built with C++ and Qt 6 Widgets. Uses no private system interfaces.");
                 }},
        PartCase{"welcomeTitle", Level::primary,
                 [](AppearanceTest& fixture) { return fixture.inWelcome("Welcome to Barlo"); }},
        PartCase{"welcomeText", Level::secondary,
                 [](AppearanceTest& fixture) {
                     return fixture.inWelcome("Turn on the icons you rarely need. You can change this later in "
                                              "Settings.");
                 }},
        PartCase{"welcomeStepCounter", Level::secondary,
                 [](AppearanceTest& fixture) { return fixture.inWelcome("Step 1 of 3"); }},
        PartCase{"welcomePanelText", Level::primary,
                 [](AppearanceTest& fixture) { return fixture.inWelcome("Look for the divider in your menu bar."); }},
        PartCase{"settingsItemsRowTitle", Level::primary,
                 [](AppearanceTest& fixture) { return fixture.inSettings(SettingsPane::items, "Hidden"); }},
        PartCase{"settingsItemsScanning", Level::tertiary,
                 [](AppearanceTest& fixture) {
                     return fixture.inSettings(SettingsPane::items, QString::fromUtf8("Scanning the menu bar…"));
                 }},
        PartCase{"settingsItemsHint", Level::secondary,
                 [](AppearanceTest& fixture) {
                     return fixture.inSettings(SettingsPane::items,
                                               QString::fromUtf8("Use a chip's arrow, drag it to the other row, or "
                                                                 "right-click it. Items in macOS's own overflow are "
                                                                 "marked ⋯."));
                 }},
        PartCase{"settingsHotkeysNone", Level::secondary,
                 [](AppearanceTest& fixture) { return fixture.inSettings(SettingsPane::hotkeys, "None"); }},
        PartCase{"settingsHotkeysLabel", Level::primary,
                 [](AppearanceTest& fixture) { return fixture.inSettings(SettingsPane::hotkeys, "Shortcut"); }},
        PartCase{"settingsHotkeysFooter", Level::secondary,
                 [](AppearanceTest& fixture) {
                     return fixture.inSettings(SettingsPane::hotkeys,
                                               "Use at least one modifier key. Shortcuts work from any app.");
                 }},
        PartCase{"toastTitle", Level::primary,
                 [](AppearanceTest& fixture) { return fixture.inToast("Radio added a menu bar icon"); }},
        PartCase{"toastDetail", Level::secondary,
                 [](AppearanceTest& fixture) { return fixture.inToast("It’s in your hidden section."); }},
        PartCase{"toastCloseControl", Level::secondary,
                 [](AppearanceTest& fixture) { return fixture.inToast("Dismiss"); }}),
    CaseName());

// What every view is built from: the labels of each appearance on its
// window and content backgrounds.
TEST(SystemColours, PrimaryLabelsReadAndDarkKeepsTheContrastOfLight) {
    const SystemColours& light = SystemStyle::colours(Appearance::light);
    const SystemColours& dark = SystemStyle::colours(Appearance::dark);
    // Composites the label over the background channel by channel, label × alpha + background × (1
    // − alpha), then compares the result with the background, whose own alpha is dropped. Black at
    // alpha 0.5 on white gives mid grey, about 0.21 luminance, so a contrast near 3.98.
    const auto on = [](const QColor& label, const QColor& background) {
        const QColor mixed = QColor::fromRgbF(
            static_cast<float>(label.redF() * label.alphaF() + background.redF() * (1 - label.alphaF())),
            static_cast<float>(label.greenF() * label.alphaF() + background.greenF() * (1 - label.alphaF())),
            static_cast<float>(label.blueF() * label.alphaF() + background.blueF() * (1 - label.alphaF())));
        return contrast(mixed.rgb(), background.rgb());
    };
    // Pointers to members let one loop check both backgrounds of each appearance.
    for (const auto background : {&SystemColours::windowBackground, &SystemColours::controlBackground}) {
        EXPECT_GE(on(light.primaryLabel, light.*background), 4.5);
        EXPECT_GE(on(dark.primaryLabel, dark.*background), 4.5);
        // The fainter labels and the separator have no floor; dark must only keep at least the
        // contrast of light.
        for (const auto label : {&SystemColours::secondaryLabel, &SystemColours::tertiaryLabel,
                                 &SystemColours::quaternaryLabel, &SystemColours::separator}) {
            EXPECT_GE(on(dark.*label, dark.*background), on(light.*label, light.*background));
        }
    }
    // Selected text on the selection colour, and menu bar text on the menu bar, must read as
    // primary text.
    EXPECT_GE(on(light.selectedLabel, light.selection), 4.5);
    EXPECT_GE(on(dark.selectedLabel, dark.selection), 4.5);
    EXPECT_GE(on(light.menuBarLabel, light.menuBar), 4.5);
    EXPECT_GE(on(dark.menuBarLabel, dark.menuBar), 4.5);
}

} // namespace
} // namespace barlo::testing
