/*
 * Checks the ranking and folding behind search. `searchableItems` turns rows of names into
 * `SearchableItem`s through `searchable()`, and `rankedResults` orders them by `matchRank`,
 * keeping scan order within a rank. The `MatchRank` test shows rank 0 for a name that starts with
 * the query, 1 for a word in the name that does, 2 for the query inside the name, and 4 for a
 * bundle match; title matches fall between name and bundle, as the ranking cases show. The folding
 * helpers lower case, strip diacritics, split words and trim queries.
 */
#include "search/SearchRanking.h"
#include "search/ResultNames.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace barlo::testing {

namespace {

using testing::PrintTo;

// An item as a scan gives it: app name, then its title and bundle.
struct Named {
    std::string appName;
    std::string title;
    std::string bundleID;
};

// Each row becomes an item whose id carries the bundle and title, and `searchable` folds it for
// matching.
std::vector<SearchableItem> searchableItems(const std::vector<Named>& items) {
    std::vector<SearchableItem> out;
    for (const Named& named : items) {
        out.push_back(searchable(
            MenuBarItemInfo{.id = {.bundleID = named.bundleID, .title = named.title}, .appName = named.appName}));
    }
    return out;
}

struct RankingCase {
    std::string name;
    std::vector<Named> items;
    std::string query;
    // The app names of the results, in order.
    std::vector<std::string> results;
};

class Ranking : public ::testing::TestWithParam<RankingCase> {};

TEST_P(Ranking, ListsWhatMatchesBestFirstInScanOrderWithinARank) {
    // The items are kept in a local because the results point into them, and they must outlive
    // `namesOf`.
    const auto items = searchableItems(GetParam().items);
    EXPECT_EQ(namesOf(rankedResults(GetParam().query, items)), GetParam().results);
}

const std::vector<Named> boxes{{"Paperbox", "Paper", "com.example.paper"},
                               {"Box Notes", "Notes", "com.example.boxnotes"},
                               {"Inbox Tool", "Inbox", "com.example.inbox"}};
const std::vector<Named> mixed{{"Weather", "Sky", "com.example.weather"},
                               {"Wi-Fi Tool", "", "com.example.wifi"},
                               {"Cafe", "Brew", "com.example.cafe"},
                               {"Stats", "CPU", "net.example.stats"}};

// Traced examples: "fi" puts Hi-Fi (a word starts with it, rank 1) before Taffish (only inside the
// name, rank 2), against scan order. "com." matches three bundles but not the one starting "net.".
// "x n" matches "box notes" across the inner space. A query of only spaces trims to empty and
// lists everything.
INSTANTIATE_TEST_SUITE_P(
    Cases, Ranking,
    ::testing::Values(
        RankingCase{"namePrefixBeforeSubstrings", boxes, "box", {"Box Notes", "Paperbox", "Inbox Tool"}},
        RankingCase{"wordPrefixAfterNamePrefix", mixed, "fi", {"Wi-Fi Tool"}},
        RankingCase{
            "wordPrefixOutranksSubstring", {{"Taffish", "", "a.a"}, {"Hi-Fi", "", "b.b"}}, "fi", {"Hi-Fi", "Taffish"}},
        RankingCase{"foldsCaseAndDiacritics", mixed, "CAFÉ", {"Cafe"}},
        RankingCase{
            "foldsTheItemsToo", {{"Café Timer", "", "a.a"}, {"CAFE", "", "b.b"}}, "cafe", {"Café Timer", "CAFE"}},
        RankingCase{"titleAfterName", mixed, "cpu", {"Stats"}},
        RankingCase{"bundleLast", mixed, "com.", {"Weather", "Wi-Fi Tool", "Cafe"}},
        RankingCase{"nameBeforeTitleBeforeBundle",
                    {{"Other", "", "com.sky.x"}, {"Clock", "Sky", "a.a"}, {"Skype", "", "b.b"}},
                    "sky",
                    {"Skype", "Clock", "Other"}},
        RankingCase{"spacesOnlyListEverythingInScanOrder", mixed, "   ", {"Weather", "Wi-Fi Tool", "Cafe", "Stats"}},
        RankingCase{"emptyListsEverything", boxes, "", {"Paperbox", "Box Notes", "Inbox Tool"}},
        RankingCase{"trimsSpacesAndTabs", mixed, " \tcafe\t ", {"Cafe"}},
        RankingCase{"innerSpaceCounts", boxes, "x n", {"Box Notes"}}, RankingCase{"nothingMatches", mixed, "zebra", {}},
        RankingCase{"diacriticsOnCapitals", {{"Über", "", "a.a"}, {"Ubuntu", "", "b.b"}}, "ub", {"Über", "Ubuntu"}}),
    CaseName{});

TEST(MatchRank, GivesTheFirstRankThatHolds) {
    const auto items = searchableItems(boxes);
    const FoldedText query = foldQuery("box");
    EXPECT_EQ(matchRank(items[0], query), 2); // Paperbox: inside the name
    EXPECT_EQ(matchRank(items[1], query), 0); // Box Notes: the name starts with it
    EXPECT_EQ(matchRank(items[2], query), 2); // Inbox Tool: no word starts with it
    const auto wifi = searchable(MenuBarItemInfo{.id = {.bundleID = "x.y"}, .appName = "Wi-Fi Tool"});
    EXPECT_EQ(matchRank(wifi, foldQuery("fi")), 1);
    EXPECT_EQ(matchRank(wifi, foldQuery("x.y")), 4);
    // No field contains "z", so there is no rank at all rather than a worst one.
    EXPECT_EQ(matchRank(wifi, foldQuery("z")), std::nullopt);
}

TEST(SearchText, FoldsCaseAndDiacriticsToOneText) {
    EXPECT_EQ(foldForSearch("CAFÉ"), foldForSearch("cafe"));
    EXPECT_EQ(foldForSearch("Cafe\xCC\x81"), foldForSearch("café")); // a combining accent, decomposed
    // ß folds to "ss", so the two spellings meet.
    EXPECT_EQ(foldForSearch("Straße"), foldForSearch("STRASSE"));
    EXPECT_EQ(foldForSearch("Ñandú"), U"nandu");
    EXPECT_NE(foldForSearch("cafe"), foldForSearch("cafes"));
}

TEST(SearchText, WordsAreRunsOfLettersAndDigits) {
    // Hyphens, underscores, dots and runs of spaces all end a word; a digit stays joined to a
    // letter beside it, as in "v3".
    const FoldedText text = foldForSearch("Wi-Fi  Tool_2 v3.1 Ünïcode");
    std::vector<std::u32string> words;
    for (const auto word : searchWords(text)) {
        words.emplace_back(word);
    }
    EXPECT_EQ(words, (std::vector<std::u32string>{U"wi", U"fi", U"tool", U"2", U"v3", U"1", U"unicode"}));
}

TEST(SearchText, QueryTrimsOnlyHorizontalWhiteSpaceAtTheEnds) {
    // The trailing no-break space is trimmed like a tab, while the space inside the query stays.
    EXPECT_EQ(foldQuery("\t  Box Notes \u00A0"), U"box notes");
    EXPECT_EQ(foldQuery(" \t "), U"");
}

} // namespace

} // namespace barlo::testing
