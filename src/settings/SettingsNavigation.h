#pragma once

#include "settings/SettingsModelLibrary.h"

#include "platform/core/Observable.h"
#include "settings/SettingsPane.h"

namespace barlo {

// The pane the settings window shows; the sidebar and the detail follow it.
// It outlives the window's closing, so a reopened window shows the same pane.
class SettingsNavigation {
public:
    SettingsNavigation() = default;
    SettingsNavigation(const SettingsNavigation&) = delete;
    SettingsNavigation& operator=(const SettingsNavigation&) = delete;

    const Observable<SettingsPane>& pane() const { return pane_; }
    // The sidebar's choice, or `show(pane:)`.
    void select(SettingsPane pane) { pane_.set(pane); }

private:
    Observable<SettingsPane> pane_{SettingsPane::general};
};

} // namespace barlo
