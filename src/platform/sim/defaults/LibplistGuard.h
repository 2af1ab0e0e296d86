#pragma once

#include "platform/PropertyValue.h"
#include "platform/sim/SimMacOnly.h"

#include <cstdint>

namespace barlo::sim {

// The deepest nesting of arrays and dictionaries a property list may have.
inline constexpr int maxPropertyListNesting = 512;
// What a binary list may expand to once every reference is parsed as a copy.
inline constexpr std::uint64_t maxBinaryExpansionBytes = std::uint64_t{32} << 20;

// Whether libplist 2.2 can be handed these bytes without harm. Its binary
// parser and plist_free recurse once per nesting level (on an 8 MiB stack,
// about 90,000 and 180,000 levels overflow it), and the binary parser reads an
// object again for every reference to it, so containers that share children
// expand exponentially (131 bytes take seconds). Writers share only scalars,
// so a binary list that shares a container, nests too deep or expands too far
// is refused, as is a binary layout this walk cannot follow and XML nested too
// deep. So is a binary key holding a NUL: libplist asserts on reading it out.
bool libplistCanParseSafely(const Bytes& bytes);

} // namespace barlo::sim
