// Arbitrary bytes as the stored arrangement: whatever decodes, and can be
// written, reads back as the same arrangement.
#include "discovery/ItemArrangement.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto arrangement = barlo::ItemArrangement::decode(barlo::Bytes(data, data + size));
    if (!arrangement) {
        return 0;
    }
    const auto written = arrangement->encoded();
    if (written && barlo::ItemArrangement::decode(*written) != arrangement) {
        std::abort();
    }
    return 0;
}
