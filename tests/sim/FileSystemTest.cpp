/*
 * Tests atomic writes of the simulated file system into the Desktop folder under the fixture's
 * home. It checks that an existing file is replaced with the UTF-8 text and that no temporary file
 * is left beside it. An injected failure must leave the old contents and return the error, and
 * writing into a missing folder must fail without creating that folder.
 */
#include "MachineFixture.h"

#include <fstream>
#include <iterator>
#include <string>

namespace barlo::sim {
namespace {

class FileSystemTest : public MachineFixture {
protected:
    FileSystem& files() { return mac->files(); }
    // Dereferences desktopDirectory(), which the first test checks is set and exists.
    std::filesystem::path report() { return *files().desktopDirectory() / "Barlo Diagnostics.txt"; }

    // Reads raw bytes in binary mode so multibyte UTF-8 text compares byte for byte.
    static std::string contents(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static std::size_t entriesIn(const std::filesystem::path& folder) {
        // Counts every entry in the folder, so a stray temporary file would make the count exceed
        // one.
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
    }
};

TEST_F(FileSystemTest, DesktopIsAnExistingFolderUnderHome) {
    EXPECT_EQ(files().desktopDirectory(), home.path() / "Desktop");
    EXPECT_TRUE(std::filesystem::is_directory(*files().desktopDirectory()));
}

TEST_F(FileSystemTest, AtomicWriteReplacesAnExistingFileWithTheUtf8Text) {
    ASSERT_TRUE(files().writeAtomically(report(), "old\n"));
    const std::string text = "Größe ⌘ «»\n";
    ASSERT_TRUE(files().writeAtomically(report(), text));
    EXPECT_EQ(contents(report()), text);
    EXPECT_EQ(entriesIn(*files().desktopDirectory()), 1U) << "a temporary file was left behind";
}

TEST_F(FileSystemTest, FailedWriteKeepsTheOldFileAndReportsTheError) {
    ASSERT_TRUE(files().writeAtomically(report(), "old\n"));
    const PlatformError diskFull{"The disk is full.", 640};
    // The injected error stays in force for every write until it is cleared with nullopt below.
    mac->files().setWriteFailure(diskFull);

    const Result<void> written = files().writeAtomically(report(), "new\n");
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error(), diskFull);
    EXPECT_EQ(contents(report()), "old\n");
    EXPECT_EQ(entriesIn(*files().desktopDirectory()), 1U);

    mac->files().setWriteFailure(std::nullopt);
    EXPECT_TRUE(files().writeAtomically(report(), "new\n"));
    EXPECT_EQ(contents(report()), "new\n");
}

TEST_F(FileSystemTest, WriteIntoAMissingFolderFailsWithoutCreatingIt) {
    const auto folder = home.path() / "Reports";
    const Result<void> written = files().writeAtomically(folder / "a.txt", "text");
    ASSERT_FALSE(written);
    // The error names only the missing folder's last component, and the code 4 differs from the
    // injected 640 above.
    EXPECT_EQ(written.error(), (PlatformError{"The folder “Reports” doesn’t exist.", 4}));
    EXPECT_FALSE(std::filesystem::exists(folder));
}

} // namespace
} // namespace barlo::sim
