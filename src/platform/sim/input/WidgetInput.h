#pragma once

#include "platform/Geometry.h"
#include "platform/Hotkeys.h"
#include "platform/InputEvent.h"
#include "platform/sim/SimMacOnly.h"

#include <memory>

class QWidget;

namespace barlo::sim {

// Turns the machine's mouse and key events into Qt events for the widgets
// Barlo puts into window containers; every one is sent with
// QCoreApplication::sendEvent.
//
// Rules:
// - A mouse down goes to the deepest visible widget under the pointer (the
//   container itself where there is none) as a QMouseEvent in that widget's
//   coordinates; the drags and the release that follow go to the same
//   widget, wherever the pointer is. A mouse down gives the keyboard focus
//   to the widget under it, or its nearest ancestor, that takes focus by click.
// - As the pointer moves, the widgets it enters hear Enter (outermost first)
//   and those it leaves hear Leave (innermost first), and Qt's under-mouse
//   flag follows; a widget that tracks the mouse hears the moves over it.
// - Key events go to the container's focus widget (the container when no
//   widget has focus) as QKeyEvents: return, tab, delete, escape, forward
//   delete and the arrows by their key codes; any other key by the text the
//   keyboard layout gives it (a letter in upper case with shift).
// - Modifiers as Qt has them on macOS: command is Control, control is Meta,
//   option is Alt, shift is Shift.
class WidgetInput {
public:
    explicit WidgetInput(const KeyboardLayout& layout);
    ~WidgetInput();
    WidgetInput(const WidgetInput&) = delete;
    WidgetInput& operator=(const WidgetInput&) = delete;

    // `local` is the pointer in the container's coordinates.
    void mouse(const InputEvent& event, QWidget& container, Point local);
    // The pointer is over `container` at `local`, or over no window (null).
    void hover(QWidget* container, Point local, Point global);
    void key(const InputEvent& event, QWidget& container);

private:
    // The widgets that took the press and that the pointer is over.
    struct Tracked;

    std::unique_ptr<Tracked> tracked_;
    const KeyboardLayout& layout_;
};

} // namespace barlo::sim
