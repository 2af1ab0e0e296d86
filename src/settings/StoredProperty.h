#pragma once

#include "settings/SettingsModelLibrary.h"

#include "platform/core/Observable.h"
#include "platform/core/SequenceChecker.h"

#include <functional>

namespace barlo {

// A setting that writes itself through on every assignment, even of the
// value it already has, and tells its observers only about real changes.
// Settings belong to the main thread: the defaults and every observer are
// main-thread objects.
template <class T>
class StoredProperty {
public:
    using Writer = std::function<void(const T&)>;

    StoredProperty(T initial, Writer writer) : value_(std::move(initial)), writer_(std::move(writer)) {}

    const T& get() const {
        sequence_.check();
        return value_.get();
    }
    void set(const T& value) {
        sequence_.check();
        writer_(value);
        value_.set(value);
    }
    Subscription observe(std::function<void(const T&)> receiver) const {
        sequence_.check();
        return value_.observe(std::move(receiver));
    }

private:
    SequenceChecker sequence_;
    Observable<T> value_;
    Writer writer_;
};

} // namespace barlo
