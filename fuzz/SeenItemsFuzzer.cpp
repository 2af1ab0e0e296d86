// Arbitrary bytes as the stored seen items.
#include "RecordRoundTrip.h"

#include "notices/SeenItems.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return checkRecordRoundTrip<barlo::SeenItems>(data, size);
}
