// Arbitrary bytes as the stored arrangement.
#include "RecordRoundTrip.h"

#include "discovery/ItemArrangement.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return checkRecordRoundTrip<barlo::ItemArrangement>(data, size);
}
