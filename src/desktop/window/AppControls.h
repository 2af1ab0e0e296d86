#pragma once

#include <QGroupBox>

class QComboBox;

namespace barlo::sim {
class SimMac;
}

namespace barlo::desktop {

// Other apps come and go: launch one of a few fictional apps with its
// status item and menus, quit a running app, let it add another item, or
// bring it to the front with its menus.
class AppControls : public QGroupBox {
public:
    explicit AppControls(sim::SimMac& mac, QWidget* parent = nullptr);

    // Lists the apps running now.
    void refresh();

private:
    void launchChosen();
    void quitChosen();
    void addItemToChosen();
    void activateChosen();

    sim::SimMac& mac_;
    QComboBox* catalog_;
    QComboBox* running_;
    int addedItems_ = 0;
};

} // namespace barlo::desktop
