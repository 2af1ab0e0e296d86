#pragma once

#include <QGroupBox>

class QComboBox;
class QLineEdit;

namespace barlo::sim {
class SimMac;
}

namespace barlo::desktop {

// What other apps ask of Barlo: open a barlo:// URL, run a shortcut action.
class AutomationControls : public QGroupBox {
public:
    explicit AutomationControls(sim::SimMac& mac, QWidget* parent = nullptr);

private:
    sim::SimMac& mac_;
    QLineEdit* url_;
    QComboBox* shortcut_;
};

} // namespace barlo::desktop
