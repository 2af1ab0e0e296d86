#include "settings/panes/ShortcutRecorder.h"

#include "triggers/HotkeyManager.h"
#include "triggers/HotkeyText.h"

namespace barlo {

ShortcutRecorder::ShortcutRecorder(Platform& platform, StoredProperty<std::optional<Hotkey>>& hotkey, Hotkey suggestion)
    : platform_(platform), hotkey_(hotkey), suggestion_(suggestion) {}

std::string ShortcutRecorder::displayString(const Hotkey& hotkey) const {
    return barlo::displayString(hotkey, platform_.keyboardLayout);
}

void ShortcutRecorder::startRecording() {
    if (recording_.get()) {
        return;
    }
    recording_.set(true);
    monitor_ = platform_.eventMonitors.addLocalMonitor(eventMask(EventType::keyDown),
                                                       [this](const InputEvent& event) { return keyDown(event); });
}

void ShortcutRecorder::stopRecording() {
    monitor_.reset();
    recording_.set(false);
}

// Every key down is swallowed while recording, so that no control hears it.
std::optional<InputEvent> ShortcutRecorder::keyDown(const InputEvent& event) {
    if (event.keyCode == escapeKeyCode) {
        stopRecording();
    } else if (Hotkey{.keyCode = event.keyCode, .modifiers = event.flags}.isUsable()) {
        apply(event.keyCode, event.flags);
        stopRecording();
    }
    return std::nullopt;
}

void ShortcutRecorder::apply(std::uint32_t keyCode, std::uint64_t modifierFlags) {
    const Hotkey candidate{.keyCode = keyCode, .modifiers = modifierFlags};
    // The four modifiers only: a recorded event's other bits (caps lock, the
    // function key) must not make the slot's own hotkey look taken by itself.
    const auto& current = hotkey_.get();
    if (current && current->keyCode == keyCode && current->maskedModifiers() == candidate.maskedModifiers()) {
        failure_.set(std::nullopt);
        return;
    }
    if (candidate.isUsable() && isHotkeyAvailable(platform_.hotkeys, candidate)) {
        failure_.set(std::nullopt);
        hotkey_.set(candidate);
        return;
    }
    failure_.set(displayString(candidate) + " is already taken by another app or macOS. Try a different shortcut.");
}

void ShortcutRecorder::clear() {
    hotkey_.set(std::nullopt);
    failure_.set(std::nullopt);
}

} // namespace barlo
