#pragma once

#include <cassert>
#include <thread>

namespace barlo {

// Catches, in builds with assertions, a call from a thread other than the one
// that created the object. Program objects live on the main thread.
class SequenceChecker {
public:
    SequenceChecker() = default;

    bool calledOnValidSequence() const { return std::this_thread::get_id() == owner_; }
    void check() const { assert(calledOnValidSequence() && "called off the main thread"); }

private:
    std::thread::id owner_ = std::this_thread::get_id();
};

} // namespace barlo
