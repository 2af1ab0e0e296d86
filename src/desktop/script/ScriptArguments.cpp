/*
 * Reads a command's words through one cursor, next_, that each reader moves past the word it
 * takes. A reader that finds the wrong thing throws ScriptFailure with a message built from its
 * `what`, and the runner reports that message against the line. Numbers must fill their whole word
 * and be finite, and bounded readers add an inclusive range check. Commands call end() last so
 * that leftover words fail the line.
 */
#include "desktop/script/ScriptArguments.h"

#include "platform/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace barlo::script {

bool ScriptArguments::accept(const std::string& keyword) {
    // A quoted word never matches a keyword, so "to" in quotes stays a text.
    if (!atEnd() && !words_[next_].quoted && words_[next_].text == keyword) {
        ++next_;
        return true;
    }
    return false;
}

// Any word, quoted or not, is taken as it is.
std::string ScriptArguments::word(const char* what) {
    if (atEnd()) {
        throw ScriptFailure(std::string("missing ") + what);
    }
    return words_[next_++].text;
}

std::string ScriptArguments::text(const char* what) {
    // Only a quoted word counts, so a bare word where a text is expected fails here.
    if (atEnd() || !words_[next_].quoted) {
        throw ScriptFailure(std::string("expected ") + what + " in double quotes");
    }
    return words_[next_++].text;
}

namespace {

std::optional<double> finiteNumber(std::string_view text) {
    double result = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), result);
    // The parse must use every character and give a finite value, so "1.5s", an empty word, "inf"
    // and "nan" are all rejected.
    if (parsed.ec != std::errc{} || parsed.ptr != text.data() + text.size() || !std::isfinite(result)) {
        return std::nullopt;
    }
    return result;
}

// Whole bounds read best without an exponent: 100000, not 1e+05.
std::string boundText(double value) {
    // Below 1e15 a whole value converts to int64 exactly, so 86400 prints as "86400", while 0.5 or
    // 1e20 use the shortest form.
    return std::abs(value) < 1e15 && value == std::trunc(value) ? formatInteger(static_cast<std::int64_t>(value))
                                                                : formatShortest(value);
}

void requireWithin(const char* what, double value, double least, double most) {
    // Both bounds are inclusive: a value equal to least or most passes.
    if (value < least || value > most) {
        throw ScriptFailure(std::string(what) + " must be from " + boundText(least) + " to " + boundText(most) +
                            ", got " + formatShortest(value));
    }
}

} // namespace

double ScriptArguments::number(const char* what) {
    const std::string value = word(what);
    const auto result = finiteNumber(value);
    if (!result) {
        throw ScriptFailure(std::string("expected a finite number for ") + what + ", got \"" + value + "\"");
    }
    return *result;
}

double ScriptArguments::number(const char* what, double least, double most) {
    const double value = number(what);
    requireWithin(what, value, least, most);
    return value;
}

std::int64_t ScriptArguments::integer(const char* what, std::int64_t least, std::int64_t most) {
    const std::string text = word(what);
    std::int64_t value = 0;
    // from_chars stops at '.', so "3.0" fails as not whole; a value beyond int64 also fails here,
    // with the same message.
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    if (parsed.ec != std::errc{} || parsed.ptr != text.data() + text.size()) {
        throw ScriptFailure(std::string("expected a whole number for ") + what + ", got \"" + text + "\"");
    }
    if (value < least || value > most) {
        throw ScriptFailure(std::string(what) + " must be from " + formatInteger(least) + " to " + formatInteger(most) +
                            ", got " + text);
    }
    return value;
}

Size ScriptArguments::size(const char* what, double least, double most) {
    const std::string text = word(what);
    // Splits at the first 'x', so "2560x1440" gives 2560 by 1440; a word with no 'x', or with a
    // non-number on either side such as "2560x", fails.
    const auto x = text.find('x');
    const auto width = x == std::string::npos ? std::nullopt : finiteNumber(std::string_view(text).substr(0, x));
    const auto height = x == std::string::npos ? std::nullopt : finiteNumber(std::string_view(text).substr(x + 1));
    if (!width || !height) {
        throw ScriptFailure(std::string("expected ") + what + " such as 2560x1440, got \"" + text + "\"");
    }
    // Width and height are checked separately against the same bounds, each named in its own
    // message.
    requireWithin("a width", *width, least, most);
    requireWithin("a height", *height, least, most);
    return {*width, *height};
}

std::string ScriptArguments::rest() {
    std::string joined;
    while (!atEnd()) {
        if (!joined.empty()) {
            joined += ' ';
        }
        // Quoted words lose their quotes here, and spacing inside the line is reduced to single
        // spaces.
        joined += words_[next_++].text;
    }
    return joined;
}

void ScriptArguments::end() {
    // Only checks; the cursor is left where it was.
    if (!atEnd()) {
        throw ScriptFailure("unexpected \"" + words_[next_].text + "\"");
    }
}

} // namespace barlo::script
