#pragma once

#include "platform/PropertyValue.h"
#include "platform/UnifiedLog.h"
#include "platform/sim/SimMacOnly.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace barlo::sim {

// The user's preferences folder: one property-list file per domain under
// HOME/Library/Preferences. A file that cannot be read counts as an empty
// domain, is reported in the log when read, and is replaced at the next write.
// Every write is atomic: a temporary file, then a rename.
class PreferencesFolder {
public:
    PreferencesFolder(const std::filesystem::path& home, UnifiedLog& log);

    // A domain is a name ("com.example.app"), never a path: no "/", not "."
    // or "..", no NUL. Any other domain reads as empty and is never written.
    static bool isDomainName(std::string_view domain);

    std::filesystem::path fileFor(std::string_view domain) const;
    PropertyDictionary read(std::string_view domain) const;
    // False when the file could not be written; the previous file is then intact.
    bool write(std::string_view domain, const PropertyDictionary& contents);

    // Knob: every write fails between the temporary file and the rename.
    void setRenamesFail(bool fail) { renamesFail_ = fail; }

private:
    std::filesystem::path folder_;
    UnifiedLog& log_;
    bool renamesFail_ = false;
};

} // namespace barlo::sim
