#pragma once

#include "platform/sim/SimMacOnly.h"

#include <filesystem>
#include <vector>

namespace barlo::sim {

// The file manager: each request to reveal files (a window opened with those
// files selected) is recorded, in order.
class SimFileViewer {
public:
    using Selection = std::vector<std::filesystem::path>;

    void activateSelecting(Selection files) { selections_.push_back(std::move(files)); }
    const std::vector<Selection>& selections() const { return selections_; }

private:
    std::vector<Selection> selections_;
};

} // namespace barlo::sim
