/*
 * Checks that values written to XML or binary with serializePropertyList read back equal through
 * parsePropertyList, and that malformed or out-of-range bytes read as std::nullopt. Binary lists
 * built by hand with binaryList and arrayObject reach parser paths that serialized values may not
 * reach: shared objects, deep nesting and truncated trailers. The fixture tests run
 * readPropertyListFile and writeFileAtomically against one file inside a temporary home. They
 * check the missing, ok and unreadable statuses, and that an atomic write leaves only the target
 * file behind, whether it succeeds or fails.
 */
#include "platform/sim/defaults/PropertyList.h"

#include "support/Bytes.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <fstream>
#include <iterator>
#include <limits>
#include <locale.h>
#include <random>
#include <string_view>

namespace barlo::sim {
namespace {

using namespace std::chrono;
using ReadStatus = PropertyListFileRead::Status;

// Loops over this pair run each round-trip test once per format, and nameOf labels each pass in
// the trace.
constexpr PropertyListFormat bothFormats[] = {PropertyListFormat::xml, PropertyListFormat::binary};

const char* nameOf(PropertyListFormat format) { return format == PropertyListFormat::xml ? "XML" : "binary"; }

using testing::bytesOf;

// Takes the first sequence by value and appends to that copy, so neither argument changes.
Bytes joined(Bytes first, const Bytes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Adds the time of day and a sub-second part to midnight of the given day; both default to zero,
// which gives midnight.
WallInstant utc(sys_days day, std::chrono::seconds time = {}, microseconds fraction = {}) {
    return day + time + fraction;
}

// Holds every byte from 255 down to 0, so data values include zero and every non-ASCII byte.
Bytes everyByteValue() {
    Bytes bytes(256);
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        bytes[index] = static_cast<std::uint8_t>(255 - index);
    }
    return bytes;
}

// The same seed always gives the same bytes, because std::mt19937's output sequence is fixed by
// the C++ standard and the cast keeps the low 8 bits of each 32-bit draw.
Bytes randomBytes(std::uint32_t seed, std::size_t count) {
    std::mt19937 generator(seed);
    Bytes bytes(count);
    std::generate(bytes.begin(), bytes.end(), [&] { return static_cast<std::uint8_t>(generator()); });
    return bytes;
}

// Builds depth arrays in all: one empty array, wrapped depth - 1 more times. A depth of 1, 0 or
// less gives a lone empty array.
PropertyValue nestedArrays(int depth) {
    PropertyValue value = PropertyArray{};
    for (int level = 1; level < depth; ++level) {
        value = PropertyArray{value};
    }
    return value;
}

// Writes the low width bytes of value, most significant first; width 4 with value 0x0102 gives 00
// 00 01 02.
void appendBigEndian(Bytes& bytes, std::uint64_t value, int width) {
    for (int shift = 8 * (width - 1); shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// A binary property list made by hand: the objects as encoded, the first one
// the root, with 4-byte offsets and 4-byte object references.
Bytes binaryList(const std::vector<Bytes>& objects) {
    // Offsets are recorded as each object is appended, so entry i of the offset table is object i,
    // and references name objects by that index.
    Bytes bytes = bytesOf("bplist00");
    std::vector<std::uint64_t> offsets;
    for (const Bytes& object : objects) {
        offsets.push_back(bytes.size());
        bytes.insert(bytes.end(), object.begin(), object.end());
    }
    // The offset table follows the last object; where it starts is written at the very end of the
    // trailer.
    const std::uint64_t offsetTable = bytes.size();
    for (std::uint64_t offset : offsets) {
        appendBigEndian(bytes, offset, 4);
    }
    // The two 4s fall at bytes 6 and 7 of the last 32 and set 4-byte offsets and 4-byte
    // references. Then come the object count, root index 0 and the offset table's start, each in 8
    // bytes.
    bytes.insert(bytes.end(), {0, 0, 0, 0, 0, 0, 0, 4, 4});
    appendBigEndian(bytes, objects.size(), 8);
    appendBigEndian(bytes, 0, 8);
    appendBigEndian(bytes, offsetTable, 8);
    return bytes;
}

// An encoded array object of fewer than 15 references.
Bytes arrayObject(std::initializer_list<std::uint32_t> references) {
    // ORs the reference count into the low four bits of the first byte; larger counts would spill
    // into the high bits.
    Bytes object{static_cast<std::uint8_t>(0xA0 | references.size())};
    for (std::uint32_t reference : references) {
        appendBigEndian(object, reference, 4);
    }
    return object;
}

// `depth` arrays, each holding the next; the innermost is empty.
Bytes binaryNestedArrays(int depth) {
    std::vector<Bytes> objects;
    for (int level = 1; level < depth; ++level) {
        // Object level - 1 refers to object level, so the chain runs from the root at index 0 to
        // the empty array at index depth - 1.
        objects.push_back(arrayObject({static_cast<std::uint32_t>(level)}));
    }
    objects.push_back(arrayObject({}));
    return binaryList(objects);
}

Bytes xmlNestedArrays(int depth) {
    // Opens depth arrays and closes them again; at 400'000 levels the text is about 6 MB.
    std::string text = "<plist version=\"1.0\">";
    for (int level = 0; level < depth; ++level) {
        text += "<array>";
    }
    for (int level = 0; level < depth; ++level) {
        text += "</array>";
    }
    return bytesOf(text + "</plist>");
}

PropertyDictionary sampleDictionary() {
    // Holds one value of each kind, with a non-ASCII string and a nested array and dictionary. The
    // file tests compare what they read against a fresh copy of it.
    return {{"flag", true},
            {"count", std::int64_t{-42}},
            {"ratio", 0.25},
            {"name", "Grüße"},
            {"blob", Bytes{1, 2, 3}},
            {"when", utc(2026y / December / 7, 9h)},
            {"items", PropertyArray{1, "two", 3.5}},
            {"nested", PropertyDictionary{{"inner", false}}}};
}

struct ValueCase {
    std::string name;
    PropertyValue value;
};

// Dates here are whole seconds: that much both formats keep.
std::vector<ValueCase> everyKindOfValue() {
    // Integers span both int64 ends and widths in between, a whole real must not come back as an
    // integer, and dates fall on either side of the reference instant and of the Unix epoch.
    std::vector<ValueCase> cases{
        {"true", true},
        {"false", false},
        {"zero", std::int64_t{0}},
        {"minus one", std::int64_t{-1}},
        {"negative", std::int64_t{-483}},
        {"needs five bytes", std::int64_t{1} << 33},
        {"int64 lowest", std::numeric_limits<std::int64_t>::min()},
        {"int64 highest", std::numeric_limits<std::int64_t>::max()},
        {"real with a fraction", 0.1},
        {"whole real stays a real", 2.0},
        {"negative tiny real", -1.5e-300},
        {"largest real", DBL_MAX},
        {"empty string", ""},
        {"markup characters", "<key>&amp; \"quoted\" 'single' ]]>"},
        {"non-ASCII string", "Grüße ⌘ « … 😀"},
        {"empty data", Bytes{}},
        {"every byte value", everyByteValue()},
        {"date after 2001", utc(2026y / December / 7, 9h)},
        {"reference date", utc(2001y / January / 1)},
        {"date before 2001", utc(1999y / June / 30, 12h + 34min + 56s)},
        {"date before 1970", utc(1969y / July / 20, 20h + 17min + 40s)},
        {"empty array", PropertyArray{}},
        {"mixed array", PropertyArray{1, "two", 3.0, true, PropertyArray{}}},
        {"empty dictionary", PropertyDictionary{}},
        {"nested dictionary",
         PropertyDictionary{{"outer", PropertyDictionary{{"list", PropertyArray{-1, PropertyDictionary{{"deep", 0.5}}}},
                                                         {"key <&>", "value"}}},
                            {"ünïcödé key", "v"}}},
    };
    // Together, so that the binary writer shares the repeated scalars.
    PropertyDictionary together;
    // Each case name becomes a key, and emplace ignores a key already present, so the names must
    // stay distinct.
    for (const ValueCase& valueCase : cases) {
        together.emplace(valueCase.name, valueCase.value);
    }
    cases.push_back({"all of the above in one dictionary", together});
    // 512 levels is the deepest accepted; one level more is among the unreadable inputs.
    cases.push_back({"nesting at the limit", nestedArrays(512)});
    return cases;
}

TEST(PropertyList, EveryKindOfValueRoundTripsInBothFormats) {
    for (PropertyListFormat format : bothFormats) {
        for (const ValueCase& valueCase : everyKindOfValue()) {
            SCOPED_TRACE(std::string(nameOf(format)) + ": " + valueCase.name);
            // Writes, then parses and compares with the original; a nullopt from the parser also
            // fails the comparison.
            EXPECT_EQ(parsePropertyList(serializePropertyList(valueCase.value, format)), valueCase.value);
        }
    }
}

// The trailer's offset width is the sixth byte of the last 32.
TEST(PropertyList, BinaryListsWithWideOffsetsRoundTrip) {
    struct WidthCase {
        std::size_t payload;
        std::uint8_t offsetWidth;
    };
    // Offsets must reach past the payload. With 200 bytes one-byte offsets still fit, 1000 need
    // two, and 70 * 1024 = 71680 passes 65535 and needs three.
    for (const WidthCase& widthCase : {WidthCase{200, 1}, WidthCase{1000, 2}, WidthCase{70 * 1024, 3}}) {
        SCOPED_TRACE(widthCase.payload);
        const PropertyValue value(
            PropertyDictionary{{"payload", Bytes(widthCase.payload, 0xA5)}, {"after", std::int64_t{7}}});
        const Bytes binary = serializePropertyList(value, PropertyListFormat::binary);
        ASSERT_GE(binary.size(), 32U);
        EXPECT_EQ(binary[binary.size() - 26], widthCase.offsetWidth);
        EXPECT_EQ(parsePropertyList(binary), value);
    }
}

TEST(PropertyList, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
    const std::string r = "\xEF\xBF\xBD"; // U+FFFD
    struct Case {
        std::string written;
        std::string read;
    };
    // Each byte of an invalid sequence becomes its own U+FFFD. The cut-off two-byte sequence gives
    // two, the surrogate three, and the four bytes past U+10FFFF give four.
    const Case cases[] = {
        {"Latin-1 caf\xE9", "Latin-1 caf" + r},
        {"stray \xFF byte", "stray " + r + " byte"},
        {"cut short \xE2\x8C", "cut short " + r + r},
        {"surrogate \xED\xA0\x80", "surrogate " + r + r + r},
        {"overlong \xC0\xAF", "overlong " + r + r},
        {"past U+10FFFF \xF4\x90\x80\x80", "past U+10FFFF " + r + r + r + r},
    };
    for (PropertyListFormat format : bothFormats) {
        for (const Case& text : cases) {
            SCOPED_TRACE(std::string(nameOf(format)) + ": " + text.read);
            // The bad text is both key and value, so key and string encoding are checked in one
            // pass.
            const PropertyValue written = PropertyDictionary{{text.written, text.written}};
            EXPECT_EQ(parsePropertyList(serializePropertyList(written, format)),
                      PropertyValue(PropertyDictionary{{text.read, text.read}}));
        }
    }
}

TEST(PropertyList, BinaryDatesKeepMicroseconds) {
    const WallInstant reference = utc(2001y / January / 1);
    // These cases sit just on either side of `reference`, far from it, and at the top of the
    // unclamped range, where the stored double has the least precision left for microseconds.
    const WallInstant dates[] = {
        reference + 1us,
        reference - 250ms, // less than a second before 2001
        reference - 1500ms,
        reference - 1s + 1us,
        utc(2026y / December / 7, 9h, 654'321us), // truncating the stored double would give ...320
        utc(1950y / March / 3, 3h, 999'999us),
        utc(2069y / January / 19, 3h + 14min + 7s, 999'999us), // the last instant written unclamped
    };
    for (WallInstant date : dates) {
        SCOPED_TRACE(date.time_since_epoch().count());
        // Compares whole microseconds, so any rounding error in reading the stored value fails
        // here.
        EXPECT_EQ(parsePropertyList(serializePropertyList(date, PropertyListFormat::binary)), PropertyValue(date));
    }
}

TEST(PropertyList, XmlDatesKeepTheWholeSecond) {
    const WallInstant date = utc(2026y / December / 7, 9h, 750'000us);
    // The 750 ms fraction is dropped, not rounded up, so the read date is 9:00:00 exactly.
    EXPECT_EQ(parsePropertyList(serializePropertyList(date, PropertyListFormat::xml)),
              PropertyValue(utc(2026y / December / 7, 9h)));
}

TEST(PropertyList, DatesBeyondWhatTheFormatHoldsAreClamped) {
    struct Case {
        WallInstant written;
        WallInstant read;
    };
    // Each written date reads back as the bound on its side. Both bounds lie 2^31 seconds from the
    // reference instant used in BinaryDatesKeepMicroseconds, the upper one a microsecond short.
    const Case cases[] = {
        {utc(1900y / January / 1), utc(1932y / December / 13, 20h + 45min + 52s)},
        {utc(2100y / January / 1), utc(2069y / January / 19, 3h + 14min + 7s, 999'999us)},
    };
    for (const Case& clamped : cases) {
        SCOPED_TRACE(clamped.written.time_since_epoch().count());
        EXPECT_EQ(parsePropertyList(serializePropertyList(clamped.written, PropertyListFormat::binary)),
                  PropertyValue(clamped.read));
    }
}

TEST(PropertyList, XmlRealsReadTheSameUnderADecimalCommaLocale) {
    // Parses under a thread locale whose decimal separator is a comma. Reading 0.5 as 0.5 shows
    // that the XML real parser ignores the locale.
    const locale_t decimalComma = ::newlocale(LC_ALL_MASK, "de_DE.UTF-8", nullptr);
    ASSERT_NE(decimalComma, nullptr) << "the de_DE.UTF-8 locale is missing: run scripts/setup.sh";
    const locale_t previous = ::uselocale(decimalComma);
    // Only the parse runs under the comma locale. The previous locale is restored before
    // freelocale because POSIX leaves freeing the locale in use undefined.
    const auto value = parsePropertyList(bytesOf("<plist version=\"1.0\"><real>0.5</real></plist>"));
    ::uselocale(previous);
    ::freelocale(decimalComma);
    EXPECT_EQ(value, PropertyValue(0.5));
}

TEST(PropertyList, ScalarsSharedBetweenReferencesStillRead) {
    // Object 1 is referenced four times: twice from the root and once each from objects 2 and 3.
    // Scalars may be shared this way; a container referenced twice is among the unreadable inputs.
    const Bytes shared = binaryList({arrayObject({1, 1, 2, 3}), Bytes{0x51, 'x'}, arrayObject({1}), arrayObject({1})});
    EXPECT_EQ(parsePropertyList(shared),
              PropertyValue(PropertyArray{"x", "x", PropertyArray{"x"}, PropertyArray{"x"}}));
}

struct BadInput {
    std::string name;
    Bytes bytes;
};

// Bytes that are no property list, or one that PropertyValue cannot hold or
// libplist cannot safely parse.
std::vector<BadInput> unreadableInputs() {
    // Valid lists of sampleDictionary are the base for the truncated inputs; the XML text is used
    // to find where the last </dict> begins.
    const Bytes xml = serializePropertyList(sampleDictionary(), PropertyListFormat::xml);
    const Bytes binary = serializePropertyList(sampleDictionary(), PropertyListFormat::binary);
    const std::string xmlText(xml.begin(), xml.end());
    // Each case must read as nullopt rather than as part of a value. The 513-level cases sit one
    // past the accepted depth of 512, and the 400'000-level ones go far past it.
    std::vector<BadInput> inputs{
        {"empty", {}},
        {"XML cut in half", Bytes(xml.begin(), xml.begin() + static_cast<std::ptrdiff_t>(xml.size() / 2))},
        {"XML cut before the dictionary closes",
         Bytes(xml.begin(), xml.begin() + static_cast<std::ptrdiff_t>(xmlText.rfind("</dict>")))},
        {"random bytes", randomBytes(1, 512)},
        {"random bytes after an XML declaration", joined(bytesOf("<?xml version=\"1.0\"?>"), randomBytes(1, 512))},
        {"binary header and garbage", joined(bytesOf("bplist00"), randomBytes(2, 64))},
        {"well-formed XML that is no property list", bytesOf("<?xml version=\"1.0\"?><html><body>hi</body></html>")},
        {"integer above INT64_MAX", bytesOf("<plist><integer>9223372036854775808</integer></plist>")},
        {"date after WallInstant's end", bytesOf("<plist><date>9999-01-01T00:00:00Z</date></plist>")},
        {"binary UID", binaryList({Bytes{0x80, 0x01}})},
        {"binary key holding a NUL", binaryList({Bytes{0xD1, 0, 0, 0, 1, 0, 0, 0, 2}, {0x53, 'a', 0, 'b'}, {0x09}})},
        {"binary UTF-16 key holding a NUL",
         binaryList({Bytes{0xD1, 0, 0, 0, 1, 0, 0, 0, 2}, {0x62, 0, 0, 0, 0xE9}, {0x09}})},
        {"binary NaN date", binaryList({Bytes{0x33, 0x7F, 0xF8, 0, 0, 0, 0, 0, 0}})},
        {"arrays nested past the limit, XML", xmlNestedArrays(513)},
        {"arrays nested past the limit, binary", binaryNestedArrays(513)},
        {"arrays nested past libplist's stack, XML", xmlNestedArrays(400'000)},
        {"arrays nested past libplist's stack, binary", binaryNestedArrays(400'000)},
    };
    // 8 keeps only the header, 9 keeps one byte more, and binary.size() - 32 cuts off exactly the
    // 32-byte trailer; every one must still read as nothing.
    for (std::size_t length :
         {std::size_t{8}, std::size_t{9}, binary.size() / 2, binary.size() - 32, binary.size() - 1}) {
        inputs.push_back({"binary cut to " + std::to_string(length) + " bytes",
                          Bytes(binary.begin(), binary.begin() + static_cast<std::ptrdiff_t>(length))});
    }
    // Forty arrays each holding the next twice: a trillion copies if expanded.
    std::vector<Bytes> doubling;
    // Object level refers twice to object level + 1, and object 41 is the leaf. That makes only 42
    // objects but 2^40 paths to the leaf.
    for (std::uint32_t level = 1; level <= 40; ++level) {
        doubling.push_back(arrayObject({level, level}));
    }
    doubling.push_back(Bytes{0x09});
    inputs.push_back({"binary containers shared exponentially", binaryList(doubling)});
    // Here the root refers twice to object 1, an array, which is refused, unlike the shared string
    // in ScalarsSharedBetweenReferencesStillRead.
    inputs.push_back(
        {"binary container referenced twice", binaryList({arrayObject({1, 1}), arrayObject({2}), {0x09}})});
    return inputs;
}

TEST(PropertyList, UnreadableInputsReadAsNothing) {
    for (const BadInput& input : unreadableInputs()) {
        SCOPED_TRACE(input.name);
        EXPECT_EQ(parsePropertyList(input.bytes), std::nullopt);
    }
}

// Each test gets a fresh TemporaryHome. file() is the same path under its Preferences folder,
// which need not exist yet.
class PropertyListFileTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return home_.path() / "Preferences" / "com.example.plist"; }

    void put(const Bytes& bytes) const {
        // Creates the folders first so a test can write before anything else has; the stream
        // truncates an existing file.
        std::filesystem::create_directories(file().parent_path());
        std::ofstream(file(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // Reads the whole file as raw bytes; a file that cannot be opened gives an empty result.
    Bytes contents() const {
        std::ifstream stream(file(), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    }

    // Returns the sorted names of everything in the file's folder, so a temporary left by an
    // atomic write shows up as an extra entry.
    std::vector<std::string> folderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(file().parent_path())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    barlo::testing::TemporaryHome home_;
};

TEST_F(PropertyListFileTest, MissingFileIsMissing) {
    const PropertyListFileRead read = readPropertyListFile(file());
    EXPECT_EQ(read.status, ReadStatus::missing);
    // A missing file gives an empty dictionary along with the missing status.
    EXPECT_TRUE(read.dictionary.empty());
}

TEST_F(PropertyListFileTest, DictionaryFileReadsInBothFormats) {
    for (PropertyListFormat format : bothFormats) {
        SCOPED_TRACE(nameOf(format));
        put(serializePropertyList(sampleDictionary(), format));
        const PropertyListFileRead read = readPropertyListFile(file());
        EXPECT_EQ(read.status, ReadStatus::ok);
        EXPECT_EQ(read.dictionary, sampleDictionary());
    }
}

TEST_F(PropertyListFileTest, UnreadableOrNonDictionaryFileIsUnreadableAndEmpty) {
    std::vector<BadInput> inputs = unreadableInputs();
    // Readable lists whose root is not a dictionary also count as unreadable files.
    inputs.push_back({"array root", serializePropertyList(PropertyArray{1, 2}, PropertyListFormat::xml)});
    inputs.push_back({"string root", serializePropertyList("text", PropertyListFormat::binary)});
    for (const BadInput& input : inputs) {
        SCOPED_TRACE(input.name);
        // Each case overwrites the same file.
        put(input.bytes);
        const PropertyListFileRead read = readPropertyListFile(file());
        EXPECT_EQ(read.status, ReadStatus::unreadable);
        EXPECT_TRUE(read.dictionary.empty());
    }
}

TEST_F(PropertyListFileTest, FolderInPlaceOfTheFileIsUnreadable) {
    // The path exists but is a folder, so it cannot be read as a file.
    std::filesystem::create_directories(file());
    EXPECT_EQ(readPropertyListFile(file()).status, ReadStatus::unreadable);
}

TEST_F(PropertyListFileTest, AtomicWriteReplacesTheFileAndLeavesNothingElse) {
    put(bytesOf("old"));
    ASSERT_TRUE(writeFileAtomically(file(), bytesOf("new contents")));
    EXPECT_EQ(contents(), bytesOf("new contents"));
    // Only the target remains, so the temporary written beside it was renamed into place.
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"com.example.plist"});
}

TEST_F(PropertyListFileTest, FailedRenameKeepsTheOldBytesAndRemovesTheTemporary) {
    put(bytesOf("old"));
    // The flag forces a failure before the rename, so the old bytes must survive and the temporary
    // must be gone.
    EXPECT_FALSE(writeFileAtomically(file(), bytesOf("new contents"), /*failBeforeRename=*/true));
    EXPECT_EQ(contents(), bytesOf("old"));
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"com.example.plist"});
}

TEST_F(PropertyListFileTest, RenameOntoAFolderFailsAndRemovesTheTemporary) {
    // A non-empty folder stands at the target path, so the rename onto it fails.
    std::filesystem::create_directories(file() / "inside");
    EXPECT_FALSE(writeFileAtomically(file(), bytesOf("new contents")));
    EXPECT_TRUE(std::filesystem::is_directory(file() / "inside"));
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"com.example.plist"});
}

TEST_F(PropertyListFileTest, AtomicWriteCreatesMissingFolders) {
    // The fresh home has no Preferences folder, so the write has to create it.
    ASSERT_FALSE(std::filesystem::exists(file().parent_path()));
    ASSERT_TRUE(writeFileAtomically(file(), bytesOf("first")));
    EXPECT_EQ(contents(), bytesOf("first"));
}

} // namespace
} // namespace barlo::sim
