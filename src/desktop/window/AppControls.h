#pragma once

#include <QGroupBox>

#include <string>

class QComboBox;

namespace barlo::sim {
class SimMac;
struct SimApplication;
} // namespace barlo::sim

namespace barlo::desktop {

// Other apps come and go: launch one of a few fictional apps with its
// status item and menus (its icon at the left end, as macOS puts it, or
// beside the divider, where the person sees it arrive), quit a running app, let it add another item, or
// bring it to the front with its menus.
class AppControls : public QGroupBox {
public:
    explicit AppControls(sim::SimMac& mac, QWidget* parent = nullptr);

    // Lists the apps running now.
    void refresh();

private:
    const sim::SimApplication* chosenApp() const;
    void launchChosen();
    void placeNewIcon(const std::string& bundleIdentifier);
    void quitChosen();
    void addItemToChosen();
    void activateChosen();

    sim::SimMac& mac_;
    QComboBox* catalog_;
    QComboBox* placement_;
    QComboBox* running_;
    int addedItems_ = 0;
};

} // namespace barlo::desktop
