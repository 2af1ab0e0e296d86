/*
 * Backs the tips section. It decides which tips are due from two preferences and the tip store,
 * and re-emits one tipsChanged signal when any of the three changes. Performing a tip first clears
 * the last failure. It then sets the suggested toggle hotkey, opens search through the controller,
 * or turns the always-hidden section on. Only a taken hotkey records a failure.
 */
#include "settings/panes/FeatureTipsSection.h"

#include "hiding/MenuBarController.h"
#include "triggers/HotkeyManager.h"
#include "triggers/HotkeyText.h"

namespace barlo {

FeatureTipsSection::FeatureTipsSection(Platform& platform, Preferences& preferences, FeatureTipStore& store,
                                       MenuBarController* controller)
    : platform_(platform), preferences_(preferences), store_(store), controller_(controller) {
    // The subscriptions live in subscriptions_, so these observers last exactly as long as the
    // section.
    subscriptions_.push_back(preferences_.toggleHotkey.observe([this](const auto&) { tipsChanged_.emit(); }));
    subscriptions_.push_back(preferences_.alwaysHiddenSection.observe([this](bool) { tipsChanged_.emit(); }));
    subscriptions_.push_back(store_.state().observe([this](const FeatureTipState&) { tipsChanged_.emit(); }));
}

std::vector<FeatureTip> FeatureTipsSection::dueTips() const {
    // Only whether a toggle hotkey exists matters, not which one.
    return visibleTips(preferences_.toggleHotkey.get().has_value(), preferences_.alwaysHiddenSection.get(),
                       store_.state().get());
}

std::string FeatureTipsSection::buttonTitle(FeatureTip tip) const {
    switch (tip) {
    case FeatureTip::toggleShortcut:
        return "Use " + suggestedHotkeyText();
    case FeatureTip::search:
        return "Try Search";
    case FeatureTip::alwaysHidden:
        return "Turn On";
    }
    // Reached only for a value outside the three cases.
    return {};
}

bool FeatureTipsSection::isButtonEnabled(FeatureTip tip) const {
    // The other two tips are always enabled.
    return tip != FeatureTip::search || controller_ != nullptr;
}

void FeatureTipsSection::perform(FeatureTip tip) {
    // Cleared first, so a later success or retry removes the earlier message.
    failure_.set(std::nullopt);
    switch (tip) {
    case FeatureTip::toggleShortcut:
        // Checked before assigning, so a taken combination is never stored. The message spells the
        // hotkey in the current keyboard layout.
        if (!isHotkeyAvailable(platform_.hotkeys, suggestedHotkey)) {
            failure_.set(suggestedHotkeyText() + " is already taken. Choose another in Hotkeys.");
            return;
        }
        // The toggleHotkey observer above then emits tipsChanged, and dueTips no longer lists this
        // tip.
        preferences_.toggleHotkey.set(suggestedHotkey);
        return;
    case FeatureTip::search:
        // The controller's own road into search marks it used first.
        if (controller_) {
            controller_->openSearch();
        }
        return;
    case FeatureTip::alwaysHidden:
        // Satisfies its tip the same way, through the alwaysHiddenSection observer.
        preferences_.alwaysHiddenSection.set(true);
        return;
    }
}

std::string FeatureTipsSection::suggestedHotkeyText() const {
    return displayString(suggestedHotkey, platform_.keyboardLayout);
}

} // namespace barlo
