#pragma once

#include "platform/core/Signal.h"

#include <QWidget>

#include <vector>

namespace barlo {
class RunningBarlo;
}

namespace barlo::sim {
class SimMac;
}

namespace barlo::desktop {

class AppControls;
class LogPanel;
class SavePanelControls;
class ScreenView;
class SystemControls;

// The simulated Mac in a window: its screens on the left, where the person
// uses it with mouse and keyboard, and beside it a strip of controls for
// the rest of the system, Barlo's item mover and the recent log. It fits a
// 1366 × 768 display: the screens and the controls scroll. The strip
// follows the machine's notifications and the running Barlo; an idle
// machine leaves the window still.
class DesktopWindow : public QWidget {
public:
    DesktopWindow(sim::SimMac& mac, const RunningBarlo& barlo, QWidget* parent = nullptr);

    ScreenView& screen() { return *screen_; }
    // The strip's "Start Over": whoever owns the machine makes a new one.
    const Signal<>& startOverRequested() const { return startOverRequested_; }

private:
    QSize preferredSize() const;
    QWidget* zoomRow(QWidget* parent);
    QWidget* controlStrip(const RunningBarlo& barlo);
    void observeMachine();
    // Once per turn of Qt's loop, however many changes came in it.
    void refreshControlsSoon();
    void refreshControls();

    sim::SimMac& mac_;
    ScreenView* screen_;
    AppControls* apps_ = nullptr;
    SystemControls* system_ = nullptr;
    LogPanel* log_ = nullptr;
    SavePanelControls* savePanels_ = nullptr;
    std::vector<Subscription> subscriptions_;
    bool refreshPending_ = false;
    Signal<> startOverRequested_;
};

} // namespace barlo::desktop
