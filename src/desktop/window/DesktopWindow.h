#pragma once

#include "platform/core/Signal.h"

#include <QWidget>

#include <vector>

namespace barlo::sim {
class SimMac;
}

namespace barlo::desktop {

class AppControls;
class LogPanel;
class ScreenView;
class SystemControls;

// The simulated Mac in a window: its screen on the left, where the person
// uses it with mouse and keyboard, and beside it a strip of controls for
// the rest of the system and the recent log. The strip follows the machine's
// notifications; an idle machine leaves the window still.
class DesktopWindow : public QWidget {
public:
    explicit DesktopWindow(sim::SimMac& mac, QWidget* parent = nullptr);

    ScreenView& screen() { return *screen_; }

private:
    QWidget* controlStrip();
    void observeMachine();
    // Once per turn of Qt's loop, however many changes came in it.
    void refreshControlsSoon();
    void refreshControls();

    sim::SimMac& mac_;
    ScreenView* screen_;
    AppControls* apps_ = nullptr;
    SystemControls* system_ = nullptr;
    LogPanel* log_ = nullptr;
    std::vector<Subscription> subscriptions_;
    bool refreshPending_ = false;
};

} // namespace barlo::desktop
