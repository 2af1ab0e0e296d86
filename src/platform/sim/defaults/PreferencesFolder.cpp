/*
 * Maps preferences domains to files under HOME/Library/Preferences and reads and writes them
 * through the property-list functions, logging failures under the "defaults" category. read and
 * write both check isDomainName first, so a domain never reaches the file system as a path.
 */
#include "platform/sim/defaults/PreferencesFolder.h"

#include "platform/sim/defaults/PropertyList.h"

namespace barlo::sim {

namespace {
constexpr std::string_view logSubsystem = "com.apple.SimMac";
constexpr std::string_view logCategory = "defaults";
} // namespace

PreferencesFolder::PreferencesFolder(const std::filesystem::path& home, UnifiedLog& log)
    : folder_(home / "Library" / "Preferences"), log_(log) {
    std::error_code ignored;
    // A failure here is ignored; writeFileAtomically creates missing folders again on each write.
    std::filesystem::create_directories(folder_, ignored);
}

bool PreferencesFolder::isDomainName(std::string_view domain) {
    // The two-character view holds '/' and NUL; a plain literal would end at the NUL. "a/b" is
    // refused, and so are "." and "..".
    return !domain.empty() && domain != "." && domain != ".." &&
           domain.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

std::filesystem::path PreferencesFolder::fileFor(std::string_view domain) const {
    return folder_ / (std::string(domain) + ".plist");
}

PropertyDictionary PreferencesFolder::read(std::string_view domain) const {
    if (!isDomainName(domain)) {
        return {};
    }
    const auto file = fileFor(domain);
    auto result = readPropertyListFile(file);
    // A missing file reads as empty without a log entry; only an unreadable one is reported.
    if (result.status == PropertyListFileRead::Status::unreadable) {
        log_.log(logSubsystem, logCategory, LogLevel::error,
                 "unreadable preferences %{public}s: reading the domain as empty", {file.string()});
    }
    return std::move(result.dictionary);
}

bool PreferencesFolder::write(std::string_view domain, const PropertyDictionary& contents) {
    if (!isDomainName(domain)) {
        log_.log(logSubsystem, logCategory, LogLevel::error, "not a preferences domain: %{public}s",
                 {std::string(domain)});
        return false;
    }
    const bool written = writeFileAtomically(
        fileFor(domain), serializePropertyList(PropertyValue(contents), PropertyListFormat::binary), renamesFail_);
    if (!written) {
        log_.log(logSubsystem, logCategory, LogLevel::error, "could not write preferences %{public}s",
                 {fileFor(domain).string()});
    }
    return written;
}

} // namespace barlo::sim
