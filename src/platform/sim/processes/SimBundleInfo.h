#pragma once

#include "platform/BundleInfo.h"
#include "platform/sim/SimMacOnly.h"

namespace barlo::sim {

class SimBundleInfo final : public BundleInfo {
public:
    std::string shortVersion() const override { return shortVersion_; }
    std::string buildVersion() const override { return buildVersion_; }
    std::string bundleIdentifier() const override { return "com.quillfen.Barlo"; }
    std::string operatingSystemVersionString() const override { return systemVersion_; }

    void setVersion(std::string shortVersion, std::string build) {
        shortVersion_ = std::move(shortVersion);
        buildVersion_ = std::move(build);
    }
    void setOperatingSystemVersionString(std::string text) { systemVersion_ = std::move(text); }

private:
    std::string shortVersion_ = "0.1.0";
    std::string buildVersion_ = "1";
    std::string systemVersion_ = "Version 15.2 (Build 24C101)";
};

} // namespace barlo::sim
