#pragma once

#include "platform/sim/SimMacOnly.h"

#include <string>
#include <vector>

namespace barlo::sim {

// The default web browser: every address it is asked to open is recorded, in order.
class SimWebBrowser {
public:
    void open(std::string url) { openedURLs_.push_back(std::move(url)); }
    const std::vector<std::string>& openedURLs() const { return openedURLs_; }

private:
    std::vector<std::string> openedURLs_;
};

} // namespace barlo::sim
