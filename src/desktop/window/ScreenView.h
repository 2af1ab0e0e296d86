#pragma once

#include "platform/InputEvent.h"
#include "platform/core/RunLoop.h"
#include "platform/core/Signal.h"

#include <QWidget>

#include <cstdint>
#include <optional>
#include <vector>

namespace barlo::sim {
class SimMac;
class SimWindow;
} // namespace barlo::sim

namespace barlo::desktop {

// SimMac's primary screen at its own size, one point to a pixel. What the
// person does with mouse and keyboard over it becomes SimMac input, on the
// same road as every test's events. It repaints when the machine says that
// something it shows changed, and stays still while nothing does.
class ScreenView : public QWidget {
public:
    explicit ScreenView(sim::SimMac& mac, QWidget* parent = nullptr);
    ~ScreenView() override;
    ScreenView(const ScreenView&) = delete;
    ScreenView& operator=(const ScreenView&) = delete;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // Barlo's windows repaint their widgets without telling the machine.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void observeMachine();
    void watchWindows();
    void followKeyWindow();
    void machineChanged();
    void frame();
    void scheduleFrame();
    void send(EventType type, Point location, std::uint64_t flags, std::uint16_t keyCode = 0);
    void sendKey(QKeyEvent* event, bool down);

    sim::SimMac& mac_;
    std::vector<Subscription> subscriptions_;
    const sim::SimWindow* lastKeyWindow_ = nullptr;
    MonotonicInstant lastChange_;
    std::optional<TimerId> nextFrame_;
    Qt::MouseButtons buttons_;
};

} // namespace barlo::desktop
