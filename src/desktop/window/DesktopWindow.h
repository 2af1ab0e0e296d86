#pragma once

#include <QTimer>
#include <QWidget>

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
// the rest of the system and the recent log.
class DesktopWindow : public QWidget {
public:
    explicit DesktopWindow(sim::SimMac& mac, QWidget* parent = nullptr);

    ScreenView& screen() { return *screen_; }

private:
    QWidget* controlStrip();
    void refreshControls();

    sim::SimMac& mac_;
    ScreenView* screen_;
    AppControls* apps_ = nullptr;
    SystemControls* system_ = nullptr;
    LogPanel* log_ = nullptr;
    QTimer refresh_;
};

} // namespace barlo::desktop
