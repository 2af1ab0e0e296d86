/*
 * Converts between PropertyValue trees and libplist nodes, and between those nodes and bytes or
 * files. parsePropertyList asks the guard first, parses under the C locale, then walks the nodes
 * with valueOf, which fails as a whole when any node has no PropertyValue. serializePropertyList
 * builds nodes through nodeOf and the newNode overloads and lets libplist write them. Integers
 * with the top bit set and dates are checked against their node's binary form, because libplist's
 * accessors lose that information. Files are read with POSIX calls and written through a temporary
 * file and a rename.
 */
#include "platform/sim/defaults/PropertyList.h"

#include "platform/sim/defaults/LibplistGuard.h"
#include "platform/sim/defaults/Utf8.h"

#include <plist/plist.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <limits>
#include <locale.h>
#include <memory>
#include <unistd.h>

namespace barlo::sim {
namespace {

// Frees the whole tree under the node it owns.
struct PlistFree {
    void operator()(plist_t node) const { plist_free(node); }
};
using PlistPtr = std::unique_ptr<void, PlistFree>;

// Releases what libplist hands back for the caller to free: dictionary keys and the iterator.
struct MallocFree {
    void operator()(char* text) const { std::free(text); }
};
using MallocText = std::unique_ptr<char, MallocFree>;

// 2001-01-01 00:00:00 UTC, where property-list dates count from.
constexpr std::chrono::seconds referenceDate{978'307'200};

Bytes bytesOf(const char* data, std::uint64_t length) {
    const auto* begin = reinterpret_cast<const std::uint8_t*>(data);
    // A null buffer, such as a writer that produced nothing, gives empty bytes.
    return data == nullptr ? Bytes{} : Bytes(begin, begin + length);
}

Bytes binaryOf(plist_t node) {
    char* buffer = nullptr;
    std::uint32_t length = 0;
    plist_to_bin(node, &buffer, &length);
    Bytes bytes = bytesOf(buffer, length);
    plist_to_bin_free(buffer);
    return bytes;
}

Bytes xmlOf(plist_t node) {
    char* buffer = nullptr;
    std::uint32_t length = 0;
    plist_to_xml(node, &buffer, &length);
    Bytes bytes = bytesOf(buffer, length);
    plist_to_xml_free(buffer);
    return bytes;
}

// libplist's accessors hide what its binary writer keeps: plist_get_date_val
// truncates to whole microseconds and loses the sign of a date less than a
// second before 2001, and an integer above INT64_MAX reads like a negative
// one. The binary form of a lone node has the node's object right after the
// 8-byte header: a marker, then 8 big-endian bytes.
std::optional<std::uint64_t> binaryPayload(plist_t node, std::uint8_t marker) {
    // Serializes just this node, which costs a full binary write on every call.
    const Bytes bytes = binaryOf(node);
    constexpr std::size_t markerAt = 8;
    // The header, a marker and 8 payload bytes need 17 bytes; a different marker means the node is
    // not the expected kind.
    if (bytes.size() < markerAt + 9 || bytes[markerAt] != marker) {
        return std::nullopt;
    }
    std::uint64_t payload = 0;
    for (std::size_t index = markerAt + 1; index <= markerAt + 8; ++index) {
        payload = payload << 8 | bytes[index];
    }
    return payload;
}

std::optional<WallInstant> instantAt(double secondsSinceReference) {
    using std::chrono::seconds;
    constexpr auto reference = referenceDate.count();
    // A second to spare at either end of WallInstant's range for the rounding below.
    constexpr auto earliest =
        static_cast<double>(std::chrono::duration_cast<seconds>(WallInstant::duration::min()).count() - reference + 1);
    constexpr auto latest =
        static_cast<double>(std::chrono::duration_cast<seconds>(WallInstant::duration::max()).count() - reference - 1);
    // The negated test also refuses NaN, which fails every comparison.
    if (!(secondsSinceReference >= earliest && secondsSinceReference <= latest)) {
        return std::nullopt;
    }
    // Flooring keeps the fraction non-negative, so -0.25 becomes -1 s plus 750000 µs. Rounding can
    // give a full 1000000 µs, which the spare second absorbs.
    const double whole = std::floor(secondsSinceReference);
    const auto micros = std::chrono::microseconds(std::llround((secondsSinceReference - whole) * 1e6));
    return WallInstant(referenceDate + seconds(static_cast<std::int64_t>(whole)) + micros);
}

std::optional<PropertyValue> valueOf(plist_t node, int nesting);

std::optional<PropertyValue> integerOf(plist_t node) {
    std::uint64_t bits = 0;
    plist_get_uint_val(node, &bits);
    constexpr std::uint8_t eightByteInteger = 0x13;
    // A value with the top bit set stands for a negative number only when the node writes as an
    // 8-byte integer. Otherwise the list holds an integer above INT64_MAX, and the read fails.
    if (bits > std::numeric_limits<std::int64_t>::max() && !binaryPayload(node, eightByteInteger)) {
        return std::nullopt;
    }
    return PropertyValue(static_cast<std::int64_t>(bits));
}

std::optional<PropertyValue> dateOf(plist_t node) {
    constexpr std::uint8_t date = 0x33;
    const auto bits = binaryPayload(node, date);
    // The 8 payload bytes are the double count of seconds since 2001.
    const auto instant = bits ? instantAt(std::bit_cast<double>(*bits)) : std::nullopt;
    return instant ? std::optional(PropertyValue(*instant)) : std::nullopt;
}

std::optional<PropertyValue> arrayOf(plist_t node, int nesting) {
    PropertyArray array;
    const std::uint32_t size = plist_array_get_size(node);
    array.reserve(size);
    for (std::uint32_t index = 0; index < size; ++index) {
        auto item = valueOf(plist_array_get_item(node, index), nesting + 1);
        // One item that has no PropertyValue fails the whole array.
        if (!item) {
            return std::nullopt;
        }
        array.push_back(std::move(*item));
    }
    return PropertyValue(std::move(array));
}

std::optional<PropertyValue> dictionaryOf(plist_t node, int nesting) {
    PropertyDictionary dictionary;
    plist_dict_iter rawIterator = nullptr;
    plist_dict_new_iter(node, &rawIterator);
    // The owner frees the iterator on every return below.
    const MallocText iteratorOwner(static_cast<char*>(rawIterator));
    for (;;) {
        char* rawKey = nullptr;
        plist_t item = nullptr;
        plist_dict_next_item(node, rawIterator, &rawKey, &item);
        const MallocText key(rawKey);
        // Both key and item null marks the end of the dictionary.
        if (key == nullptr && item == nullptr) {
            return PropertyValue(std::move(dictionary));
        }
        // A key without an item, or an item without a key, fails the whole dictionary.
        auto value = item != nullptr && key != nullptr ? valueOf(item, nesting + 1) : std::nullopt;
        if (!value) {
            return std::nullopt;
        }
        // A repeated key keeps its last value.
        dictionary.insert_or_assign(key.get(), std::move(*value));
    }
}

// `nesting` counts the containers around `node`. The guard has kept libplist
// from building anything much deeper than the limit, so the recursion is shallow.
std::optional<PropertyValue> valueOf(plist_t node, int nesting) {
    const plist_type type = plist_get_node_type(node);
    // The root is nesting 0, so containers down to nesting 511 are read and the 513th level is
    // refused.
    if ((type == PLIST_ARRAY || type == PLIST_DICT) && nesting >= maxPropertyListNesting) {
        return std::nullopt;
    }
    switch (type) {
    case PLIST_BOOLEAN: {
        std::uint8_t value = 0;
        plist_get_bool_val(node, &value);
        return PropertyValue(value != 0);
    }
    case PLIST_UINT:
        return integerOf(node);
    case PLIST_REAL: {
        double value = 0;
        plist_get_real_val(node, &value);
        return PropertyValue(value);
    }
    case PLIST_STRING: {
        std::uint64_t length = 0;
        const char* text = plist_get_string_ptr(node, &length);
        // A null pointer gives the empty string.
        return PropertyValue(text == nullptr ? std::string() : std::string(text, length));
    }
    case PLIST_DATA: {
        std::uint64_t length = 0;
        const char* data = plist_get_data_ptr(node, &length);
        return PropertyValue(bytesOf(data, length));
    }
    case PLIST_DATE:
        return dateOf(node);
    case PLIST_ARRAY:
        return arrayOf(node, nesting);
    case PLIST_DICT:
        return dictionaryOf(node, nesting);
    default:
        // UIDs and stray keys have no PropertyValue.
        return std::nullopt;
    }
}

plist_t nodeOf(const PropertyValue& value);

plist_t newNode(bool value) { return plist_new_bool(value ? 1 : 0); }

// libplist holds every integer as 64 unsigned bits and writes one that came
// through plist_new_uint as a signed 8-byte integer, so the cast round-trips.
plist_t newNode(std::int64_t value) { return plist_new_uint(static_cast<std::uint64_t>(value)); }

plist_t newNode(double value) { return plist_new_real(value); }

// libplist's binary writer emits a corrupt file for text that is not UTF-8.
plist_t newNode(const std::string& value) { return plist_new_string(withValidUtf8(value).c_str()); }

plist_t newNode(const Bytes& value) {
    return plist_new_data(reinterpret_cast<const char*>(value.data()), value.size());
}

plist_t newNode(WallInstant value) {
    using std::chrono::seconds;
    // Floors to microseconds before measuring from 2001, then to whole seconds, so the fraction
    // stays between 0 and 999999; half a second before 2001 gives -1 s plus 500000 µs.
    const auto sinceReference = std::chrono::floor<std::chrono::microseconds>(value.time_since_epoch()) - referenceDate;
    const auto whole = std::chrono::floor<seconds>(sinceReference);
    constexpr auto first = std::numeric_limits<std::int32_t>::min();
    constexpr auto last = std::numeric_limits<std::int32_t>::max();
    // Dates outside a 32-bit count of seconds clamp to its first or last representable instant.
    if (whole.count() < first) {
        return plist_new_date(first, 0);
    }
    if (whole.count() > last) {
        return plist_new_date(last, 999'999);
    }
    return plist_new_date(static_cast<std::int32_t>(whole.count()),
                          static_cast<std::int32_t>((sinceReference - whole).count()));
}

plist_t newNode(const PropertyArray& value) {
    plist_t array = plist_new_array();
    for (const PropertyValue& item : value) {
        plist_array_append_item(array, nodeOf(item));
    }
    return array;
}

plist_t newNode(const PropertyDictionary& value) {
    plist_t dictionary = plist_new_dict();
    for (const auto& [key, item] : value) {
        // c_str ends each key at its first NUL, as values are.
        plist_dict_set_item(dictionary, withValidUtf8(key).c_str(), nodeOf(item));
    }
    return dictionary;
}

plist_t nodeOf(const PropertyValue& value) {
    // Picks the newNode overload that matches the stored alternative.
    return std::visit([](const auto& alternative) { return newNode(alternative); }, value.storage());
}

// libplist reads XML reals with strtod, which follows the thread's locale:
// under a decimal-comma locale "0.5" would read as 0.
class CLocaleScope {
public:
    // locale_ is set before previous_ because it is declared first. If newlocale fails,
    // uselocale(nullptr) only queries the thread's locale and changes nothing.
    CLocaleScope() : locale_(::newlocale(LC_ALL_MASK, "C", nullptr)), previous_(::uselocale(locale_)) {}
    ~CLocaleScope() {
        ::uselocale(previous_);
        if (locale_ != nullptr) {
            ::freelocale(locale_);
        }
    }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t locale_;
    locale_t previous_;
};

bool writeAll(int file, const Bytes& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t result = ::write(file, bytes.data() + written, bytes.size() - written);
        // An interrupted write is retried; a write of zero bytes counts as failure, so the loop
        // cannot spin.
        if (result < 0 && errno == EINTR) {
            continue;
        }
        if (result <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(result);
    }
    return true;
}

// POSIX rather than a stream: libstdc++'s stream buffer throws when a read fails.
std::optional<Bytes> readAll(int file) {
    Bytes bytes;
    std::uint8_t buffer[16 * 1024];
    for (;;) {
        const ssize_t result = ::read(file, buffer, sizeof buffer);
        if (result < 0 && errno == EINTR) {
            continue;
        }
        if (result < 0) {
            return std::nullopt;
        }
        if (result == 0) {
            return bytes;
        }
        // Appends each chunk of up to 16 KiB until end of file.
        bytes.insert(bytes.end(), buffer, buffer + result);
    }
}

} // namespace

std::optional<PropertyValue> parsePropertyList(const Bytes& bytes) {
    // libplist takes a 32-bit length, so anything larger is refused before the cast below.
    if (bytes.size() > std::numeric_limits<std::uint32_t>::max() || !libplistCanParseSafely(bytes)) {
        return std::nullopt;
    }
    plist_t root = nullptr;
    {
        const CLocaleScope cLocale;
        // The locale applies only to the parse; valueOf does not depend on it.
        plist_from_memory(reinterpret_cast<const char*>(bytes.data()), static_cast<std::uint32_t>(bytes.size()), &root);
    }
    // libplist 2.2 reports a failed parse only by leaving the root null.
    const PlistPtr owner(root);
    // The owner frees the tree after valueOf has copied the values out.
    return root == nullptr ? std::nullopt : valueOf(root, 0);
}

Bytes serializePropertyList(const PropertyValue& value, PropertyListFormat format) {
    const PlistPtr root(nodeOf(value));
    return format == PropertyListFormat::xml ? xmlOf(root.get()) : binaryOf(root.get());
}

PropertyListFileRead readPropertyListFile(const std::filesystem::path& path) {
    using Status = PropertyListFileRead::Status;
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        // A missing file, or a missing folder on the path, is "missing"; any other open error is
        // "unreadable".
        return {errno == ENOENT || errno == ENOTDIR ? Status::missing : Status::unreadable, {}};
    }
    const std::optional<Bytes> bytes = readAll(file);
    ::close(file);
    // A failed read, like a failed parse, makes the file unreadable.
    const auto value = bytes ? parsePropertyList(*bytes) : std::nullopt;
    // The root must be a dictionary.
    const auto* dictionary = value ? value->get<PropertyDictionary>() : nullptr;
    if (dictionary == nullptr) {
        return {Status::unreadable, {}};
    }
    return {Status::ok, *dictionary};
}

bool writeFileAtomically(const std::filesystem::path& path, const Bytes& bytes, bool failBeforeRename) {
    std::error_code error;
    const std::filesystem::path folder = path.parent_path();
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, error);
        if (error) {
            return false;
        }
    }
    // Beside the target, so that the rename stays on one file system.
    std::string temporary = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    const int file = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (file < 0) {
        return false;
    }
    const bool written = writeAll(file, bytes);
    // The close is checked too, because a write error can surface only then.
    const bool closed = ::close(file) == 0;
    if (written && closed && !failBeforeRename) {
        std::filesystem::rename(temporary, path, error);
        if (!error) {
            return true;
        }
    }
    // Every failure path ends here and removes the temporary; the result of remove is not used.
    std::filesystem::remove(temporary, error);
    return false;
}

} // namespace barlo::sim
