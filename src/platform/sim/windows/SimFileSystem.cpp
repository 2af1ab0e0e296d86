/*
 * Writes UTF-8 text to disk after checking that the target's folder exists, and turns each failure
 * into a PlatformError with a message and a Cocoa code.
 */
#include "platform/sim/windows/SimFileSystem.h"

#include "platform/sim/defaults/PropertyList.h"

namespace barlo::sim {
namespace {

// Cocoa's error codes for these failures.
constexpr int fileNoSuchFileError = 4;
constexpr int fileWriteUnknownError = 512;

} // namespace

SimFileSystem::SimFileSystem(const std::filesystem::path& home) : desktop_(home / "Desktop") {
    std::error_code ignored;
    // A failure to create the folder is ignored; desktopDirectory still returns the path.
    std::filesystem::create_directories(desktop_, ignored);
}

Result<void> SimFileSystem::writeAtomically(const std::filesystem::path& file, const std::string& utf8Text) {
    const std::filesystem::path folder = file.parent_path();
    std::error_code error;
    // An error while checking counts as a missing folder, so nothing is written.
    if (!std::filesystem::is_directory(folder, error)) {
        return PlatformError{"The folder “" + folder.filename().string() + "” doesn’t exist.", fileNoSuchFileError};
    }
    const Bytes bytes(utf8Text.begin(), utf8Text.end());
    // With a failure set, the write still runs but stops before its rename, and the configured
    // error is returned in place of the generic one.
    if (writeFailure_) {
        writeFileAtomically(file, bytes, /*failBeforeRename=*/true);
        return *writeFailure_;
    }
    if (!writeFileAtomically(file, bytes)) {
        return PlatformError{"The file “" + file.filename().string() + "” couldn’t be saved.", fileWriteUnknownError};
    }
    return {};
}

} // namespace barlo::sim
