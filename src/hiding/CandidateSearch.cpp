/*
 * Holds the search state: a ladder position, whether the ladder is still in use, and the widest
 * honoured and narrowest rejected widths. `next` derives the candidate from that state, and
 * `record` advances it.
 */
#include "hiding/CandidateSearch.h"

#include <cmath>
#include <utility>

namespace barlo {

CandidateSearch::CandidateSearch(std::vector<double> ladder, std::optional<double> honoured)
    : ladder_(std::move(ladder)), honoured_(honoured) {
    // Widths at or below a known fit tell nothing.
    std::erase_if(ladder_, [&](double width) { return honoured_ && width <= *honoured_; });
}

std::optional<double> CandidateSearch::next() const {
    if (onLadder_ && rung_ < ladder_.size()) {
        return ladder_[rung_];
    }
    // Bisection runs only once both bounds exist. Example: honoured 378, rejected 756 gives 567;
    // the search stops when the gap is 1 or less.
    if (honoured_ && rejected_ && *rejected_ - *honoured_ > 1) {
        return std::floor((*honoured_ + *rejected_) / 2);
    }
    return std::nullopt;
}

void CandidateSearch::record(bool honoured) {
    // Re-derives the width just tried from `next()`, so nothing may change between `next` and
    // `record`. A call after the search is done does nothing.
    const std::optional<double> tried = next();
    if (!tried) {
        return;
    }
    if (honoured) {
        honoured_ = tried;
        onLadder_ = false;
    } else {
        rejected_ = tried;
        ++rung_;
    }
}

std::optional<double> CandidateSearch::result() const {
    if (honoured_) {
        return honoured_;
    }
    if (!ladder_.empty()) {
        return ladder_.back();
    }
    return std::nullopt;
}

} // namespace barlo
