#pragma once

#include "settings/panes/SettingsPanesLibrary.h"

#include "platform/Platform.h"
#include "platform/core/Observable.h"
#include "platform/core/Signal.h"
#include "settings/FeatureTipStore.h"
#include "settings/Hotkey.h"
#include "settings/Preferences.h"

#include <optional>
#include <string>
#include <vector>

namespace barlo {

class MenuBarController;

// The "Get more from Barlo" section: the features the user has not tried
// yet, each with a one-click way to try it. The message of a failed try
// lasts as long as the section.
class FeatureTipsSection {
public:
    static constexpr const char* header = "Get more from Barlo";
    // ⌃⌥⌘M, the toggle hotkey the shortcut tip suggests.
    static constexpr Hotkey suggestedHotkey{.keyCode = 46, .modifiers = 0x1C0000};

    FeatureTipsSection(Platform& platform, Preferences& preferences, FeatureTipStore& store,
                       MenuBarController* controller);
    FeatureTipsSection(const FeatureTipsSection&) = delete;
    FeatureTipsSection& operator=(const FeatureTipsSection&) = delete;

    // The tips due now, in display order.
    std::vector<FeatureTip> dueTips() const;
    // The due tips may have changed.
    const Signal<>& tipsChanged() const { return tipsChanged_; }
    // Shown in red below the tips while present.
    const Observable<std::optional<std::string>>& failure() const { return failure_; }

    // "Use ⌃⌥⌘M", "Try Search", "Turn On".
    std::string buttonTitle(FeatureTip tip) const;
    // Search needs the controller that opens the panel.
    bool isButtonEnabled(FeatureTip tip) const;
    // The tip's button: tries the feature.
    void perform(FeatureTip tip);
    void dismiss(FeatureTip tip) { store_.dismiss(tip); }

private:
    std::string suggestedHotkeyText() const;

    Platform& platform_;
    Preferences& preferences_;
    FeatureTipStore& store_;
    MenuBarController* controller_;
    Observable<std::optional<std::string>> failure_;
    Signal<> tipsChanged_;
    std::vector<Subscription> subscriptions_;
};

} // namespace barlo
