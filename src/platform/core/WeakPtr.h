#pragma once

#include <memory>

namespace barlo {

// A pointer that turns null when its object goes away. Tasks and actions
// handed to other objects hold their owner this way.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;

    T* get() const { return cell_ ? *cell_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    template <class>
    friend class WeakPtrFactory;
    explicit WeakPtr(std::shared_ptr<T* const> cell) : cell_(std::move(cell)) {}

    std::shared_ptr<T* const> cell_;
};

// Hands out weak pointers to its owner. Declare it as the owner's last member
// so that the pointers are null before any other member is destroyed.
template <class T>
class WeakPtrFactory {
public:
    explicit WeakPtrFactory(T* owner) : cell_(std::make_shared<T*>(owner)) {}
    ~WeakPtrFactory() { *cell_ = nullptr; }
    WeakPtrFactory(const WeakPtrFactory&) = delete;
    WeakPtrFactory& operator=(const WeakPtrFactory&) = delete;

    WeakPtr<T> getWeakPtr() const { return WeakPtr<T>(cell_); }

private:
    std::shared_ptr<T*> cell_;
};

} // namespace barlo
