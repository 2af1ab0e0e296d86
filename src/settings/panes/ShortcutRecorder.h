#pragma once

#include "settings/panes/SettingsPanesLibrary.h"

#include "platform/Platform.h"
#include "platform/core/Observable.h"
#include "platform/core/Signal.h"
#include "settings/Hotkey.h"
#include "settings/StoredProperty.h"

#include <cstdint>
#include <optional>
#include <string>

namespace barlo {

// Edits one global hotkey: records the next key press that holds a
// modifier, checks with the system that the combination is free, and stores
// it in the preference it is bound to. Recording ends with the recorder.
class ShortcutRecorder {
public:
    static constexpr std::uint16_t escapeKeyCode = 53;
    static constexpr const char* recordingPrompt = "Press a shortcut…";
    static constexpr const char* noneText = "None";

    ShortcutRecorder(Platform& platform, StoredProperty<std::optional<Hotkey>>& hotkey, Hotkey suggestion);
    ShortcutRecorder(const ShortcutRecorder&) = delete;
    ShortcutRecorder& operator=(const ShortcutRecorder&) = delete;

    const StoredProperty<std::optional<Hotkey>>& hotkey() const { return hotkey_; }
    const Hotkey& suggestion() const { return suggestion_; }
    // A key press is awaited; exactly while a local key monitor is installed.
    const Observable<bool>& recording() const { return recording_; }
    // Why the last combination was refused, until the next apply or clear.
    const Observable<std::optional<std::string>>& failure() const { return failure_; }

    // "⌃⌥⌘M"
    std::string displayString(const Hotkey& hotkey) const;

    void startRecording();
    void stopRecording();
    void apply(std::uint32_t keyCode, std::uint64_t modifierFlags);
    // "Use ⌃⌥⌘M"
    void useSuggestion() { apply(suggestion_.keyCode, suggestion_.modifiers); }
    void clear();

private:
    std::optional<InputEvent> keyDown(const InputEvent& event);

    Platform& platform_;
    StoredProperty<std::optional<Hotkey>>& hotkey_;
    Hotkey suggestion_;
    Observable<bool> recording_;
    Observable<std::optional<std::string>> failure_;
    Subscription monitor_;
};

} // namespace barlo
