#pragma once

#include "platform/PropertyValue.h"

#include <string>

namespace barlo::script {

// A stored value as the macOS `defaults read` tool prints it: Booleans as 1
// or 0, numbers plainly, strings quoted when they hold anything but letters,
// digits and dots, data as its length and hex bytes, dates in UTC,
// arrays and dictionaries on indented lines.
std::string describeProperty(const PropertyValue& value, int indent = 0);

} // namespace barlo::script
