/*
 * Tests CandidateSearch, which proposes widths one at a time through next, takes a fits-or-not
 * verdict through record, and ends with result. The driver plays a menu bar that honours every
 * width up to the case's room. Widths come from candidateWidths for the screen, or from a single
 * suggested width when growing from a width known to fit. The checks cover the final width, the
 * step budget, the ladder tried widest first, and that nothing already known to fit is tried
 * again.
 */
#include "hiding/CandidateSearch.h"
#include "hiding/CalibrationCandidates.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace barlo::testing {
namespace {

using testing::PrintTo;

// A menu bar that honours every width up to `room`.
struct SearchCase {
    const char* name;
    double screenWidth;
    double room;
    // Growing: the width known to fit and the one the menu bar's narrowing suggested.
    std::optional<double> knownFit;
    std::optional<double> suggested;
    double expected;
};

class CandidateSearches : public ::testing::TestWithParam<SearchCase> {};

TEST_P(CandidateSearches, FindTheWidestHonouredWidthWithinTheCalibrationBudget) {
    const SearchCase& c = GetParam();
    // When growing, the ladder is only the suggested width.
    const std::vector<double> ladder = c.suggested ? std::vector<double>{*c.suggested} : candidateWidths(c.screenWidth);
    CandidateSearch search(ladder, c.knownFit);
    std::vector<double> tried;
    while (const auto width = search.next()) {
        // Caps the loop at 64 tries so a search that never ends fails instead of hanging.
        ASSERT_LE(tried.size(), 64U) << "the search ends";
        tried.push_back(*width);
        search.record(*width <= c.room);
    }
    EXPECT_EQ(search.result(), c.expected);
    // The number of tries stays within the calibration budget for that screen width.
    EXPECT_LE(static_cast<int>(tried.size()), maxCalibrationSteps(c.screenWidth));
    // Only the tries up to and including the first fit must follow the ladder; after it, the
    // search narrows between that fit and the candidate above it.
    for (std::size_t i = 0; i < tried.size() && i < ladder.size(); ++i) {
        EXPECT_EQ(tried[i], ladder[i]) << "the ladder comes first, widest first";
        if (tried[i] <= c.room) {
            break;
        }
    }
    if (c.knownFit) {
        EXPECT_TRUE(std::ranges::all_of(tried, [&](double width) { return width > *c.knownFit; }))
            << "nothing at or below what is known to fit is tried again";
    }
}

// For a 1512 screen with room 970, 1512 fails and 756 fits, then the search narrows toward 970.
// Room 1000.5 ends at 1000, so the search works in whole points. With room 100 nothing fits, and
// the smallest candidate, 120, is kept. Growing from 600 with 900 suggested, 900 is taken if it
// fits; otherwise the result is the widest fit between 600 and 900, or 600 itself.
INSTANTIATE_TEST_SUITE_P(Rooms, CandidateSearches,
                         ::testing::Values(SearchCase{"roomBetweenTwoCandidates", 1512, 970, {}, {}, 970},
                                           SearchCase{"roomOnACandidate", 1512, 756, {}, {}, 756},
                                           SearchCase{"roomWiderThanTheScreen", 1512, 5000, {}, {}, 1512},
                                           SearchCase{"roomJustAboveTheSmallestCandidate", 1512, 121, {}, {}, 121},
                                           SearchCase{"noCandidateFitsTheSmallestIsKept", 1512, 100, {}, {}, 120},
                                           SearchCase{"wideExternalMainScreen", 2560, 2171, {}, {}, 2171},
                                           SearchCase{"fractionalRoomRoundsDown", 2560, 1000.5, {}, {}, 1000},
                                           SearchCase{"growingToTheSuggestedWidth", 1512, 900, 600, 900, 900},
                                           SearchCase{"growingWhenTheSuggestionIsTooWide", 1512, 850, 600, 900, 850},
                                           SearchCase{"growingWhenNothingWiderFits", 1512, 600, 600, 900, 600}),
                         CaseName());

// With no candidates and no known fit, there is nothing to try and no result.
TEST(CandidateSearch, WithoutCandidatesHasNoResult) {
    const CandidateSearch search({});
    EXPECT_FALSE(search.next());
    EXPECT_FALSE(search.result());
}

} // namespace
} // namespace barlo::testing
