#pragma once

#include "platform/SystemServices.h"
#include "platform/sim/SimMacOnly.h"

namespace barlo::sim {

// Files under SimMac's home, on the real disk.
//
// - The desktop folder is HOME/Desktop; the machine starts with it.
// - An atomic write puts the UTF-8 text in a temporary file beside the target
//   and renames it over the target, replacing an existing file; a reader
//   sees the old contents or the new. It does not create folders: a missing
//   folder fails with "The folder “NAME” doesn’t exist." (code 4).
// - While writes fail (a knob, with the error to report), the temporary is
//   written and the rename fails: the old file is kept and nothing is left
//   behind.
class SimFileSystem final : public FileSystem {
public:
    explicit SimFileSystem(const std::filesystem::path& home);

    std::optional<std::filesystem::path> desktopDirectory() const override { return desktop_; }
    Result<void> writeAtomically(const std::filesystem::path& file, const std::string& utf8Text) override;

    // Nothing to succeed again.
    void setWriteFailure(std::optional<PlatformError> error) { writeFailure_ = std::move(error); }

private:
    std::filesystem::path desktop_;
    std::optional<PlatformError> writeFailure_;
};

} // namespace barlo::sim
