/*
 * Checks that a launched Barlo process reads the short version and build strings of the simulated
 * bundle exactly, and gets nullopt for each key the bundle lacks. The four cases cover every
 * combination of present and missing keys.
 */
#include "MachineFixture.h"

#include "platform/sim/processes/SimBarloProcess.h"
#include "support/CaseName.h"

#include <optional>
#include <string>

namespace barlo::sim {
namespace {

using testing::PrintTo;

struct VersionKeysCase {
    std::string name;
    std::optional<std::string> shortVersion;
    std::optional<std::string> build;
};

class BundleVersionKeys : public MachineFixture, public ::testing::WithParamInterface<VersionKeysCase> {};

TEST_P(BundleVersionKeys, BarloReadsWhatItsBundleHoldsAndNothingForAMissingKey) {
    // The bundle is set before launchBarlo, so the process starts with those keys in place.
    mac->bundle().setVersion(GetParam().shortVersion, GetParam().build);
    const auto barlo = mac->launchBarlo();
    EXPECT_EQ(barlo->platform().bundle.shortVersion(), GetParam().shortVersion);
    EXPECT_EQ(barlo->platform().bundle.buildVersion(), GetParam().build);
}

INSTANTIATE_TEST_SUITE_P(Cases, BundleVersionKeys,
                         ::testing::Values(VersionKeysCase{"both", "2.3.1", "231"},
                                           VersionKeysCase{"noShortVersion", std::nullopt, "231"},
                                           VersionKeysCase{"noBuild", "2.3.1", std::nullopt},
                                           VersionKeysCase{"neither", std::nullopt, std::nullopt}),
                         testing::CaseName());

} // namespace
} // namespace barlo::sim
