// Arbitrary bytes as the stored seen items: whatever decodes, and can be
// written, reads back as the same items.
#include "notices/SeenItems.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto seen = barlo::SeenItems::decode(barlo::Bytes(data, data + size));
    if (!seen) {
        return 0;
    }
    const auto written = seen->encoded();
    if (written && barlo::SeenItems::decode(*written) != seen) {
        std::abort();
    }
    return 0;
}
