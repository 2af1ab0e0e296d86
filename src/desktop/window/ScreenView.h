#pragma once

#include "platform/InputEvent.h"
#include "platform/core/RunLoop.h"
#include "platform/core/Signal.h"

#include <QTransform>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <vector>

namespace barlo::sim {
class SimMac;
class SimWindow;
} // namespace barlo::sim

namespace barlo::desktop {

// SimMac's screens side by side as they stand, at a zoom of one, one and a
// half or two pixels to a point. What the person does with mouse and
// keyboard over them becomes SimMac input, on the same road as every test's
// events. It repaints when the machine says that
// something it shows changed, and stays still while nothing does.
class ScreenView : public QWidget {
public:
    explicit ScreenView(sim::SimMac& mac, QWidget* parent = nullptr);
    ~ScreenView() override;
    ScreenView(const ScreenView&) = delete;
    ScreenView& operator=(const ScreenView&) = delete;

    static constexpr double zooms[] = {1.0, 1.5, 2.0};
    void setZoom(double zoom);
    // Where a point of the machine (accessibility space) shows in the widget.
    QTransform machineToWidget() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // Barlo's windows and status items repaint their widgets without telling the machine.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void observeMachine();
    void watchHostedWidgets();
    void followKeyWindow();
    void machineChanged();
    void frame();
    void scheduleFrame();
    QRectF screensArea() const;
    void fitToScreens();
    Point machinePoint(QPointF widgetPoint) const;
    void send(EventType type, Point location, std::uint64_t flags, std::uint16_t keyCode = 0);
    void sendKey(QKeyEvent* event, bool down);

    sim::SimMac& mac_;
    std::vector<Subscription> subscriptions_;
    const sim::SimWindow* lastKeyWindow_ = nullptr;
    MonotonicInstant lastChange_;
    std::optional<TimerId> nextFrame_;
    Qt::MouseButtons buttons_;
    double zoom_ = 1.0;
};

} // namespace barlo::desktop
