#include "soak/SoakMemory.h"

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own counts; GCC ships no header declaring them.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void* block);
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

// What one block costs in the count above: the sanitizer counts what was
// asked for, malloc its chunks, each with a word of header.
std::size_t bytesOfBlock(const void* block) {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_allocated_size(block);
#else
    return malloc_usable_size(const_cast<void*>(block)) + sizeof(std::size_t);
#endif
}

std::size_t heapOf(const std::string& text) {
    // Short texts live inside the string itself.
    return text.capacity() > std::string().capacity() ? bytesOfBlock(text.data()) : 0;
}

} // namespace

std::size_t heapBytesBesidesLog(const sim::SimLog& log) {
    const auto& entries = log.entries();
    std::size_t logBytes = entries.capacity() > 0 ? bytesOfBlock(entries.data()) : 0;
    for (const sim::LogEntry& entry : entries) {
        logBytes += heapOf(entry.subsystem) + heapOf(entry.category) + heapOf(entry.text);
    }
    const std::size_t heap = heapBytes();
    return heap > logBytes ? heap - logBytes : 0;
}

} // namespace barlo::soak
