/*
 * Tests Observable, a value holder that notifies its observers when it is set, and Signal, which
 * calls its connected receivers on emit. observe and connect return a Subscription; listening ends
 * when it is reset or destroyed. The tests show that a receiver may disconnect another, or connect
 * a new one, during an emission, and that a subscription may outlive its signal. The concepts at
 * the top prove at compile time that emit and set need a non-const object.
 */
#include "platform/core/Observable.h"
#include "platform/core/Signal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace barlo {
namespace {

// Holders get a const reference, through which they can connect and read
// but never emit or set.
template <class S>
concept Emittable = requires(S& signal) {
    // The requirement holds only if emit(1) compiles on the given type, so a const Signal fails
    // it.
    signal.emit(1);
};
template <class O>
concept Settable = requires(O& observable) {
    observable.set(1);
};
// A mutable Signal and Observable satisfy the concepts; their const versions must not.
static_assert(Emittable<Signal<int>> && !Emittable<const Signal<int>>);
static_assert(Settable<Observable<int>> && !Settable<const Observable<int>>);

// By default only a real change notifies: setting 15 again, then 20, then 20 again, then 15
// reports only 20 and 15.
TEST(Observable, NotifiesOnlyOnARealChange) {
    Observable<int> delay(15);
    std::vector<int> seen;
    auto subscription = delay.observe([&](const int& value) { seen.push_back(value); });
    delay.set(15);
    delay.set(20);
    delay.set(20);
    delay.set(15);
    EXPECT_EQ(seen, (std::vector<int>{20, 15}));
    EXPECT_EQ(delay.get(), 15);
}

TEST(Observable, NotifiesOnEveryAssignmentWhenToldTo) {
    // Notify::always notifies on every set, even when the value stays "a".
    Observable<std::string> text("a", Notify::always);
    int notifications = 0;
    auto subscription = text.observe([&](const std::string&) { ++notifications; });
    text.set("a");
    text.set("a");
    EXPECT_EQ(notifications, 2);
}

TEST(Observable, DroppedSubscriptionHearsNothingMore) {
    Observable<bool> flag(false);
    int notifications = 0;
    auto subscription = flag.observe([&](const bool&) { ++notifications; });
    flag.set(true);
    // Resetting the subscription stops notifications, so the later set to false is not counted.
    subscription.reset();
    flag.set(false);
    EXPECT_EQ(notifications, 1);
}

// The first receiver resets the second's subscription while the emission is under way; the second,
// connected later, is then skipped in that same emission.
TEST(Signal, ReceiverDisconnectedDuringAnEmissionIsNotCalledAfterwards) {
    Signal<int> signal;
    std::vector<std::string> calls;
    Subscription second;
    auto first = signal.connect([&](const int&) {
        calls.push_back("first");
        second.reset();
    });
    second = signal.connect([&](const int&) { calls.push_back("second"); });
    signal.emit(1);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
}

TEST(Signal, ReceiverConnectedDuringAnEmissionHearsTheNextOne) {
    Signal<> signal;
    int lateCalls = 0;
    std::optional<Subscription> late;
    // The late receiver is connected only on the first emission and is not called during it; it
    // hears only the next one.
    auto first = signal.connect([&] {
        if (!late) {
            late = signal.connect([&] { ++lateCalls; });
        }
    });
    signal.emit();
    EXPECT_EQ(lateCalls, 0);
    signal.emit();
    EXPECT_EQ(lateCalls, 1);
}

TEST(Signal, SubscriptionMayOutliveItsSignal) {
    Subscription subscription;
    {
        Signal<int> signal;
        subscription = signal.connect([](const int&) {});
        // receiverCount counts the one live connection.
        EXPECT_EQ(signal.receiverCount(), 1U);
    }
    // Resetting after the signal is destroyed is expected to do nothing.
    subscription.reset(); // must not touch the destroyed signal
    SUCCEED();
}

} // namespace
} // namespace barlo
