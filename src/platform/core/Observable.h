#pragma once

#include "platform/core/Signal.h"

namespace barlo {

enum class Notify { onChange, always };

// A value whose readers are told when it changes: only on a real change,
// unless the property is made to notify on every assignment. Only its owner
// sets it: readers get it as a const reference.
template <class T>
class Observable {
public:
    explicit Observable(T initial = T{}, Notify notify = Notify::onChange)
        : value_(std::move(initial)), notify_(notify) {}
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;

    const T& get() const { return value_; }
    operator const T&() const { return value_; }

    void set(T value) {
        if (notify_ == Notify::onChange && value == value_) {
            return;
        }
        value_ = std::move(value);
        changed_.emit(value_);
    }

    // `receiver` gets the new value after each change.
    Subscription observe(std::function<void(const T&)> receiver) const { return changed_.connect(std::move(receiver)); }

private:
    T value_;
    Notify notify_;
    Signal<T> changed_;
};

} // namespace barlo
