#pragma once

#include "discovery/MenuBarItemInfo.h"
#include "platform/core/Observable.h"
#include "platform/core/Signal.h"
#include "platform/core/Task.h"

#include <QGroupBox>

#include <cstdint>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace barlo {
class MenuBarController;
class MenuBarItemMover;
} // namespace barlo

namespace barlo::sim {
class SimMac;
}

namespace barlo::desktop {

// Barlo's item mover, used as Barlo's own item lists use it: the other apps'
// items as the mover's last scan saw them, hidden or shown; a move of the
// selected one to either side, recorded first; and the message of the last
// move that did not reach its goal. It follows the running Barlo's
// controller across quits and relaunches, and the mover's observables
// rather than asking. A check box makes the system refuse to move the
// selected item, so that a person can see the message.
class ItemMoverControls : public QGroupBox {
public:
    ItemMoverControls(sim::SimMac& mac, const Observable<MenuBarController*>& controller, QWidget* parent = nullptr);

private:
    void follow(MenuBarController* controller);
    void showItems(const std::vector<MenuBarItemInfo>& items);
    void showError(const std::optional<std::string>& error);
    void updateControls();
    void moveSelected(bool toHidden);
    void setSelectedRefused(bool refused);
    const MenuBarItemInfo* selectedItem() const;
    // The selected item's place in SimMac's status area, if it still has one.
    std::optional<int> selectedStatusAreaId() const;

    sim::SimMac& mac_;
    MenuBarItemMover* mover_ = nullptr;
    QTreeWidget* list_;
    QTreeWidgetItem* hiddenGroup_;
    QTreeWidgetItem* shownGroup_;
    QPushButton* refresh_;
    QPushButton* toHidden_;
    QPushButton* toShown_;
    QCheckBox* refused_;
    QLabel* error_;
    // What the rows show; each row keeps its index here.
    std::vector<MenuBarItemInfo> items_;
    Subscription controllerChanged_;
    Subscription permissionChanged_;
    std::vector<Subscription> moverObservations_;
    TaskHandle refreshing_;
    TaskHandle moving_;
};

} // namespace barlo::desktop
