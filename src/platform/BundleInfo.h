#pragma once

#include <string>

namespace barlo {

// What the application's bundle and the system say about themselves.
class BundleInfo {
public:
    virtual ~BundleInfo() = default;

    // CFBundleShortVersionString, e.g. "1.4.2".
    virtual std::string shortVersion() const = 0;
    // CFBundleVersion, e.g. "142".
    virtual std::string buildVersion() const = 0;
    virtual std::string bundleIdentifier() const = 0;
    // NSProcessInfo operatingSystemVersionString, e.g. "Version 15.1 (Build 24B83)".
    virtual std::string operatingSystemVersionString() const = 0;
};

} // namespace barlo
