#pragma once

#include <QGroupBox>

class QLabel;
class QLineEdit;

namespace barlo::sim {
class SimMac;
}

namespace barlo::desktop {

// Barlo's save panels as the person answers them. A panel returns at once
// with the answer prepared here beforehand (save the named file on the
// desktop, or cancel; with none prepared it cancels), so no nested loop
// runs. Below, when there are any: the answers waiting, the last alert shown
// and the last file the file manager was asked to show.
class SavePanelControls : public QGroupBox {
public:
    explicit SavePanelControls(sim::SimMac& mac, QWidget* parent = nullptr);

    void refresh();

private:
    void prepareSave();

    sim::SimMac& mac_;
    QLineEdit* name_;
    QLabel* status_;
};

} // namespace barlo::desktop
