/*
 * Runs ScheduledRunLoop jobs on Qt's event loop. A single-shot precise timer fires at the next
 * deadline, and a socket notifier on an eventfd fires when another thread fills the inbox. Both
 * lead to dispatch, which runs due jobs and then re-arms the timer. Time is steady-clock time
 * since construction.
 */
#include "platform/qt/QtRunLoop.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <thread>

namespace barlo {

QtRunLoop::QtRunLoop()
    : ScheduledRunLoop(std::chrono::system_clock::now()), start_(std::chrono::steady_clock::now()),
      wakeFd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, &context_, [this] { dispatch(); });
    wakeNotifier_ = std::make_unique<QSocketNotifier>(wakeFd_, QSocketNotifier::Read);
    // The non-blocking read drains the eventfd counter so the notifier stops firing; the loop ends
    // when a read fails on the empty counter.
    QObject::connect(wakeNotifier_.get(), &QSocketNotifier::activated, &context_, [this] {
        std::uint64_t count = 0;
        while (::read(wakeFd_, &count, sizeof count) > 0) {
        }
        dispatch();
    });
}

QtRunLoop::~QtRunLoop() {
    wakeNotifier_.reset();
    ::close(wakeFd_);
}

Duration QtRunLoop::elapsed() const { return std::chrono::steady_clock::now() - start_; }

void QtRunLoop::blockFor(Duration duration) { std::this_thread::sleep_for(duration); }

void QtRunLoop::inboxFilled() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(wakeFd_, &one, sizeof one);
}

void QtRunLoop::dispatch() {
    // While jobs run, scheduleChanged does nothing, so jobs posting more jobs do not re-arm the
    // timer each time; the one call after them covers every change.
    dispatching_ = true;
    runDueJobs();
    dispatching_ = false;
    scheduleChanged();
}

void QtRunLoop::scheduleChanged() {
    if (dispatching_) {
        return;
    }
    const auto next = nextDeadline();
    if (!next) {
        timer_.stop();
        return;
    }
    // A deadline already past gives a negative wait, which the clamp turns into 0 so the timer
    // fires at once.
    const auto wait = next->time_since_epoch() - elapsed();
    // A far deadline is looked at again after an hour; QTimer counts in int milliseconds.
    const auto capped = std::clamp(wait, Duration{0}, Duration{std::chrono::hours{1}});
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(capped);
    timer_.start(static_cast<int>(milliseconds.count()));
}

} // namespace barlo
