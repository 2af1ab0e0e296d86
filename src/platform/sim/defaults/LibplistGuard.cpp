/*
 * Decides, before libplist sees any bytes, whether it can parse them without exhausting the stack
 * or expanding without bound. libplistCanParseSafely sends binary lists to binaryIsSafe and
 * everything else to xmlNestsTooDeep. For binary lists, readLayout checks the 32-byte trailer,
 * readObject decodes one object's marker and size within bounds, and binaryIsSafe follows
 * references from the root with an explicit stack. That walk refuses a container reached twice,
 * nesting past the limit, a key holding a NUL, or a total expansion past maxBinaryExpansionBytes.
 * The XML check only counts tags; it does not validate the document.
 */
#include "platform/sim/defaults/LibplistGuard.h"

#include <plist/plist.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace barlo::sim {
namespace {

// Counts element nesting the way libplist's XML parser descends: comments,
// CDATA, processing instructions and declarations hold no elements. Anything
// unusual counts as an opening, so the count errs on the deep side.
bool xmlNestsTooDeep(std::string_view text) {
    // The root <plist> element and a leaf element surround the containers.
    constexpr int limit = maxPropertyListNesting + 2;
    int depth = 0;
    // Each branch looks for its terminator from the current '<', so a '<' inside a comment or
    // CDATA section is never taken as a tag.
    for (std::size_t at = text.find('<'); at != std::string_view::npos;) {
        const std::string_view rest = text.substr(at);
        std::size_t end = 0;
        if (rest.starts_with("<!--")) {
            end = text.find("-->", at);
        } else if (rest.starts_with("<![CDATA[")) {
            end = text.find("]]>", at);
        } else if (rest.starts_with("<?")) {
            end = text.find("?>", at);
        } else {
            end = text.find('>', at);
            // A "<!" that is neither a comment nor CDATA, such as a DOCTYPE, is a declaration and
            // holds no depth; neither does a '<' with no '>' after it.
            const bool element = end != std::string_view::npos && !rest.starts_with("<!");
            if (element && rest.starts_with("</")) {
                // Stray closing tags clamp at zero, so they cannot bank credit for later openings.
                depth = std::max(depth - 1, 0);
            } else if (element && text[end - 1] != '/' && ++depth > limit) {
                return true;
            }
        }
        // An unterminated construct ends the scan with false, because no further opening can
        // follow it.
        if (end == std::string_view::npos) {
            return false;
        }
        // Scanning resumes after the terminator.
        at = text.find('<', end + 1);
    }
    return false;
}

// Reads `width` bytes, most significant first, so bytes 01 02 at width 2 give 258; width 0 gives
// 0, and widths up to 8 fit the result.
std::optional<std::uint64_t> readBigEndian(const Bytes& bytes, std::uint64_t at, std::uint64_t width) {
    // The check is written as a subtraction so that at + width cannot overflow.
    if (at > bytes.size() || bytes.size() - at < width) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (std::uint64_t index = 0; index < width; ++index) {
        value = value << 8 | bytes[at + index];
    }
    return value;
}

// Writers use the fewest bytes that hold the largest offset or reference:
// libplist writes 3 past 64 KiB, and libplist reads any width up to 8.
bool isIntegerWidth(std::uint64_t width) { return width >= 1 && width <= 8; }

// The trailer closing every binary list: sizes, object count, root, offset table.
struct BinaryLayout {
    std::uint64_t trailerStart = 0;
    std::uint64_t offsetSize = 0;
    std::uint64_t referenceSize = 0;
    std::uint64_t objectCount = 0;
    std::uint64_t rootObject = 0;
    std::uint64_t offsetTable = 0;
};

std::optional<BinaryLayout> readLayout(const Bytes& bytes) {
    constexpr std::uint64_t headerSize = 8;
    constexpr std::uint64_t trailerSize = 32;
    // Anything shorter cannot hold both the 8-byte header and the trailer.
    if (bytes.size() < headerSize + trailerSize) {
        return std::nullopt;
    }
    BinaryLayout layout;
    layout.trailerStart = bytes.size() - trailerSize;
    // Trailer bytes 6 and 7 hold the two widths, and bytes 8 to 31 hold three 8-byte numbers. The
    // size check above guarantees those bytes exist, so the dereferences below always have a
    // value.
    layout.offsetSize = bytes[layout.trailerStart + 6];
    layout.referenceSize = bytes[layout.trailerStart + 7];
    layout.objectCount = *readBigEndian(bytes, layout.trailerStart + 8, 8);
    layout.rootObject = *readBigEndian(bytes, layout.trailerStart + 16, 8);
    layout.offsetTable = *readBigEndian(bytes, layout.trailerStart + 24, 8);
    // The widths are checked before the division, so it never divides by zero, and dividing avoids
    // overflowing objectCount * offsetSize. With trailerStart 100, offsetTable 90 and offsetSize
    // 2, at most 5 objects fit.
    const bool fits = isIntegerWidth(layout.offsetSize) && isIntegerWidth(layout.referenceSize) &&
                      layout.rootObject < layout.objectCount && layout.offsetTable <= layout.trailerStart &&
                      layout.objectCount <= (layout.trailerStart - layout.offsetTable) / layout.offsetSize;
    return fits ? std::optional(layout) : std::nullopt;
}

// kind is the marker's high nibble; payloadStart follows the marker and any long count, and
// payloadBytes includes the reference bytes.
struct BinaryObject {
    unsigned kind = 0;
    std::uint64_t payloadStart = 0;
    std::uint64_t payloadBytes = 0;
    // References to other objects; only arrays, sets and dictionaries have them.
    std::uint64_t referenceCount = 0;
};

std::optional<BinaryObject> readObject(const Bytes& bytes, const BinaryLayout& layout, std::uint64_t object) {
    // readLayout already proved that objectCount entries fit in the table, so any object below
    // objectCount reads inside it.
    const auto start = readBigEndian(bytes, layout.offsetTable + object * layout.offsetSize, layout.offsetSize);
    // Requiring start below trailerStart keeps bytes[*start] in range.
    if (!start || *start >= layout.trailerStart) {
        return std::nullopt;
    }
    const unsigned kind = bytes[*start] >> 4;
    const unsigned low = bytes[*start] & 0xFu;
    BinaryObject found{kind, *start + 1, 0, 0};
    // Data, the three string kinds and the containers carry a count in the low nibble; 0xF there
    // means a longer count follows.
    const bool counted = (kind >= 0x4 && kind <= 0x7) || (kind >= 0xA && kind <= 0xD);
    std::uint64_t count = low;
    if (counted && low == 0xF) {
        // A long count follows as an integer object of 1, 2, 4 or 8 bytes.
        const auto marker = readBigEndian(bytes, found.payloadStart, 1);
        // The count must be an integer object whose low nibble is 0 to 3, giving 1, 2, 4 or 8
        // bytes.
        if (!marker || *marker >> 4 != 0x1 || (*marker & 0xFu) > 3) {
            return std::nullopt;
        }
        const std::uint64_t width = std::uint64_t{1} << (*marker & 0xFu);
        const auto longCount = readBigEndian(bytes, found.payloadStart + 1, width);
        // A count larger than the whole buffer cannot fit, and bounding it keeps the
        // multiplications below small.
        if (!longCount || *longCount > bytes.size()) {
            return std::nullopt;
        }
        count = *longCount;
        found.payloadStart += 1 + width;
    }
    switch (kind) {
    case 0x0: // null, booleans, fill
        break;
    case 0x1: // integer
    case 0x2: // real
        // An integer or real takes 2^low bytes, so low 3 gives 8.
        found.payloadBytes = std::uint64_t{1} << low;
        break;
    case 0x3: // date
        found.payloadBytes = 8;
        break;
    case 0x4: // data
    case 0x5: // ASCII string
    case 0x7: // UTF-8 string
        found.payloadBytes = count;
        break;
    case 0x6: // UTF-16 string
        found.payloadBytes = 2 * count;
        break;
    case 0x8: // UID
        found.payloadBytes = low + 1;
        break;
    case 0xA: // array
    case 0xC: // set
        found.referenceCount = count;
        break;
    case 0xD: // dictionary: keys, then values
        found.referenceCount = 2 * count;
        break;
    default:
        // Markers 0x9, 0xB, 0xE and 0xF are refused as layouts this walk cannot follow.
        return std::nullopt;
    }
    // References follow any payload. A dictionary with 3 entries and 1-byte references takes 6
    // bytes.
    found.payloadBytes += found.referenceCount * layout.referenceSize;
    // The whole object must end at or before the trailer, which also keeps keyHoldsNul's reads in
    // range.
    if (found.payloadStart > layout.trailerStart || layout.trailerStart - found.payloadStart < found.payloadBytes) {
        return std::nullopt;
    }
    return found;
}

// libplist asserts, and so aborts, when it hands out a key whose text holds a NUL.
bool keyHoldsNul(const Bytes& bytes, const BinaryObject& key) {
    const auto begin = bytes.begin() + static_cast<std::ptrdiff_t>(key.payloadStart);
    const auto end = begin + static_cast<std::ptrdiff_t>(key.payloadBytes);
    if (key.kind == 0x6) {
        // A UTF-16 payload is always an even number of bytes, so stepping by 2 lands exactly on
        // end; a NUL is a zero unit.
        for (auto unit = begin; unit != end; unit += 2) {
            if (unit[0] == 0 && unit[1] == 0) {
                return true;
            }
        }
        return false;
    }
    // ASCII and UTF-8 keys hold a NUL if any byte is zero; other kinds are not checked here.
    return (key.kind == 0x5 || key.kind == 0x7) && std::find(begin, end, 0) != end;
}

// Walks the objects reachable from the root as libplist will, without recursion.
bool binaryIsSafe(const Bytes& bytes) {
    const auto layout = readLayout(bytes);
    if (!layout) {
        return false;
    }
    // A container reached a second time is refused. This catches reference cycles, and it catches
    // shared containers, which would expand exponentially.
    std::vector<bool> containerSeen(layout->objectCount);
    std::vector<std::pair<BinaryObject, int>> containersToWalk;
    // Adds 1 plus the payload size on every reference, so a scalar shared by many containers
    // counts once per reference, as libplist copies it.
    std::uint64_t expansion = 0;
    const auto visit = [&](std::uint64_t index, int nesting, bool isKey) {
        const auto object = readObject(bytes, *layout, index);
        if (!object || (isKey && keyHoldsNul(bytes, *object))) {
            return false;
        }
        expansion += 1 + object->payloadBytes;
        if (expansion > maxBinaryExpansionBytes) {
            return false;
        }
        // Scalars may be shared freely; only containers are marked and queued.
        if (object->referenceCount == 0) {
            return true;
        }
        // The root counts as nesting 1, and each reference adds 1.
        if (containerSeen[index] || nesting > maxPropertyListNesting) {
            return false;
        }
        containerSeen[index] = true;
        containersToWalk.emplace_back(*object, nesting);
        return true;
    };
    if (!visit(layout->rootObject, 1, false)) {
        return false;
    }
    while (!containersToWalk.empty()) {
        // The entry is copied out before pop_back, because visit pushes onto the same vector.
        const auto [container, nesting] = containersToWalk.back();
        containersToWalk.pop_back();
        for (std::uint64_t slot = 0; slot < container.referenceCount; ++slot) {
            const auto index =
                readBigEndian(bytes, container.payloadStart + slot * layout->referenceSize, layout->referenceSize);
            // A dictionary's first half of references are keys and its second half are values.
            const bool isKey = container.kind == 0xD && slot < container.referenceCount / 2;
            // A reference must name an existing object, or containerSeen and the offset table
            // would be read out of range.
            if (!index || *index >= layout->objectCount || !visit(*index, nesting + 1, isKey)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

bool libplistCanParseSafely(const Bytes& bytes) {
    const auto* text = reinterpret_cast<const char*>(bytes.data());
    // Lets libplist itself judge the format, so the guard checks the same path the parser will
    // take.
    if (plist_is_binary(text, static_cast<std::uint32_t>(bytes.size())) != 0) {
        return binaryIsSafe(bytes);
    }
    return !xmlNestsTooDeep(std::string_view(text, bytes.size()));
}

} // namespace barlo::sim
