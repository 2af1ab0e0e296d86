/*
 * Tests the simulated user defaults layer in two parts. A table drives the conversion functions
 * that the typed getters apply to a stored property value. Then, against a temporary home and a
 * SimMac on virtual time, the tests check how SimUserDefaults reads a domain's property list file
 * from the preferences folder when it is constructed, and writes the file back when a value is
 * set. They also check how SimGlobalPreferences keeps its changes private until synchronize.
 * Failures are injected with the folder's setRenamesFail switch, and unreadable files are detected
 * through the SimMac's log.
 */
#include "platform/sim/SimMac.h"
#include "platform/sim/defaults/DefaultsConversion.h"
#include "platform/sim/defaults/PropertyList.h"
#include "platform/sim/defaults/SimGlobalPreferences.h"
#include "platform/sim/defaults/SimUserDefaults.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

namespace barlo::sim {
namespace {

using testing::TemporaryHome;

// One stored value and what each of the four conversions must give for it; an empty asString means
// the value has no string form.
struct ConversionCase {
    PropertyValue stored;
    bool asBool;
    std::int64_t asInteger;
    double asDouble;
    std::optional<std::string> asString;
};

class Conversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(Conversion, TypedGettersConvertAsThePlatformDoes) {
    const ConversionCase& c = GetParam();
    EXPECT_EQ(boolFromValue(c.stored), c.asBool);
    EXPECT_EQ(integerFromValue(c.stored), c.asInteger);
    EXPECT_EQ(doubleFromValue(c.stored), c.asDouble);
    EXPECT_EQ(stringFromValue(c.stored), c.asString);
}

// Integer conversion truncates toward zero, so 2.9 gives 2 and -2.9 gives -2, and 1e300 clamps to
// the largest int64. Strings are read from their leading number after whitespace, so "  42abc"
// gives 42, and "-0012.5" gives -12 and -12.5. A string's bool does not follow its integer: "YES"
// and "yes please" are true with integer 0, while "0.5" is false. Bytes and arrays give false, 0
// and no string.
INSTANTIATE_TEST_SUITE_P(Cases, Conversion,
                         ::testing::Values(ConversionCase{PropertyValue(true), true, 1, 1.0, "1"},
                                           ConversionCase{PropertyValue(false), false, 0, 0.0, "0"},
                                           ConversionCase{PropertyValue(std::int64_t{-7}), true, -7, -7.0, "-7"},
                                           ConversionCase{PropertyValue(std::int64_t{0}), false, 0, 0.0, "0"},
                                           ConversionCase{PropertyValue(2.9), true, 2, 2.9, "2.9"},
                                           ConversionCase{PropertyValue(-2.9), true, -2, -2.9, "-2.9"},
                                           ConversionCase{PropertyValue(5.0), true, 5, 5.0, "5"},
                                           ConversionCase{PropertyValue(1e300), true,
                                                          std::numeric_limits<std::int64_t>::max(), 1e300, "1e+300"},
                                           ConversionCase{PropertyValue("YES"), true, 0, 0.0, "YES"},
                                           ConversionCase{PropertyValue("yes please"), true, 0, 0.0, "yes please"},
                                           ConversionCase{PropertyValue("true"), true, 0, 0.0, "true"},
                                           ConversionCase{PropertyValue("NO"), false, 0, 0.0, "NO"},
                                           ConversionCase{PropertyValue("false"), false, 0, 0.0, "false"},
                                           ConversionCase{PropertyValue("  42abc"), true, 42, 42.0, "  42abc"},
                                           ConversionCase{PropertyValue("-0012.5"), true, -12, -12.5, "-0012.5"},
                                           ConversionCase{PropertyValue("000"), false, 0, 0.0, "000"},
                                           ConversionCase{PropertyValue("+7"), true, 7, 7.0, "+7"},
                                           ConversionCase{PropertyValue("0.5"), false, 0, 0.5, "0.5"},
                                           ConversionCase{PropertyValue(""), false, 0, 0.0, ""},
                                           ConversionCase{PropertyValue(Bytes{1, 2}), false, 0, 0.0, std::nullopt},
                                           ConversionCase{PropertyValue(PropertyArray{PropertyValue(true)}), false, 0,
                                                          0.0, std::nullopt}));

class UserDefaultsFiles : public ::testing::Test {
protected:
    // The preferences folder lives under the temporary home, which the first test shows gets a
    // Library/Preferences directory.
    UserDefaultsFiles() : mac(SimMac::onVirtualTime(home.path())) {}

    PreferencesFolder& folder() { return mac->preferences(); }
    std::filesystem::path file() { return folder().fileFor("com.example.app"); }
    void writeRaw(const std::string& bytes) {
        // Truncates so that the file holds exactly the given bytes and none of an earlier write.
        std::ofstream out(file(), std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    Bytes readRaw() {
        std::ifstream in(file(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The home is declared before the SimMac, so it is built first and its path is valid when the
    // SimMac is built, and it is removed only after the SimMac is destroyed.
    TemporaryHome home;
    std::unique_ptr<SimMac> mac;
};

TEST_F(UserDefaultsFiles, MissingHomeFolderIsCreated) {
    EXPECT_TRUE(std::filesystem::is_directory(home.path() / "Library" / "Preferences"));
}

TEST_F(UserDefaultsFiles, RegisteredValuesAreReadButNeverWritten) {
    SimUserDefaults defaults(folder(), "com.example.app");
    // Registered values act as fallbacks that sit under anything set.
    defaults.registerDefaults({{"delay", 5.0}, {"flag", true}});
    EXPECT_EQ(defaults.doubleForKey("delay"), 5.0);
    defaults.setBool(false, "flag");
    EXPECT_FALSE(defaults.boolForKey("flag"));
    const auto onDisk = readPropertyListFile(file());
    // Only the explicitly set flag reaches the file; the registered delay is never written.
    EXPECT_EQ(onDisk.dictionary, (PropertyDictionary{{"flag", false}}));
    defaults.removeObject("flag");
    // Removing the set value uncovers the registered true again.
    EXPECT_TRUE(defaults.boolForKey("flag")) << "the registered value shows through again";
}

TEST_F(UserDefaultsFiles, TypedGettersGiveNothingForAnotherType) {
    SimUserDefaults defaults(folder(), "com.example.app");
    defaults.setObject(PropertyValue("text"), "key");
    EXPECT_FALSE(defaults.dataForKey("key"));
    EXPECT_FALSE(defaults.dictionaryForKey("key"));
    EXPECT_FALSE(defaults.arrayForKey("key"));
    EXPECT_FALSE(defaults.boolForKey("missing"));
    EXPECT_EQ(defaults.integerForKey("missing"), 0);
    EXPECT_FALSE(defaults.stringForKey("missing"));
}

TEST_F(UserDefaultsFiles, CorruptFileReadsAsEmptyIsReportedAndIsReplacedAtTheNextWrite) {
    // A plist cut off in the middle of an element, so the file cannot be parsed.
    writeRaw("<?xml version=\"1.0\"?><plist><dict><key>a</key><integ");
    SimUserDefaults defaults(folder(), "com.example.app");
    EXPECT_FALSE(defaults.objectForKey("a"));
    // The unreadable file is reported exactly once, at construction.
    ASSERT_EQ(mac->log().entries().size(), 1U);
    EXPECT_NE(mac->log().entries()[0].text.find("unreadable preferences"), std::string::npos);

    defaults.setInteger(3, "b");
    const auto onDisk = readPropertyListFile(file());
    EXPECT_EQ(onDisk.status, PropertyListFileRead::Status::ok);
    // The next write replaces the whole file with a valid plist that holds only the new key.
    EXPECT_EQ(onDisk.dictionary, (PropertyDictionary{{"b", std::int64_t{3}}}));
}

TEST_F(UserDefaultsFiles, FileOfAForeignShapeReadsAsEmpty) {
    // A well-formed plist whose root is an array rather than a dictionary; it is treated as empty
    // and logged once, like a corrupt one.
    ASSERT_TRUE(writeFileAtomically(
        file(), serializePropertyList(PropertyValue(PropertyArray{PropertyValue(1)}), PropertyListFormat::xml)));
    SimUserDefaults defaults(folder(), "com.example.app");
    EXPECT_FALSE(defaults.objectForKey("0"));
    EXPECT_EQ(mac->log().entries().size(), 1U);
}

TEST_F(UserDefaultsFiles, FailedRenameKeepsThePreviousFile) {
    SimUserDefaults defaults(folder(), "com.example.app");
    defaults.setInteger(1, "kept");
    const Bytes before = readRaw();
    // With renames failing, the second write cannot replace the file, so the bytes on disk stay
    // those of the first write.
    folder().setRenamesFail(true);
    defaults.setInteger(2, "kept");
    EXPECT_EQ(readRaw(), before);
    EXPECT_EQ(defaults.integerForKey("kept"), 2) << "the running process keeps what it set";

    folder().setRenamesFail(false);
    SimUserDefaults nextLaunch(folder(), "com.example.app");
    EXPECT_EQ(nextLaunch.integerForKey("kept"), 1);
    // Only the domain file may remain in the folder after the failed write.
    for (const auto& entry : std::filesystem::directory_iterator(file().parent_path())) {
        EXPECT_EQ(entry.path(), file()) << "a temporary file was left behind";
    }
}

// Past 64 KiB the binary writer's offsets take three bytes each.
TEST_F(UserDefaultsFiles, DomainLargerThan64KiBIsKeptAcrossLaunchesAndWrites) {
    SimUserDefaults defaults(folder(), "com.example.app");
    // 100 KiB of data pushes the written file past 64 KiB, which the next assertion confirms.
    const PropertyValue large(Bytes(100 * 1024, 0x5A));
    defaults.setObject(large, "large");
    defaults.setInteger(1, "small");
    ASSERT_GT(readRaw().size(), std::size_t{64 * 1024});

    SimUserDefaults nextLaunch(folder(), "com.example.app");
    EXPECT_EQ(nextLaunch.objectForKey("large"), large);
    nextLaunch.setInteger(2, "small");
    SimUserDefaults thirdLaunch(folder(), "com.example.app");
    EXPECT_EQ(thirdLaunch.objectForKey("large"), large);
    EXPECT_EQ(thirdLaunch.integerForKey("small"), 2);
    // The streamed message is evaluated only when the expectation fails, that is when the log is
    // not empty, so indexing its first entry is reached only then.
    EXPECT_TRUE(mac->log().entries().empty()) << mac->log().entries()[0].text;
}

TEST_F(UserDefaultsFiles, RunningProcessDoesNotNoticeOutsideChanges) {
    SimUserDefaults running(folder(), "com.example.app");
    // Writes the domain's file directly, as another process would.
    folder().write("com.example.app", {{"outside", true}});
    // The running instance read the file when it was built and does not see the later write; only
    // a new instance does.
    EXPECT_FALSE(running.objectForKey("outside"));
    SimUserDefaults nextLaunch(folder(), "com.example.app");
    EXPECT_TRUE(nextLaunch.boolForKey("outside"));
}

TEST_F(UserDefaultsFiles, GlobalPreferencesReachOtherProcessesOnlyWhenSynchronized) {
    SimGlobalPreferences writer(folder());
    SimGlobalPreferences reader(folder());
    // A set value is visible at once to the same instance but not to a second one reading the same
    // folder.
    writer.setValue("NSStatusItemSpacing", PropertyValue(std::int64_t{8}));
    EXPECT_EQ(writer.copyValue("NSStatusItemSpacing"), PropertyValue(std::int64_t{8}));
    EXPECT_FALSE(reader.copyValue("NSStatusItemSpacing"));
    ASSERT_TRUE(writer.synchronize());
    EXPECT_EQ(reader.copyValue("NSStatusItemSpacing"), PropertyValue(std::int64_t{8}));

    // Setting no value removes the key, and the removal reaches other instances only after
    // synchronize.
    writer.setValue("NSStatusItemSpacing", std::nullopt);
    EXPECT_FALSE(writer.copyValue("NSStatusItemSpacing"));
    ASSERT_TRUE(writer.synchronize());
    EXPECT_FALSE(reader.copyValue("NSStatusItemSpacing"));
}

TEST_F(UserDefaultsFiles, FailedSynchronizeKeepsTheChangePending) {
    SimGlobalPreferences writer(folder());
    writer.setValue("NSStatusItemSpacing", PropertyValue(std::int64_t{4}));
    folder().setRenamesFail(true);
    // The failed synchronize keeps the value pending, so the next synchronize writes it without a
    // new set; a fresh instance then reads it from disk.
    EXPECT_FALSE(writer.synchronize());
    folder().setRenamesFail(false);
    EXPECT_TRUE(writer.synchronize());
    EXPECT_EQ(SimGlobalPreferences(folder()).copyValue("NSStatusItemSpacing"), PropertyValue(std::int64_t{4}));
}

} // namespace
} // namespace barlo::sim
