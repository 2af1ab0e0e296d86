#pragma once

#include <QGroupBox>

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;

namespace barlo::sim {
class SimMac;
}

namespace barlo::desktop {

// The rest of the system: Barlo's accessibility permission and its prompt,
// the battery, the network, another app holding a hotkey, sleep, a second
// display and the menu bar's appearance.
class SystemControls : public QGroupBox {
public:
    explicit SystemControls(sim::SimMac& mac, QWidget* parent = nullptr);

    // Shows the machine as it is now (a script or Barlo may have changed it).
    void refresh();

private:
    QWidget* powerRow();
    void applyBattery();

    sim::SimMac& mac_;
    QCheckBox* trusted_;
    // Barlo's login item: approved, or waiting for the user's approval.
    QCheckBox* loginItemApproved_;
    QLabel* prompt_;
    QPushButton* grant_;
    QPushButton* deny_;
    QCheckBox* hasBattery_;
    QSlider* level_;
    QLabel* levelText_;
    QCheckBox* onBattery_;
    QCheckBox* network_;
    QPushButton* sleep_;
    QCheckBox* secondDisplay_;
    QCheckBox* dark_;
    QCheckBox* searchHotkeyTaken_;
};

} // namespace barlo::desktop
