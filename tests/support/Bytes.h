#pragma once

#include "platform/PropertyValue.h"

#include <string_view>

namespace barlo::testing {

// The UTF-8 bytes of a text, as stored data.
inline Bytes bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

} // namespace barlo::testing
