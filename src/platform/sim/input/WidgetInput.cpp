/*
 * Turns machine input events into Qt events for the children of a container widget. A mouse event
 * goes to the child under the local point, but once a button is pressed the pressed widget
 * receives everything until the release. Hover sends enter and leave events by comparing ancestor
 * chains. Key events go to the container's focus widget, with key and text taken from a fixed
 * table or from the keyboard layout. The pressed and hovered widgets are kept in `QPointer`, so a
 * destroyed widget reads as null.
 */
#include "platform/sim/input/WidgetInput.h"

#include "platform/sim/input/InputEventKinds.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <array>
#include <vector>

namespace barlo::sim {
namespace {

struct NamedKey {
    std::uint16_t keyCode;
    Qt::Key key;
    const char* text;
};

// These keys are checked before the layout, so their codes never reach `translate`.
constexpr std::array namedKeys{
    NamedKey{36, Qt::Key_Return, "\r"},   NamedKey{48, Qt::Key_Tab, "\t"},   NamedKey{51, Qt::Key_Backspace, "\b"},
    NamedKey{53, Qt::Key_Escape, "\x1b"}, NamedKey{117, Qt::Key_Delete, ""}, NamedKey{123, Qt::Key_Left, ""},
    NamedKey{124, Qt::Key_Right, ""},     NamedKey{125, Qt::Key_Down, ""},   NamedKey{126, Qt::Key_Up, ""},
};

// Command maps to `ControlModifier` and control maps to `MetaModifier`, the swap Qt uses on macOS.
Qt::KeyboardModifiers modifiersOf(std::uint64_t flags) {
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ControlModifier, (flags & ModifierFlag::command) != 0);
    modifiers.setFlag(Qt::MetaModifier, (flags & ModifierFlag::control) != 0);
    modifiers.setFlag(Qt::AltModifier, (flags & ModifierFlag::option) != 0);
    modifiers.setFlag(Qt::ShiftModifier, (flags & ModifierFlag::shift) != 0);
    return modifiers;
}

Qt::MouseButton buttonOf(EventType type) {
    const bool right =
        type == EventType::rightMouseDown || type == EventType::rightMouseUp || type == EventType::rightMouseDragged;
    // Any type that is not a right-button type counts as left. Callers use this only for downs,
    // ups and drags.
    return right ? Qt::RightButton : Qt::LeftButton;
}

QWidget* widgetAt(QWidget& container, Point local) {
    // The point is rounded to whole pixels. If no child is there, the container itself is the
    // target.
    QWidget* child = container.childAt(QPointF(local.x, local.y).toPoint());
    return child ? child : &container;
}

// The widget and its ancestors, innermost first.
std::vector<QWidget*> chainOf(QWidget* widget) {
    std::vector<QWidget*> chain;
    for (; widget; widget = widget->parentWidget()) {
        chain.push_back(widget);
    }
    return chain;
}

// Focuses the nearest enabled widget, itself or an ancestor, that accepts click focus. If none
// does, focus stays where it was.
void focusByClick(QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        if (widget->isEnabled() && (widget->focusPolicy() & Qt::ClickFocus) != 0) {
            widget->setFocus(Qt::MouseFocusReason);
            return;
        }
    }
}

bool holds(const std::vector<QWidget*>& chain, QWidget* widget) {
    return std::find(chain.begin(), chain.end(), widget) != chain.end();
}

} // namespace

struct WidgetInput::Tracked {
    QPointer<QWidget> pressed;
    QPointer<QWidget> hovered;
};

WidgetInput::WidgetInput(const KeyboardLayout& layout) : tracked_(std::make_unique<Tracked>()), layout_(layout) {}

WidgetInput::~WidgetInput() = default;

void WidgetInput::mouse(const InputEvent& event, QWidget& container, Point local) {
    // Mouse downs, and any event while nothing is pressed, are hit-tested. Drags and the release
    // go to the pressed widget even outside its bounds.
    QWidget* target =
        isMouseDown(event.type) || !tracked_->pressed ? widgetAt(container, local) : tracked_->pressed.data();
    QEvent::Type type = QEvent::MouseMove;
    Qt::MouseButton button = Qt::NoButton;
    Qt::MouseButtons held = Qt::NoButton;
    if (isMouseDown(event.type)) {
        type = QEvent::MouseButtonPress;
        button = buttonOf(event.type);
        held = button;
        tracked_->pressed = target;
        focusByClick(target);
    } else if (isMouseUp(event.type)) {
        type = QEvent::MouseButtonRelease;
        button = buttonOf(event.type);
        // Clearing the press makes the next event hit-test again.
        tracked_->pressed = nullptr;
    } else if (isMouseDrag(event.type)) {
        held = buttonOf(event.type);
    } else if (!target->hasMouseTracking()) {
        return;
    }
    const QPointF scenePosition(local.x, local.y);
    // The local position is mapped from the container into the target. The container point serves
    // as the window position, and the event's own location as the global one.
    QMouseEvent qtEvent(type, target->mapFrom(&container, scenePosition), scenePosition,
                        QPointF(event.location.x, event.location.y), button, held, modifiersOf(event.flags));
    QCoreApplication::sendEvent(target, &qtEvent);
}

void WidgetInput::hover(QWidget* container, Point local, Point global) {
    QWidget* now = container ? widgetAt(*container, local) : nullptr;
    if (now == tracked_->hovered.data()) {
        return;
    }
    const auto before = chainOf(tracked_->hovered.data());
    const auto after = chainOf(now);
    tracked_->hovered = now;
    // Leave events go innermost first, to widgets no longer under the pointer. For example, moving
    // from button B to its sibling label L inside panel P makes B leave, keeps P under the mouse,
    // and makes L enter.
    for (QWidget* widget : before) {
        if (!holds(after, widget)) {
            widget->setAttribute(Qt::WA_UnderMouse, false);
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(widget, &leave);
        }
    }
    const QPointF scenePosition(local.x, local.y);
    // Enter events go outermost first, so an ancestor is entered before its children.
    for (auto widget = after.rbegin(); widget != after.rend(); ++widget) {
        if (!holds(before, *widget)) {
            (*widget)->setAttribute(Qt::WA_UnderMouse, true);
            QEnterEvent enter((*widget)->mapFrom(container, scenePosition), scenePosition, QPointF(global.x, global.y));
            QCoreApplication::sendEvent(*widget, &enter);
        }
    }
}

void WidgetInput::key(const InputEvent& event, QWidget& container) {
    // A flags-changed event sends nothing here. Modifiers reach widgets only as flags on other
    // events.
    if (event.type == EventType::flagsChanged) {
        return;
    }
    QWidget* target = container.focusWidget() ? container.focusWidget() : &container;
    int key = Qt::Key_unknown;
    QString text;
    const auto named = std::find_if(namedKeys.begin(), namedKeys.end(),
                                    [&event](const NamedKey& candidate) { return candidate.keyCode == event.keyCode; });
    if (named != namedKeys.end()) {
        key = named->key;
        text = QString::fromLatin1(named->text);
    } else if (const auto typed = layout_.translate(event.keyCode)) {
        text = QString::fromStdString(*typed);
        // Shift only upper-cases the layout's character. An "a" becomes "A", while ";" has no
        // upper case and stays ";".
        if ((event.flags & ModifierFlag::shift) != 0) {
            text = text.toUpper();
        }
        // The key is the upper-cased first character's code point, matching Qt's letter keys: "a"
        // gives 0x41, which is `Qt::Key_A`. A code the layout cannot translate keeps `Key_unknown`
        // and empty text.
        key = text.isEmpty() ? Qt::Key_unknown : static_cast<int>(text.at(0).toUpper().unicode());
    }
    // Every event that is not a key down becomes a release.
    const auto type = event.type == EventType::keyDown ? QEvent::KeyPress : QEvent::KeyRelease;
    QKeyEvent qtEvent(type, key, modifiersOf(event.flags), text);
    QCoreApplication::sendEvent(target, &qtEvent);
}

} // namespace barlo::sim
