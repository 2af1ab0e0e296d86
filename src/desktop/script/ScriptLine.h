#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace barlo::script {

struct ScriptWord {
    std::string text;
    // Written in double quotes: a text, never a keyword.
    bool quoted = false;
    bool operator==(const ScriptWord&) const = default;
};

// One line of a scenario split into words. Spaces separate words; a text in
// double quotes is one word (\" and \\ escape); # outside quotes starts a
// comment. Gives nothing and sets `error` for an unterminated text.
std::optional<std::vector<ScriptWord>> splitScriptLine(std::string_view line, std::string& error);

} // namespace barlo::script
