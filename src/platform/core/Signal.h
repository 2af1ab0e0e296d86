#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace barlo {

// Keeps a connection alive; destroying it disconnects.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    Subscription(Subscription&& other) noexcept : disconnect_(std::exchange(other.disconnect_, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            reset();
            disconnect_ = std::exchange(other.disconnect_, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    void reset() {
        if (auto disconnect = std::exchange(disconnect_, {})) {
            disconnect();
        }
    }

private:
    std::function<void()> disconnect_;
};

// A typed notification with any number of receivers, called in the order
// they connected. Only its owner emits: holders get it as a const
// reference, through which they can only connect. Receivers may connect or disconnect during an emission:
// one that disconnects is not called afterwards, one that connects is called
// from the next emission on.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Subscription connect(std::function<void(const Args&...)> receiver) const {
        const std::uint64_t id = slots_->nextId++;
        slots_->receivers.push_back({id, std::make_shared<Receiver>(std::move(receiver))});
        return Subscription([weak = std::weak_ptr<Slots>(slots_), id] {
            if (auto slots = weak.lock()) {
                std::erase_if(slots->receivers, [id](const Entry& entry) { return entry.id == id; });
            }
        });
    }

    void emit(const Args&... args) {
        const auto snapshot = slots_->receivers;
        for (const auto& entry : snapshot) {
            if (isConnected(entry.id)) {
                (*entry.receiver)(args...);
            }
        }
    }

    std::size_t receiverCount() const { return slots_->receivers.size(); }

private:
    using Receiver = std::function<void(const Args&...)>;
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Receiver> receiver;
    };
    struct Slots {
        std::uint64_t nextId = 1;
        std::vector<Entry> receivers;
    };

    bool isConnected(std::uint64_t id) const {
        for (const auto& entry : slots_->receivers) {
            if (entry.id == id) {
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
};

} // namespace barlo
