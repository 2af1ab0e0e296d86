#pragma once

#include "settings/views/SettingsViewsLibrary.h"

#include "platform/Platform.h"
#include "settings/Preferences.h"
#include "settings/panes/FeatureTipsSection.h"

#include <QWidget>

#include <vector>

namespace barlo {

// The Hotkeys pane: a recorder for each of the two global hotkeys. One
// records at a time, as one control has the keyboard: starting either stops
// the other, whose monitor would otherwise take the keys first.
class HotkeySettingsView : public QWidget {
public:
    static constexpr int margin = 20;
    static constexpr int sectionSpacing = 18;
    // ⌃⌥⌘M and ⌃⌥⌘F, offered while a slot has none.
    static constexpr Hotkey toggleSuggestion = FeatureTipsSection::suggestedHotkey;
    static constexpr Hotkey searchSuggestion{.keyCode = 3, .modifiers = 0x1C0000};

    HotkeySettingsView(Platform& platform, Preferences& preferences, QWidget* parent = nullptr);

private:
    std::vector<Subscription> subscriptions_;
};

} // namespace barlo
