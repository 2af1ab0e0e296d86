/*
 * Registers and unregisters a process's hotkeys through the shared registry, with itself as owner,
 * and unregisters everything in its destructor. Presses arrive through deliver, which posts the
 * signal to the run loop instead of emitting it at once.
 */
#include "platform/sim/input/SimHotkeys.h"

#include "platform/sim/input/SimHotkeyRegistry.h"

namespace barlo::sim {

SimHotkeys::~SimHotkeys() { registry_.unregisterAll(*this); }

Subscription SimHotkeys::installHotKeyPressedHandler(std::function<void(EventHotKeyID)> handler) {
    return pressed_.connect(std::move(handler));
}

OSStatus SimHotkeys::registerEventHotKey(std::uint32_t keyCode, std::uint32_t carbonModifiers, EventHotKeyID id,
                                         EventHotKeyRef& ref) {
    return registry_.registerHotkey(*this, {keyCode, carbonModifiers}, id, ref);
}

OSStatus SimHotkeys::unregisterEventHotKey(EventHotKeyRef ref) { return registry_.unregisterHotkey(*this, ref); }

// The weak pointer is checked when the posted task runs. If the object is destroyed before then,
// the press is dropped and no handler runs.
void SimHotkeys::deliver(EventHotKeyID id) {
    loop_.post([self = weak_.getWeakPtr(), id] {
        if (self) {
            self->pressed_.emit(id);
        }
    });
}

} // namespace barlo::sim
