#pragma once

#include <QObject>

namespace barlo::sim {
class SimMac;
}

namespace barlo::desktop {

class ScreenView;

// Keys that belong to the machine reach its screen whichever control of the
// window has the focus: a hotkey, as global hotkeys work in every app on a
// Mac, and every key while one of Barlo's windows is key, however it was
// opened. Other keys stay with the control that has the focus.
class KeyRouter : public QObject {
public:
    KeyRouter(sim::SimMac& mac, ScreenView& screen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool belongsToMachine(const QKeyEvent& event) const;

    sim::SimMac& mac_;
    ScreenView& screen_;
};

} // namespace barlo::desktop
