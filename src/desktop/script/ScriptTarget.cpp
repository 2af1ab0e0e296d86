/*
 * Resolves a script's target words into a named rectangle in accessibility space, read from the
 * simulated machine's current state. readTarget consumes the kind word and hands the rest to one
 * finder, and each finder throws ScriptFailure when its target is absent or cannot be reached.
 * Menu-bar finders measure against the primary screen's strip through menuBarStrip and reachable.
 * Window finders share controlOf, which searches a window's Qt widgets, scrolls the match into
 * view and converts its frame through the window to screen coordinates and then through flipped.
 * Finding a control can therefore scroll lists and scroll areas.
 */
#include "desktop/script/ScriptTarget.h"

#include "discovery/DividerTitles.h"
#include "notices/ToastPresenter.h"
#include "platform/sim/SimMac.h"
#include "platform/sim/windows/SimAlert.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLabel>
#include <QScrollArea>
#include <QWidget>

#include <algorithm>

namespace barlo::script {

namespace {

// The strip of the primary screen's menu bar, in accessibility space.
Rect menuBarStrip(sim::SimMac& mac) {
    const auto primary = mac.screens().primary();
    if (!primary) {
        throw ScriptFailure("the machine has no screen");
    }
    // The strip starts at the origin and is as wide as the primary screen, so anything right of
    // the primary's width counts as off screen here.
    return {{0, 0}, {primary->frame.size.width, sim::SimScreens::statusBarThickness}};
}

// A status item or the overflow button where a hand can reach it.
ScriptTarget reachable(sim::SimMac& mac, const std::string& name,
                       const std::optional<sim::StatusArea::Placement>& placement) {
    if (!placement) {
        throw ScriptFailure(name + " is not in the menu bar");
    }
    const Rect strip = menuBarStrip(mac);
    // An item wholly left of x = 0 or starting at or past the strip's right end fails; for
    // example, minX 1500 on a 1440-wide strip.
    if (placement->frame.maxX() <= 0 || placement->frame.minX() >= strip.maxX()) {
        throw ScriptFailure(name + " stands off the screen");
    }
    // Clip a long divider to what is on screen, so that its centre can be hit.
    const double minX = std::max(placement->frame.minX(), 0.0);
    // Example: a divider from -200 to 40 becomes 0 to 40, so its centre is 20 rather than -80,
    // which no pointer could reach.
    const double maxX = std::min(placement->frame.maxX(), strip.maxX());
    return {name, {{minX, placement->frame.minY()}, {maxX - minX, placement->frame.size.height}}};
}

// Walks the status area in its order and returns the first entry whose owning app has Barlo's
// bundle identifier and the given title; ids without an entry or a known owner are skipped.
ScriptTarget barloItem(sim::SimMac& mac, const std::string& name, std::string_view title) {
    const sim::StatusArea& area = mac.menuBar().statusArea();
    for (const int id : area.order()) {
        const sim::StatusAreaEntry* entry = area.entry(id);
        const sim::SimApplication* owner = entry ? mac.applications().find(entry->pid) : nullptr;
        if (owner && owner->bundleIdentifier == sim::SimMac::barloDomain && entry->title == title) {
            return reachable(mac, name, area.placement(id));
        }
    }
    throw ScriptFailure("Barlo has no " + name + " (no status item titled \"" + std::string(title) + "\")");
}

ScriptTarget appItem(sim::SimMac& mac, ScriptArguments& args) {
    const std::string bundle = args.word("a bundle identifier");
    // The title is read only when the next argument is quoted text, so `item BUNDLE` alone takes
    // the app's first extra.
    const std::optional<std::string> title = args.peekIsText() ? std::optional(args.text("a title")) : std::nullopt;
    // Only the first running app with that bundle identifier is searched.
    const sim::SimApplication* app = mac.applications().firstWithBundleIdentifier(bundle);
    if (!app) {
        throw ScriptFailure("no running app " + bundle);
    }
    const sim::StatusArea& area = mac.menuBar().statusArea();
    // The first matching placement is returned even when reachable then fails it as off screen;
    // later matches are not tried.
    for (const sim::StatusArea::Placement& placement : area.extrasOf(app->pid)) {
        if (!title || placement.title == *title) {
            return reachable(mac, "item " + bundle + (title ? " \"" + *title + "\"" : ""), placement);
        }
    }
    throw ScriptFailure(bundle + (title ? " shows no item \"" + *title + "\"" : " shows no item"));
}

ScriptTarget menuTitle(sim::SimMac& mac, const std::string& name) {
    for (const sim::MenuTitleFrame& title : mac.menuBar().menuTitles()) {
        if (title.title == name) {
            // The frame spans the whole strip height from the title's minX and is not clipped to
            // the screen.
            return {"menu-title \"" + name + "\"",
                    {{title.minX, 0}, {title.width, sim::SimScreens::statusBarThickness}}};
        }
    }
    throw ScriptFailure("the menu bar shows no menu \"" + name + "\"");
}

// The middle of the widest stretch of the strip where nothing stands.
ScriptTarget emptyMenuBar(sim::SimMac& mac) {
    const Rect strip = menuBarStrip(mac);
    // Every occupied x-interval: menu titles, placed status items, the overflow button and the
    // notch.
    std::vector<std::pair<double, double>> taken;
    for (const sim::MenuTitleFrame& title : mac.menuBar().menuTitles()) {
        taken.emplace_back(title.minX, title.maxX());
    }
    const sim::StatusArea& area = mac.menuBar().statusArea();
    for (const int id : area.order()) {
        if (const auto placement = area.placement(id)) {
            taken.emplace_back(placement->frame.minX(), placement->frame.maxX());
        }
    }
    if (const auto button = area.overflowButton()) {
        taken.emplace_back(button->frame.minX(), button->frame.maxX());
    }
    // menuBarStrip above has already thrown when there is no primary screen, so primary() is
    // present here.
    if (const auto notch = mac.screens().primary()->notch) {
        taken.emplace_back(notch->minX(), notch->maxX());
    }
    // Sorted by left edge, the intervals can be swept once from left to right; cursor is the
    // furthest right edge covered so far, so overlapping intervals never count as gaps.
    std::sort(taken.begin(), taken.end());
    double best = 0;
    double bestX = 0;
    double cursor = 0;
    // Example on a 1440-wide strip with (0,300), (250,400) and (900,1000): the gaps are 0, then
    // none since 250 is below the cursor 300, then 500 centred at 650; the tail 440 is smaller, so
    // x = 650.
    for (const auto& [minX, maxX] : taken) {
        if (minX - cursor > best) {
            best = minX - cursor;
            bestX = (cursor + minX) / 2;
        }
        cursor = std::max(cursor, maxX);
    }
    if (strip.maxX() - cursor > best) {
        best = strip.maxX() - cursor;
        bestX = (cursor + strip.maxX()) / 2;
    }
    // The point sits in the middle of the strip's height at a whole x.
    const Point point{std::floor(bestX), strip.midY()};
    const auto hit = mac.menuBar().hitTest(point);
    // A gap narrower than one point, or a point the hit test does not report as bare menu bar,
    // fails; a 1×1 frame puts the centre half a point past the point.
    if (best < 1 || !hit || hit->kind != sim::MenuBarHit::Kind::menuBar) {
        throw ScriptFailure("the menu bar has no empty place");
    }
    return {"empty-menubar", {point, {1, 1}}};
}

// A point below the menu bar that no window covers.
ScriptTarget desktop(sim::SimMac& mac) {
    const auto primary = mac.screens().primary();
    if (!primary) {
        throw ScriptFailure("the machine has no screen");
    }
    // Probes nine points of the visible frame, centre first, and returns the first that no window
    // covers, converted by flipped.
    const Rect visible = primary->visibleFrame;
    for (const double fx : {0.5, 0.1, 0.9}) {
        for (const double fy : {0.5, 0.1, 0.9}) {
            const Point screenPoint{std::floor(visible.minX() + visible.size.width * fx),
                                    std::floor(visible.minY() + visible.size.height * fy)};
            if (!mac.windowServer().windowAt(screenPoint)) {
                return {"desktop", {mac.screens().flipped(screenPoint), {1, 1}}};
            }
        }
    }
    throw ScriptFailure("windows cover the desktop");
}

// Buttons match with every '&' removed and labels match on their raw text; any other widget yields
// empty text, so it can match only by accessible name.
std::string textOf(const QWidget& widget) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return button->text().remove('&').toStdString();
    }
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        return label->text().toStdString();
    }
    return {};
}

// What a person looks for first: something that answers a click.
int rank(const QWidget& widget) { return qobject_cast<const QLabel*>(&widget) ? 1 : 0; }

// The control, scrolled into view first where a scroll area holds it, as a
// person would scroll to it.
QRect visibleRect(QWidget& widget, QWidget& container) {
    // Each scroll area between the widget and the container scrolls, nested ones included, before
    // the position is mapped; mapping first would give the position from before scrolling.
    for (QWidget* ancestor = widget.parentWidget(); ancestor && ancestor != &container;
         ancestor = ancestor->parentWidget()) {
        if (auto* scrollArea = qobject_cast<QScrollArea*>(ancestor)) {
            scrollArea->ensureWidgetVisible(&widget);
        }
    }
    return {widget.mapTo(&container, QPoint(0, 0)), widget.size()};
}

// A row of a list whose text or accessible text is `text`, scrolled into
// view; an empty rectangle when the list has none.
QRect rowRect(QAbstractItemView& list, QWidget& container, const std::string& text) {
    const QAbstractItemModel* model = list.model();
    // Only column 0 of each row is compared; a list without a model yields nothing.
    for (int row = 0; model && row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data().toString().toStdString() == text ||
            index.data(Qt::AccessibleTextRole).toString().toStdString() == text) {
            // visualRect is taken after scrollTo and is in viewport coordinates, which is why the
            // mapping starts from the viewport.
            list.scrollTo(index);
            const QRect rect = list.visualRect(index);
            return {list.viewport()->mapTo(&container, rect.topLeft()), rect.size()};
        }
    }
    return {};
}

// A control of the window by its text or accessible name: a button,
// field or slider before a label of the same words, then a list's row.
ScriptTarget controlOf(sim::SimMac& mac, sim::SimWindow* window, const std::string& which, const std::string& text) {
    QWidget* container = window->contentContainer();
    QWidget* found = nullptr;
    // findChildren searches the whole subtree; the strict comparison keeps the earliest match
    // among equal ranks, and a lower rank replaces a label.
    for (QWidget* widget : container->findChildren<QWidget*>()) {
        if (widget->isVisibleTo(container) &&
            (textOf(*widget) == text || widget->accessibleName().toStdString() == text) &&
            (!found || rank(*widget) < rank(*found))) {
            found = widget;
        }
    }
    // A matched widget is used even if its rectangle is empty; lists are searched only when no
    // widget matched, and the first visible list with a matching row wins.
    QRect rect = found ? visibleRect(*found, *container) : QRect();
    for (QAbstractItemView* list : container->findChildren<QAbstractItemView*>()) {
        if (!found && rect.isEmpty() && list->isVisibleTo(container)) {
            rect = rowRect(*list, *container, text);
        }
    }
    if (!found && rect.isEmpty()) {
        throw ScriptFailure("the " + which + " has no control \"" + text + "\"");
    }
    // The rectangle is in container coordinates; only its corner is converted, and its size is
    // kept unchanged.
    const Point screenTopLeft = window->convertPointToScreen({double(rect.x()), double(rect.y())});
    return {"control \"" + text + "\"",
            {mac.screens().flipped(screenTopLeft), {double(rect.width()), double(rect.height())}}};
}

ScriptTarget control(sim::SimMac& mac, const std::string& text) {
    sim::SimWindow* window = mac.windowServer().keyWindow();
    if (!window) {
        throw ScriptFailure("Barlo has no key window");
    }
    return controlOf(mac, window, "key window", text);
}

// A control of the toast on screen: its button, or "Dismiss", its close control.
ScriptTarget toastControl(sim::SimMac& mac, const std::string& text) {
    // The first visible window, in window-server order, that carries the toast panel's identifier.
    for (sim::SimWindow* window : mac.windowServer().orderedWindows()) {
        if (window->isVisible() && window->identifier() == ToastPresenter::panelIdentifier) {
            return controlOf(mac, window, "toast", text);
        }
    }
    throw ScriptFailure("Barlo shows no toast");
}

// A control of the frontmost alert a framework shows.
ScriptTarget alertControl(sim::SimMac& mac, const std::string& text) {
    // Takes the first window in window-server order that belongs to one of the alerts on screen.
    const auto alerts = mac.modalServices().alertsOnScreen();
    for (sim::SimWindow* window : mac.windowServer().orderedWindows()) {
        if (std::ranges::any_of(alerts, [window](const sim::SimAlert* alert) { return window == &alert->window(); })) {
            return controlOf(mac, window, "alert", text);
        }
    }
    throw ScriptFailure("no alert is on screen");
}

// The close button in the title bar of the window with that title.
ScriptTarget closeButton(sim::SimMac& mac, const std::string& title) {
    for (sim::SimWindow* window : mac.windowServer().orderedWindows()) {
        // The first window in window-server order with that exact title and a close button.
        if (window->title() == title && window->hasCloseButton()) {
            return {"the close button of \"" + title + "\"",
                    mac.screens().flipped(*window->standardButtonFrame(WindowButton::close))};
        }
    }
    throw ScriptFailure("Barlo shows no window \"" + title + "\" with a close button");
}

} // namespace

// session.mac() fails when no machine has started; readTarget never ends the arguments, so each
// caller must call args.end itself.
ScriptTarget readTarget(ScriptSession& session, ScriptArguments& args) {
    sim::SimMac& mac = session.mac();
    const std::string kind = args.word("a target");
    if (kind == "divider") {
        return barloItem(mac, kind, dividerTitle);
    }
    if (kind == "always-hidden-divider") {
        return barloItem(mac, kind, alwaysHiddenDividerTitle);
    }
    // With no overflow button, reachable fails with "is not in the menu bar".
    if (kind == "overflow") {
        return reachable(mac, "the overflow button", mac.menuBar().statusArea().overflowButton());
    }
    if (kind == "item") {
        return appItem(mac, args);
    }
    if (kind == "menu-title") {
        return menuTitle(mac, args.text("a menu title"));
    }
    if (kind == "empty-menubar") {
        return emptyMenuBar(mac);
    }
    if (kind == "desktop") {
        return desktop(mac);
    }
    if (kind == "control") {
        return control(mac, args.text("a control's text"));
    }
    if (kind == "close-button") {
        return closeButton(mac, args.text("a window's title"));
    }
    if (kind == "toast") {
        return toastControl(mac, args.text("a control's text"));
    }
    if (kind == "alert") {
        return alertControl(mac, args.text("a control's text"));
    }
    // Both coordinates must lie within ±farthestCoordinate; the zero-size frame makes the centre
    // exactly (x, y), and nothing checks what stands there.
    if (kind == "at") {
        const double x = args.number("x", -farthestCoordinate, farthestCoordinate);
        const double y = args.number("y", -farthestCoordinate, farthestCoordinate);
        return {"the point", {{x, y}, {0, 0}}};
    }
    throw ScriptFailure("unknown target \"" + kind + "\"");
}

} // namespace barlo::script
