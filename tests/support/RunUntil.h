#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <functional>

namespace barlo::testing {

// Spins Qt's event loop until `done` holds, calling `eachTurn` on every turn;
// fails the test after a generous limit. For the real-time tests only.
inline void runUntil(
    const std::function<bool()>& done, const std::function<void()>& eachTurn = [] {}) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done()) {
        ASSERT_LT(elapsed.elapsed(), 20'000) << "the loop never got there";
        eachTurn();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
}

} // namespace barlo::testing
