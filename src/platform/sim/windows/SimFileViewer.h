#pragma once

#include "platform/core/Signal.h"
#include "platform/sim/SimMacOnly.h"

#include <filesystem>
#include <vector>

namespace barlo::sim {

// The file manager: each request to reveal files (a window opened with those
// files selected) is recorded, in order, and emits `changed`.
class SimFileViewer {
public:
    using Selection = std::vector<std::filesystem::path>;

    void activateSelecting(Selection files) {
        selections_.push_back(std::move(files));
        changed_.emit();
    }
    const std::vector<Selection>& selections() const { return selections_; }
    const Signal<>& changed() const { return changed_; }

private:
    std::vector<Selection> selections_;
    Signal<> changed_;
};

} // namespace barlo::sim
