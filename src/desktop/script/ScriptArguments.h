#pragma once

#include "desktop/script/ScriptLine.h"
#include "platform/Geometry.h"

#include <cstdint>

#include <stdexcept>
#include <string>
#include <vector>

namespace barlo::script {

// A command's failure: the runner stops the script and names the line.
// Thrown only inside the runner, never through the run loop.
class ScriptFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The words after a command's name, taken in order.
class ScriptArguments {
public:
    explicit ScriptArguments(std::vector<ScriptWord> words) : words_(std::move(words)) {}

    bool atEnd() const { return next_ == words_.size(); }
    // The next word without taking it; empty at the end.
    std::string peek() const { return atEnd() ? std::string() : words_[next_].text; }
    // The next word is a text in double quotes.
    bool peekIsText() const { return !atEnd() && words_[next_].quoted; }
    // Takes the next word when it is the keyword `keyword`.
    bool accept(const std::string& keyword);

    std::string word(const char* what);
    std::string text(const char* what);
    // A finite number; `number(what, least, most)` also within [least, most].
    double number(const char* what);
    double number(const char* what, double least, double most);
    // A whole number within [least, most], nothing after its digits.
    std::int64_t integer(const char* what, std::int64_t least, std::int64_t most);
    // WIDTHxHEIGHT, each finite and within [least, most].
    Size size(const char* what, double least, double most);
    // The remaining words joined by single spaces.
    std::string rest();
    void end();

private:
    std::vector<ScriptWord> words_;
    std::size_t next_ = 0;
};

} // namespace barlo::script
