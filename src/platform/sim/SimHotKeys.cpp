/*
 * Forwards one process's register and unregister calls to the machine's registry, passing itself
 * as the owner. It turns the registry's deliveries into emissions of its pressed signal, made
 * later on the run loop.
 */
#include "platform/sim/SimHotKeys.h"

#include "platform/sim/SimHotKeyRegistry.h"

namespace barlo::sim {

// Frees every hot key this process holds, so other processes can register them.
SimHotKeys::~SimHotKeys() { registry_.unregisterAll(*this); }

Subscription SimHotKeys::installHotKeyPressedHandler(std::function<void(EventHotKeyID)> handler) {
    return pressed_.connect(std::move(handler));
}

OSStatus SimHotKeys::registerEventHotKey(std::uint32_t keyCode, std::uint32_t carbonModifiers, EventHotKeyID id,
                                         EventHotKeyRef& ref) {
    return registry_.registerHotKey(*this, {keyCode, carbonModifiers}, id, ref);
}

OSStatus SimHotKeys::unregisterEventHotKey(EventHotKeyRef ref) { return registry_.unregisterHotKey(*this, ref); }

void SimHotKeys::deliver(EventHotKeyID id) {
    // Posting keeps handlers from running inside the registry's press. The weak pointer drops the
    // event if this object is gone before the loop runs it.
    loop_.post([self = weak_.getWeakPtr(), id] {
        if (self) {
            self->pressed_.emit(id);
        }
    });
}

} // namespace barlo::sim
