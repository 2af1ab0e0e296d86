#pragma once

#include "settings/views/SettingsViewsLibrary.h"

#include "platform/core/Signal.h"
#include "settings/SettingsNavigation.h"

#include <QListWidget>

namespace barlo {

// The list of panes beside the settings: its selection is the navigation's
// pane, both ways.
class SettingsSidebar : public QListWidget {
public:
    static constexpr int width = 180;
    static constexpr int rowHeight = 28;
    static constexpr int horizontalInset = 8;
    static constexpr double symbolSize = 14;

    // The rows start `topInset` points down, below the window's title bar.
    SettingsSidebar(SettingsNavigation& navigation, int topInset, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyAppearance();
    void select(SettingsPane pane);

    SettingsNavigation& navigation_;
    Subscription observation_;
};

} // namespace barlo
