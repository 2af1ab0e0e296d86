#pragma once

#include "settings/SettingsModelLibrary.h"

#include "platform/core/Observable.h"

#include <functional>

namespace barlo {

// A setting that writes itself through on every assignment, even of the
// value it already has, and tells its observers only about real changes.
template <class T>
class StoredProperty {
public:
    using Writer = std::function<void(const T&)>;

    StoredProperty(T initial, Writer writer) : value_(std::move(initial)), writer_(std::move(writer)) {}

    const T& get() const { return value_.get(); }
    void set(const T& value) {
        writer_(value);
        value_.set(value);
    }
    Subscription observe(std::function<void(const T&)> receiver) const { return value_.observe(std::move(receiver)); }

private:
    Observable<T> value_;
    Writer writer_;
};

} // namespace barlo
