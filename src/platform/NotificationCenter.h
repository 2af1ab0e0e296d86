#pragma once

#include "platform/PropertyValue.h"
#include "platform/core/Signal.h"

#include <functional>
#include <string>

namespace barlo {

struct Notification {
    std::string name;
    const void* object = nullptr;
    PropertyDictionary userInfo;
};

// A notification centre (the default one, or the workspace's). Observers are
// called on the main thread, synchronously from post, in the order they were added.
class NotificationCenter {
public:
    virtual ~NotificationCenter() = default;

    virtual void post(const Notification& notification) = 0;
    // Observes notifications named `name` from any object.
    virtual Subscription addObserver(const std::string& name, std::function<void(const Notification&)> observer) = 0;
};

} // namespace barlo
