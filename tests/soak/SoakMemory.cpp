#include "soak/SoakMemory.h"

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own count; GCC ships no header declaring it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace barlo::soak {

namespace {

std::size_t heapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    // Large blocks (the log's own buffer among them) are mapped apart from the arena.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

std::size_t heapOf(const std::string& text) {
    // Short texts live inside the string itself.
    return text.capacity() > std::string().capacity() ? text.capacity() + 1 : 0;
}

} // namespace

std::size_t heapBytesBesidesLog(const sim::SimLog& log) {
    std::size_t logBytes = log.entries().capacity() * sizeof(sim::LogEntry);
    for (const sim::LogEntry& entry : log.entries()) {
        logBytes += heapOf(entry.subsystem) + heapOf(entry.category) + heapOf(entry.text);
    }
    const std::size_t heap = heapBytes();
    return heap > logBytes ? heap - logBytes : 0;
}

} // namespace barlo::soak
