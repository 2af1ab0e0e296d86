#pragma once

#include "notices/NoticesLibrary.h"

#include "platform/core/Time.h"

#include <span>

namespace barlo {

// Why the new-item watcher reads the menu bar again; each reason waits its
// own way, one check after each wait.
enum class ScanChain { ownLaunch, appLaunch, appQuit };

namespace ScanChains {

// The waits before each check, each measured from the previous check.
std::span<const Duration> waits(ScanChain chain);

} // namespace ScanChains

} // namespace barlo
