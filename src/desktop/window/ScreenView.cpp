#include "desktop/window/ScreenView.h"

#include "desktop/painter/ScreenPainter.h"
#include "desktop/window/InputTranslation.h"
#include "platform/sim/SimMac.h"
#include "platform/sim/input/SimInput.h"
#include "platform/sim/windows/SimWindow.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace barlo::desktop {

namespace {

// Barlo's widgets in status items are never shown, so their own repaints
// (the divider's glyph fading in) reach no one: frames go on for this long
// after the machine last changed.
constexpr Duration settleTime = seconds(0.25);
constexpr Duration frameInterval = seconds(1.0 / 30);

Point locationOf(const QMouseEvent& event) { return {event.position().x(), event.position().y()}; }

} // namespace

ScreenView::ScreenView(sim::SimMac& mac, QWidget* parent) : QWidget(parent), mac_(mac) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::BlankCursor); // the machine draws its own, and hides it when told
    setAttribute(Qt::WA_OpaquePaintEvent);
    observeMachine();
    watchWindows();
}

ScreenView::~ScreenView() {
    if (nextFrame_) {
        mac_.runLoop().cancel(*nextFrame_);
    }
}

void ScreenView::observeMachine() {
    const auto changed = [this] { machineChanged(); };
    subscriptions_.push_back(mac_.screens().changed().connect(changed));
    subscriptions_.push_back(mac_.appearance().changed().connect(changed));
    subscriptions_.push_back(mac_.menuBar().statusArea().laidOut().connect(changed));
    subscriptions_.push_back(mac_.menus().changed().connect(changed));
    subscriptions_.push_back(mac_.input().pointer().changed().connect(changed));
    subscriptions_.push_back(mac_.windowServer().changed().connect([this] {
        watchWindows();
        followKeyWindow();
        machineChanged();
    }));
}

// Installing again is harmless; a released window's container takes the filter with it.
void ScreenView::watchWindows() {
    for (sim::SimWindow* window : mac_.windowServer().orderedWindows()) {
        window->contentContainer()->installEventFilter(this);
    }
}

// The keyboard goes where a window that just became key is, as on a Mac,
// even when the window was opened from the control strip.
void ScreenView::followKeyWindow() {
    const sim::SimWindow* key = mac_.windowServer().keyWindow();
    if (key && key != lastKeyWindow_) {
        setFocus();
    }
    lastKeyWindow_ = key;
}

bool ScreenView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::UpdateRequest) {
        machineChanged();
    }
    return QWidget::eventFilter(watched, event);
}

void ScreenView::machineChanged() {
    update();
    lastChange_ = mac_.runLoop().monotonicNow();
    if (!nextFrame_) {
        scheduleFrame();
    }
}

void ScreenView::frame() {
    nextFrame_.reset();
    update();
    if (mac_.runLoop().monotonicNow() - lastChange_ < settleTime) {
        scheduleFrame();
    }
}

void ScreenView::scheduleFrame() {
    nextFrame_ = mac_.runLoop().postAt(mac_.runLoop().monotonicNow() + frameInterval, [this] { frame(); });
}

QSize ScreenView::sizeHint() const {
    const auto primary = mac_.screens().primary();
    return primary ? QSize(int(primary->frame.size.width), int(primary->frame.size.height)) : QSize(640, 400);
}

void ScreenView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    ScreenPainter(mac_).paint(painter);
}

void ScreenView::send(EventType type, Point location, std::uint64_t flags, std::uint16_t keyCode) {
    mac_.input().enqueue({.type = type, .location = location, .flags = flags, .keyCode = keyCode});
}

void ScreenView::mousePressEvent(QMouseEvent* event) {
    setFocus();
    const bool right = event->button() == Qt::RightButton;
    if (!right && event->button() != Qt::LeftButton) {
        return;
    }
    buttons_ |= event->button();
    send(right ? EventType::rightMouseDown : EventType::leftMouseDown, locationOf(*event),
         modifierFlags(event->modifiers()));
}

void ScreenView::mouseReleaseEvent(QMouseEvent* event) {
    const bool right = event->button() == Qt::RightButton;
    if (!right && event->button() != Qt::LeftButton) {
        return;
    }
    buttons_ &= ~event->button();
    send(right ? EventType::rightMouseUp : EventType::leftMouseUp, locationOf(*event),
         modifierFlags(event->modifiers()));
}

void ScreenView::mouseMoveEvent(QMouseEvent* event) {
    const EventType type = (buttons_ & Qt::LeftButton)    ? EventType::leftMouseDragged
                           : (buttons_ & Qt::RightButton) ? EventType::rightMouseDragged
                                                          : EventType::mouseMoved;
    send(type, locationOf(*event), modifierFlags(event->modifiers()));
}

void ScreenView::keyPressEvent(QKeyEvent* event) { sendKey(event, true); }

void ScreenView::keyReleaseEvent(QKeyEvent* event) { sendKey(event, false); }

void ScreenView::sendKey(QKeyEvent* event, bool down) {
    if (event->isAutoRepeat() && !down) {
        return;
    }
    const Point pointer = mac_.input().pendingLocation();
    const std::uint64_t flags = modifierFlags(event->modifiers());
    if (modifierKeyCode(*event)) {
        send(EventType::flagsChanged, pointer, flags, *modifierKeyCode(*event));
        return;
    }
    if (const auto code = macKeyCode(*event, mac_.keyboardLayout())) {
        send(down ? EventType::keyDown : EventType::keyUp, pointer, flags, *code);
    }
}

} // namespace barlo::desktop
