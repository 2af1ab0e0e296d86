#pragma once

#include "platform/core/ScheduledRunLoop.h"

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <chrono>
#include <memory>

namespace barlo {

// The real-time run loop, driven by Qt's event loop on the main thread. A
// QCoreApplication must exist first. Results from other threads arrive
// through an eventfd, so that nothing crosses threads inside Qt.
class QtRunLoop final : public ScheduledRunLoop {
public:
    QtRunLoop();
    ~QtRunLoop() override;
    QtRunLoop(const QtRunLoop&) = delete;
    QtRunLoop& operator=(const QtRunLoop&) = delete;

    void blockFor(Duration duration) override;

protected:
    Duration elapsed() const override;
    void scheduleChanged() override;
    void inboxFilled() override;

private:
    void dispatch();

    std::chrono::steady_clock::time_point start_;
    QObject context_;
    QTimer timer_;
    int wakeFd_ = -1;
    std::unique_ptr<QSocketNotifier> wakeNotifier_;
    bool dispatching_ = false;
};

} // namespace barlo
