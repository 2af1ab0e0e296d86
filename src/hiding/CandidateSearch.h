#pragma once

#include "hiding/HidingLibrary.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace barlo {

// Finds the largest width the menu bar honours, to within a point, by
// experiment: the caller sets each width `next()` gives, reads the divider
// back and `record`s whether it was honoured. The widths of `ladder` come
// first, widest first, until one is honoured; then the gap between the
// narrowest rejected and the widest honoured width is halved until it is a
// point wide. Honouring is taken to be monotonic: what fits, anything
// narrower fits too.
class CandidateSearch {
public:
    // `honoured` is a width known to fit already (the current collapsed
    // width when the room grew); the result is never below it.
    explicit CandidateSearch(std::vector<double> ladder, std::optional<double> honoured = std::nullopt);

    // The width to try next; nothing once the search is done.
    std::optional<double> next() const;
    void record(bool honoured);

    // The widest honoured width; when nothing was honoured, the narrowest
    // width of the ladder (nothing for an empty ladder).
    std::optional<double> result() const;

private:
    std::vector<double> ladder_;
    std::size_t rung_ = 0;
    bool onLadder_ = true;
    std::optional<double> honoured_;
    std::optional<double> rejected_;
};

} // namespace barlo
