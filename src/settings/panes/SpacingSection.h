#pragma once

#include "settings/panes/SettingsPanesLibrary.h"

#include "platform/core/Observable.h"
#include "settings/SpacingStore.h"

#include <optional>

namespace barlo {

class MenuBarController;

// The "Spacing" section: the item spacing the system holds, and the choice
// of another. The divider measures itself again after every choice, since
// the spacing changes the width it needs.
class SpacingSection {
public:
    static constexpr const char* header = "Spacing";
    static constexpr const char* pickerLabel = "Item spacing";
    static constexpr const char* customTitle = "Custom";
    static constexpr const char* resetTitle = "Reset to Default";
    static constexpr const char* explanation =
        "Each app picks up the new spacing when it next launches. Log out and back in to apply it everywhere. "
        "Barlo never restarts other apps. If you uninstall Barlo, your chosen spacing stays; use Reset to Default "
        "first to undo it.";

    SpacingSection(SpacingStore& store, MenuBarController* controller) : store_(store), controller_(controller) {}
    SpacingSection(const SpacingSection&) = delete;
    SpacingSection& operator=(const SpacingSection&) = delete;

    // The step the system holds as last read; nothing for values that match
    // no step (custom), and before the section first appears.
    const Observable<std::optional<SpacingStep>>& step() const { return step_; }
    bool canReset() const { return step_.get() != SpacingStep::defaultStep; }

    // Reads what the system holds now: a change made elsewhere shows.
    void appear() { step_.set(store_.current()); }
    // Writes the step, shows what was actually stored, and recalibrates.
    void select(SpacingStep step);

private:
    SpacingStore& store_;
    MenuBarController* controller_;
    Observable<std::optional<SpacingStep>> step_;
};

} // namespace barlo
