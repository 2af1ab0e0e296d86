// Arbitrary bytes as a stored hotkey: whatever decodes encodes to bytes that
// decode to the same hotkey.
#include "settings/Hotkey.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto hotkey = barlo::Hotkey::decode(barlo::Bytes(data, data + size));
    if (hotkey && barlo::Hotkey::decode(hotkey->encoded()) != hotkey) {
        std::abort();
    }
    return 0;
}
