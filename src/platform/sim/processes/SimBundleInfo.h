#pragma once

#include "platform/BundleInfo.h"
#include "platform/sim/SimMacOnly.h"

namespace barlo::sim {

// Barlo's bundle and the system's version. The version keys are "0.1.0" and
// "1" until set; nothing stands for a key the bundle lacks or holds as
// something other than a string.
class SimBundleInfo final : public BundleInfo {
public:
    std::optional<std::string> shortVersion() const override { return shortVersion_; }
    std::optional<std::string> buildVersion() const override { return buildVersion_; }
    std::string bundleIdentifier() const override { return "com.quillfen.Barlo"; }
    std::string operatingSystemVersionString() const override { return systemVersion_; }

    void setVersion(std::optional<std::string> shortVersion, std::optional<std::string> build) {
        shortVersion_ = std::move(shortVersion);
        buildVersion_ = std::move(build);
    }
    void setOperatingSystemVersionString(std::string text) { systemVersion_ = std::move(text); }

private:
    std::optional<std::string> shortVersion_ = "0.1.0";
    std::optional<std::string> buildVersion_ = "1";
    std::string systemVersion_ = "Version 15.2 (Build 24C101)";
};

} // namespace barlo::sim
