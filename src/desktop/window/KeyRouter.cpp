/*
 * An application-wide event filter that redirects key presses and releases aimed at other widgets
 * in the screen's top-level window to the screen view, whenever the simulated machine should
 * receive them. Keys already addressed to the screen view pass through untouched.
 */
#include "desktop/window/KeyRouter.h"

#include "desktop/window/InputTranslation.h"
#include "desktop/window/ScreenView.h"
#include "platform/sim/SimMac.h"

#include <QApplication>
#include <QKeyEvent>

namespace barlo::desktop {

KeyRouter::KeyRouter(sim::SimMac& mac, ScreenView& screen) : QObject(&screen), mac_(mac), screen_(screen) {
    QApplication::instance()->installEventFilter(this);
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event) {
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Skipping the screen view itself also lets the copy forwarded below pass through this filter
    // again without being caught a second time.
    if (!key || !widget || widget == &screen_ || widget->window() != screen_.window()) {
        return false;
    }
    auto& keyEvent = static_cast<QKeyEvent&>(*event);
    if (!belongsToMachine(keyEvent)) {
        return false;
    }
    QCoreApplication::sendEvent(&screen_, event);
    // Returning true keeps the focused control from also handling the key.
    return true;
}

bool KeyRouter::belongsToMachine(const QKeyEvent& event) const {
    if (mac_.windowServer().keyWindow()) {
        return true;
    }
    // With no key window, only a key press that maps to a machine key code and matches a
    // registered hotkey is taken, so every release stays with the focused control.
    const auto code = macKeyCode(event, mac_.keyboardLayout());
    return event.type() == QEvent::KeyPress && code &&
           mac_.hotkeys().isHotkey(
               {.type = EventType::keyDown, .flags = modifierFlags(event.modifiers()), .keyCode = *code});
}

} // namespace barlo::desktop
