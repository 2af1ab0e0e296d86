/*
 * Tests the simulated window server as the Barlo process sees it through its WindowServer. Windows
 * are created, shown and driven by a simulated user's clicks, key presses and pointer moves. The
 * loop is then run until idle, and the result is read from the windows, their delegates, the Qt
 * widgets in each content container, the SimWindowServer's order and key state, and accessibility.
 * The cases cover key status and resigning, routing of clicks and keys to widgets, hover, frame
 * autosave across a relaunch, centring and sizing to fit, stacking by level, closing, panels on
 * deactivation, click-through, and the end of the process.
 */
#include "InputFixture.h"

#include "platform/qt/SystemStyle.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace barlo::sim {
namespace {

// With a full-size content view the content starts at the top of the frame, so widget positions
// need no title bar offset.
constexpr auto fullSize = WindowStyle::titled | WindowStyle::fullSizeContentView;

// Counts resign-key and will-close calls, so tests can assert how many times each reached the
// delegate.
struct CountingDelegate : WindowDelegate {
    void windowDidResignKey() override { ++resigned; }
    void windowWillClose() override { ++closing; }
    int resigned = 0;
    int closing = 0;
};

// Counts the Enter and Leave events a widget hears.
struct HoverCounter : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
        entered += event->type() == QEvent::Enter;
        left += event->type() == QEvent::Leave;
        // Returning false lets every event go on to the widget, so counting does not change its
        // behaviour.
        return false;
    }
    int entered = 0;
    int left = 0;
};

class WindowsTest : public InputFixture {
protected:
    WindowServer& windows() { return platform().windows; }
    SimWindowServer& server() { return mac->windowServer(); }

    // Creates the window and makes it key and frontmost, the state most tests start from.
    std::shared_ptr<Window> shownWindow(Rect contentRect, std::uint64_t style = fullSize) {
        auto window = windows().createWindow(contentRect, style);
        window->makeKeyAndOrderFront();
        return window;
    }

    // The centre of a child widget, where the user points (accessibility space).
    Point widgetCentre(const Window& window, const QWidget& child, double titleBar = 0) {
        // Converts Qt's top-down widget coordinates to a frame point with y growing upward, minus
        // any title bar. For example, a 400 x 300 full-size frame at (200, 300) with a button at
        // (20, 30, 100, 40) has a Qt centre of (69, 49), which gives (269.5, 600 − 49 − 0.5 =
        // 550.5) before userPoint converts it.
        const QRect geometry = child.geometry();
        const Rect frame = window.frame();
        return userPoint(
            {frame.minX() + geometry.center().x() + 0.5, frame.maxY() - titleBar - geometry.center().y() - 0.5});
    }
};

enum class Resign {
    anotherWindowBecomesKey,
    userClicksTheDesktop,
    userClicksAnotherAppsItem,
    windowOrderedOut,
    userClicksBarlosItem
};

struct ResignCase {
    const char* name;
    Resign how;
    bool resigns;
};

class KeyWindow : public WindowsTest, public ::testing::WithParamInterface<ResignCase> {};

// Each case takes key status away in a different way, except a click on Barlo's own item, which
// leaves the window key.
TEST_P(KeyWindow, TellsItsDelegateWhenItResigns) {
    const auto item = barloItem(22, "Barlo divider");
    const auto window = shownWindow({{100, 500}, {300, 200}});
    CountingDelegate delegate;
    window->setDelegate(&delegate);
    ASSERT_TRUE(window->isKeyWindow());

    std::shared_ptr<Window> other;
    switch (GetParam().how) {
    case Resign::anotherWindowBecomesKey:
        other = shownWindow({{600, 500}, {300, 200}});
        break;
    case Resign::userClicksTheDesktop:
        user().click(desktop);
        break;
    case Resign::userClicksAnotherAppsItem:
        user().click(centreOf("Input"));
        break;
    case Resign::windowOrderedOut:
        window->orderOut();
        break;
    case Resign::userClicksBarlosItem:
        user().click(centreOf("Barlo divider"));
        break;
    }
    loop().runUntilIdle();

    EXPECT_EQ(delegate.resigned, GetParam().resigns ? 1 : 0);
    EXPECT_EQ(window->isKeyWindow(), !GetParam().resigns);
}

INSTANTIATE_TEST_SUITE_P(Ways, KeyWindow,
                         ::testing::Values(ResignCase{"anotherWindowBecomesKey", Resign::anotherWindowBecomesKey, true},
                                           ResignCase{"userClicksTheDesktop", Resign::userClicksTheDesktop, true},
                                           ResignCase{"userClicksAnotherAppsItem", Resign::userClicksAnotherAppsItem,
                                                      true},
                                           ResignCase{"windowOrderedOut", Resign::windowOrderedOut, true},
                                           ResignCase{"userClicksBarlosItem", Resign::userClicksBarlosItem, false}),
                         CaseName());

struct ContentCase {
    const char* name;
    std::uint64_t style;
    double titleBar;
};

class WindowContent : public WindowsTest, public ::testing::WithParamInterface<ContentCase> {};

TEST_P(WindowContent, AClickReachesTheWidgetUnderThePointer) {
    auto window = windows().createWindow({{200, 300}, {400, 300}}, GetParam().style);
    // The button is created before the window is ordered front, so it is shown with its container;
    // widgets added to an already visible container need show(), as in the later tests.
    auto* button = new QPushButton("Go", window->contentContainer());
    button->setGeometry(20, 30, 100, 40);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    window->orderFrontRegardless();

    user().click(widgetCentre(*window, *button, GetParam().titleBar));
    loop().runUntilIdle();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(window->isKeyWindow()) << "the clicked window becomes key";

    // The button is 100 points wide, so 100 points right of its centre lies past its right edge.
    const Point beside = widgetCentre(*window, *button, GetParam().titleBar);
    user().click({beside.x + 100, beside.y});
    loop().runUntilIdle();
    EXPECT_EQ(clicks, 1) << "a click beside the button misses it";
}

INSTANTIATE_TEST_SUITE_P(Styles, WindowContent,
                         ::testing::Values(ContentCase{"fullSizeContent", fullSize, 0},
                                           ContentCase{"underATitleBar", WindowStyle::titled,
                                                       SimWindow::titleBarHeight}),
                         CaseName());

TEST_F(WindowsTest, KeysReachTheFocusedWidgetOfTheKeyWindow) {
    const auto window = shownWindow({{200, 300}, {400, 300}});
    auto* field = new QLineEdit(window->contentContainer());
    field->setGeometry(10, 10, 200, 24);
    field->show(); // added to a visible container
    int returns = 0;
    QObject::connect(field, &QLineEdit::returnPressed, [&returns] { ++returns; });

    user().click(widgetCentre(*window, *field)); // focuses the field
    user().pressKey(4, ModifierFlag::shift);     // H
    user().pressKey(34);                         // i
    user().pressKey(36);                         // return
    loop().runUntilIdle();

    EXPECT_EQ(field->text().toStdString(), "Hi");
    EXPECT_EQ(returns, 1);

    user().pressKey(0, ModifierFlag::command); // ⌘A: Qt's select-all, command being Qt's Control
    loop().runUntilIdle();
    EXPECT_EQ(field->selectedText().toStdString(), "Hi");
}

TEST_F(WindowsTest, ThePointerEnteringAndLeavingAWidgetIsHeard) {
    const auto window = shownWindow({{200, 300}, {400, 300}});
    auto* button = new QPushButton("Go", window->contentContainer());
    button->setGeometry(20, 30, 100, 40);
    button->show(); // added to a visible container
    HoverCounter counter;
    button->installEventFilter(&counter);

    user().moveTo(widgetCentre(*window, *button));
    loop().runUntilIdle();
    EXPECT_EQ(counter.entered, 1);
    EXPECT_TRUE(button->underMouse());

    user().moveTo(desktop);
    loop().runUntilIdle();
    EXPECT_EQ(counter.left, 1);
    EXPECT_FALSE(button->underMouse());
}

TEST_F(WindowsTest, AnAutosavedFrameOutlivesTheProcess) {
    auto first = windows().createWindow({{0, 0}, {720, 480}}, fullSize);
    // The frame is saved under this name when it moves; dropping the window and then the process
    // leaves only the saved frame.
    first->setFrameAutosaveName("BarloSettings");
    first->setFrameOrigin({50, 60});
    first.reset();

    barlo.reset();
    barlo = mac->launchBarlo();
    const auto second = windows().createWindow({{0, 0}, {720, 480}}, fullSize);
    second->setFrameAutosaveName("BarloSettings");
    // A name with nothing saved under it leaves the window at its created frame.
    const auto unsaved = windows().createWindow({{5, 5}, {100, 100}}, fullSize);
    unsaved->setFrameAutosaveName("Elsewhere");

    EXPECT_EQ(second->frame(), (Rect{{50, 60}, {720, 480}}));
    EXPECT_EQ(unsaved->frame(), (Rect{{5, 5}, {100, 100}})) << "a new name keeps the frame";
}

TEST_F(WindowsTest, CentringUsesTheMainScreensVisibleFrame) {
    const auto window = windows().createWindow({{0, 0}, {400, 301}}, fullSize);

    window->center();

    // The visible frame is 1512 x 958 (the menu bar's 24 points off the top).
    EXPECT_EQ(window->frame(), (Rect{{556, 329}, {400, 301}}));
}

TEST_F(WindowsTest, SizingToFitTakesTheContentsSizeHintKeepingTheTopLeft) {
    const auto window = windows().createWindow({{100, 500}, {50, 50}}, WindowStyle::titled);
    auto* layout = new QVBoxLayout(window->contentContainer());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    content->setFixedSize(240, 120);
    layout->addWidget(content);

    window->sizeToFitContent();

    // The top edge stays at 500 + 50 + titleBarHeight, and the new frame is 120 + titleBarHeight
    // tall, so the origin moves down by the height gained.
    const double height = 120 + SimWindow::titleBarHeight;
    EXPECT_EQ(window->frame(), (Rect{{100, 500 + 50 + SimWindow::titleBarHeight - height}, {240, height}}));
    EXPECT_EQ(window->contentContainer()->size(), QSize(240, 120));
}

TEST_F(WindowsTest, AccessibilityFindsTheWindowsShown) {
    const auto window = shownWindow({{100, 500}, {300, 200}});
    auto published = [this] { return mac->accessibility().current()->knobs().windows; };

    ASSERT_EQ(published().size(), 1U);
    EXPECT_EQ(published()[0].id, dynamic_cast<SimWindow&>(*window).id());
    EXPECT_EQ(published()[0].pid, barloPid());
    // Accessibility measures from the top of the screen: the window's top at 500 + 200 = 700 lies
    // 282 points below the top of a 982-point-high screen (the 958 visible points plus the
    // 24-point menu bar).
    EXPECT_EQ(published()[0].frame, (Rect{{100, 282}, {300, 200}}));

    window->orderOut();
    EXPECT_TRUE(published().empty());
}

TEST_F(WindowsTest, TheContainerIsNeverAWindowOnScreen) {
    const auto window = shownWindow({{100, 500}, {300, 200}});

    // The container is never a window on screen of its own, yet it is visible and sized to the
    // content, so its layouts run.
    EXPECT_TRUE(window->contentContainer()->testAttribute(Qt::WA_DontShowOnScreen));
    EXPECT_TRUE(window->contentContainer()->isVisible()) << "shown off screen, so that its widgets lay out";
    EXPECT_EQ(window->contentContainer()->size(), QSize(300, 200));
}

TEST_F(WindowsTest, TheContainerFollowsTheSystemAppearanceWhileOnScreen) {
    const auto window = shownWindow({{100, 500}, {300, 200}});
    auto* label = new QLabel("Text", window->contentContainer());
    const auto colours = [](const QWidget& widget) {
        return std::pair(widget.palette().color(QPalette::Window), widget.palette().color(QPalette::WindowText));
    };
    const auto expected = [](Appearance appearance) {
        const SystemColours& system = SystemStyle::colours(appearance);
        return std::pair(system.windowBackground, system.primaryLabel);
    };
    EXPECT_EQ(colours(*label), expected(Appearance::light));

    // Changing the system appearance recolours both widgets already hosted and the containers of
    // windows created afterwards.
    mac->appearance().set(Appearance::dark);
    EXPECT_EQ(colours(*label), expected(Appearance::dark)) << "what the window hosts inherits the change";
    EXPECT_EQ(colours(*windows().createWindow({{0, 0}, {10, 10}}, fullSize)->contentContainer()),
              expected(Appearance::dark))
        << "a new window starts in the current appearance";
}

TEST_F(WindowsTest, TheKeyWindowsScreenIsTheMainScreen) {
    mac->screens().connect({1000, 800});
    const auto secondary = mac->screens().screens()[1];
    // Placed 100 points inside the second screen, so the key window lies on it and that screen
    // becomes the main screen until the window leaves.
    const auto window = shownWindow({{secondary.frame.minX() + 100, 100}, {300, 200}});

    EXPECT_EQ(mac->screens().mainScreen(), secondary);

    window->orderOut();
    EXPECT_EQ(mac->screens().mainScreen(), mac->screens().primary());
}

TEST_F(WindowsTest, WindowsStandByLevelThenByOrder) {
    const auto normal = windows().createWindow({{0, 0}, {10, 10}}, fullSize);
    const auto floating = windows().createWindow({{0, 0}, {10, 10}}, fullSize);
    const auto later = windows().createWindow({{0, 0}, {10, 10}}, fullSize);
    // Floating sits above normal, so it leads even though a normal window was ordered front after
    // it; within one level, the window ordered front last comes first.
    floating->setLevel(WindowLevel::floating);
    normal->orderFrontRegardless();
    floating->orderFrontRegardless();
    later->orderFrontRegardless();
    auto order = [this] {
        std::vector<int> ids;
        for (const SimWindow* window : server().orderedWindows()) {
            ids.push_back(window->id());
        }
        return ids;
    };
    auto idOf = [](const std::shared_ptr<Window>& window) { return dynamic_cast<SimWindow&>(*window).id(); };

    EXPECT_EQ(order(), (std::vector<int>{idOf(floating), idOf(later), idOf(normal)}));

    // Raising normal to the status bar level moves it ahead of the floating window without any new
    // ordering call.
    normal->setLevel(WindowLevel::statusBar);
    EXPECT_EQ(order(), (std::vector<int>{idOf(normal), idOf(floating), idOf(later)}));
    EXPECT_EQ(normal->level(), WindowLevel::statusBar);
}

TEST_F(WindowsTest, ClosingTellsTheDelegateAndAReleasedWindowLeaves) {
    const auto kept = shownWindow({{0, 0}, {10, 10}});
    // Only the released window leaves the application's list on close; the kept one can be shown
    // again.
    kept->setReleasedWhenClosed(false);
    const auto released = shownWindow({{0, 0}, {10, 10}});
    CountingDelegate delegate;
    released->setDelegate(&delegate);

    released->close();
    kept->close();

    EXPECT_EQ(delegate.closing, 1);
    // The released window was made key last, so closing it also resigns key once.
    EXPECT_EQ(delegate.resigned, 1) << "it was key";
    EXPECT_EQ(windows().windows(), (std::vector<std::shared_ptr<Window>>{kept}));
    released->makeKeyAndOrderFront();
    kept->makeKeyAndOrderFront();
    EXPECT_FALSE(released->isVisible()) << "a released window is gone for good";
    EXPECT_TRUE(kept->isVisible());
}

struct CloseButtonCase {
    const char* name;
    std::uint64_t style;
    bool buttonHidden;
    bool closes;
};

class CloseButton : public WindowsTest, public ::testing::WithParamInterface<CloseButtonCase> {};

// A full-size content view puts a button of the content under the close
// button: the click that closes never reaches it.
TEST_P(CloseButton, ClosesAClosableWindowWhoseButtonShowsAndKeepsTheClickFromItsContent) {
    const auto window = shownWindow({{200, 200}, {300, 200}}, GetParam().style);
    window->setReleasedWhenClosed(false);
    window->setStandardWindowButtonHidden(WindowButton::close, GetParam().buttonHidden);
    CountingDelegate delegate;
    window->setDelegate(&delegate);
    auto* under = new QPushButton(window->contentContainer());
    // A button at the content's top-left corner, which a full-size content view places under the
    // close button.
    under->setGeometry(0, 0, 40, 40);
    under->show();
    int contentClicks = 0;
    QObject::connect(under, &QPushButton::clicked, [&] { ++contentClicks; });

    const auto& simWindow = dynamic_cast<const SimWindow&>(*window);
    // The close button's rectangle in frame coordinates: inset from the left edge and from the
    // top, standardButtonSize on each side.
    const Rect button{{window->frame().minX() + SimWindow::standardButtonInset,
                       window->frame().maxY() - SimWindow::standardButtonInset - SimWindow::standardButtonSize},
                      {SimWindow::standardButtonSize, SimWindow::standardButtonSize}};
    EXPECT_EQ(simWindow.hasCloseButton(), GetParam().closes);
    mac->user().click(userPoint({button.midX(), button.midY()}));
    loop().runUntilIdle();

    EXPECT_EQ(window->isVisible(), !GetParam().closes);
    EXPECT_EQ(delegate.closing, GetParam().closes ? 1 : 0);
    EXPECT_EQ(contentClicks, GetParam().closes ? 0 : 1);
}

// The window closes only when it is closable and the button is showing; otherwise the click falls
// through to the content's button.
INSTANTIATE_TEST_SUITE_P(Cases, CloseButton,
                         ::testing::Values(CloseButtonCase{"closable", fullSize | WindowStyle::closable, false, true},
                                           CloseButtonCase{"notClosable", fullSize, false, false},
                                           CloseButtonCase{"buttonHidden", fullSize | WindowStyle::closable, true,
                                                           false}),
                         CaseName());

TEST_F(WindowsTest, AReleaseAwayFromTheCloseButtonLeavesTheWindowOpen) {
    const auto window = shownWindow({{200, 200}, {300, 200}}, fullSize | WindowStyle::closable);
    const Point button =
        userPoint({window->frame().minX() + SimWindow::standardButtonInset + SimWindow::standardButtonSize / 2,
                   window->frame().maxY() - SimWindow::standardButtonInset - SimWindow::standardButtonSize / 2});
    // The press lands on the close button, but the pointer is dragged 100 points away before
    // release, so no close happens.
    mac->user().moveTo(button);
    mac->user().press(SimUser::Button::left);
    mac->user().moveTo({button.x + 100, button.y + 100});
    mac->user().release(SimUser::Button::left);
    loop().runUntilIdle();
    EXPECT_TRUE(window->isVisible());
}

TEST_F(WindowsTest, DeactivationHidesWhatHidesOnDeactivate) {
    const auto panel = windows().createPanel({{0, 0}, {10, 10}}, fullSize);
    const auto window = windows().createWindow({{20, 0}, {10, 10}}, fullSize);
    platform().application.activate();
    panel->orderFrontRegardless();
    window->orderFrontRegardless();
    ASSERT_TRUE(server().isActive(barloPid()));

    user().click(desktop);
    loop().runUntilIdle();
    EXPECT_FALSE(server().isActive(barloPid()));
    // The panel hides when the application deactivates and comes back when it activates again; the
    // ordinary window stays visible throughout.
    EXPECT_FALSE(panel->isVisible()) << "panels hide on deactivation unless told otherwise";
    EXPECT_TRUE(window->isVisible());

    platform().application.activate();
    EXPECT_TRUE(panel->isVisible());
}

struct ClickCase {
    const char* name;
    bool panel;
    std::uint64_t style;
    bool becomesKey;
    bool activates;
};

class WindowClicks : public WindowsTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(WindowClicks, MakeKeyAndActivateByTheWindowsKind) {
    const auto window = GetParam().panel ? windows().createPanel({{100, 500}, {300, 200}}, GetParam().style)
                                         : windows().createWindow({{100, 500}, {300, 200}}, GetParam().style);
    window->orderFrontRegardless();

    // (250, 600) lies inside the frame spanning x 100–400 and y 500–700.
    user().click(userPoint({250, 600}));
    loop().runUntilIdle();

    EXPECT_EQ(window->isKeyWindow(), GetParam().becomesKey);
    EXPECT_EQ(server().isActive(barloPid()), GetParam().activates);
}

// A titled window becomes key and activates the application; a non-activating panel becomes key
// without activating it; a borderless one does neither.
INSTANTIATE_TEST_SUITE_P(
    Kinds, WindowClicks,
    ::testing::Values(ClickCase{"titledWindow", false, fullSize, true, true},
                      ClickCase{"nonactivatingPanel", true, fullSize | WindowStyle::nonactivatingPanel, true, false},
                      ClickCase{"borderlessPanel", true, WindowStyle::nonactivatingPanel, false, false}),
    CaseName());

TEST_F(WindowsTest, ATransparentWindowLetsClicksThrough) {
    const auto window = windows().createPanel({{100, 500}, {300, 200}}, fullSize);
    window->orderFrontRegardless();
    // At zero alpha the panel is skipped by hit testing, so the global monitor sees the click as
    // going elsewhere.
    window->setAlphaValue(0);
    int seen = 0;
    const auto monitor = platform().eventMonitors.addGlobalMonitor(eventMask(EventType::leftMouseDown),
                                                                   [&seen](const InputEvent&) { ++seen; });

    user().click(userPoint({250, 600}));
    loop().runUntilIdle();

    EXPECT_EQ(seen, 1) << "the desktop got it";
    EXPECT_FALSE(window->isKeyWindow());
}

TEST_F(WindowsTest, TheApplicationListsItsWindowsUntilItsProcessEnds) {
    const auto first = windows().createWindow({{0, 0}, {10, 10}}, fullSize);
    const auto second = windows().createPanel({{0, 0}, {10, 10}}, fullSize);
    second->makeKeyAndOrderFront();

    // Windows and panels are listed together in the order they were created.
    EXPECT_EQ(windows().windows(), (std::vector<std::shared_ptr<Window>>{first, second}));

    // Ending the process hides its windows, clears the key window and empties the server's window
    // order.
    barlo.reset();
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(server().keyWindow(), nullptr);
    EXPECT_TRUE(server().orderedWindows().empty());
}

} // namespace
} // namespace barlo::sim
