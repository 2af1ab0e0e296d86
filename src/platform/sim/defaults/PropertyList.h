#pragma once

#include "platform/PropertyValue.h"
#include "platform/sim/SimMacOnly.h"

#include <filesystem>
#include <optional>

namespace barlo::sim {

// How SimMac keeps user defaults on disk: one property list per domain,
// XML or binary, read and written through libplist.

enum class PropertyListFormat { xml, binary };

// Reads an XML or binary property list. Gives nothing for bytes that are not
// one, for a list holding what PropertyValue cannot (a UID, an integer above
// INT64_MAX, a date outside WallInstant's range), for arrays and dictionaries
// nested more than 512 deep, and for what libplist cannot parse safely (see
// LibplistGuard.h).
std::optional<PropertyValue> parsePropertyList(const Bytes& bytes);

// Binary dates keep microseconds; XML dates keep whole seconds, as the XML
// format writes them. Dates are clamped to the range libplist can write,
// 1932-12-13 to 2069-01-19 (a 32-bit count of seconds from 2001). Text ends at
// its first NUL, and each byte that is not part of well-formed UTF-8 is
// written as U+FFFD, so that whatever is written reads back.
Bytes serializePropertyList(const PropertyValue& value, PropertyListFormat format);

struct PropertyListFileRead {
    enum class Status { missing, ok, unreadable };
    Status status = Status::missing;
    // Empty unless the status is ok.
    PropertyDictionary dictionary;
};

// A file that does not parse, or whose root is not a dictionary, is unreadable.
PropertyListFileRead readPropertyListFile(const std::filesystem::path& path);

// Writes a temporary file beside `path` and renames it over `path`, creating
// missing folders; a reader sees the old bytes or the new, never a mix. On
// failure the old file is untouched and the temporary is gone.
// `failBeforeRename` fails after the temporary is written, for tests.
bool writeFileAtomically(const std::filesystem::path& path, const Bytes& bytes, bool failBeforeRename = false);

} // namespace barlo::sim
