/*
 * Folds text for matching that ignores accents and case. UTF-8 is decoded, decomposed so accents
 * become separate marks, stripped of non-spacing marks, case-folded, recomposed and returned as
 * code points. Queries are also trimmed of blanks at both ends, and searchWords splits folded text
 * at anything that is not a letter or digit.
 */
#include "search/SearchText.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace barlo {

namespace {

icu::UnicodeString normalized(const icu::Normalizer2* (*instance)(UErrorCode&), const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = instance(status);
    // If ICU cannot supply the normalizer or normalizing fails, the text goes on unnormalized
    // rather than failing the search.
    if (U_FAILURE(status)) {
        return text;
    }
    icu::UnicodeString result = normalizer->normalize(text, status);
    return U_FAILURE(status) ? text : result;
}

icu::UnicodeString withoutCombiningMarks(const icu::UnicodeString& text) {
    icu::UnicodeString kept;
    for (std::int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        if (u_charType(c) != U_NON_SPACING_MARK) {
            kept.append(c);
        }
    }
    return kept;
}

FoldedText codePoints(const icu::UnicodeString& text) {
    FoldedText out;
    out.reserve(static_cast<std::size_t>(text.countChar32()));
    for (std::int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        out.push_back(static_cast<char32_t>(text.char32At(i)));
    }
    return out;
}

icu::UnicodeString fromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
}

FoldedText fold(const icu::UnicodeString& text) {
    // Decomposing first turns é into e plus a combining acute accent, so removing marks leaves e.
    icu::UnicodeString bare = withoutCombiningMarks(normalized(&icu::Normalizer2::getNFDInstance, text));
    bare.foldCase(U_FOLD_CASE_DEFAULT);
    return codePoints(normalized(&icu::Normalizer2::getNFCInstance, bare));
}

} // namespace

FoldedText foldForSearch(std::string_view text) { return fold(fromUtf8(text)); }

FoldedText foldQuery(std::string_view query) {
    const icu::UnicodeString text = fromUtf8(query);
    std::int32_t start = 0;
    std::int32_t end = text.length();
    while (start < end && u_isblank(text.char32At(start))) {
        start = text.moveIndex32(start, 1);
    }
    while (end > start && u_isblank(text.char32At(text.moveIndex32(end, -1)))) {
        end = text.moveIndex32(end, -1);
    }
    // An all-blank query leaves start at end and folds to empty text, which rankedResults treats
    // as matching every item.
    return fold(icu::UnicodeString(text, start, end - start));
}

std::vector<std::u32string_view> searchWords(std::u32string_view text) {
    std::vector<std::u32string_view> words;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && u_isalnum(static_cast<UChar32>(text[i]))) {
            continue;
        }
        if (i > start) {
            words.push_back(text.substr(start, i - start));
        }
        // Each non-alphanumeric character ends a word. The extra pass at i equal to the size
        // closes the last word, and runs of separators give no empty words.
        start = i + 1;
    }
    return words;
}

} // namespace barlo
