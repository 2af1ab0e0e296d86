#pragma once

#include "settings/views/SettingsViewsLibrary.h"

#include "settings/panes/SpacingSection.h"

#include <QWidget>

#include <vector>

class QPushButton;

namespace barlo {

class SegmentedControl;

// The "Spacing" section: the item spacing picker, with "Custom" while the
// system holds values of no step, and "Reset to Default". It reads what the
// system holds when it is made, that is each time the pane appears.
class SpacingSettingsView : public QWidget {
public:
    SpacingSettingsView(SpacingStore& store, MenuBarController* controller, QWidget* parent = nullptr);

private:
    void showStep(const std::optional<SpacingStep>& step);

    SpacingSection section_;
    SegmentedControl* picker_;
    QPushButton* reset_;
    std::vector<Subscription> subscriptions_;
};

} // namespace barlo
