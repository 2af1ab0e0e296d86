#pragma once

#include "platform/PropertyValue.h"

#include <cstdint>
#include <cstdlib>

// Arbitrary bytes as a stored record: whatever decodes, and can be written,
// reads back as the same record.
template <class Record>
int checkRecordRoundTrip(const std::uint8_t* data, std::size_t size) {
    const auto record = Record::decode(barlo::Bytes(data, data + size));
    if (!record) {
        return 0;
    }
    const auto written = record->encoded();
    if (written && Record::decode(*written) != record) {
        std::abort();
    }
    return 0;
}
