#pragma once

#include "platform/core/Observable.h"

#include <QGroupBox>

class QLabel;
class QPushButton;

namespace barlo {
class MenuBarController;
}

namespace barlo::sim {
class SimMac;
}

namespace barlo::desktop {

// Whether Barlo runs, and "Start Barlo" while it does not, as the person
// would open it from the Applications folder.
class BarloControls : public QGroupBox {
public:
    BarloControls(sim::SimMac& mac, const Observable<MenuBarController*>& controller, QWidget* parent = nullptr);

private:
    void showState(bool running);

    QLabel* state_;
    QPushButton* start_;
    Subscription controllerChanged_;
};

} // namespace barlo::desktop
