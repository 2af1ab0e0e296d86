#pragma once

#include "search/SearchLibrary.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace barlo {

// Text as the search compares it: whole characters, with case and
// diacritics folded away, so that "CAFÉ" and "cafe" are the same text.
using FoldedText = std::u32string;

// Folds UTF-8 text without regard to any locale: decomposes it, drops the
// combining marks, folds the case and composes what is left again.
FoldedText foldForSearch(std::string_view text);

// The query as typed, less the horizontal white space at both ends, folded.
FoldedText foldQuery(std::string_view query);

// The words of folded text: maximal runs of letters and digits.
std::vector<std::u32string_view> searchWords(std::u32string_view text);

} // namespace barlo
