/*
 * Draws every screen of the simulated machine into one widget and turns mouse and keyboard events
 * over it into machine input. observeMachine subscribes to the machine's change signals, and
 * watchHostedWidgets installs this view as event filter on hosted widget containers so that their
 * repaint requests count as changes too. Each change calls update and starts a chain of frames on
 * the machine's run loop that ends settleTime after the last change. machineToWidget maps
 * accessibility space to widget pixels by zoom and the union of screen frames, and machinePoint
 * inverts it for input.
 */
#include "desktop/window/ScreenView.h"

#include "desktop/painter/ScreenPainter.h"
#include "desktop/window/InputTranslation.h"
#include "platform/sim/SimMac.h"
#include "platform/sim/input/SimInput.h"
#include "platform/sim/menubar/SimStatusBarButton.h"
#include "platform/sim/windows/SimWindow.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace barlo::desktop {

namespace {

// Frames go on for this long after the machine or a widget Barlo hosts
// last asked for one, so that an animation (the divider's glyph fading in)
// is drawn to its end and an idle machine is not.
constexpr Duration settleTime = seconds(0.25);
// Thirty frames a second, about 33 ms apart, so one change is followed by about eight frames
// before the chain stops.
constexpr Duration frameInterval = seconds(1.0 / 30);

} // namespace

ScreenView::ScreenView(sim::SimMac& mac, QWidget* parent) : QWidget(parent), mac_(mac) {
    // Tracking sends moves without a pressed button to mouseMoveEvent; strong focus lets keys
    // reach this view.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::BlankCursor); // the machine draws its own, and hides it when told
    // paintEvent fills the whole rectangle with black first, so Qt need not clear the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    observeMachine();
    watchHostedWidgets();
    resize(ScreenView::sizeHint()); // not virtual here: the object is still being built
}

ScreenView::~ScreenView() {
    // A pending frame's callback captures this, so it must not run once the view is gone.
    if (nextFrame_) {
        mac_.runLoop().cancel(*nextFrame_);
    }
}

void ScreenView::observeMachine() {
    const auto changed = [this] { machineChanged(); };
    // A change of screens also resizes the widget to the new area before repainting.
    subscriptions_.push_back(mac_.screens().changed().connect([this] {
        fitToScreens();
        machineChanged();
    }));
    subscriptions_.push_back(mac_.sleepChanged().connect(changed));
    subscriptions_.push_back(mac_.appearance().changed().connect(changed));
    // A new layout can bring status buttons whose containers do not yet have the filter.
    subscriptions_.push_back(mac_.menuBar().statusArea().laidOut().connect([this] {
        watchHostedWidgets();
        machineChanged();
    }));
    subscriptions_.push_back(mac_.menus().changed().connect(changed));
    subscriptions_.push_back(mac_.input().pointer().changed().connect(changed));
    // New windows need the filter, and the key window may have changed.
    subscriptions_.push_back(mac_.windowServer().changed().connect([this] {
        watchHostedWidgets();
        followKeyWindow();
        machineChanged();
    }));
}

// Installing again is harmless; a released container takes the filter with it.
void ScreenView::watchHostedWidgets() {
    for (sim::SimWindow* window : mac_.windowServer().orderedWindows()) {
        window->contentContainer()->installEventFilter(this);
    }
    const sim::StatusArea& area = mac_.menuBar().statusArea();
    for (const int id : area.order()) {
        const sim::StatusAreaEntry* entry = area.entry(id);
        // barloButton returns a button only for Barlo's own status items; other apps' entries are
        // skipped.
        if (sim::SimStatusBarButton* button = mac_.input().barloButton(entry->pid, id)) {
            button->container()->installEventFilter(this);
        }
    }
}

// The keyboard goes where a window that just became key is, as on a Mac,
// even when the window was opened from the control strip.
void ScreenView::followKeyWindow() {
    const sim::SimWindow* key = mac_.windowServer().keyWindow();
    // Only a change to a new, non-null key window takes the focus; when the key window stays the
    // same or goes away, the focus stays where the person put it.
    if (key && key != lastKeyWindow_) {
        setFocus();
    }
    lastKeyWindow_ = key;
}

bool ScreenView::eventFilter(QObject* watched, QEvent* event) {
    // A hosted container's repaint request counts as a machine change; the event still goes on to
    // the base class.
    if (event->type() == QEvent::UpdateRequest) {
        machineChanged();
    }
    return QWidget::eventFilter(watched, event);
}

void ScreenView::machineChanged() {
    update();
    lastChange_ = mac_.runLoop().monotonicNow();
    // Changes that come while a frame is pending share its timer instead of each scheduling one.
    if (!nextFrame_) {
        scheduleFrame();
    }
}

void ScreenView::frame() {
    // Cleared first so that machineChanged can schedule anew. With a change at t=0, the frame at
    // 7/30 s sees 0.233 s < 0.25 s and schedules one more; the frame at 8/30 s sees 0.267 s and
    // stops.
    nextFrame_.reset();
    update();
    if (mac_.runLoop().monotonicNow() - lastChange_ < settleTime) {
        scheduleFrame();
    }
}

void ScreenView::scheduleFrame() {
    nextFrame_ = mac_.runLoop().postAt(mac_.runLoop().monotonicNow() + frameInterval, [this] { frame(); });
}

void ScreenView::setZoom(double zoom) {
    zoom_ = zoom;
    fitToScreens();
}

// Every connected screen, in accessibility space, side by side as they stand.
QRectF ScreenView::screensArea() const {
    QRectF area;
    for (const ScreenInfo& screen : mac_.screens().screens()) {
        const Rect frame = mac_.screens().flipped(screen.frame);
        area |= QRectF(frame.minX(), frame.minY(), frame.size.width, frame.size.height);
    }
    // With no screens the area falls back to 640 × 400, so the widget never gets zero size.
    return area.isEmpty() ? QRectF(0, 0, 640, 400) : area;
}

QTransform ScreenView::machineToWidget() const {
    const QRectF area = screensArea();
    // The translation applies first, then the scale: a machine point 100 points right of the
    // area's left edge lands at x = 150 at zoom 1.5, and the area's top-left lands at widget (0,
    // 0).
    return QTransform::fromScale(zoom_, zoom_).translate(-area.left(), -area.top());
}

void ScreenView::fitToScreens() {
    resize(sizeHint());
    updateGeometry();
    update();
}

// For example, a 1440-wide screen with a 2560-wide one beside it gives an area 4000 points wide,
// or 6000 pixels at zoom 1.5.
QSize ScreenView::sizeHint() const { return (screensArea().size() * zoom_).toSize(); }

void ScreenView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setTransform(machineToWidget());
    const ScreenPainter screens(mac_);
    const auto all = mac_.screens().screens();
    // Screens after the first are drawn with paintOtherScreen; the first is left to paint.
    for (std::size_t index = 1; index < all.size(); ++index) {
        screens.paintOtherScreen(painter, mac_.screens().flipped(all[index].frame));
    }
    screens.paint(painter);
}

Point ScreenView::machinePoint(QPointF widgetPoint) const {
    const QPointF point = machineToWidget().inverted().map(widgetPoint);
    return {point.x(), point.y()};
}

void ScreenView::send(EventType type, Point location, std::uint64_t flags, std::uint16_t keyCode) {
    mac_.input().enqueue({.type = type, .location = location, .flags = flags, .keyCode = keyCode});
}

void ScreenView::mousePressEvent(QMouseEvent* event) {
    // Any press takes the focus so that later keys reach the machine; only left and right buttons
    // are passed on.
    setFocus();
    const bool right = event->button() == Qt::RightButton;
    if (!right && event->button() != Qt::LeftButton) {
        return;
    }
    // Held buttons are remembered so that moves become drags until release.
    buttons_ |= event->button();
    send(right ? EventType::rightMouseDown : EventType::leftMouseDown, machinePoint(event->position()),
         modifierFlags(event->modifiers()));
}

void ScreenView::mouseReleaseEvent(QMouseEvent* event) {
    const bool right = event->button() == Qt::RightButton;
    if (!right && event->button() != Qt::LeftButton) {
        return;
    }
    buttons_ &= ~event->button();
    send(right ? EventType::rightMouseUp : EventType::leftMouseUp, machinePoint(event->position()),
         modifierFlags(event->modifiers()));
}

void ScreenView::mouseMoveEvent(QMouseEvent* event) {
    // When both buttons are held, the move counts as a left drag.
    const EventType type = (buttons_ & Qt::LeftButton)    ? EventType::leftMouseDragged
                           : (buttons_ & Qt::RightButton) ? EventType::rightMouseDragged
                                                          : EventType::mouseMoved;
    send(type, machinePoint(event->position()), modifierFlags(event->modifiers()));
}

void ScreenView::keyPressEvent(QKeyEvent* event) { sendKey(event, true); }

void ScreenView::keyReleaseEvent(QKeyEvent* event) { sendKey(event, false); }

void ScreenView::sendKey(QKeyEvent* event, bool down) {
    // Auto-repeat releases are dropped, so a held key sends repeated keyDowns with one keyUp at
    // the end.
    if (event->isAutoRepeat() && !down) {
        return;
    }
    // Qt key events carry no position, so the pointer's pending location goes with each key.
    const Point pointer = mac_.input().pendingLocation();
    const std::uint64_t flags = modifierFlags(event->modifiers());
    // Press and release of a modifier both become flagsChanged with the modifier's own code; the
    // flags carry the modifiers Qt reports.
    if (modifierKeyCode(*event)) {
        send(EventType::flagsChanged, pointer, flags, *modifierKeyCode(*event));
        return;
    }
    // Keys with no machine key code in the current layout are dropped.
    if (const auto code = macKeyCode(*event, mac_.keyboardLayout())) {
        send(down ? EventType::keyDown : EventType::keyUp, pointer, flags, *code);
    }
}

} // namespace barlo::desktop
