/*
 * Keeps the global and local monitors in a Lists object held through a shared_ptr. Each
 * Subscription holds only a weak_ptr to it, so ending a subscription after this object is gone
 * does nothing. Ids come from nextId, start at 1 and are never reused. observe and filter walk
 * over a copy of the list, so handlers may add or remove monitors; stillThere skips any monitor
 * removed during the walk.
 */
#include "platform/sim/input/SimEventMonitors.h"

#include "platform/sim/input/InputEventKinds.h"
#include "platform/sim/input/SimInput.h"

#include <algorithm>

namespace barlo::sim {
namespace {

// This is a linear search by id in the live list, not in the copy being walked.
template <class Monitors>
bool stillThere(const Monitors& monitors, std::uint64_t id) {
    return std::any_of(monitors.begin(), monitors.end(), [id](const auto& monitor) { return monitor.id == id; });
}

} // namespace

// `list` is a member pointer that picks the global or local vector. The handler sits in a
// shared_ptr, so copying the list during dispatch shares it instead of duplicating it.
template <class Handler>
Subscription SimEventMonitors::add(std::vector<Monitor<Handler>> Lists::*list, EventMask mask, Handler handler) {
    const std::uint64_t id = lists_->nextId++;
    ((*lists_).*list).push_back({id, mask, std::make_shared<Handler>(std::move(handler))});
    return Subscription([weak = std::weak_ptr<Lists>(lists_), list, id] {
        if (const auto lists = weak.lock()) {
            std::erase_if((*lists).*list, [id](const auto& monitor) { return monitor.id == id; });
        }
    });
}

// When global monitors are refused, no monitor is stored and no id is used up.
std::optional<Subscription> SimEventMonitors::addGlobalMonitor(EventMask mask,
                                                               std::function<void(const InputEvent&)> handler) {
    if (input_.globalMonitorsRefused()) {
        return std::nullopt;
    }
    return add(&Lists::global, mask, std::move(handler));
}

Subscription SimEventMonitors::addLocalMonitor(EventMask mask,
                                               std::function<std::optional<InputEvent>(const InputEvent&)> handler) {
    return add(&Lists::local, mask, std::move(handler));
}

Point SimEventMonitors::mouseLocation() const { return input_.pointer().screenLocation(); }

std::uint64_t SimEventMonitors::modifierFlags() const { return input_.modifierFlags(); }

void SimEventMonitors::observe(const InputEvent& event) {
    // A monitor added by a handler during this walk is not called for the current event.
    const auto monitors = lists_->global;
    for (const auto& monitor : monitors) {
        if (maskHolds(monitor.mask, event.type) && stillThere(lists_->global, monitor.id)) {
            (*monitor.handler)(event);
        }
    }
}

// Each handler gets the event as the previous handler answered it. A nullopt answer stops the
// walk, and the monitors after it are not called.
std::optional<InputEvent> SimEventMonitors::filter(InputEvent event) {
    const auto monitors = lists_->local;
    for (const auto& monitor : monitors) {
        if (!maskHolds(monitor.mask, event.type) || !stillThere(lists_->local, monitor.id)) {
            continue;
        }
        auto answer = (*monitor.handler)(event);
        if (!answer) {
            return std::nullopt;
        }
        event = *answer;
    }
    return event;
}

} // namespace barlo::sim
