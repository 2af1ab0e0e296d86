#pragma once

#include "platform/core/Observable.h"
#include "platform/core/Signal.h"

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
// would open it from the Applications folder; "Start Over" trades the whole
// machine for a new one where Barlo is installed and has never run.
class BarloControls : public QGroupBox {
public:
    BarloControls(sim::SimMac& mac, const Observable<MenuBarController*>& controller, QWidget* parent = nullptr);

    // The person asked to start over as a new user.
    const Signal<>& startOverRequested() const { return startOverRequested_; }

private:
    void showState(bool running);

    QLabel* state_;
    QPushButton* start_;
    Subscription controllerChanged_;
    Signal<> startOverRequested_;
};

} // namespace barlo::desktop
