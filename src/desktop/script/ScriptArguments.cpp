#include "desktop/script/ScriptArguments.h"

#include <charconv>

namespace barlo::script {

bool ScriptArguments::accept(const std::string& keyword) {
    if (!atEnd() && !words_[next_].quoted && words_[next_].text == keyword) {
        ++next_;
        return true;
    }
    return false;
}

std::string ScriptArguments::word(const char* what) {
    if (atEnd()) {
        throw ScriptFailure(std::string("missing ") + what);
    }
    return words_[next_++].text;
}

std::string ScriptArguments::text(const char* what) {
    if (atEnd() || !words_[next_].quoted) {
        throw ScriptFailure(std::string("expected ") + what + " in double quotes");
    }
    return words_[next_++].text;
}

double ScriptArguments::number(const char* what) {
    const std::string value = word(what);
    double result = 0;
    const auto parsed = std::from_chars(value.data(), value.data() + value.size(), result);
    if (parsed.ec != std::errc{} || parsed.ptr != value.data() + value.size()) {
        throw ScriptFailure(std::string("expected a number for ") + what + ", got \"" + value + "\"");
    }
    return result;
}

std::string ScriptArguments::rest() {
    std::string joined;
    while (!atEnd()) {
        if (!joined.empty()) {
            joined += ' ';
        }
        joined += words_[next_++].text;
    }
    return joined;
}

void ScriptArguments::end() {
    if (!atEnd()) {
        throw ScriptFailure("unexpected \"" + words_[next_].text + "\"");
    }
}

} // namespace barlo::script
