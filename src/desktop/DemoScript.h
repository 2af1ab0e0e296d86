#pragma once

#include <string>

namespace barlo::desktop {

// What the run command shows where there is no display: a short tour of
// Barlo on the simulated Mac, ending in a screenshot saved to `screenshotPath`.
std::string demoScript(const std::string& screenshotPath);

} // namespace barlo::desktop
