#pragma once

#include <optional>
#include <string>

namespace barlo {

// What the application's bundle and the system say about themselves.
class BundleInfo {
public:
    virtual ~BundleInfo() = default;

    // CFBundleShortVersionString of the main bundle's information dictionary,
    // e.g. "1.4.2"; nothing when the key is missing or not a string.
    virtual std::optional<std::string> shortVersion() const = 0;
    // CFBundleVersion, e.g. "142"; nothing likewise.
    virtual std::optional<std::string> buildVersion() const = 0;
    virtual std::string bundleIdentifier() const = 0;
    // NSProcessInfo operatingSystemVersionString, e.g. "Version 15.1 (Build 24B83)".
    virtual std::string operatingSystemVersionString() const = 0;
};

} // namespace barlo
