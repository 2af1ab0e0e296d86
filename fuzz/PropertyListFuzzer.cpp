// Arbitrary bytes into the property-list reader; whatever it accepts must
// survive being written in either format and read again.
#include "platform/sim/defaults/PropertyList.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace barlo;
    const auto value = sim::parsePropertyList(Bytes(data, data + size));
    if (!value) {
        return 0;
    }
    for (sim::PropertyListFormat format : {sim::PropertyListFormat::xml, sim::PropertyListFormat::binary}) {
        if (!sim::parsePropertyList(sim::serializePropertyList(*value, format))) {
            std::abort();
        }
    }
    return 0;
}
