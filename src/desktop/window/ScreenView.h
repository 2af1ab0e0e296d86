#pragma once

#include "platform/InputEvent.h"

#include <QTimer>
#include <QWidget>

#include <cstdint>

namespace barlo::sim {
class SimMac;
}

namespace barlo::desktop {

// SimMac's primary screen at its own size, one point to a pixel. What the
// person does with mouse and keyboard over it becomes SimMac input, on the
// same road as every test's events. It repaints as often as the screen can
// change (Barlo's widgets animate without telling the machine).
class ScreenView : public QWidget {
public:
    explicit ScreenView(sim::SimMac& mac, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void send(EventType type, Point location, std::uint64_t flags, std::uint16_t keyCode = 0);
    void sendKey(QKeyEvent* event, bool down);

    sim::SimMac& mac_;
    QTimer repaint_;
    Qt::MouseButtons buttons_;
};

} // namespace barlo::desktop
