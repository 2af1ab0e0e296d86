#include "notices/ScanChain.h"

#include <array>

namespace barlo {

namespace {

// An app that launched may add its icon late: a second look after 4 s.
constexpr std::array ownLaunchWaits{seconds(2)};
constexpr std::array appLaunchWaits{seconds(1), seconds(3)};
constexpr std::array appQuitWaits{seconds(1)};

} // namespace

std::span<const Duration> ScanChains::waits(ScanChain chain) {
    switch (chain) {
    case ScanChain::ownLaunch:
        return ownLaunchWaits;
    case ScanChain::appLaunch:
        return appLaunchWaits;
    case ScanChain::appQuit:
        return appQuitWaits;
    }
    return {};
}

} // namespace barlo
